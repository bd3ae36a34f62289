#!/usr/bin/env bash
# Makes level 36's own clip with sox. Run it by hand; the result is committed beside it.
#   lid.wav  a tin lid shut on a dustbin: a bright clank with a short ring, 0.4 s
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# Two inharmonic partials ringing out over a burst of noise: the metal lid hitting the rim.
sox -r "$RATE" -n "${F[@]}" "$tmp/ring.wav" synth 0.4 sine 620 sine 1370 remix 1,2 gain -6 fade q 0.002 0.4 0.36
sox -r "$RATE" -n "${F[@]}" "$tmp/hit.wav" synth 0.06 whitenoise bandpass 2000 1500 gain -6 fade q 0.001 0.06 0.05
sox -m "$tmp/ring.wav" "$tmp/hit.wav" "${F[@]}" lid.wav gain -n -6
printf '%-8s %5.2f s\n' lid.wav "$(soxi -D lid.wav)"
