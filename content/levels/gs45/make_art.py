#!/usr/bin/env python3
# Generates the pictures of the revolving bookcase level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

stones = "".join(f'<rect x="{x + (60 if (y // 90) % 2 else 0)}" y="{y}" width="112" height="80" rx="18" fill="{MIST}"/>'
                 for y in range(20, 820, 90) for x in range(-40, 1000, 120))
write("hall", 1000, 1220, "An old castle hall: stone wall and a wooden floor, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  {stones}
  <path d="M0,820 H1000 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{SUN_LIP}" opacity="0.55"/>
  <path d="M0,900 H1000 M0,1000 H1000 M0,1100 H1000" stroke="{SUN_LIP}" stroke-width="6"/>
""")

write("passage", 420, 640, "The dark mouth of a secret passage with steps going down, 420 x 640.", f"""
  <path d="M0,640 V120 Q0,0 210,0 Q420,0 420,120 V640 Z" fill="{INK}"/>
  <rect x="60" y="560" width="300" height="26" rx="8" fill="{MIST_LIP}" opacity="0.5"/>
  <rect x="90" y="520" width="240" height="22" rx="8" fill="{MIST_LIP}" opacity="0.35"/>
""")

books = ""
colours = [BERRY, TEAL, SUN, SKY, ORANGE, BERRY, TEAL, SKY]
for shelf, top in enumerate((40, 200, 360)):
    x = 40
    for k in range(8):
        w = 34 + (k * 7 + shelf * 5) % 18
        h = 110 + (k * 13 + shelf * 7) % 30
        books += f'<rect x="{x}" y="{top + 140 - h}" width="{w}" height="{h}" rx="6" fill="{colours[(k + shelf) % 8]}"/>'
        x += w + 6
write("bookcase", 440, 620, "A tall bookcase full of books, 440 x 620; it turns round like a card when tapped.", f"""
  <rect x="0" y="0" width="440" height="620" rx="24" fill="{ORANGE_LIP}"/>
  <rect x="24" y="24" width="392" height="572" rx="12" fill="{SUN_LIP}"/>
  {books}
  <rect x="24" y="180" width="392" height="20" fill="{ORANGE_LIP}"/>
  <rect x="24" y="340" width="392" height="20" fill="{ORANGE_LIP}"/>
  <rect x="24" y="500" width="392" height="20" fill="{ORANGE_LIP}"/>
  <rect x="60" y="530" width="320" height="50" rx="10" fill="{ORANGE}"/>
""")

write("bookcase_back", 440, 620, "The back of the bookcase: plain planks, 440 x 620.", f"""
  <rect x="0" y="0" width="440" height="620" rx="24" fill="{ORANGE_LIP}"/>
  {''.join(f'<rect x="{24 + i * 98}" y="24" width="90" height="572" rx="10" fill="{SUN_LIP}"/>' for i in range(4))}
  <circle cx="60" cy="80" r="8" fill="{ORANGE_LIP}"/><circle cx="380" cy="540" r="8" fill="{ORANGE_LIP}"/>
""")

write("chest", 170, 140, "A treasure chest, lid up, gold inside, 170 x 140.", f"""
  <ellipse cx="85" cy="134" rx="80" ry="6" fill="{INK}" opacity="0.3"/>
  <path d="M10,50 Q10,6 85,6 Q160,6 160,50 Z" fill="{ORANGE}"/>
  <circle cx="50" cy="52" r="16" fill="{SUN}"/><circle cx="85" cy="46" r="18" fill="{SUN}"/><circle cx="120" cy="52" r="16" fill="{SUN}"/>
  <rect x="10" y="54" width="150" height="80" rx="14" fill="{ORANGE_LIP}"/>
  <rect x="10" y="54" width="150" height="16" fill="{SUN_LIP}"/>
  <rect x="72" y="76" width="26" height="30" rx="6" fill="{SUN}"/>
""")

write("torch", 80, 200, "A wall torch with a sun flame, 80 x 200.", f"""
  <path d="M40,20 Q70,60 52,90 Q40,70 28,90 Q10,60 40,20 Z" fill="{SUN}"/>
  <path d="M40,50 Q52,70 44,86 Q40,78 36,86 Q28,70 40,50 Z" fill="{ORANGE}"/>
  <path d="M22,96 H58 L48,190 H32 Z" fill="{INK}"/>
""")
