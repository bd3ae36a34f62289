#!/usr/bin/env python3
# Generates the pictures of the sliding tiles level (written beside this script): the tray
# with every cell's number printed on its floor, and the fifteen number tiles. The floor
# numbers are the puzzle's only clue (the gap shows its cell's number), so they are drawn in
# the tray's darker grey: quieter than a tile, yet plain to read on the cream floor.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

# Seven-segment digits: which of a b c d e f g (top, top right, bottom right, bottom,
# bottom left, top left, middle) each digit lights.
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abdeg", 3: "abcdg", 4: "bcfg", 5: "acdfg", 6: "acdefg", 7: "abc",
            8: "abcdefg", 9: "abcdfg"}


def digit(d, x, y, w, h, t, fill, opacity=1.0):
    """Digit d with its top-left corner at (x, y), w wide, h tall, strokes t thick."""
    half = h / 2
    bars = {"a": (x, y, w, t), "d": (x, y + h - t, w, t), "g": (x, y + half - t / 2, w, t),
            "f": (x, y, t, half + t / 2), "b": (x + w - t, y, t, half + t / 2),
            "e": (x, y + half - t / 2, t, half + t / 2), "c": (x + w - t, y + half - t / 2, t, half + t / 2)}
    return "".join(f'<rect x="{bx:.1f}" y="{by:.1f}" width="{bw:.1f}" height="{bh:.1f}" rx="{t / 2:.1f}" '
                   f'fill="{fill}" opacity="{opacity}"/>' for s, (bx, by, bw, bh) in bars.items() if s in SEGMENTS[d])


def number(n, cx, cy, h, fill, opacity=1.0):
    """The number n centred at (cx, cy), h tall."""
    w, t, gap = h * 0.5, h * 0.16, h * 0.18
    digits = [int(c) for c in str(n)]
    total = len(digits) * w + (len(digits) - 1) * gap
    x = cx - total / 2
    out = ""
    for d in digits:
        out += digit(d, x, cy - h / 2, w, h, t, fill, opacity)
        x += w + gap
    return out


CELL = 230
write("tray", 960, 960, "The tray of 4 x 4 cells, each cell's number printed in grey on its floor, 960 x 960.",
      f'  <rect x="0" y="12" width="960" height="948" rx="56" fill="{INK}" opacity="0.12"/>\n'
      f'  <rect x="0" y="0" width="960" height="948" rx="56" fill="{MIST_LIP}"/>\n'
      + "".join(f'  <rect x="{20 + CELL * x + 6}" y="{14 + CELL * y + 6}" width="{CELL - 12}" height="{CELL - 12}" rx="30" fill="{PAPER}"/>\n'
                f'  {number(x + 4 * y, 20 + CELL * x + CELL / 2, 14 + CELL * y + CELL / 2, 90, MIST_LIP)}\n'
                for y in range(4) for x in range(4)))

for v in range(16):
    face = ORANGE
    lip = ORANGE_LIP
    write(f"tile{v}", 220, 220, f"The tile with the number {v}, 220 x 220." if v else
          "The tile of the empty cell, 220 x 220; never shown.",
          f'  <rect x="0" y="12" width="220" height="208" rx="34" fill="{lip}"/>\n'
          f'  <rect x="0" y="0" width="220" height="206" rx="34" fill="{face}"/>\n'
          f'  <rect x="16" y="14" width="188" height="30" rx="15" fill="{CARD}" opacity="0.25"/>\n'
          + (f'  {number(v, 110, 106, 110, CARD)}\n' if v else ""))
