#!/bin/sh
# Makes the short test clips beside this script (needs sox with Ogg Vorbis support).
# The generated files are committed; run this again only to change them.
set -eu
cd "$(dirname "$0")"
mkdir -p sounds music
# A 0.25 s beep as 16-bit mono WAV: its length is known even without a sound device.
sox -n -r 22050 -b 16 -c 1 sounds/beep.wav synth 0.25 sine 880 fade 0 0.25 0.02
# A 0.3 s two-tone blip as Ogg Vorbis.
sox -n -r 22050 -c 1 sounds/blip.ogg synth 0.15 sine 660 : synth 0.15 sine 990
# A 0.5 s loop for a music source.
sox -n -r 22050 -c 1 music/loop.ogg synth 0.5 sine 220 tremolo 4 60
