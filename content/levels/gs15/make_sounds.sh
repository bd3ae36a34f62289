#!/usr/bin/env bash
# Makes level 15's own clip with sox. Run it by hand; the result is committed beside it.
#   dial.wav  a safe's wheel clicking on by one digit: a hard metal tick and a faint ring
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A very short falling square tick, and a quiet high sine ringing after it like steel.
sox -r "$RATE" -n "${F[@]}" "$tmp/tick.wav" synth 0.03 square 2200-1200 gain -10 fade q 0.001 0.03 0.02
sox -r "$RATE" -n "${F[@]}" "$tmp/ring.wav" synth 0.09 sine 3100 gain -20 fade q 0.002 0.09 0.08
sox "$tmp/ring.wav" "${F[@]}" "$tmp/ringlate.wav" pad 0.01
sox -m "$tmp/tick.wav" "$tmp/ringlate.wav" "${F[@]}" dial.wav gain -n -6
