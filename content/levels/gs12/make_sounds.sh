#!/usr/bin/env bash
# Makes level 12's own clips with sox. Run it by hand; the results are committed beside it.
#   crash.wav  the bike running into a car: a short noise burst over a falling thud, 0.45 s
#   bell.wav   the bike's bell, rung twice: two bright strikes with a ringing tail, 0.58 s
# Mono, 22050 Hz, 16-bit, peaks at -5 dBFS.
set -euo pipefail
cd "$(dirname "$0")"
source ../../sounds/sox_setup.sh

# --- crash: a thud falling from 150 to 45 Hz under a burst of pink noise --------------------------
sox -r "$RATE" -n "${F[@]}" "$tmp/thud.wav" synth 0.45 sine 150-45 gain -2 fade q 0.002 0.45 0.35
sox -r "$RATE" -n "${F[@]}" "$tmp/noise.wav" synth 0.2 pinknoise gain -6 fade q 0.002 0.2 0.16 lowpass 3000
sox -m "$tmp/thud.wav" "$tmp/noise.wav" "${F[@]}" crash.wav gain -n -5

# --- bell: a strike of two inharmonic partials, rung twice 0.18 s apart ---------------------------
sox -r "$RATE" -n "${F[@]}" "$tmp/p1.wav" synth 0.4 sine 2400 gain -4 fade q 0.002 0.4 0.38
sox -r "$RATE" -n "${F[@]}" "$tmp/p2.wav" synth 0.4 sine 3350 gain -10 fade q 0.002 0.4 0.38
sox -m "$tmp/p1.wav" "$tmp/p2.wav" "${F[@]}" "$tmp/strike.wav"
sox "$tmp/strike.wav" "${F[@]}" "$tmp/late.wav" pad 0.18 0
sox -m "$tmp/strike.wav" "$tmp/late.wav" "${F[@]}" bell.wav fade q 0.002 0.58 0.1 gain -n -5

for f in crash.wav bell.wav; do
  printf '%-10s %5.2f s\n' "$f" "$(soxi -D "$f")"
done
