#!/usr/bin/env python3
# Generates the pictures of the match sum level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("table", 1000, 1220, "A wooden table top with a dark teal felt mat in the middle for the matches and a matchbox with its striking strips below, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{SUN_LIP}"/>
  <path d="M0,300 H1000 M0,620 H1000 M0,940 H1000" stroke="{ORANGE_LIP}" stroke-width="6" opacity="0.35"/>
  <rect x="20" y="370" width="960" height="520" rx="44" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="350" width="960" height="520" rx="44" fill="{TEAL_LIP}"/>
  <rect x="44" y="374" width="912" height="472" rx="32" fill="none" stroke="{TEAL}" stroke-width="6" stroke-dasharray="18 14"/>
  <rect x="360" y="1000" width="280" height="130" rx="24" fill="{INK}" opacity="0.18"/>
  <rect x="360" y="984" width="280" height="130" rx="24" fill="{BERRY}"/>
  <rect x="360" y="1004" width="280" height="30" fill="{ORANGE_LIP}"/>
  <rect x="360" y="1064" width="280" height="30" fill="{ORANGE_LIP}"/>
  <rect x="440" y="1040" width="120" height="18" rx="6" fill="{SUN}"/><circle cx="440" cy="1049" r="14" fill="{BERRY_LIP}"/>
""")

write("match", 26, 126, "One match standing up: a pale wooden stick with a berry head at the top, 26 x 126.", f"""
  <rect x="6" y="14" width="14" height="110" rx="5" fill="{SUN}"/>
  <rect x="14" y="14" width="6" height="110" rx="3" fill="{CARD}" opacity="0.3"/>
  <ellipse cx="13" cy="16" rx="12" ry="15" fill="{BERRY}"/>
  <ellipse cx="9" cy="11" rx="4" ry="5" fill="{CARD}" opacity="0.35"/>
""")
