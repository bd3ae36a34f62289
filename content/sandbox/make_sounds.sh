#!/usr/bin/env bash
# Makes the sandbox's sounds with sox. The results are committed, so building needs no sox;
# run this again only to change a sound.
set -euo pipefail
cd "$(dirname "$0")"
# A short, soft click: a falling sine blip with a quick fade, mono 16-bit at 22.05 kHz.
sox -n -r 22050 -c 1 -b 16 click.wav synth 0.09 sine 1400-700 fade q 0.003 0.09 0.06 gain -8
