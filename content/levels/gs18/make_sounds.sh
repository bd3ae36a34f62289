#!/usr/bin/env bash
# Makes level 18's own clips with sox. Run it by hand; the results are committed beside them.
#   puff.wav  a breath of air through the bellows
#   boom.wav  the bomb and the rock going up: a deep rumble under a crack
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

sox -r "$RATE" -n "${F[@]}" puff.wav synth 0.25 pinknoise bandpass 900 700 fade q 0.03 0.25 0.18 gain -n -6
sox -r "$RATE" -n "${F[@]}" "$tmp/rumble.wav" synth 0.9 brownnoise lowpass 500 fade q 0.005 0.9 0.7 gain -3
sox -r "$RATE" -n "${F[@]}" "$tmp/crack.wav" synth 0.12 whitenoise gain -8 highpass 1500 fade q 0.002 0.12 0.1
sox -r "$RATE" -n "${F[@]}" "$tmp/low.wav" synth 0.6 sine 90-35 fade q 0.005 0.6 0.5 gain -4
sox -m "$tmp/rumble.wav" "$tmp/crack.wav" "$tmp/low.wav" "${F[@]}" boom.wav gain -n -5
