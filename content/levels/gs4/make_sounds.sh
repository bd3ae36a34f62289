#!/usr/bin/env bash
# Makes level 4's own clip with sox; run it by hand, the result is committed beside it.
#   rain.wav  a short shower: soft rushing noise with a few drops on top, when the clouds meet
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# The rush: pink noise with the highs and lows cut, swelling in and dying away.
sox -r "$RATE" -n "${F[@]}" "$tmp/rush.wav" synth 0.9 pinknoise gain -6 highpass 500 lowpass 4500 fade q 0.15 0.9 0.45
# Drops: short falling blips at uneven times.
parts=("$tmp/rush.wav")
i=0
for t in 0.05 0.17 0.26 0.41 0.52 0.66; do
  sox -r "$RATE" -n "${F[@]}" "$tmp/d$i.wav" synth 0.04 sine 2200-1300 gain -12 fade q 0.002 0.04 0.03
  sox "$tmp/d$i.wav" "${F[@]}" "$tmp/dp$i.wav" pad "$t"
  parts+=("$tmp/dp$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "${F[@]}" rain.wav gain -n -6
