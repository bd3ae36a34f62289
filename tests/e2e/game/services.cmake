# End-to-end flows of hints and free coins, adverts, analytics, the sound switches and reminders,
# played through the real program with the stand-in levels.
set(SERVICES ${GAME_SCRIPTS}/services)
set(SERVICE_SEEDS ${SERVICES}/seeds)
# Trace line patterns; the fields of a line are in alphabetical order.
set(SHOW_INTERSTITIAL "\"call\":\"show\",\"event\":\"ad_call\",[^}]*\"kind\":\"interstitial\",\"shown\":true")
set(ANY_SHOW_INTERSTITIAL "\"call\":\"show\",\"event\":\"ad_call\",[^}]*\"kind\":\"interstitial\"")
set(LOAD_INTERSTITIAL "\"call\":\"load\",\"event\":\"ad_call\",[^}]*\"kind\":\"interstitial\"")
set(LOAD_REWARDED "\"call\":\"load\",\"event\":\"ad_call\",[^}]*\"kind\":\"rewarded\"")
set(ADS_F "\"name\":\"ADS_F\",\"param\":\"ADSFULL\"")
set(ADS_R "\"name\":\"ADS_R\",\"param\":\"ADSREWARDS\"")
set(LEVELS "\"name\":\"LEVELS\",\"param\":\"LEVEL\"")
# A run before the checked one, with the same data folder and stand-in levels (split at blanks).
set(GAME_BEFORE "--headless --data-dir @TMP@/data --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels")
set(SCHEDULED "\"event\":\"notification_scheduled\"")

# --- Hints and free coins -------------------------------------------------------------------
e2e_test(game.hint_short_of_coins 0 --seed ${SERVICE_SEEDS}/coin44
  --png @TMP@/hint_dialog.png --png @TMP@/free_coins_over_hint.png --png @TMP@/video.png
  --trace "\"event\":\"ad_report\",[^}]*\"kind\":\"rewarded\",\"report\":\"reward\""
  --trace "${ADS_R},\"time\":[^}]*\"value\":1\\}"
  --count "${ADS_R}" 1
  --trace "\"balance\":84,\"change\":40,\"event\":\"coins\""
  --count "\"event\":\"time_scale\"" 2
  --count "${LOAD_REWARDED}" 2
  --no-trace "\"name\":\"Hint\""
  -- ${GAME} --script ${SERVICES}/hint_short_of_coins.script)
e2e_test(game.hint_bought 0 --seed ${SERVICE_SEEDS}/coin45 --png @TMP@/hint_scene.png
  --count "\"event\":\"scene_loaded\",[^}]*\"name\":\"Hint\"" 2
  --no-trace "\"event\":\"scene_refused\""
  -- ${GAME} --script ${SERVICES}/hint_bought.script)
e2e_test(game.hint_bought_early 0 --seed ${SERVICE_SEEDS}/coin45
  -- ${GAME} --script ${SERVICES}/hint_bought_early.script)
e2e_test(game.hint_unavailable 0 --seed ${SERVICE_SEEDS}/coin45
  --count "\"event\":\"hint_unavailable\",[^}]*\"level\":6" 2
  --no-trace "\"event\":\"coins\"" --no-trace "\"name\":\"Hint\""
  -- ${GAME} --script ${SERVICES}/hint_unavailable.script)
e2e_test(game.hint_video 0
  --trace "\"event\":\"ad_report\",[^}]*\"kind\":\"rewarded\",\"report\":\"reward\""
  --trace "${ADS_R},\"time\":[^}]*\"value\":1\\}"
  --no-trace "\"coins\":40"
  -- ${GAME} --script ${SERVICES}/hint_video.script)
e2e_test(game.ad_notice 0 --png @TMP@/ad_notice.png
  --trace "\"event\":\"ad_report\",[^}]*\"kind\":\"rewarded\",\"report\":\"failed\""
  --no-trace "\"call\":\"show\",\"event\":\"ad_call\",[^}]*\"kind\":\"rewarded\""
  --count "${LOAD_REWARDED}" 3
  --no-trace "${ADS_R}"
  -- ${GAME} --ad-fill 0 --script ${SERVICES}/ad_notice.script)

# --- Interstitials --------------------------------------------------------------------------
e2e_test(game.interstitial_limits 0 --png @TMP@/interstitial.png
  --count "${ANY_SHOW_INTERSTITIAL}" 2
  --count "${SHOW_INTERSTITIAL}" 2
  --count "${ADS_F}" 2
  --trace "${ADS_F},\"time\":[^}]*\"value\":1\\}"
  --trace "${ADS_F},\"time\":[^}]*\"value\":2\\}"
  --count "\"event\":\"ad_report\",[^}]*\"kind\":\"interstitial\",\"report\":\"closed\"" 2
  -- ${GAME} --script ${SERVICES}/interstitial_limits.script)
