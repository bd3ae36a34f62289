#!/usr/bin/env python3
# Generates the pictures of the dark-noon level (written beside this script).
# The backdrop covers the whole board: a board point (x, y) is the picture point
# (x + 520, 730 - y). The sun and the moon in front of it stand at board (150, 250).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CARD}" opacity="0.8"/>'
                for x, y, r in ((90, 260, 5), (210, 420, 4), (380, 230, 6), (120, 640, 4), (470, 560, 5),
                                (900, 300, 4), (960, 700, 5), (820, 760, 4), (300, 800, 5), (580, 330, 4)))
houses = "".join(
    f'<rect x="{x}" y="{1460 - 300 - h}" width="{w}" height="{h + 300}" rx="14" fill="{c}"/>'
    f'<rect x="{x + w // 2 - 18}" y="{1460 - 300 - h + 40}" width="36" height="44" rx="8" fill="{SUN}"/>'
    for x, w, h, c in ((40, 180, 120, TEAL_LIP), (600, 170, 90, ORANGE_LIP), (800, 200, 150, TEAL_LIP)))
# The clock tower: its face at picture (400, 930), both hands straight up: twelve o'clock.
write("bg", 1040, 1460, "A town under a dark sky full of stars at noon, the clock tower showing twelve; 1040 x 1460.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{INK}"/>
  {stars}
  <rect x="0" y="1160" width="1040" height="300" rx="56" fill="{TEAL}"/>
  {houses}
  <rect x="320" y="820" width="160" height="420" rx="16" fill="{MIST_LIP}"/>
  <path d="M300,830 L400,700 L500,830 Z" fill="{BERRY}"/>
  <circle cx="400" cy="930" r="62" fill="{CARD}"/>
  <circle cx="400" cy="930" r="62" fill="none" stroke="{INK}" stroke-width="8"/>
  <path d="M400,930 L400,878" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>
  <path d="M400,930 L400,890" stroke="{BERRY}" stroke-width="8" stroke-linecap="round"/>
  <circle cx="400" cy="930" r="9" fill="{INK}"/>
  <rect x="370" y="1100" width="60" height="140" rx="24" fill="{INK}"/>
""")

write("corona", 380, 380, "The faint glow round the sun's edge, 380 x 380.", f"""
  <circle cx="190" cy="190" r="188" fill="{SUN}" opacity="0.3"/>
  <circle cx="190" cy="190" r="172" fill="{SUN}" opacity="0.75"/>
""")

rays = "".join(f'<rect x="142" y="4" width="16" height="40" rx="8" fill="{SUN_LIP}" transform="rotate({a} 150 150)"/>'
               for a in range(0, 360, 30))
write("sun", 300, 300, "A smiling sun with short rays, 300 x 300.", f"""
  {rays}
  <circle cx="150" cy="150" r="104" fill="{SUN}"/>
  <path d="M86,118 A70,70 0 0 1 134,66" fill="none" stroke="{CARD}" stroke-width="14" stroke-linecap="round" opacity="0.35"/>
  <circle cx="118" cy="140" r="10" fill="{INK}"/><circle cx="182" cy="140" r="10" fill="{INK}"/>
  <path d="M112,176 Q150,206 188,176" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>
  <circle cx="100" cy="172" r="12" fill="{ORANGE}" opacity="0.5"/><circle cx="200" cy="172" r="12" fill="{ORANGE}" opacity="0.5"/>
""")

write("moon", 320, 320, "The grey moon with craters, 320 x 320.", f"""
  <circle cx="160" cy="160" r="156" fill="{MIST}"/>
  <circle cx="110" cy="110" r="30" fill="{MIST_LIP}"/><circle cx="210" cy="200" r="40" fill="{MIST_LIP}"/>
  <circle cx="120" cy="230" r="18" fill="{MIST_LIP}"/><circle cx="220" cy="96" r="14" fill="{MIST_LIP}"/>
  <path d="M60,130 A110,110 0 0 1 130,46" fill="none" stroke="{CARD}" stroke-width="14" stroke-linecap="round" opacity="0.3"/>
""")
