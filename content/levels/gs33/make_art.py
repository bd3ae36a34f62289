#!/usr/bin/env python3
# Generates the pictures of the candles level (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

# The candle body, shared by both looks: a white candle on a sun saucer, 180 x 400; the top
# 130 is left for the flame, and the countdown sits on the body.
BODY = f"""  <ellipse cx="90" cy="376" rx="86" ry="22" fill="{SUN_LIP}"/>
  <ellipse cx="90" cy="366" rx="86" ry="22" fill="{SUN}"/>
  <rect x="30" y="140" width="120" height="226" rx="26" fill="{MIST}"/>
  <rect x="30" y="134" width="120" height="220" rx="26" fill="{CARD}"/>
  <path d="M54,170 L54,320" stroke="{MIST}" stroke-width="10" stroke-linecap="round"/>
  <path d="M90,134 L90,110" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
"""

write("candle_off", 180, 400, "A candle not lit: white on a sun saucer, an ink wick, 180 x 400.", BODY)
write("candle_on", 180, 400, "A lit candle: a sun glow and an orange flame over the wick, 180 x 400.", BODY + f"""
  <circle cx="90" cy="70" r="66" fill="{SUN}" opacity="0.3"/>
  <path d="M90,10 C120,50 122,80 110,98 C100,112 80,112 70,98 C58,80 60,50 90,10 Z" fill="{ORANGE}"/>
  <path d="M90,48 C104,70 104,86 98,94 C94,100 86,100 82,94 C76,86 76,70 90,48 Z" fill="{SUN}"/>
""")
# The shelf the candles stand on.
write("shelf", 1000, 80, "A shelf: an orange board on its lip, 1000 x 80.", f"""
  <rect x="0" y="20" width="1000" height="60" rx="24" fill="{ORANGE_LIP}"/>
  <rect x="0" y="0" width="1000" height="60" rx="24" fill="{ORANGE}"/>
""")
# The wall behind the shelf, so the white candles stand out from the white board.
write("wall", 1000, 760, "A wall behind the candles: sky with a paper rim, 1000 x 760.", f"""
  <rect x="0" y="0" width="1000" height="760" rx="48" fill="{SKY_LIP}"/>
  <rect x="14" y="14" width="972" height="732" rx="38" fill="{SKY}"/>
""")
