#!/usr/bin/env bash
# Makes level 3's own clip with sox; run it by hand, the result is committed beside it.
#   grab.wav  a soft wooden knock with a little rattle, when a lantern is taken hold of
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A low knock that falls in pitch, and a short high rattle of the lantern's handle after it.
sox -r "$RATE" -n "${F[@]}" "$tmp/knock.wav" synth 0.12 sine 420-260 gain -3 fade q 0.002 0.12 0.1
sox -r "$RATE" -n "${F[@]}" "$tmp/rattle.wav" synth 0.06 sine 1560 gain -14 fade q 0.002 0.06 0.05
sox "$tmp/rattle.wav" "${F[@]}" "$tmp/rattle_late.wav" pad 0.035
sox -m "$tmp/knock.wav" "$tmp/rattle_late.wav" "${F[@]}" grab.wav gain -n -6
