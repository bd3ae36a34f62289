# The player's progress through the game: the map, winning, losing, the level-complete and
# rate screens, skipping, the closing screen, the scene guard and a level that can't be shown.
set(PROGRESS ${GAME_SCRIPTS}/progress)
set(LOADED "\"event\":\"scene_loaded\",\"frame\":[0-9]+,\"name\"")
set(STATUS "\"event\":\"game_status\",\"frame\":[0-9]+,\"status\"")
set(INTERSTITIAL_SHOWN "\"call\":\"show\",\"event\":\"ad_call\",\"frame\":[0-9]+,\"kind\":\"interstitial\"")

e2e_test(game.fresh_install 0 --png @TMP@/fresh_map.png --no-output "error"
  --trace "${LOADED}:\"Maps\""
  --trace "\"event\":\"scene_loaded\",\"frame\":6,\"name\":\"Maps\""
  --count "${LOADED}:\"Maps\"" 1 --no-trace "\"name\":\"Games\"" --no-trace "\"event\":\"coins\""
  -- ${GAME} --script ${PROGRESS}/fresh_install.script)
e2e_test(game.fresh_install_landscape 0 --png @TMP@/fresh_map.png
  -- ${GAME} --width 960 --height 540 --script ${PROGRESS}/fresh_install.script)

set(WIN_BONUS_CHECKS --png @TMP@/ends_bonus.png --file @TMP@/data/prefs.json
  --trace "\"clip\":\"sounds/win\",\"event\":\"sound_played\""
  --trace "${STATUS}:\"WIN\""
  --trace "\"balance\":10,\"change\":10,\"event\":\"coins\"" --count "\"event\":\"coins\"" 1
  --count "\"event\":\"analytics_event\".*\"name\":\"LEVELS\",\"param\":\"LEVEL\".*\"value\":1" 1
  --count "${LOADED}:\"Ends\"" 1
  # Level 2 is below the interstitial's level limit.
  --no-trace "${INTERSTITIAL_SHOWN}")
e2e_test(game.win_bonus 0 ${WIN_BONUS_CHECKS} -- ${GAME} --script ${PROGRESS}/win_bonus.script)
e2e_test(game.win_bonus_landscape 0 ${WIN_BONUS_CHECKS}
  -- ${GAME} --width 960 --height 540 --script ${PROGRESS}/win_bonus.script)

e2e_test(game.replay_no_bonus 0 --seed ${PROGRESS}/seeds/replay --png @TMP@/replay_ends.png
  --no-trace "\"event\":\"coins\"" --no-trace "\"name\":\"LEVELS\""
  -- ${GAME} --script ${PROGRESS}/replay.script)

# Declining moves the prompt from 6 to 14, 30 and 62; agreeing opens the store page once.
e2e_test(game.rate_thresholds 0 --png @TMP@/rate_prompt.png
  --count "${LOADED}:\"Rate\"" 4
  --count "\"event\":\"url_opened\".*\"url\":\"https://play[.]google[.]com/store/apps/details[?]id=com[.]quorvel[.]game\"" 1
  # The prompt is reached without an interstitial; only the last level change offers one.
  --count "${INTERSTITIAL_SHOWN}" 1
  -- ${GAME} --script ${PROGRESS}/rate.script)
e2e_test(game.rate_early_press 0
  --count "\"event\":\"url_opened\"" 1 --count "${LOADED}:\"Games\"" 2
  -- ${GAME} --script ${PROGRESS}/rate_early.script)
e2e_test(game.back_key 0 --count "\"event\":\"back_key\"" 11
  --no-trace "\"event\":\"scene_refused\"" --no-trace "${INTERSTITIAL_SHOWN}"
  -- ${GAME} --script ${PROGRESS}/back_key.script)
e2e_test(game.rate_kept_after_restart 0
  --before "--headless --data-dir @TMP@/data --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels --script ${PROGRESS}/rate_decline.script"
  --count "${LOADED}:\"Rate\"" 1
  -- ${GAME} --script ${PROGRESS}/rate_kept.script)

# Five button sounds: the skip button and buy twice, the skip dialog's close; the free-coins
# close and the repeat skip of an already skipped level are silent.
e2e_test(game.skip_with_coins 0 --seed ${PROGRESS}/seeds/coins100 --png @TMP@/skip_dialog.png
  --trace "\"balance\":0,\"change\":-100,\"event\":\"coins\"" --count "\"event\":\"coins\"" 1
  --count "\"clip\":\"sounds/button\"" 5
  -- ${GAME} --script ${PROGRESS}/skip.script)
e2e_test(game.last_level 0 --seed ${PROGRESS}/seeds/coins100 --png @TMP@/coming_soon.png
  --trace "\"balance\":0,\"change\":-100,\"event\":\"coins\""
  --count "${LOADED}:\"ComingSoon\"" 2
  -- ${GAME} --script ${PROGRESS}/last_level.script)

# The closing screen's early back is the one request refused; Games loads once per level.
e2e_test(game.scene_guard 0
  --trace "\"event\":\"scene_refused\".*\"name\":\"Maps\"" --count "\"event\":\"scene_refused\"" 1
  --count "${LOADED}:\"Games\"" 3
  -- ${GAME} --script ${PROGRESS}/guard.script)

e2e_test(game.lose_replays 0
  --count "${STATUS}:\"LOSE\"" 1 --count "${STATUS}:\"BEGIN\"" 2 --count "${STATUS}:\"PLAY\"" 2
  --count "${LOADED}:\"Games\"" 2 --no-trace "${LOADED}:\"Ends\""
  -- ${GAME} --script ${PROGRESS}/lose.script)

# Its own content folder comes first, so its broken templates replace the stand-ins.
e2e_test(game.broken_level 0 --png @TMP@/broken_level.png
  --output "level 3 can't be shown: .*/Prefabs/GS3[.]json: .*unknown component 'GS3NoSuchPiece'"
  --output "level 4 can't be shown: .*/Prefabs/GQ4[.]json: not valid JSON"
  --trace "\"event\":\"level_broken\".*\"level\":3,\"template\":\"Prefabs/GS3\""
  --trace "\"event\":\"level_broken\".*\"level\":4,\"template\":\"Prefabs/GQ4\""
  --count "\"event\":\"level_broken\"" 2
  -- ${RUN} --content ${PROGRESS}/broken --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels
  --script ${PROGRESS}/broken_level.script)
