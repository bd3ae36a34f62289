#!/usr/bin/env python3
# Generates the pictures of the calendar level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("wall", 1000, 1220, "A kitchen wall with a nail for the calendar near the top, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="0" y="1060" width="1000" height="160" rx="56" fill="{SKY}" opacity="0.25"/>
  <circle cx="500" cy="80" r="12" fill="{INK}"/>
  <circle cx="120" cy="160" r="10" fill="{MIST}"/><circle cx="880" cy="220" r="10" fill="{MIST}"/>
  <circle cx="90" cy="760" r="8" fill="{MIST}"/><circle cx="920" cy="840" r="8" fill="{MIST}"/>
""")

# The page is a grid of 28 day squares, four full weeks; the month's name and the last day are Texts.
cells = []
for row in range(4):
    for col in range(7):
        x = 40 + col * 74
        y = 170 + row * 74
        fill = BERRY if col == 6 else MIST
        cells.append(f'  <rect x="{x}" y="{y}" width="60" height="60" rx="14" fill="{fill}" opacity="0.55"/>')
write("calendar", 600, 520, "A wall calendar on its February page: a red band for the month's name over four rows "
      "of seven day squares, 28 days in all (Sundays berry), 600 x 520.", f"""
  <path d="M300,0 L210,60 M300,0 L390,60" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <rect x="0" y="56" width="600" height="464" rx="40" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="40" width="600" height="464" rx="40" fill="{CARD}"/>
  <rect x="0" y="40" width="600" height="110" rx="40" fill="{BERRY}"/>
  <rect x="0" y="110" width="600" height="40" fill="{BERRY}"/>
  <circle cx="150" cy="60" r="12" fill="{BERRY_LIP}"/><circle cx="450" cy="60" r="12" fill="{BERRY_LIP}"/>
{chr(10).join(cells)}
""")

write("box", 640, 420, "A counter box with room for two number wheels under a label, 640 x 420.", f"""
  <rect x="0" y="20" width="640" height="400" rx="56" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="640" height="400" rx="56" fill="{TEAL_LIP}"/>
  <rect x="24" y="24" width="592" height="340" rx="40" fill="{TEAL}"/>
  <rect x="90" y="110" width="460" height="230" rx="36" fill="{TEAL_LIP}"/>
""")

write("wheel", 180, 220, "A number wheel of the counter, white on a mist lip, 180 x 220; its digit is a Text.", f"""
  <rect x="0" y="12" width="180" height="208" rx="36" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="180" height="208" rx="36" fill="{CARD}"/>
  <path d="M20,34 H160 M20,174 H160" stroke="{MIST}" stroke-width="8" stroke-linecap="round"/>
""")

write("months", 300, 90, "A hint strip of twelve little calendar pages in a row, each with its berry band, 300 x 90.",
      "\n".join(f'  <rect x="{4 + i * 24.5:.1f}" y="10" width="20" height="70" rx="5" fill="{CARD}" stroke="{INK}" stroke-width="2"/>'
                f'<rect x="{4 + i * 24.5:.1f}" y="10" width="20" height="16" rx="5" fill="{BERRY}"/>' for i in range(12)) + "\n")
