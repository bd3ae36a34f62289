#!/usr/bin/env python3
# Draws the pictures of the puppy-and-ball level (written beside this script). The backdrop
# covers the board (1040 x 1460); a board point (x, y) is the picture point (x + 520, 730 - y).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

# The yard: a pale sky, a lawn from the ground line (board y -500) down, a fence far behind.
fence = "".join(f'  <rect x="{x}" y="880" width="56" height="200" rx="20" fill="{CARD}"/>\n'
                for x in range(20, 1040, 92))
write("bg", 1040, 1460, "The back yard: sky, a white fence, and the lawn below the ground line.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <rect x="0" y="0" width="1040" height="1230" rx="56" fill="{SKY}" opacity="0.35"/>
  <circle cx="150" cy="330" r="70" fill="{CARD}" opacity="0.8"/><circle cx="230" cy="320" r="90" fill="{CARD}" opacity="0.8"/>
  <circle cx="720" cy="420" r="60" fill="{CARD}" opacity="0.8"/><circle cx="790" cy="400" r="75" fill="{CARD}" opacity="0.8"/>
{fence}  <rect x="0" y="960" width="1040" height="36" fill="{CARD}"/>
  <path d="M0,1230 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{TEAL}"/>
  <rect x="0" y="1230" width="1040" height="18" fill="{TEAL_LIP}"/>
  <circle cx="120" cy="1320" r="8" fill="{TEAL_LIP}"/><circle cx="420" cy="1380" r="8" fill="{TEAL_LIP}"/>
  <circle cx="760" cy="1300" r="8" fill="{TEAL_LIP}"/><circle cx="930" cy="1400" r="8" fill="{TEAL_LIP}"/>
""")

# The garden wall on the right, 100 x 900: bricks in two shades, a coping on top.
bricks = []
for row in range(17):
    y = 40 + row * 50
    off = 0 if row % 2 == 0 else -45
    for col in range(4):
        x = off + col * 90
        bricks.append(f'  <rect x="{max(x, 0) + 4}" y="{y + 4}" width="{min(x + 90, 100) - max(x, 0) - 8}" '
                      f'height="42" rx="8" fill="{ORANGE if (row + col) % 3 else ORANGE_LIP}"/>\n')
write("wall", 100, 900, "The garden wall the ball bounces back from: orange bricks under a white coping.",
      f'  <rect x="0" y="30" width="100" height="870" fill="{ORANGE_LIP}"/>\n' + "".join(bricks) +
      f'  <rect x="-10" y="0" width="120" height="44" rx="18" fill="{CARD}"/>\n'
      f'  <rect x="0" y="40" width="100" height="8" fill="{INK}" opacity="0.18"/>\n')

# The ball, 100 x 100: a sun tennis ball with two white seams.
write("ball", 100, 100, "A yellow tennis ball with white seams.", f"""
  <circle cx="50" cy="50" r="48" fill="{SUN}"/>
  <path d="M10,30 C40,40 40,60 10,72" fill="none" stroke="{CARD}" stroke-width="7" stroke-linecap="round"/>
  <path d="M90,28 C60,40 60,60 90,72" fill="none" stroke="{CARD}" stroke-width="7" stroke-linecap="round"/>
  <path d="M30,14 A40,40 0 0 1 62,8" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>
""")

# The kennel the puppy stands on, 300 x 460: teal walls, a berry roof, a dark doorway.
write("kennel", 300, 460, "A teal kennel with a berry roof and a round doorway.", f"""
  <ellipse cx="150" cy="448" rx="140" ry="12" fill="{INK}" opacity="0.18"/>
  <rect x="30" y="90" width="240" height="360" rx="24" fill="{TEAL}"/>
  <rect x="30" y="420" width="240" height="30" rx="12" fill="{TEAL_LIP}"/>
  <path d="M0,110 L150,10 L300,110 Z" fill="{BERRY}" stroke="{BERRY}" stroke-width="20" stroke-linejoin="round"/>
  <rect x="0" y="100" width="300" height="20" rx="10" fill="{BERRY_LIP}"/>
  <path d="M90,450 V330 A60,60 0 0 1 210,330 V450 Z" fill="{INK}"/>
  <rect x="95" y="200" width="110" height="40" rx="20" fill="{CARD}"/>
""")

# The puppy, 260 x 240, facing right with its mouth open: the ball must reach its head.
write("puppy", 260, 240, "A sitting puppy facing right, mouth open, waiting for the ball.", f"""
  <ellipse cx="120" cy="232" rx="100" ry="9" fill="{INK}" opacity="0.18"/>
  <path d="M40,150 Q10,120 20,90" fill="none" stroke="{ORANGE}" stroke-width="22" stroke-linecap="round"/>
  <rect x="40" y="120" width="150" height="110" rx="50" fill="{ORANGE}"/>
  <rect x="70" y="190" width="36" height="44" rx="16" fill="{ORANGE_LIP}"/>
  <rect x="140" y="190" width="36" height="44" rx="16" fill="{ORANGE_LIP}"/>
  <circle cx="170" cy="90" r="70" fill="{ORANGE}"/>
  <path d="M120,40 Q96,70 112,120 Q130,110 140,60 Z" fill="{ORANGE_LIP}"/>
  <circle cx="190" cy="72" r="11" fill="{INK}"/><circle cx="194" cy="68" r="4" fill="{CARD}"/>
  <circle cx="238" cy="92" r="12" fill="{INK}"/>
  <path d="M196,118 Q222,142 246,116" fill="{INK}"/>
  <path d="M210,124 Q222,146 234,124 Z" fill="{BERRY}"/>
""")
