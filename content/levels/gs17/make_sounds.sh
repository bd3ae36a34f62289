#!/usr/bin/env bash
# Makes level 17's own clip with sox. Run it by hand; the result is committed beside it.
#   click.wav  a number wheel of the chest turning one notch: a short woody tick
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

sox -r "$RATE" -n "${F[@]}" "$tmp/tick.wav" synth 0.05 square 900-500 gain -14 fade q 0.002 0.05 0.04
sox -r "$RATE" -n "${F[@]}" "$tmp/knock.wav" synth 0.07 sine 320-180 gain -8 fade q 0.002 0.07 0.06
sox -m "$tmp/tick.wav" "$tmp/knock.wav" "${F[@]}" click.wav gain -n -6