e2e_test(game.interstitial_after_win 0
  --count "${SHOW_INTERSTITIAL}" 1
  --trace "${ADS_F},\"time\":[^}]*\"value\":1\\}"
  -- ${GAME} --script ${SERVICES}/interstitial_after_win.script)
e2e_test(game.adverts_pause_the_game 0
  --count "\"event\":\"clock_held\",[^}]*\"held\":true" 2
  --count "\"event\":\"clock_held\",[^}]*\"held\":false" 2
  -- ${GAME} --script ${SERVICES}/adverts_pause.script)
e2e_test(game.video_takes_the_back_key 0
  --count "\"event\":\"back_key\"" 3 --count "\"event\":\"scene_loaded\",[^}]*\"name\":\"Games\"" 2
  -- ${GAME} --script ${SERVICES}/video_back_key.script)
e2e_test(game.interstitial_removed 0 --seed ${SERVICE_SEEDS}/remove_ads
  --no-trace "${ANY_SHOW_INTERSTITIAL}" --no-trace "${ADS_F}"
  -- ${GAME} --script ${SERVICES}/interstitial_removed.script)
e2e_test(game.interstitial_not_loaded 0
  --count "${LOAD_INTERSTITIAL}" 2
  --count "${SHOW_INTERSTITIAL}" 1
  --trace "${ADS_F},\"time\":[^}]*\"value\":1\\}"
  -- ${GAME} --ad-delay 10 --script ${SERVICES}/interstitial_not_loaded.script)

# --- Analytics ------------------------------------------------------------------------------
e2e_test(game.first_win_logged 0 --file @TMP@/data/analytics.jsonl
  --count "${LEVELS}" 2
  --trace "${LEVELS},\"time\":[^}]*\"value\":1\\}"
  --trace "${LEVELS},\"time\":[^}]*\"value\":7\\}"
  -- ${GAME} --now 2026-12-22T10:00:00 --script ${SERVICES}/first_win_logged.script)
# Advert counts live in memory: after a restart the first interstitial is number 1 again.
e2e_test(game.ad_count_restarts 0
  --before "${GAME_BEFORE} --script ${SERVICES}/interstitial_once.script"
  --count "${ADS_F}" 1
  --trace "${ADS_F},\"time\":[^}]*\"value\":1\\}"
  -- ${GAME} --script ${SERVICES}/interstitial_once.script)
e2e_test(game.analytics_unavailable 0
  --output "resolving analytics dependencies failed: UnavailableOther"
  -- ${GAME} --analytics-unavailable --seconds 0.5)

# --- Music and sound switches ---------------------------------------------------------------
e2e_test(game.switches_kept 0
  --before "${GAME_BEFORE} --script ${SERVICES}/switches_off.script"
  --png @TMP@/level_switches_off.png
  --no-trace "\"clip\":\"sounds/(button|coins|win)\""
  --no-trace "\"clip\":\"sounds/music\",\"event\":\"sound_played\",\"frame\":[0-9],"
  --count "\"clip\":\"sounds/music\",\"event\":\"sound_played\"" 1
  -- ${GAME} --script ${SERVICES}/switches_kept.script)

# --- Reminders ------------------------------------------------------------------------------
e2e_test(game.reminders_second_start 0
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T10:00:00 --seconds 0.5"
  --trace "\"dropped\":0,\"event\":\"notifications_started\",[^}]*\"kept\":8"
  --count "${SCHEDULED}" 8
  --count "${SCHEDULED},\"fire\":\"[0-9-]+T18:30:00[^}]*\"kept\":true,[^}]*\"title\":\"Quorvel\"" 8
  --trace "\"channel\":\"notify_1\",${SCHEDULED},\"fire\":\"2026-12-23T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2026-12-24T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2026-12-25T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2026-12-29T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2027-01-05T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2027-01-12T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2027-01-19T18:30:00"
  --trace "${SCHEDULED},\"fire\":\"2027-02-16T18:30:00"
  --no-trace "notification_refused"
  -- ${RUN} --now 2026-12-22T18:30:00 --seconds 0.5)
e2e_test(game.reminders_listed 0
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T10:00:00 --seconds 0.5"
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T18:30:00 --seconds 0.5"
  --output "^16 reminders scheduled"
  --output "^2026-12-23 10:00:00 +notify_1 +Quorvel: Hey you, many levels waiting for you to solve!$"
  --output "^2026-12-23 18:30:00 +notify_1 +Quorvel: Hey you, many levels waiting for you to solve!$"
  --output "^2027-02-16 10:00:00 +notify_1"
  --output "^2027-02-16 18:30:00 +notify_1"
  -- --reminders --data-dir @TMP@/data --now 2026-12-22T19:00:00)
