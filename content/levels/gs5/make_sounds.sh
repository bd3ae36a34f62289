#!/usr/bin/env bash
# Makes level 5's own clip with sox. Run it by hand; the result is committed beside it.
#   click.wav  the wheel turning one digit on: a short wooden tick with a tiny ratchet after it
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# A falling square blip gives the wooden knock, band-passed noise the ratchet's rasp.
sox -r "$RATE" -n "${F[@]}" "$tmp/knock.wav" synth 0.05 square 1400-700 gain -10 fade q 0.001 0.05 0.04
sox -r "$RATE" -n "${F[@]}" "$tmp/rasp.wav" synth 0.03 whitenoise bandpass 3200 900 gain -14 fade q 0.001 0.03 0.025
sox "$tmp/rasp.wav" "${F[@]}" "$tmp/rasplate.wav" pad 0.035
sox -m "$tmp/knock.wav" "$tmp/rasplate.wav" "${F[@]}" click.wav gain -n -6
