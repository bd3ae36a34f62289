#!/usr/bin/env python3
# Generates the pictures of the magician's hats level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

def star(cx, cy, r, fill):
    pts = []
    import math
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke-linejoin="round"/>'

# The stage: teal drapes on either side, a spotlight, stars, 1000 x 1220.
write("stage", 1000, 1220, "A little magic stage: teal drapes, a soft spotlight and stars, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <ellipse cx="500" cy="760" rx="420" ry="120" fill="{SUN}" opacity="0.25"/>
  <path d="M0,56 A56,56 0 0 1 56,0 H210 Q170,400 230,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{TEAL}"/>
  <path d="M1000,56 A56,56 0 0 0 944,0 H790 Q830,400 770,1220 H944 A56,56 0 0 0 1000,1164 Z" fill="{TEAL}"/>
  <path d="M120,60 Q100,600 150,1200 M880,60 Q900,600 850,1200" fill="none" stroke="{TEAL_LIP}" stroke-width="12" stroke-linecap="round"/>
  <rect x="40" y="0" width="920" height="70" rx="30" fill="{BERRY}"/>
  {star(330, 250, 34, SUN)}{star(640, 200, 26, SUN)}{star(520, 360, 20, SUN)}
""")

# The table the hats stand on, 1000 x 300; its top edge is at y = 40.
write("table", 1000, 300, "A long table with a berry cloth, 1000 x 300; the hats stand on its top edge.", f"""
  <ellipse cx="500" cy="290" rx="470" ry="10" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="30" width="960" height="60" rx="24" fill="{BERRY}"/>
  <path d="M40,90 H960 L930,250 H70 Z" fill="{BERRY_LIP}"/>
  <path d="M120,100 V240 M300,100 V240 M500,100 V250 M700,100 V240 M880,100 V240" stroke="{BERRY}" stroke-width="10" stroke-linecap="round"/>
""")

# A magician's top hat, 180 x 200, standing on its brim.
write("hat", 180, 200, "A top hat standing on its brim, ink with a sun band, 180 x 200.", f"""
  <rect x="0" y="170" width="180" height="28" rx="14" fill="{INK}"/>
  <rect x="24" y="10" width="132" height="170" rx="20" fill="{INK}"/>
  <rect x="24" y="120" width="132" height="30" fill="{SUN}"/>
  <path d="M44,30 V104" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.25"/>
""")

# The rabbit, 150 x 170: long ears, round face, caught when pressed.
write("rabbit", 150, 170, "A white rabbit with long berry-lined ears, 150 x 170.", f"""
  <ellipse cx="50" cy="40" rx="18" ry="40" fill="{CARD}" stroke="{INK}" stroke-width="6"/>
  <ellipse cx="100" cy="40" rx="18" ry="40" fill="{CARD}" stroke="{INK}" stroke-width="6"/>
  <ellipse cx="50" cy="44" rx="7" ry="26" fill="{BERRY}"/>
  <ellipse cx="100" cy="44" rx="7" ry="26" fill="{BERRY}"/>
  <ellipse cx="75" cy="126" rx="62" ry="42" fill="{CARD}" stroke="{INK}" stroke-width="6"/>
  <circle cx="75" cy="104" r="44" fill="{CARD}" stroke="{INK}" stroke-width="6"/>
  <circle cx="58" cy="98" r="7" fill="{INK}"/><circle cx="92" cy="98" r="7" fill="{INK}"/>
  <circle cx="75" cy="114" r="7" fill="{BERRY}"/>
  <circle cx="44" cy="118" r="8" fill="{BERRY}" opacity="0.35"/><circle cx="106" cy="118" r="8" fill="{BERRY}" opacity="0.35"/>
""")
