#!/usr/bin/env python3
# Generates the pictures of the snail-race level (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, BERRY, MIST, SUN_LIP, MIST_LIP, TEAL_LIP, ORANGE_LIP, writer

write = writer(__file__)

# The race track: three lanes joined by a bend at the right (bottom to middle) and one at the
# left (middle to top), so the road snakes from the start line at the bottom left up to the
# finish line at the top right. Drawn 1000 x 1000; lanes at y 850, 550, 250 of the picture.
ROAD = 130
path = "M100,850 L770,850 A150,150 0 0 0 770,550 L230,550 A150,150 0 0 1 230,250 L930,250"
arrows = ""
for (x, y, d) in [(300, 850, 1), (640, 850, 1), (640, 550, -1), (330, 550, -1), (380, 250, 1), (560, 250, 1)]:
    # Faint chevrons on the road give its direction without covering the snails.
    tip = x + 22 * d
    arrows += (f'  <path d="M{x - 14 * d},{y - 26} L{tip},{y} L{x - 14 * d},{y + 26}" fill="none" stroke="{CARD}" '
               f'stroke-width="12" stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>\n')
def checkers(x, y, rows, cols, side):
    return "".join(f'  <rect x="{x + side * j}" y="{y + side * i}" width="{side}" height="{side}" '
                   f'fill="{INK if (i + j) % 2 == 0 else CARD}"/>\n' for i in range(rows) for j in range(cols))
# The start line across the bottom lane, the finish line across the top one and its flag.
start = checkers(104, 785, 5, 2, 26)
finish = checkers(880, 185, 5, 2, 26) + checkers(946, 40, 3, 2, 22)
write("track", 1000, 1000, "The race road: three lanes joined by two bends, start at the bottom left, finish flag at the top right, 1000 x 1000.", f"""
  <path d="{path}" fill="none" stroke="{MIST_LIP}" stroke-width="{ROAD + 16}" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="{path}" fill="none" stroke="{MIST}" stroke-width="{ROAD}" stroke-linecap="round" stroke-linejoin="round"/>
{arrows}{start}
  <rect x="934" y="30" width="10" height="150" rx="5" fill="{INK}"/>
{finish}
""")

# A snail seen from the side, head to the right: a shell spiral on a soft body, one eye on a
# stalk. The eye's white is drawn here; the pupil is its own piece so it can look around.
# 200 x 160; the eye white is centred at (168, 34).
def snail(shell, lip):
    return f"""
  <path d="M18,140 C18,118 40,112 70,112 L150,112 C170,112 176,100 176,84 L176,70 C176,58 190,58 190,70 L190,110 C190,132 176,146 150,146 L34,146 C24,146 18,144 18,140 Z" fill="{SUN_LIP}"/>
  <path d="M18,134 C18,112 40,106 70,106 L150,106 C170,106 176,94 176,78 L176,64 C176,52 190,52 190,64 L190,104 C190,126 176,140 150,140 L34,140 C24,140 18,138 18,134 Z" fill="{SUN}"/>
  <rect x="164" y="34" width="8" height="36" rx="4" fill="{SUN_LIP}"/>
  <circle cx="168" cy="34" r="26" fill="{CARD}"/>
  <circle cx="90" cy="72" r="62" fill="{lip}"/>
  <circle cx="90" cy="66" r="62" fill="{shell}"/>
  <path d="M90,66 m0,-8 a8,8 0 1 1 -8,8 a18,18 0 0 1 18,-18 a28,28 0 0 1 28,28 a38,38 0 0 1 -38,38 a46,46 0 0 1 -46,-46" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.6"/>
"""

def facing(body, d):
    """The snail facing right (1), left (3) or climbing up (0)."""
    if d == 1:
        return body
    if d == 3:
        return f'  <g transform="translate(200,0) scale(-1,1)">{body}  </g>\n'
    # Climbing: turned a quarter to the left about its centre, in a square of 200.
    return f'  <g transform="translate(0,200) rotate(-90)">{body}  </g>\n'

for d, name in [(1, "right"), (3, "left"), (0, "up")]:
    size = (200, 200) if d == 0 else (200, 160)
    write(f"snail_{name}_off", *size, f"A snail facing {name}, not yet counted: a mist shell, {size[0]} x {size[1]}.",
          facing(snail(MIST, MIST_LIP), d))
    write(f"snail_{name}_on", *size, f"A snail facing {name}, counted: a teal shell, {size[0]} x {size[1]}.",
          facing(snail(TEAL, TEAL_LIP), d))

# The pupil that looks the way the snail goes once it is counted.
write("pupil", 28, 28, "An eye's pupil, 28 x 28.", f"""
  <circle cx="14" cy="14" r="13" fill="{INK}"/>
  <circle cx="10" cy="10" r="4" fill="{CARD}"/>
""")
