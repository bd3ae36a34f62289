#!/usr/bin/env python3
# Generates the pictures of the bombs and the rain barrel level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

HOUSES = "".join(
    f'<rect x="{x}" y="{1160 - h}" width="{w}" height="{h}" rx="18" fill="{c}"/>'
    f'<path d="M{x - 10},{1170 - h} L{x + w / 2},{1090 - h} L{x + w + 10},{1170 - h} Z" fill="{r}"/>'
    + "".join(f'<rect x="{x + 24 + i * 58}" y="{1190 - h}" width="34" height="44" rx="8" fill="{SUN}"/>'
              for i in range(int((w - 30) // 58)))
    for x, w, h, c, r in [(40, 200, 300, MIST, BERRY), (280, 150, 380, SKY, TEAL_LIP), (470, 220, 260, MIST, ORANGE),
                          (730, 130, 420, SKY, BERRY_LIP), (890, 120, 320, MIST, TEAL)])

write("bg", 1040, 1460, "A little town at dusk behind a cobbled square, 1040 x 1460; the ground starts 80 above the bottom.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <circle cx="820" cy="420" r="90" fill="{SUN}" opacity="0.6"/>
  {HOUSES}
  <rect x="0" y="1160" width="1040" height="220" fill="{PAPER}"/>
  <path d="M0,1380 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{MIST_LIP}"/>
  <rect x="0" y="1372" width="1040" height="16" fill="{INK}" opacity="0.18"/>
  {''.join(f'<rect x="{x}" y="1404" width="90" height="26" rx="12" fill="{MIST}"/>' for x in range(30, 1000, 130))}
""")

write("bomb", 120, 120, "A round ink bomb with a burning fuse, 120 x 120 (the body is the circle).", f"""
  <path d="M74,22 Q86,4 102,10" fill="none" stroke="{SUN_LIP}" stroke-width="7" stroke-linecap="round"/>
  <circle cx="104" cy="10" r="9" fill="{ORANGE}"/><circle cx="104" cy="10" r="4" fill="{SUN}"/>
  <rect x="60" y="14" width="26" height="22" rx="6" fill="{MIST_LIP}" transform="rotate(35 73 25)"/>
  <circle cx="60" cy="64" r="52" fill="{INK}"/>
  <path d="M30,50 A34,34 0 0 1 52,28" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.3"/>
""")

write("barrel", 300, 340, "A wooden rain barrel brim-full of water, 300 x 340.", f"""
  <ellipse cx="150" cy="332" rx="140" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M14,20 H286 Q300,170 286,326 H14 Q0,170 14,20 Z" fill="{ORANGE_LIP}"/>
  {''.join(f'<path d="M{x},24 Q{x + (x - 150) * 0.08},170 {x},322" fill="none" stroke="{ORANGE}" stroke-width="10"/>' for x in (70, 125, 180, 235))}
  <rect x="0" y="80" width="300" height="20" rx="10" fill="{MIST_LIP}"/>
  <rect x="0" y="250" width="300" height="20" rx="10" fill="{MIST_LIP}"/>
  <ellipse cx="150" cy="22" rx="140" ry="20" fill="{SKY}"/>
  <path d="M60,20 Q100,10 140,20 M170,26 Q210,16 240,24" fill="none" stroke="{CARD}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
  <ellipse cx="150" cy="22" rx="140" ry="20" fill="none" stroke="{SKY_LIP}" stroke-width="6"/>
""")

write("arrow", 380, 200, "A berry arc arrow from a bomb up and over into the barrel, for the hint picture, 380 x 200.", f"""
  <path d="M20,180 Q180,-20 340,140" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>
  <path d="M300,150 L350,160 L352,104" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M20,180 Q180,-20 340,140" fill="none" stroke="{BERRY}" stroke-width="14" stroke-linecap="round"/>
  <path d="M300,150 L350,160 L352,104" fill="none" stroke="{BERRY}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
""")
