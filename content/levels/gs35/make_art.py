#!/usr/bin/env python3
# Generates the pictures of the frozen key level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

KEY = f"""
  <circle cx="0" cy="0" r="34" fill="none" stroke="{SUN_LIP}" stroke-width="18"/>
  <circle cx="0" cy="0" r="34" fill="none" stroke="{SUN}" stroke-width="10"/>
  <rect x="30" y="-9" width="110" height="18" rx="9" fill="{SUN}" stroke="{SUN_LIP}" stroke-width="5"/>
  <rect x="100" y="4" width="16" height="30" rx="6" fill="{SUN}" stroke="{SUN_LIP}" stroke-width="5"/>
  <rect x="124" y="4" width="14" height="22" rx="6" fill="{SUN}" stroke="{SUN_LIP}" stroke-width="5"/>
"""

write("kitchen", 1000, 1220, "A kitchen: tiled wall and a wooden worktop, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  {''.join(f'<path d="M0,{y} H1000" stroke="{MIST}" stroke-width="4"/>' for y in range(120, 600, 120))}
  {''.join(f'<path d="M{x},60 V600" stroke="{MIST}" stroke-width="4"/>' for x in range(125, 1000, 125))}
  <rect x="0" y="600" width="1000" height="50" fill="{SUN_LIP}"/>
  <path d="M0,650 H1000 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{TEAL}"/>
  <path d="M500,690 V1180 M60,690 H940" stroke="{TEAL_LIP}" stroke-width="10" stroke-linecap="round"/>
  <rect x="420" y="900" width="24" height="80" rx="12" fill="{CARD}"/><rect x="556" y="900" width="24" height="80" rx="12" fill="{CARD}"/>
""")

write("ice", 260, 260, "A block of ice with a golden key frozen inside, 260 x 260.", f"""
  <ellipse cx="130" cy="252" rx="120" ry="8" fill="{INK}" opacity="0.18"/>
  <rect x="10" y="10" width="240" height="236" rx="40" fill="{SKY}"/>
  <g transform="translate(70,132) rotate(-20)" opacity="0.75">{KEY}</g>
  <rect x="10" y="10" width="240" height="236" rx="40" fill="{CARD}" opacity="0.35"/>
  <path d="M40,50 L90,40 M40,80 L60,76" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.8"/>
  <rect x="10" y="10" width="240" height="236" rx="40" fill="none" stroke="{SKY_LIP}" stroke-width="8"/>
""")

write("melted", 300, 300, "The ice melted: a tray of water with the freed key in it, 300 x 300.", f"""
  <rect x="0" y="0" width="300" height="300" rx="44" fill="{MIST_LIP}"/>
  <rect x="18" y="18" width="264" height="264" rx="32" fill="{SKY}"/>
  <path d="M50,80 Q100,60 150,76 M170,230 Q210,216 250,226" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.6"/>
  <g transform="translate(80,160) rotate(-12)">{KEY}</g>
""")

write("kettle", 300, 260, "A sun-yellow kettle with its spout to the right, 300 x 260; tapped, it tips and pours.", f"""
  <path d="M210,150 Q260,120 286,70" fill="none" stroke="{SUN_LIP}" stroke-width="26" stroke-linecap="round"/>
  <path d="M90,60 Q150,10 210,60" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>
  <path d="M50,240 Q30,110 150,100 Q270,110 250,240 Z" fill="{SUN}"/>
  <rect x="40" y="226" width="220" height="24" rx="12" fill="{SUN_LIP}"/>
  <rect x="120" y="86" width="60" height="22" rx="11" fill="{SUN_LIP}"/>
  <path d="M80,150 Q84,190 100,216" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.35"/>
""")

write("stream", 120, 320, "A stream of hot water falling from the spout, 120 x 320.", f"""
  <path d="M80,0 Q40,120 60,320 H90 Q70,140 108,10 Z" fill="{SKY}" opacity="0.9"/>
  <path d="M84,20 Q62,120 74,300" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.6"/>
""")

write("steam", 60, 60, "A puff of steam, 60 x 60, for the steam effect.", f"""
  <circle cx="30" cy="30" r="28" fill="{CARD}"/>
""")
