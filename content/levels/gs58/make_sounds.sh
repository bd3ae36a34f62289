#!/usr/bin/env bash
# Makes level 58's own clip with sox. Run it by hand; the result is committed beside it.
#   pop.wav  a balloon bursting: a sharp crack of noise with a low thump, 0.25 s
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

sox -r "$RATE" -n "${F[@]}" "$tmp/crack.wav" synth 0.08 whitenoise gain -9 highpass 900 fade q 0.001 0.08 0.07
sox -r "$RATE" -n "${F[@]}" "$tmp/thump.wav" synth 0.25 sine 180-50 gain -6 fade q 0.002 0.25 0.2
sox -m "$tmp/crack.wav" "$tmp/thump.wav" "${F[@]}" pop.wav gain -n -5
printf '%-8s %5.2f s\n' pop.wav "$(soxi -D pop.wav)"
