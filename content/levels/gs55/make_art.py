#!/usr/bin/env python3
# Generates the pictures of the calculator level (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

# Seven-segment digits drawn as rounded strokes: the segments and which light for each digit.
L, R, T, M, B = 74, 126, 50, 94, 138
SEGMENTS = {"a": (L, T, R, T), "b": (R, T, R, M), "c": (R, M, R, B), "d": (L, B, R, B),
            "e": (L, M, L, B), "f": (L, T, L, M), "g": (L, M, R, M)}
DIGITS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
          7: "abc", 8: "abcdefg", 9: "abcdfg"}


def segments(lit, colour, width=16, dx=0, dy=0, s=1.0):
    out = []
    for k in lit:
        x1, y1, x2, y2 = SEGMENTS[k]
        out.append(f'  <line x1="{dx + x1 * s:g}" y1="{dy + y1 * s:g}" x2="{dx + x2 * s:g}" y2="{dy + y2 * s:g}" '
                   f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>\n')
    return "".join(out)


def key(face, lip, glyph):
    return f"""  <rect x="0" y="12" width="200" height="188" rx="40" fill="{lip}"/>
  <rect x="0" y="0" width="200" height="188" rx="40" fill="{face}"/>
{glyph}"""


for d in range(10):
    write(f"key{d}", 200, 200, f"A calculator key with the digit {d} in rounded segments: ink on white, 200 x 200.",
          key(CARD, MIST, segments(DIGITS[d], INK)))

OPS = {
    "plus": '  <path d="M100,56 L100,132 M62,94 L138,94" stroke="{c}" stroke-width="18" stroke-linecap="round"/>\n',
    "minus": '  <path d="M62,94 L138,94" stroke="{c}" stroke-width="18" stroke-linecap="round"/>\n',
    "times": '  <path d="M70,64 L130,124 M130,64 L70,124" stroke="{c}" stroke-width="18" stroke-linecap="round"/>\n',
    "divide": '  <path d="M62,94 L138,94" stroke="{c}" stroke-width="18" stroke-linecap="round"/>\n'
              '  <circle cx="100" cy="58" r="11" fill="{c}"/>\n  <circle cx="100" cy="130" r="11" fill="{c}"/>\n',
    "equals": '  <path d="M62,76 L138,76 M62,112 L138,112" stroke="{c}" stroke-width="18" stroke-linecap="round"/>\n',
}
for name, glyph in OPS.items():
    write(f"key_{name}", 200, 200, f"A calculator key '{name}': a white sign on orange, 200 x 200.",
          key(ORANGE, ORANGE_LIP, glyph.format(c=CARD)))
write("key_dot", 200, 200, "A calculator key with a decimal point: ink on white, 200 x 200.",
      key(CARD, MIST, f'  <circle cx="100" cy="128" r="14" fill="{INK}"/>\n'))

# The calculator's body with its display showing 0.
write("body", 860, 1120, "A calculator body: teal on its lip, a sky display showing 0, 860 x 1120.", f"""
  <rect x="0" y="20" width="860" height="1100" rx="64" fill="{TEAL_LIP}"/>
  <rect x="0" y="0" width="860" height="1100" rx="64" fill="{TEAL}"/>
  <rect x="50" y="44" width="760" height="190" rx="30" fill="{INK}"/>
  <rect x="62" y="56" width="736" height="166" rx="22" fill="{SKY}"/>
{segments(DIGITS[0], INK, 14, 631, 36, 1.1)}""")
