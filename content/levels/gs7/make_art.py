#!/usr/bin/env python3
# Generates the pictures of the nesting-doll level (written beside this script): a doll in
# four colours, the hollow bottom half each opened doll leaves behind, the solid smallest
# doll, and the shelf they stand on.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import (INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, BERRY, MIST, ORANGE_LIP, TEAL_LIP,
                     BERRY_LIP, SUN_LIP, MIST_LIP, SKY_LIP, writer)

write = writer(__file__)

COLOURS = {"berry": (BERRY, BERRY_LIP), "teal": (TEAL, TEAL_LIP), "orange": (ORANGE, ORANGE_LIP)}
# The doll's outline in a 200 x 300 picture: a round head on a wide, round-bottomed body.
BODY = ("M100,8 C150,8 170,50 166,96 C196,130 200,190 196,236 C192,276 160,292 100,292 "
        "C40,292 8,276 4,236 C0,190 4,130 34,96 C30,50 50,8 100,8 Z")


def doll(face, lip, seam=True):
    line = (f'  <path d="M10,196 Q100,214 190,196" fill="none" stroke="{lip}" stroke-width="6" '
            f'stroke-linecap="round"/>\n') if seam else ""
    return f"""  <ellipse cx="100" cy="292" rx="84" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="{BODY}" fill="{face}"/>
  <ellipse cx="100" cy="86" rx="46" ry="44" fill="{PAPER}"/>
  <path d="M54,72 Q100,20 146,72" fill="none" stroke="{lip}" stroke-width="10" stroke-linecap="round"/>
  <circle cx="84" cy="86" r="6" fill="{INK}"/><circle cx="116" cy="86" r="6" fill="{INK}"/>
  <circle cx="74" cy="104" r="8" fill="{BERRY}" opacity="0.45"/><circle cx="126" cy="104" r="8" fill="{BERRY}" opacity="0.45"/>
  <path d="M90,110 Q100,118 110,110" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
  <ellipse cx="100" cy="210" rx="58" ry="62" fill="{CARD}" opacity="0.9"/>
  <circle cx="100" cy="206" r="16" fill="{SUN}"/>
  <circle cx="100" cy="176" r="14" fill="{lip}"/><circle cx="100" cy="236" r="14" fill="{lip}"/>
  <circle cx="70" cy="206" r="14" fill="{lip}"/><circle cx="130" cy="206" r="14" fill="{lip}"/>
  <circle cx="100" cy="206" r="10" fill="{SUN}"/>
{line}"""


for name, (face, lip) in COLOURS.items():
    write(f"doll_{name}", 200, 300, f"A nesting doll in {name}, 200 x 300.", doll(face, lip))
# The smallest doll is one solid piece: no seam round its middle.
write("doll_solid", 200, 300, "The smallest nesting doll, solid sun yellow with no seam, 200 x 300.",
      doll(SUN, SUN_LIP, seam=False))

# The hollow bottom half an opened doll leaves, 200 x 110, drawn over the doll's lower part.
for name, (face, lip) in COLOURS.items():
    write(f"cup_{name}", 200, 110, f"The empty bottom half of an opened {name} doll, 200 x 110.", f"""
  <ellipse cx="100" cy="102" rx="84" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M8,14 C4,50 8,80 28,94 C50,104 150,104 172,94 C192,80 196,50 192,14 Z" fill="{face}"/>
  <ellipse cx="100" cy="14" rx="92" ry="12" fill="{lip}"/>
  <ellipse cx="100" cy="16" rx="80" ry="8" fill="{INK}" opacity="0.3"/>
""")

# The room: a paper wall with a long wooden shelf whose top is at picture y 850
# (board y -360), 1000 x 1220.
write("room", 1000, 1220, "A toy room wall with a long shelf, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="40" y="40" width="920" height="1140" rx="44" fill="{SKY}" opacity="0.15"/>
  <circle cx="150" cy="200" r="14" fill="{SUN}" opacity="0.5"/><circle cx="820" cy="260" r="12" fill="{TEAL}" opacity="0.4"/>
  <circle cx="500" cy="150" r="10" fill="{BERRY}" opacity="0.4"/>
  <rect x="30" y="866" width="940" height="24" rx="12" fill="{INK}" opacity="0.18"/>
  <rect x="30" y="850" width="940" height="40" rx="14" fill="{ORANGE_LIP}"/>
  <rect x="30" y="850" width="940" height="16" rx="8" fill="{ORANGE}"/>
  <rect x="120" y="890" width="30" height="70" rx="8" fill="{ORANGE_LIP}"/>
  <rect x="850" y="890" width="30" height="70" rx="8" fill="{ORANGE_LIP}"/>
""")
