#!/usr/bin/env python3
# Generates the pictures of the balance level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("market", 1000, 1220, "A market stall: paper wall, an awning stripe and a counter, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <path d="M0,56 A56,56 0 0 1 56,0 H944 A56,56 0 0 1 1000,56 V90 H0 Z" fill="{TEAL}"/>
  <path d="M0,90 H1000 V120 Q950,150 900,120 Q850,150 800,120 Q750,150 700,120 Q650,150 600,120 Q550,150 500,120 Q450,150 400,120 Q350,150 300,120 Q250,150 200,120 Q150,150 100,120 Q50,150 0,120 Z" fill="{TEAL_LIP}"/>
  <rect x="0" y="1080" width="1000" height="140" rx="40" fill="{SUN_LIP}" opacity="0.45"/>
""")

write("post", 120, 900, "The balance's post and foot, 120 x 900.", f"""
  <rect x="40" y="0" width="40" height="860" rx="20" fill="{INK}"/>
  <rect x="0" y="840" width="120" height="60" rx="24" fill="{INK}"/>
""")

write("beam", 1000, 100, "The balance's beam with its pivot, 1000 x 100; the pans' strings end under it.", f"""
  <rect x="20" y="30" width="960" height="40" rx="20" fill="{INK}"/>
  <circle cx="500" cy="50" r="46" fill="{SUN}" stroke="{INK}" stroke-width="10"/>
  <circle cx="250" cy="50" r="16" fill="{SUN}"/><circle cx="750" cy="50" r="16" fill="{SUN}"/>
""")

write("pan", 440, 1100, "A pan of the balance on two long strings, 440 x 1100; weights stand on its tray (top at y = 1040).", f"""
  <path d="M80,0 V1040 M360,0 V1040" stroke="{INK}" stroke-width="8"/>
  <path d="M0,1040 H440 Q420,1100 360,1100 H80 Q20,1100 0,1040 Z" fill="{SUN_LIP}"/>
  <rect x="0" y="1032" width="440" height="16" rx="8" fill="{SUN}"/>
""")

write("sack", 120, 150, "A big fluffy sack of feathers, 120 x 150.", f"""
  <path d="M20,60 Q0,150 60,150 Q120,150 100,60 Q90,30 60,30 Q30,30 20,60 Z" fill="{CARD}" stroke="{INK}" stroke-width="6"/>
  <path d="M40,30 L30,8 M60,28 L60,2 M80,30 L92,8" stroke="{MIST_LIP}" stroke-width="8" stroke-linecap="round"/>
  <rect x="40" y="26" width="40" height="12" rx="6" fill="{BERRY}"/>
""")

# The anvil and the melon are small; their pictures are 94 x 100 (the weight centred, clear
# around it) so that the press that moves them lands on a finger-sized target.
write("anvil", 94, 100, "A small heavy iron anvil, 90 x 70 centred in 94 x 100.", f"""
  <g transform="translate(2,15)">
  <path d="M4,6 H86 Q86,26 66,28 L60,46 H74 V66 H16 V46 H30 L24,28 Q4,26 4,6 Z" fill="{INK}"/>
  <path d="M14,12 H60" stroke="{MIST}" stroke-width="5" stroke-linecap="round"/>
  </g>
""")

write("melon", 94, 100, "A round teal melon, 90 x 80 centred in 94 x 100.", f"""
  <g transform="translate(2,10)">
  <ellipse cx="45" cy="44" rx="42" ry="34" fill="{TEAL}"/>
  <path d="M20,20 Q14,44 20,68 M45,10 V78 M70,20 Q76,44 70,68" fill="none" stroke="{TEAL_LIP}" stroke-width="6"/>
  </g>
""")

write("pumpkin", 110, 100, "An orange pumpkin, 110 x 100.", f"""
  <path d="M55,22 Q60,6 70,4" fill="none" stroke="{TEAL_LIP}" stroke-width="8" stroke-linecap="round"/>
  <ellipse cx="30" cy="60" rx="28" ry="36" fill="{ORANGE_LIP}"/>
  <ellipse cx="80" cy="60" rx="28" ry="36" fill="{ORANGE_LIP}"/>
  <ellipse cx="55" cy="60" rx="32" ry="38" fill="{ORANGE}"/>
""")

write("tag", 90, 44, "A white price-tag card for a weight's mass, 90 x 44.", f"""
  <rect x="0" y="4" width="90" height="40" rx="14" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="90" height="40" rx="14" fill="{CARD}"/>
""")
