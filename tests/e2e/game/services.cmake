# End-to-end flows of hints and free coins, adverts, analytics, the sound switches and reminders,
# played through the real program with the stand-in levels. Each script says what must have
# happened; here are only its set-up, the runs before it and its screenshots.
set(SERVICES ${GAME_SCRIPTS}/services)
set(SERVICE_SEEDS ${SERVICES}/seeds)
# A run before the checked one, with the same data folder and stand-in levels (split at blanks).
set(GAME_BEFORE "--headless --data-dir @TMP@/data --content ${PROJECT_SOURCE_DIR}/tests/placeholder_levels")

# --- Hints and free coins -------------------------------------------------------------------
e2e_test(game.hint_short_of_coins 0 --seed ${SERVICE_SEEDS}/coin44
  --png @TMP@/hint_dialog.png --png @TMP@/free_coins_over_hint.png --png @TMP@/video.png
  -- ${GAME} --script ${SERVICES}/hint_short_of_coins.script)
e2e_test(game.hint_bought 0 --seed ${SERVICE_SEEDS}/coin45 --png @TMP@/hint_scene.png
  -- ${GAME} --script ${SERVICES}/hint_bought.script)
e2e_test(game.hint_bought_early 0 --seed ${SERVICE_SEEDS}/coin45
  -- ${GAME} --script ${SERVICES}/hint_bought_early.script)
# Its content folder puts a hint picture that does not load in place of level 6's, so the
# level stands for one with no hint whatever the real levels have.
e2e_test(game.hint_unavailable 0 --seed ${SERVICE_SEEDS}/coin45
  -- ${GAME} --content ${SERVICES}/hintless --script ${SERVICES}/hint_unavailable.script)
e2e_test(game.hint_video 0 -- ${GAME} --script ${SERVICES}/hint_video.script)
e2e_test(game.ad_notice 0 --png @TMP@/ad_notice.png -- ${GAME} --ad-fill 0 --script ${SERVICES}/ad_notice.script)

# --- Interstitials --------------------------------------------------------------------------
e2e_test(game.interstitial_limits 0 --png @TMP@/interstitial.png
  -- ${GAME} --script ${SERVICES}/interstitial_limits.script)
e2e_test(game.interstitial_after_win 0 -- ${GAME} --script ${SERVICES}/interstitial_after_win.script)
e2e_test(game.adverts_pause_the_game 0 -- ${GAME} --script ${SERVICES}/adverts_pause.script)
e2e_test(game.video_takes_the_back_key 0 -- ${GAME} --script ${SERVICES}/video_back_key.script)
e2e_test(game.interstitial_removed 0 --seed ${SERVICE_SEEDS}/remove_ads
  -- ${GAME} --script ${SERVICES}/interstitial_removed.script)
e2e_test(game.no_ads_from_map 0 --png @TMP@/no_ads.png -- ${GAME} --script ${SERVICES}/no_ads_from_map.script)
e2e_test(game.no_ads_kept 0
  --before "${GAME_BEFORE} --script ${SERVICES}/no_ads_from_map.script"
  -- ${GAME} --script ${SERVICES}/no_ads_kept.script)
e2e_test(game.interstitial_not_loaded 0
  -- ${GAME} --ad-delay 10 --script ${SERVICES}/interstitial_not_loaded.script)

# --- Analytics ------------------------------------------------------------------------------
e2e_test(game.first_win_logged 0 --file @TMP@/data/analytics.jsonl
  -- ${GAME} --now 2026-12-22T10:00:00 --script ${SERVICES}/first_win_logged.script)
# Advert counts live in memory: after a restart the first interstitial is number 1 again.
e2e_test(game.ad_count_restarts 0
  --before "${GAME_BEFORE} --script ${SERVICES}/interstitial_once.script"
  -- ${GAME} --script ${SERVICES}/interstitial_once.script)
e2e_test(game.analytics_unavailable 0
  -- ${GAME} --analytics-unavailable --script ${SERVICES}/analytics_unavailable.script)

# --- Music and sound switches ---------------------------------------------------------------
e2e_test(game.switches_kept 0
  --before "${GAME_BEFORE} --script ${SERVICES}/switches_off.script"
  --png @TMP@/level_switches_off.png
  -- ${GAME} --script ${SERVICES}/switches_kept.script)

# --- Reminders ------------------------------------------------------------------------------
e2e_test(game.reminders_across_summer_time 0
  -- ${RUN} --now 2026-03-28T10:00:00 --script ${SERVICES}/reminders_summer_time.script)
# Central European time as a POSIX rule, so that the run needs no time zone files.
set_tests_properties(e2e.game.reminders_across_summer_time PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TZ=CET-1CEST,M3.5.0,M10.5.0/3")
e2e_test(game.reminders_second_start 0
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T10:00:00 --seconds 0.5"
  -- ${RUN} --now 2026-12-22T18:30:00 --script ${SERVICES}/reminders_second_start.script)
# --reminders prints what the notification service holds, without a run: its output is the verdict.
e2e_test(game.reminders_listed 0
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T10:00:00 --seconds 0.5"
  --before "--headless --data-dir @TMP@/data --now 2026-12-22T18:30:00 --seconds 0.5"
  --output "^16 reminders scheduled"
  --output "^2026-12-23 10:00:00 +notify_1 +Quorvel: Hey you, many levels waiting for you to solve!$"
  --output "^2026-12-23 18:30:00 +notify_1 +Quorvel: Hey you, many levels waiting for you to solve!$"
  --output "^2027-02-16 10:00:00 +notify_1"
  --output "^2027-02-16 18:30:00 +notify_1"
  -- --reminders --data-dir @TMP@/data --now 2026-12-22T19:00:00)
