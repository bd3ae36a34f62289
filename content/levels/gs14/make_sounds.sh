#!/usr/bin/env bash
# Makes level 14's own clip with sox. Run it by hand; the result is committed beside it.
#   pop.wav  a bomb going off: a short thump under a burst of crackle
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A falling low sine for the thump, brown noise for the blast, both dying fast.
sox -r "$RATE" -n "${F[@]}" "$tmp/thump.wav" synth 0.3 sine 140-45 gain -6 fade q 0.004 0.3 0.25
sox -r "$RATE" -n "${F[@]}" "$tmp/blast.wav" synth 0.35 brownnoise lowpass 1800 gain -4 fade q 0.003 0.35 0.3
sox -m "$tmp/thump.wav" "$tmp/blast.wav" "${F[@]}" pop.wav gain -n -5
