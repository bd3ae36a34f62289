#!/usr/bin/env bash
# Makes level 22's own clip with sox. Run it by hand; the result is committed beside it.
#   flip.wav  a counter wheel flipping on by one number: a papery flick and a soft wooden knock
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A short burst of band-passed noise for the card flicking over, then a low sine knock.
sox -r "$RATE" -n "${F[@]}" "$tmp/flick.wav" synth 0.045 pinknoise sinc 1800-5200 gain -8 fade q 0.002 0.045 0.03
sox -r "$RATE" -n "${F[@]}" "$tmp/knock.wav" synth 0.06 sine 420-260 gain -12 fade q 0.001 0.06 0.05
sox "$tmp/knock.wav" "${F[@]}" "$tmp/knocklate.wav" pad 0.03
sox -m "$tmp/flick.wav" "$tmp/knocklate.wav" "${F[@]}" flip.wav gain -n -6
