#!/usr/bin/env bash
# Makes level 56's own clips with sox. Run it by hand; the results are committed beside it.
#   pop.wav   the balloon bursting: a sharp crack of noise over a short low thump
#   pump.wav  one stroke of the pump: a breathy whoosh that rises and falls
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

sox -r "$RATE" -n "${F[@]}" "$tmp/crack.wav" synth 0.12 whitenoise gain -6 highpass 900 fade q 0.002 0.12 0.1
sox -r "$RATE" -n "${F[@]}" "$tmp/thump.wav" synth 0.14 sine 140-60 gain -6 fade q 0.004 0.14 0.11
sox -m "$tmp/crack.wav" "$tmp/thump.wav" "${F[@]}" pop.wav gain -n -5

sox -r "$RATE" -n "${F[@]}" "$tmp/air.wav" synth 0.32 pinknoise bandpass 900 700 gain -6 fade q 0.12 0.32 0.16
sox "$tmp/air.wav" "${F[@]}" pump.wav gain -n -8
