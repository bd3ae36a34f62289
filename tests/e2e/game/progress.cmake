# The player's progress through the game: the map, winning, losing, the level-complete and
# rate screens, skipping, the closing screen, the scene guard and a level that can't be shown.
# Each script says what must have happened; here are only its set-up and its screenshots.
set(PROGRESS ${GAME_SCRIPTS}/progress)

e2e_test(game.fresh_install 0 --png @TMP@/fresh_map.png -- ${GAME} --script ${PROGRESS}/fresh_install.script)
e2e_test(game.fresh_install_landscape 0 --png @TMP@/fresh_map.png
  -- ${GAME} --width 960 --height 540 --script ${PROGRESS}/fresh_install.script)

e2e_test(game.win_bonus 0 --png @TMP@/ends_bonus.png --file @TMP@/data/prefs.json
  -- ${GAME} --script ${PROGRESS}/win_bonus.script)
e2e_test(game.win_bonus_landscape 0 --png @TMP@/ends_bonus.png --file @TMP@/data/prefs.json
  -- ${GAME} --width 960 --height 540 --script ${PROGRESS}/win_bonus.script)

e2e_test(game.replay_no_bonus 0 --seed ${PROGRESS}/seeds/replay --png @TMP@/replay_ends.png
  -- ${GAME} --script ${PROGRESS}/replay.script)

# Declining moves the prompt from 6 to 14, 30 and 62; agreeing opens the store page once.
e2e_test(game.rate_thresholds 0 --png @TMP@/rate_prompt.png -- ${GAME} --script ${PROGRESS}/rate.script)
e2e_test(game.rate_early_press 0 -- ${GAME} --script ${PROGRESS}/rate_early.script)
e2e_test(game.all_solved 0 --seed ${PROGRESS}/seeds/all_but_last --png @TMP@/all_solved.png
  -- ${GAME} --script ${PROGRESS}/all_solved.script)
# The real level 4, not its stand-in.
e2e_test(game.clouds_part_way 0 -- ${RUN} --script ${PROGRESS}/clouds_part_way.script)
e2e_test(game.first_frames 0 -- ${GAME} --script ${PROGRESS}/first_frames.script)
e2e_test(game.back_key 0 -- ${GAME} --script ${PROGRESS}/back_key.script)
e2e_test(game.rate_kept_after_restart 0
  --before "--headless --data-dir @TMP@/data --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels --script ${PROGRESS}/rate_decline.script"
  -- ${GAME} --script ${PROGRESS}/rate_kept.script)

e2e_test(game.skip_with_coins 0 --seed ${PROGRESS}/seeds/coins100 --png @TMP@/skip_dialog.png
  -- ${GAME} --script ${PROGRESS}/skip.script)
e2e_test(game.last_level 0 --seed ${PROGRESS}/seeds/coins100 --png @TMP@/coming_soon.png
  -- ${GAME} --script ${PROGRESS}/last_level.script)

e2e_test(game.scene_guard 0 -- ${GAME} --script ${PROGRESS}/guard.script)
e2e_test(game.lose_replays 0 -- ${GAME} --script ${PROGRESS}/lose.script)

# Its own content folder comes first, so its broken templates replace the stand-ins.
e2e_test(game.broken_level 0 --png @TMP@/broken_level.png
  -- ${RUN} --content ${PROGRESS}/broken --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels
  --script ${PROGRESS}/broken_level.script)

# A script may end by quitting: the map's back key in its last line ends the run well. That
# the game quit, and when, comes after the script's end, so the trace is read here.
e2e_test(game.quit_from_map 0 --event "quit" --event "run_ended exit=0 frames=61"
  -- ${GAME} --script ${PROGRESS}/quit_from_map.script)
