#!/usr/bin/env python3
# Generates the pictures of the mole's lawn (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)


def tile(face, lip, extra=""):
    return f"""  <rect x="0" y="12" width="200" height="188" rx="40" fill="{lip}"/>
  <rect x="0" y="0" width="200" height="188" rx="40" fill="{face}"/>
{extra}"""


def grass(x, y):
    """Three short blades, a tuft of grass standing on (x, y)."""
    return (f'  <path d="M{x - 18},{y} L{x - 24},{y - 26} M{x},{y} L{x},{y - 34} M{x + 18},{y} L{x + 24},{y - 26}" '
            f'fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>\n')


MOLE = f"""  <ellipse cx="100" cy="150" rx="70" ry="22" fill="{ORANGE_LIP}"/>
  <circle cx="100" cy="104" r="52" fill="{INK}"/>
  <circle cx="80" cy="92" r="8" fill="{CARD}"/>
  <circle cx="120" cy="92" r="8" fill="{CARD}"/>
  <ellipse cx="100" cy="116" rx="18" ry="13" fill="{BERRY}"/>
  <path d="M58,150 L70,132 L82,150 M118,150 L130,132 L142,150" fill="{MIST}"/>
"""

# Lawn, even and odd squares: two greens of teal, so the board reads as a checkerboard.
write("lawn_even", 200, 200, "A square of lawn on an even square: teal with tufts, 200 x 200.",
      tile(TEAL, TEAL_LIP, grass(62, 120) + grass(140, 70)))
write("lawn_odd", 200, 200, "A square of lawn on an odd square: teal lip colour with tufts, 200 x 200.",
      tile(TEAL_LIP, INK, grass(62, 120) + grass(140, 70)))
# Where the mole may dig next: the lawn with a sun ring.
write("candidate", 200, 200, "A square the mole may dig next: teal with a sun ring, 200 x 200.",
      tile(TEAL, TEAL_LIP, f'  <circle cx="100" cy="94" r="58" fill="none" stroke="{SUN}" stroke-width="18"/>\n'
                           f'  <circle cx="100" cy="94" r="20" fill="{SUN}"/>\n'))
# The mole, in the square it dug last.
write("mole", 200, 200, "The mole popping out of its hole on a sun square, 200 x 200.", tile(SUN, SUN_LIP, MOLE))
# A square already dug: a mound of earth on mist.
write("dug", 200, 200, "A square already dug: an orange mound on mist, 200 x 200.",
      tile(MIST, MIST_LIP, f'  <path d="M30,150 Q100,30 170,150 Z" fill="{ORANGE}"/>\n'
                           f'  <path d="M64,120 Q100,76 136,120" fill="none" stroke="{ORANGE_LIP}" stroke-width="10" stroke-linecap="round"/>\n'))

# The key of moves: a little 3 x 4 grid, the mole in row 2, its four moves marked.
cells = []
for row in range(4):
    for col in range(3):
        x, y = 14 + col * 64, 14 + row * 64
        dx, dy = col - 1, row - 1
        if (dx, dy) == (0, 0):
            fill = SUN
        elif (dx, dy) in [(-1, 0), (1, 0), (0, 2), (0, -1)]:
            fill = TEAL
        else:
            fill = MIST
        cells.append(f'  <rect x="{x}" y="{y}" width="56" height="56" rx="14" fill="{fill}"/>\n')
key = "".join(cells) + f"""  <circle cx="106" cy="106" r="18" fill="{INK}"/>
  <circle cx="42" cy="106" r="10" fill="{SUN}"/>
  <circle cx="170" cy="106" r="10" fill="{SUN}"/>
  <circle cx="106" cy="42" r="10" fill="{SUN}"/>
  <circle cx="106" cy="234" r="10" fill="{SUN}"/>
"""
write("moves", 212, 276, "The mole's moves: left, right, one row up, two rows down, on a small grid, 212 x 276.",
      f'  <rect x="0" y="0" width="212" height="276" rx="28" fill="{PAPER}"/>\n' + key)
