#!/usr/bin/env bash
# Makes level 61's own clip with sox. Run it by hand; the result is committed beside it.
#   turn.wav  the dial set turning: a soft wooden clack with a low hum under it
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A short falling triangle clack, and a quiet low sine under it as the dial starts moving.
sox -r "$RATE" -n "${F[@]}" "$tmp/clack.wav" synth 0.06 triangle 900-500 gain -8 fade q 0.002 0.06 0.05
sox -r "$RATE" -n "${F[@]}" "$tmp/hum.wav" synth 0.25 sine 180 gain -18 fade q 0.03 0.25 0.15
sox -m "$tmp/clack.wav" "$tmp/hum.wav" "${F[@]}" turn.wav gain -n -6
