#!/usr/bin/env bash
# Makes the tiny clips the presentation tests play, with sox. The results are committed, so
# the tests need no sox; run this again only to change a clip. Each clip has its own pitch so
# a listener can tell them apart, and lasts 0.1 s so that overlapping plays are easy to see.
set -euo pipefail
cd "$(dirname "$0")"
make() { sox -n -r 8000 -c 1 -b 8 "$1.wav" synth 0.1 sine "$2" fade q 0.005 0.1 0.02 gain -12; }
make button 1200
make coins 1600
make win 900
make level0 700
make level1 500
# The music stand-in: one second, looped by its source.
sox -n -r 8000 -c 1 -b 8 music.wav synth 1 sine 440 gain -18
