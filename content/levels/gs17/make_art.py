#!/usr/bin/env python3
# Generates the pictures of the owls and the chest level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("night", 1000, 1220, "A night wood: ink sky with stars and a moon, a branch across it, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{INK}"/>
  <circle cx="820" cy="150" r="70" fill="{SUN}"/><circle cx="850" cy="130" r="62" fill="{INK}"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CARD}" opacity="0.7"/>' for x, y, r in [(120, 110, 5), (300, 70, 4), (480, 150, 6), (640, 60, 4), (200, 260, 4), (560, 280, 5), (920, 320, 4), (80, 400, 5)])}
  <path d="M0,520 Q500,470 1000,540 V580 Q500,515 0,566 Z" fill="{ORANGE_LIP}"/>
  <path d="M700,510 Q760,440 840,430" fill="none" stroke="{ORANGE_LIP}" stroke-width="22" stroke-linecap="round"/>
  <ellipse cx="840" cy="426" rx="40" ry="18" fill="{TEAL}"/>
  <rect x="0" y="900" width="1000" height="320" rx="0" fill="{TEAL_LIP}"/>
  <path d="M0,900 Q250,870 500,900 Q750,930 1000,895 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{TEAL_LIP}"/>
""")


def owl(name, lid, comment):
    # lid: 0 open, 1 half shut, 2 shut
    eyes = ""
    for cx in (80, 160):
        eyes += f'<circle cx="{cx}" cy="100" r="34" fill="{CARD}"/>'
        if lid == 0:
            eyes += f'<circle cx="{cx}" cy="104" r="16" fill="{INK}"/><circle cx="{cx + 6}" cy="98" r="5" fill="{CARD}"/>'
        elif lid == 1:
            eyes += (f'<circle cx="{cx}" cy="108" r="14" fill="{INK}"/>'
                     f'<path d="M{cx - 35},100 A35,35 0 0 1 {cx + 35},100 Z" fill="{SUN_LIP}"/>')
        else:
            eyes += (f'<circle cx="{cx}" cy="100" r="35" fill="{SUN_LIP}"/>'
                     f'<path d="M{cx - 24},104 Q{cx},120 {cx + 24},104" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    write(name, 240, 260, comment, f"""
  <path d="M40,60 L60,10 L96,44 Z M200,60 L180,10 L144,44 Z" fill="{SUN_LIP}"/>
  <ellipse cx="120" cy="150" rx="104" ry="104" fill="{SUN_LIP}"/>
  <ellipse cx="120" cy="176" rx="64" ry="70" fill="{SUN}"/>
  {''.join(f'<path d="M{x - 10},{y} Q{x},{y + 10} {x + 10},{y}" fill="none" stroke="{SUN_LIP}" stroke-width="5" stroke-linecap="round"/>' for x, y in [(100, 170), (140, 170), (120, 195), (100, 220), (140, 220)])}
  {eyes}
  <path d="M110,126 L130,126 L120,146 Z" fill="{ORANGE}"/>
  <path d="M86,250 V262 M106,250 V262 M134,250 V262 M154,250 V262" stroke="{ORANGE}" stroke-width="8" stroke-linecap="round"/>
""")


owl("owl_open", 0, "An owl on the branch with its eyes wide open, 240 x 260.")
owl("owl_half", 1, "The owl in mid-blink, eyes half shut, 240 x 260.")
owl("owl_shut", 2, "The owl with its eyes shut, 240 x 260.")

write("chest", 820, 520, "A wooden chest locked by three number wheels in a brass plate, 820 x 520.", f"""
  <rect x="10" y="20" width="800" height="500" rx="40" fill="{INK}" opacity="0.18"/>
  <rect x="10" y="0" width="800" height="500" rx="40" fill="{ORANGE_LIP}"/>
  <rect x="30" y="20" width="760" height="150" rx="28" fill="{ORANGE}"/>
  <rect x="30" y="190" width="760" height="290" rx="28" fill="{ORANGE}"/>
  <rect x="120" y="150" width="580" height="330" rx="30" fill="{SUN_LIP}"/>
  <rect x="136" y="166" width="548" height="298" rx="22" fill="{SUN}"/>
""")

write("wheel", 160, 240, "One number wheel of the chest's lock, 160 x 240.", f"""
  <rect x="0" y="12" width="160" height="228" rx="30" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="160" height="226" rx="30" fill="{CARD}"/>
  <rect x="14" y="16" width="132" height="24" rx="12" fill="{MIST}"/>
  <rect x="14" y="186" width="132" height="24" rx="12" fill="{MIST}"/>
""")
