#!/usr/bin/env bash
# Makes level 62's own clip with sox. Run it by hand; the result is committed beside it.
#   engine.wav  the car going by: a steady low purr that swells and fades, 1.2 s
# Mono, 22050 Hz, 16-bit, peaks at -6 dBFS.
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

sox -r "$RATE" -n "${F[@]}" "$tmp/purr.wav" synth 1.2 sawtooth 90-110 gain -3 tremolo 24 50 lowpass 800
sox -r "$RATE" -n "${F[@]}" "$tmp/hum.wav" synth 1.2 sine 180-220 gain -14
sox -m "$tmp/purr.wav" "$tmp/hum.wav" "${F[@]}" engine.wav fade q 0.3 1.2 0.5 gain -n -6

printf '%-11s %5.2f s\n' engine.wav "$(soxi -D engine.wav)"
