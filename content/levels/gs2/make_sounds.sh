#!/usr/bin/env bash
# Makes level 2's own clips with sox. Run it by hand; the results are committed beside it.
#   car_start.wav  the engine starting: a low rising purr, 0.6 s
#   crash.wav      the car hitting something: a soft thud under a short noise burst, 0.45 s
#   horn.wav       the car honking at the stone in its way: two short square-wave toots, 0.45 s
# Mono, 22050 Hz, 16-bit, peaks at -6 dBFS.
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# --- car start: a sawtooth rising from 70 to 140 Hz with a fast tremolo for the cylinders ------
sox -r "$RATE" -n "${F[@]}" "$tmp/engine.wav" synth 0.6 sawtooth 70-140 gain -3 tremolo 28 60 lowpass 900
sox -r "$RATE" -n "${F[@]}" "$tmp/hum.wav" synth 0.6 sine 140-280 gain -12
sox -m "$tmp/engine.wav" "$tmp/hum.wav" "${F[@]}" car_start.wav fade q 0.03 0.6 0.2 gain -n -6

# --- crash: brown noise burst over a falling sine thud ------------------------------------------
sox -r "$RATE" -n "${F[@]}" "$tmp/thud.wav" synth 0.45 sine 120-40 gain -2 fade q 0.002 0.45 0.35
sox -r "$RATE" -n "${F[@]}" "$tmp/noise.wav" synth 0.25 brownnoise gain -4 fade q 0.002 0.25 0.2 lowpass 2500
sox -m "$tmp/thud.wav" "$tmp/noise.wav" "${F[@]}" crash.wav gain -n -6

# --- horn: two toots of a major third, square waves softened by a low-pass ----------------------
sox -r "$RATE" -n "${F[@]}" "$tmp/toot_a.wav" synth 0.18 square 392 synth 0.18 square mix 494 gain -8 lowpass 1800 fade q 0.01 0.18 0.04
sox -r "$RATE" -n "${F[@]}" "$tmp/gap.wav" trim 0 0.07
sox "$tmp/toot_a.wav" "$tmp/gap.wav" "$tmp/toot_a.wav" "${F[@]}" horn.wav gain -n -6

for f in car_start.wav crash.wav horn.wav; do
  printf '%-14s %5.2f s\n' "$f" "$(soxi -D "$f")"
done
