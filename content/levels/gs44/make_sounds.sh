#!/usr/bin/env bash
# Makes level 44's own clip with sox. Run it by hand; the result is committed beside it.
#   fizz.wav  a fuse dunked in water: a short splash and a hiss dying away, 0.5 s
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A low plop under band-passed white noise that fades out: the splash, then the hiss.
sox -r "$RATE" -n "${F[@]}" "$tmp/plop.wav" synth 0.12 sine 320-90 gain -4 fade q 0.003 0.12 0.08
sox -r "$RATE" -n "${F[@]}" "$tmp/hiss.wav" synth 0.5 whitenoise bandpass 3800 2500 gain -10 fade q 0.01 0.5 0.42
sox -m "$tmp/plop.wav" "$tmp/hiss.wav" "${F[@]}" fizz.wav gain -n -6
printf '%-10s %5.2f s\n' fizz.wav "$(soxi -D fizz.wav)"
