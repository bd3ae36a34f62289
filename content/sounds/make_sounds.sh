#!/usr/bin/env bash
# Makes the game's interface sounds and its music with sox (needs sox with Ogg Vorbis support).
# Run it by hand from anywhere; the results are committed beside it, so building needs no sox.
#   button.wav  a short soft pop for every button
#   coins.wav   a bright two-note chime when coins arrive
#   win.wav     a short happy arpeggio when a level is won
#   music.ogg   a gentle tune that loops without a seam
# Everything is mono at 22050 Hz to stay small.
set -euo pipefail
cd "$(dirname "$0")"
source sox_setup.sh

# Frequency in Hz of a MIDI note number (60 = middle C).
hz() { awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'; }

# tone FILE MIDI SECONDS SHAPE GAIN_DB ATTACK RELEASE: one note with a short attack and a fade-out,
# made of the shape plus a quiet octave for a rounder, bell-like colour.
tone() {
  local f; f=$(hz "$2")
  sox -r "$RATE" -n "${F[@]}" "$tmp/a.wav" synth "$3" "$4" "$f" gain -3
  sox -r "$RATE" -n "${F[@]}" "$tmp/b.wav" synth "$3" sine "$(awk -v f="$f" 'BEGIN { print f * 2 }')" gain -14
  sox -m "$tmp/a.wav" "$tmp/b.wav" "${F[@]}" "$1" fade q "$6" 0 "$7" gain "$5"
}

# --- button: a falling sine blip over a tiny noise tick, 0.09 s -------------------------------
sox -r "$RATE" -n "${F[@]}" "$tmp/pop.wav" synth 0.09 sine 880-420 gain -3 fade q 0.002 0.09 0.07
sox -r "$RATE" -n "${F[@]}" "$tmp/tick.wav" synth 0.012 pinknoise fade q 0.001 0.012 0.01 gain -12
sox -m "$tmp/pop.wav" "$tmp/tick.wav" "${F[@]}" button.wav gain -n -6

# --- coins: two bright notes (B5 then E6), the second rings on ------------------------------------
tone "$tmp/c1.wav" 83 0.16 triangle 0 0.003 0.12
tone "$tmp/c2.wav" 88 0.42 triangle 0 0.003 0.36
sox "$tmp/c2.wav" "${F[@]}" "$tmp/c2late.wav" pad 0.09
sox -m "$tmp/c1.wav" "$tmp/c2late.wav" "${F[@]}" coins.wav gain -n -5

# --- win: a rising C major arpeggio, the top note held ---------------------------------------------
parts=()
i=0
for m in 72 76 79 84; do
  len=0.24; [ "$m" = 84 ] && len=0.62
  tone "$tmp/w$i.wav" "$m" "$len" triangle 0 0.004 "$(awk -v l="$len" 'BEGIN { print l * 0.8 }')"
  sox "$tmp/w$i.wav" "${F[@]}" "$tmp/wp$i.wav" pad "$(awk -v i="$i" 'BEGIN { print i * 0.12 }')"
  parts+=("$tmp/wp$i.wav")
  i=$((i + 1))
done
# A soft chord under the last note makes the ending warmer.
for m in 64 67; do
  tone "$tmp/wc$m.wav" "$m" 0.5 sine -6 0.02 0.4
  sox "$tmp/wc$m.wav" "${F[@]}" "$tmp/wcp$m.wav" pad 0.36
  parts+=("$tmp/wcp$m.wav")
done
sox -m "${parts[@]}" "${F[@]}" win.wav gain -n -4

# --- music: ten bars at 100 beats a minute (24 s), pad + bass + plucked melody ---------------------
# Durations are whole samples (an eighth is 0.3 s = 6615 samples) so the loop is exactly 24 s.
EIGHTH=6615
BAR=$((EIGHTH * 8))
chords=("60 64 67" "57 60 64" "53 57 60" "55 59 62" "60 64 67" "57 60 64" "53 57 60" "55 59 62" "50 53 57" "55 59 62")
bass=(48 45 41 43 48 45 41 43 38 43)
# Melody: MIDI:eighths, 8 eighths a bar; "r" is a rest.
melody=(
  "72:2 76:2 79:3 r:1" "76:2 72:2 69:4" "72:2 69:2 65:3 r:1" "67:2 71:2 74:4"
  "76:1 77:1 79:2 84:2 79:2" "81:2 79:2 76:4" "77:2 76:2 72:3 r:1" "74:2 71:2 67:4"
  "69:2 72:2 74:2 77:2" "79:3 77:1 74:2 r:2"
)
padlist=() basslist=() mellist=()
for bar in "${!chords[@]}"; do
  for m in ${chords[$bar]}; do
    sox -r "$RATE" -n "${F[@]}" "$tmp/p$bar-$m.wav" synth "${BAR}s" sine "$(hz "$m")" gain -3 tremolo 0.8 20
  done
  # shellcheck disable=SC2046
  sox -m $(for m in ${chords[$bar]}; do echo "$tmp/p$bar-$m.wav"; done) "${F[@]}" "$tmp/pad$bar.wav" fade q 0.25 0 0.4
  padlist+=("$tmp/pad$bar.wav")
  # Bass: root on beats one and three, a short fifth-below pickup before the next bar.
  b=${bass[$bar]}
  sox -r "$RATE" -n "${F[@]}" "$tmp/b$bar-1.wav" synth "$((EIGHTH * 4))s" triangle "$(hz "$b")" gain -3 fade q 0.01 0 0.5
  sox -r "$RATE" -n "${F[@]}" "$tmp/b$bar-2.wav" synth "$((EIGHTH * 3))s" triangle "$(hz "$b")" gain -3 fade q 0.01 0 0.4
  sox -r "$RATE" -n "${F[@]}" "$tmp/b$bar-3.wav" synth "${EIGHTH}s" triangle "$(hz $((b + 7)))" gain -3 fade q 0.01 0 0.2
  basslist+=("$tmp/b$bar-1.wav" "$tmp/b$bar-2.wav" "$tmp/b$bar-3.wav")
  k=0
  for note in ${melody[$bar]}; do
    m=${note%%:*} len=$((${note##*:} * EIGHTH))
    if [ "$m" = r ]; then
      sox -r "$RATE" -n "${F[@]}" "$tmp/m$bar-$k.wav" trim 0 "${len}s"
    else
      # sox plucks only at 44.1 kHz and up: made at twice the rate, written at RATE.
      sox -r $((RATE * 2)) -n "${F[@]}" "$tmp/m$bar-$k.wav" synth "$((len * 2))s" pluck "$(hz "$m")" gain -4 fade q 0.003 0 0.08
    fi
    mellist+=("$tmp/m$bar-$k.wav")
    k=$((k + 1))
  done
done
sox "${padlist[@]}" "${F[@]}" "$tmp/pad.wav"
sox "${basslist[@]}" "${F[@]}" "$tmp/bass.wav"
sox "${mellist[@]}" "${F[@]}" "$tmp/mel.wav"
sox -m -v 0.3 "$tmp/pad.wav" -v 0.3 "$tmp/bass.wav" -v 0.45 "$tmp/mel.wav" "${F[@]}" "$tmp/loop.wav" lowpass 3200
# The echo of the loop's end must be heard at its start: play the loop twice through the reverb
# and keep the second pass, which is what a player hears on every repeat.
LOOP=$((BAR * ${#chords[@]}))
sox "$tmp/loop.wav" "$tmp/loop.wav" "${F[@]}" "$tmp/twice.wav"
sox "$tmp/twice.wav" "${F[@]}" "$tmp/wet2.wav" gain -3 reverb 40 50 60
sox "$tmp/wet2.wav" "${F[@]}" "$tmp/wet.wav" trim "${LOOP}s" "${LOOP}s"
sox "$tmp/wet.wav" -r "$RATE" -c 1 -C 2 music.ogg gain -n -11
for f in button.wav coins.wav win.wav music.ogg; do
  printf '%-11s %6.2f s\n' "$f" "$(soxi -D "$f")"
done
