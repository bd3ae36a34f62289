#!/usr/bin/env python3
# Generates the pictures of the number-card level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("table", 1000, 1220, "A green card table with a paper rim, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="40" y="160" width="920" height="860" rx="80" fill="{TEAL_LIP}"/>
  <rect x="60" y="170" width="880" height="820" rx="70" fill="{TEAL}"/>
  <circle cx="130" cy="1100" r="10" fill="{MIST}"/><circle cx="880" cy="90" r="10" fill="{MIST}"/>
""")

# The number cards are plain; their digit is a Text so it turns with the card.
write("card", 300, 420, "A white playing card with a soft shadow and corner pips, 300 x 420; the digit is a Text.", f"""
  <rect x="0" y="14" width="300" height="406" rx="36" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="300" height="406" rx="36" fill="{CARD}"/>
  <rect x="16" y="16" width="268" height="374" rx="26" fill="none" stroke="{MIST}" stroke-width="6"/>
  <circle cx="50" cy="50" r="12" fill="{BERRY}"/><circle cx="250" cy="356" r="12" fill="{BERRY}"/>
""")

write("sign", 160, 160, "A round sun badge between the cards, 160 x 160; a Text on it asks which is bigger.", f"""
  <circle cx="80" cy="86" r="72" fill="{SUN_LIP}"/>
  <circle cx="80" cy="78" r="72" fill="{SUN}"/>
""")

write("turn", 240, 240, "A curved hint arrow turning counter-clockwise, 240 x 240, berry with an ink edge.", f"""
  <path d="M200,120 A80,80 0 1 1 120,40" fill="none" stroke="{INK}" stroke-width="40" stroke-linecap="round"/>
  <path d="M200,120 A80,80 0 1 1 120,40" fill="none" stroke="{BERRY}" stroke-width="26" stroke-linecap="round"/>
  <path d="M110,4 L160,40 L110,78 Z" fill="{BERRY}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
""")
