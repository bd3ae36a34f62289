#!/usr/bin/env python3
# Generates the pictures of the meerkat ring level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("savanna", 1000, 1220, "A sunny savanna with a warm sandy ground, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <circle cx="150" cy="150" r="70" fill="{SUN}"/>
  <path d="M0,430 Q250,380 500,420 T1000,400 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{SUN}" opacity="0.45"/>
  <path d="M760,420 V300 M760,300 Q700,260 650,290 M760,300 Q820,250 880,280" stroke="{ORANGE_LIP}" stroke-width="16" fill="none" stroke-linecap="round"/>
  <ellipse cx="760" cy="270" rx="120" ry="40" fill="{TEAL}"/>
""")

MEERKAT = f"""
  <ellipse cx="80" cy="140" rx="52" ry="90" fill="{ORANGE}"/>
  <ellipse cx="80" cy="160" rx="30" ry="60" fill="{PAPER}"/>
  <ellipse cx="80" cy="58" rx="44" ry="40" fill="{ORANGE}"/>
  <circle cx="40" cy="40" r="12" fill="{ORANGE_LIP}"/><circle cx="120" cy="40" r="12" fill="{ORANGE_LIP}"/>
  <ellipse cx="62" cy="56" rx="13" ry="15" fill="{INK}"/><ellipse cx="98" cy="56" rx="13" ry="15" fill="{INK}"/>
  <circle cx="66" cy="52" r="4" fill="{CARD}"/><circle cx="102" cy="52" r="4" fill="{CARD}"/>
  <ellipse cx="80" cy="82" rx="16" ry="12" fill="{PAPER}"/>
  <ellipse cx="80" cy="78" rx="7" ry="5" fill="{INK}"/>
  <path d="M46,120 Q62,136 70,118 M114,120 Q98,136 90,118" fill="none" stroke="{ORANGE_LIP}" stroke-width="10" stroke-linecap="round"/>
"""
write("meerkat", 160, 220, "A meerkat standing up, 160 x 220; it pops up out of its burrow.", MEERKAT)
write("meerkat_chief", 160, 220, "The meerkat chief: a meerkat with a little sun crown, 160 x 220.", MEERKAT + f"""
  <polygon points="50,30 50,4 65,18 80,0 95,18 110,4 110,30" fill="{SUN}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
""")

write("hole", 240, 200, "The dark mouth of a burrow, 240 x 200, drawn behind its meerkat and mound.", f"""
  <ellipse cx="120" cy="40" rx="70" ry="22" fill="{INK}" opacity="0.75"/>
""")

write("burrow", 240, 200, "A sandy mound in front of a burrow, 240 x 200; its meerkat stands behind it.", f"""
  <ellipse cx="120" cy="188" rx="110" ry="12" fill="{INK}" opacity="0.18"/>
  <path d="M10,180 Q20,30 120,24 Q220,30 230,180 Z" fill="{SUN_LIP}"/>
  <path d="M40,130 Q60,120 80,130 M150,150 Q170,140 190,150" fill="none" stroke="{SUN}" stroke-width="8" stroke-linecap="round"/>
""")
