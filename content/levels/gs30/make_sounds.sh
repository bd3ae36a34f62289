#!/usr/bin/env bash
# Makes level 30's own clip with sox. Run it by hand; the result is committed beside it.
#   ding.wav  a small bell struck once: a bright strike and a ring that fades slowly
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A bell's partials: the hum, the strike tone and a sharper upper one, each dying away.
sox -r "$RATE" -n "${F[@]}" "$tmp/hum.wav" synth 0.9 sine 660 gain -14 fade q 0.002 0.9 0.85
sox -r "$RATE" -n "${F[@]}" "$tmp/tone.wav" synth 0.7 sine 1320 gain -12 fade q 0.002 0.7 0.65
sox -r "$RATE" -n "${F[@]}" "$tmp/edge.wav" synth 0.25 sine 3170 gain -20 fade q 0.001 0.25 0.24
sox -m "$tmp/hum.wav" "$tmp/tone.wav" "$tmp/edge.wav" "${F[@]}" ding.wav gain -n -6
