#!/usr/bin/env python3
# Draws the pictures of the sunset level (written beside this script). The sky covers the
# board (1040 x 1460; board point (x, y) is picture point (x + 520, 730 - y)); the hills are
# drawn over the sun, so a sun that has dropped 240 board units sinks behind them.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

write("sky", 1040, 1460, "A clear afternoon sky over grass, with two soft clouds.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <rect x="0" y="0" width="1040" height="900" rx="56" fill="{SKY}" opacity="0.45"/>
  <circle cx="180" cy="300" r="60" fill="{CARD}" opacity="0.8"/><circle cx="250" cy="290" r="78" fill="{CARD}" opacity="0.8"/>
  <circle cx="820" cy="220" r="50" fill="{CARD}" opacity="0.8"/><circle cx="880" cy="210" r="64" fill="{CARD}" opacity="0.8"/>
  <path d="M0,900 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{TEAL}"/>
""")

# The hills, 1040 x 600, covering board y 230 down to -370: their tops hide a set sun.
write("hills", 1040, 600, "Two rounded green hills in front of the sun, and the meadow below them.", f"""
  <path d="M0,180 C160,60 330,40 520,150 C650,20 860,0 1040,110 V600 H0 Z" fill="{TEAL_LIP}"/>
  <path d="M0,300 C220,200 420,220 600,300 C760,240 900,230 1040,280 V600 H0 Z" fill="{TEAL}"/>
""")

write("sun", 200, 200, "The round afternoon sun with a bright rim.", f"""
  <circle cx="100" cy="100" r="96" fill="{SUN}" opacity="0.35"/>
  <circle cx="100" cy="100" r="78" fill="{SUN}"/>
  <path d="M56,70 A52,52 0 0 1 100,44" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.5"/>
""")

write("house", 320, 300, "The driver's house: orange walls, a berry roof, a lit window.", f"""
  <ellipse cx="160" cy="294" rx="150" ry="6" fill="{INK}" opacity="0.18"/>
  <rect x="30" y="120" width="260" height="176" rx="16" fill="{ORANGE}"/>
  <path d="M10,130 L160,20 L310,130 Z" fill="{BERRY}" stroke="{BERRY}" stroke-width="18" stroke-linejoin="round"/>
  <rect x="60" y="160" width="70" height="60" rx="10" fill="{SUN}"/>
  <rect x="180" y="180" width="70" height="116" rx="12" fill="{ORANGE_LIP}"/>
  <circle cx="236" cy="240" r="6" fill="{SUN}"/>
""")

dashes = "".join(f'  <rect x="{x}" y="74" width="70" height="12" rx="6" fill="{CARD}"/>\n' for x in range(20, 1040, 140))
write("road", 1040, 160, "A grey road across the whole board with a dashed middle line.", f"""
  <rect x="0" y="0" width="1040" height="160" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="1040" height="12" fill="{CARD}"/><rect x="0" y="148" width="1040" height="12" fill="{CARD}"/>
{dashes}""")

write("car", 260, 140, "A teal car driving right.", side_car(TEAL, TEAL_LIP, facing="right"))
