#!/usr/bin/env python3
# Draws the pictures of the crate-and-door level (written beside this script). The backdrop
# covers the board (1040 x 1460); a board point (x, y) is the picture point (x + 520, 730 - y).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

# The room: papered wall, a skirting board and the floor from board y -420 down, a window.
stripes = "".join(f'  <rect x="{x}" y="0" width="40" height="1150" fill="{SKY}" opacity="0.12"/>\n'
                  for x in range(30, 1040, 110))
write("room", 1040, 1460, "A small room: striped wallpaper, a window on the right, a wooden floor.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
{stripes}  <rect x="600" y="330" width="300" height="300" rx="30" fill="{CARD}"/>
  <rect x="625" y="355" width="250" height="250" rx="18" fill="{SKY}"/>
  <rect x="742" y="355" width="16" height="250" fill="{CARD}"/><rect x="625" y="472" width="250" height="16" fill="{CARD}"/>
  <circle cx="690" cy="420" r="26" fill="{CARD}" opacity="0.7"/><circle cx="720" cy="412" r="32" fill="{CARD}" opacity="0.7"/>
  <rect x="580" y="620" width="340" height="28" rx="14" fill="{MIST_LIP}"/>
  <rect x="0" y="1110" width="1040" height="40" fill="{MIST}"/>
  <path d="M0,1150 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{SUN_LIP}"/>
  <rect x="0" y="1150" width="1040" height="14" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="1240" width="1040" height="6" fill="{ORANGE_LIP}" opacity="0.5"/>
  <rect x="0" y="1340" width="1040" height="6" fill="{ORANGE_LIP}" opacity="0.5"/>
""")

# The door, 300 x 640: teal with two panels and no handle of its own (that is a piece).
write("door", 300, 640, "A teal door with two raised panels, in a white frame.", f"""
  <rect x="0" y="0" width="300" height="640" rx="22" fill="{CARD}"/>
  <rect x="20" y="20" width="260" height="620" rx="14" fill="{TEAL}"/>
  <rect x="50" y="50" width="200" height="240" rx="14" fill="{TEAL_LIP}"/>
  <rect x="60" y="60" width="180" height="220" rx="10" fill="{TEAL}"/>
  <rect x="50" y="330" width="200" height="270" rx="14" fill="{TEAL_LIP}"/>
  <rect x="60" y="340" width="180" height="250" rx="10" fill="{TEAL}"/>
""")

# The handle, 90 x 90: a round sun knob on a small plate.
write("handle", 90, 90, "A round golden door knob on its plate.", f"""
  <rect x="25" y="5" width="40" height="80" rx="20" fill="{SUN_LIP}"/>
  <circle cx="45" cy="45" r="30" fill="{SUN}"/>
  <path d="M28,36 A18,18 0 0 1 44,24" fill="none" stroke="{CARD}" stroke-width="7" stroke-linecap="round" opacity="0.5"/>
""")

# The crate, 420 x 420: orange planks in a darker frame with a cross brace.
write("crate", 420, 420, "A big wooden crate with a cross brace.", f"""
  <ellipse cx="210" cy="414" rx="200" ry="8" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="420" height="412" rx="24" fill="{ORANGE_LIP}"/>
  <rect x="34" y="34" width="352" height="344" rx="10" fill="{ORANGE}"/>
  <rect x="34" y="146" width="352" height="8" fill="{ORANGE_LIP}" opacity="0.5"/>
  <rect x="34" y="260" width="352" height="8" fill="{ORANGE_LIP}" opacity="0.5"/>
  <path d="M52,60 L360,352 M60,52 L368,344" stroke="{ORANGE_LIP}" stroke-width="30" stroke-linecap="round"/>
  <circle cx="20" cy="20" r="7" fill="{INK}" opacity="0.4"/><circle cx="400" cy="20" r="7" fill="{INK}" opacity="0.4"/>
  <circle cx="20" cy="392" r="7" fill="{INK}" opacity="0.4"/><circle cx="400" cy="392" r="7" fill="{INK}" opacity="0.4"/>
""")
