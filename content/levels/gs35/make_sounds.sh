#!/usr/bin/env bash
# Makes level 35's own clip with sox. Run it by hand; the result is committed beside it.
#   pour.wav  hot water poured on ice: a soft splashing hiss that fades away
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# Pink noise, band-passed to a watery hiss, rising in and dying away over half a second.
sox -r "$RATE" -n "${F[@]}" "$tmp/hiss.wav" synth 0.55 pinknoise bandpass 2400 1600 gain -8 fade q 0.06 0.55 0.3
sox -r "$RATE" -n "${F[@]}" "$tmp/drip.wav" synth 0.05 sine 1300-1900 gain -16 fade q 0.003 0.05 0.04
sox "$tmp/drip.wav" "${F[@]}" "$tmp/driplate.wav" pad 0.12
sox -m "$tmp/hiss.wav" "$tmp/driplate.wav" "${F[@]}" pour.wav gain -n -6
