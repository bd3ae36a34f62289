#!/usr/bin/env python3
# Generates the pictures of the stepping stones (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

# The pond the stones lie in: sky water with a lighter rim, 960 x 960.
write("pond", 960, 960, "A pond: sky water in a rounded square with pale ripples, 960 x 960.", f"""
  <rect x="0" y="0" width="960" height="960" rx="80" fill="{SKY_LIP}"/>
  <rect x="16" y="16" width="928" height="928" rx="68" fill="{SKY}"/>
  <path d="M90,120 Q130,100 170,120 M780,860 Q820,840 860,860" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.35"/>
""")
# A stone not yet stepped on: mist on its lip.
write("stone", 200, 200, "A stepping stone not yet stepped on: mist on its lip, 200 x 200.", f"""
  <rect x="6" y="18" width="188" height="176" rx="60" fill="{MIST_LIP}"/>
  <rect x="6" y="6" width="188" height="176" rx="60" fill="{MIST}"/>
  <path d="M40,60 A40,40 0 0 1 76,28" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.5"/>
""")
# A stone stepped on: sun, with a footprint.
write("stepped", 200, 200, "A stepping stone already stepped on: sun with an orange footprint, 200 x 200.", f"""
  <rect x="6" y="18" width="188" height="176" rx="60" fill="{SUN_LIP}"/>
  <rect x="6" y="6" width="188" height="176" rx="60" fill="{SUN}"/>
  <ellipse cx="100" cy="110" rx="26" ry="38" fill="{ORANGE}"/>
  <circle cx="78" cy="62" r="9" fill="{ORANGE}"/>
  <circle cx="96" cy="54" r="9" fill="{ORANGE}"/>
  <circle cx="114" cy="56" r="9" fill="{ORANGE}"/>
  <circle cx="128" cy="68" r="8" fill="{ORANGE}"/>
""")
# The arrow painted on a stone, pointing right; the template turns it.
write("arrow", 120, 120, "An ink arrow pointing right, drawn on a stone and turned by the template, 120 x 120.", f"""
  <path d="M14,60 L86,60" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>
  <path d="M64,28 L100,60 L64,92" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
""")
