#!/usr/bin/env python3
# Generates the pictures of the curtain level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

# The bedroom wall and floor, 1000 x 1220.
write("room", 1000, 1220, "The bedroom: paper wall, a teal skirting and a wooden floor, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="0" y="900" width="1000" height="320" rx="56" fill="{SUN_LIP}" opacity="0.35"/>
  <rect x="0" y="880" width="1000" height="30" fill="{TEAL}"/>
  <circle cx="120" cy="160" r="10" fill="{MIST}"/><circle cx="840" cy="690" r="10" fill="{MIST}"/>
  <circle cx="160" cy="600" r="8" fill="{MIST}"/><circle cx="520" cy="120" r="8" fill="{MIST}"/>
""")

# The window: a frame round a morning sky with the sun low on the right, 300 x 360.
write("window", 300, 360, "A window on a morning sky, the sun on its right-hand side, 300 x 360.", f"""
  <rect x="0" y="10" width="300" height="350" rx="30" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="300" height="350" rx="30" fill="{CARD}"/>
  <rect x="20" y="20" width="260" height="310" rx="18" fill="{SKY}"/>
  <circle cx="222" cy="120" r="58" fill="{SUN}"/>
  <circle cx="222" cy="120" r="40" fill="{CARD}" opacity="0.3"/>
  <ellipse cx="90" cy="250" rx="70" ry="26" fill="{CARD}"/>
  <rect x="143" y="20" width="14" height="310" fill="{CARD}"/>
  <rect x="20" y="168" width="260" height="14" fill="{CARD}"/>
""")

# The curtain: a berry drape hanging from a rod, with folds, 340 x 400.
folds = "".join(f'<path d="M{x},40 V380" stroke="{BERRY_LIP}" stroke-width="10" stroke-linecap="round" opacity="0.6"/>'
                for x in (80, 150, 220, 290))
write("curtain", 340, 400, "A closed curtain on its rod, 340 x 400; its press slides it aside.", f"""
  <rect x="10" y="30" width="320" height="370" rx="26" fill="{INK}" opacity="0.18"/>
  <rect x="10" y="20" width="320" height="366" rx="26" fill="{BERRY}"/>
  {folds}
  <rect x="0" y="0" width="340" height="36" rx="18" fill="{SUN_LIP}"/>
  <circle cx="26" cy="18" r="12" fill="{SUN}"/><circle cx="314" cy="18" r="12" fill="{SUN}"/>
""")

# The bed with the sleeping boy, 600 x 380.
write("bed", 600, 380, "A bed with a boy fast asleep under a teal quilt, 600 x 380.", f"""
  <ellipse cx="300" cy="366" rx="280" ry="14" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="60" width="60" height="300" rx="24" fill="{SUN_LIP}"/>
  <rect x="520" y="150" width="60" height="210" rx="24" fill="{SUN_LIP}"/>
  <rect x="40" y="230" width="520" height="100" rx="30" fill="{SUN_LIP}"/>
  <rect x="80" y="150" width="180" height="90" rx="40" fill="{CARD}"/>
  <circle cx="170" cy="150" r="62" fill="{SUN}"/>
  <path d="M120,112 Q170,70 222,112 Q200,96 170,96 Q140,96 120,112 Z" fill="{ORANGE_LIP}"/>
  <path d="M138,156 Q150,166 162,156" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
  <path d="M180,156 Q192,166 204,156" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
  <circle cx="171" cy="184" r="8" fill="{ORANGE_LIP}"/>
  <rect x="200" y="170" width="360" height="110" rx="40" fill="{TEAL}"/>
  <path d="M230,200 H530" stroke="{TEAL_LIP}" stroke-width="10" stroke-linecap="round"/>
  <path d="M270,40 h34 l-34,40 h34" fill="none" stroke="{SKY_LIP}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M330,0 h24 l-24,28 h24" fill="none" stroke="{SKY_LIP}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
""")

# The bedside table with an alarm clock that has stopped, 240 x 320.
write("clock", 240, 320, "A bedside table with an alarm clock whose hands have stopped, 240 x 320.", f"""
  <ellipse cx="120" cy="308" rx="110" ry="10" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="150" width="200" height="160" rx="24" fill="{ORANGE}"/>
  <rect x="20" y="150" width="200" height="30" rx="15" fill="{ORANGE_LIP}"/>
  <rect x="100" y="230" width="40" height="14" rx="7" fill="{ORANGE_LIP}"/>
  <circle cx="80" cy="40" r="22" fill="{MIST_LIP}"/><circle cx="160" cy="40" r="22" fill="{MIST_LIP}"/>
  <circle cx="120" cy="86" r="64" fill="{MIST_LIP}"/>
  <circle cx="120" cy="86" r="50" fill="{CARD}"/>
  <path d="M120,86 V52 M120,86 L146,98" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
  <path d="M90,150 L80,140 M150,150 L160,140" stroke="{MIST_LIP}" stroke-width="10" stroke-linecap="round"/>
""")

# Hint parts: an arrow pointing left, and a caption card.
write("arrow_left", 200, 120, "A hint arrow pointing left, 200 x 120, berry with an ink edge.", f"""
  <path d="M12,60 L80,10 V40 H186 V80 H80 V110 Z" fill="{INK}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>
  <path d="M12,60 L80,10 V40 H186 V80 H80 V110 Z" fill="{BERRY}"/>
""")
