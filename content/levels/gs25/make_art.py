#!/usr/bin/env python3
# Generates the pictures of the balloon level (written beside this script).
# The backdrop covers the whole board: a board point (x, y) is the picture point
# (x + 520, 730 - y). The window sill's top is at board y -110, the floor at -560.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

def X(x):
    return x + 520

def Y(y):
    return 730 - y

write("bg", 1040, 1460, "A room: a wall, a window with a sill on the right, a sofa on the left, a wooden floor; 1040 x 1460.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <rect x="0" y="{Y(-560)}" width="1040" height="{1460 - Y(-560)}" rx="56" fill="{ORANGE_LIP}"/>
  <rect x="0" y="{Y(-560)}" width="1040" height="24" fill="{ORANGE}"/>
  <rect x="{X(170)}" y="{Y(420)}" width="330" height="{Y(-110) - Y(420)}" rx="24" fill="{SKY_LIP}"/>
  <rect x="{X(190)}" y="{Y(400)}" width="290" height="{Y(-100) - Y(400)}" rx="16" fill="{SKY}"/>
  <rect x="{X(329)}" y="{Y(400)}" width="12" height="{Y(-100) - Y(400)}" fill="{SKY_LIP}"/>
  <rect x="{X(190)}" y="{Y(160)}" width="290" height="12" fill="{SKY_LIP}"/>
  <circle cx="{X(420)}" cy="{Y(320)}" r="34" fill="{SUN}"/>
  <rect x="{X(150)}" y="{Y(-110)}" width="370" height="36" rx="14" fill="{CARD}"/>
  <rect x="{X(150)}" y="{Y(-110) + 30}" width="370" height="12" rx="6" fill="{INK}" opacity="0.18"/>
  <rect x="{X(-500)}" y="{Y(-250)}" width="520" height="200" rx="40" fill="{TEAL}"/>
  <rect x="{X(-500)}" y="{Y(-380)}" width="520" height="180" rx="40" fill="{TEAL_LIP}"/>
  <rect x="{X(-520)}" y="{Y(-270)}" width="90" height="260" rx="40" fill="{TEAL}"/>
  <rect x="{X(-10)}" y="{Y(-270)}" width="90" height="260" rx="40" fill="{TEAL}"/>
  <rect x="{X(-470)}" y="{Y(-520)}" width="30" height="60" rx="10" fill="{INK}"/>
  <rect x="{X(20)}" y="{Y(-520)}" width="30" height="60" rx="10" fill="{INK}"/>
""")

# The balloon, 200 x 300: its round part is centred 50 above the picture's centre.
write("balloon", 200, 300, "A berry balloon on a string, 200 x 300.", f"""
  <path d="M100,196 Q80,236 106,262 Q126,284 100,298" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
  <ellipse cx="100" cy="100" rx="86" ry="96" fill="{BERRY}"/>
  <path d="M92,194 L108,194 L104,206 L96,206 Z" fill="{BERRY_LIP}"/>
  <path d="M46,72 A60,60 0 0 1 86,30" fill="none" stroke="{CARD}" stroke-width="14" stroke-linecap="round" opacity="0.35"/>
""")

spines = "".join(f'<path d="M{x},{y} l{dx},{dy}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                 for x, y, dx, dy in ((75, 40, 0, -14), (60, 70, -12, -6), (90, 70, 12, -6), (58, 110, -12, 0),
                                      (92, 110, 12, 0), (30, 92, -10, -8), (122, 82, 10, -8), (62, 140, -12, 4),
                                      (88, 140, 12, 4)))
write("cactus", 150, 220, "A cactus with spines in a pot, 150 x 220.", f"""
  <rect x="50" y="30" width="50" height="150" rx="25" fill="{TEAL}"/>
  <rect x="16" y="80" width="30" height="60" rx="15" fill="{TEAL}"/>
  <rect x="30" y="126" width="30" height="20" rx="8" fill="{TEAL}"/>
  <rect x="104" y="66" width="30" height="60" rx="15" fill="{TEAL}"/>
  <rect x="90" y="112" width="30" height="20" rx="8" fill="{TEAL}"/>
  <rect x="64" y="40" width="10" height="130" rx="5" fill="{TEAL_LIP}" opacity="0.6"/>
  {spines}
  <path d="M30,170 L120,170 L110,218 L40,218 Z" fill="{ORANGE}"/>
  <rect x="24" y="164" width="102" height="18" rx="8" fill="{ORANGE_LIP}"/>
""")

write("teddy", 180, 200, "A soft teddy bear, 180 x 200.", f"""
  <circle cx="45" cy="36" r="24" fill="{SUN_LIP}"/><circle cx="135" cy="36" r="24" fill="{SUN_LIP}"/>
  <ellipse cx="90" cy="150" rx="66" ry="50" fill="{SUN_LIP}"/>
  <circle cx="90" cy="72" r="54" fill="{SUN_LIP}"/>
  <ellipse cx="90" cy="90" rx="24" ry="18" fill="{PAPER}"/>
  <circle cx="70" cy="64" r="7" fill="{INK}"/><circle cx="110" cy="64" r="7" fill="{INK}"/>
  <ellipse cx="90" cy="84" rx="9" ry="6" fill="{INK}"/>
  <ellipse cx="90" cy="156" rx="34" ry="28" fill="{SUN}"/>
""")

write("pillow", 200, 130, "A puffy pillow, 200 x 130.", f"""
  <rect x="8" y="14" width="184" height="106" rx="48" fill="{SKY}"/>
  <rect x="30" y="30" width="90" height="18" rx="9" fill="{CARD}" opacity="0.35"/>
  <circle cx="100" cy="67" r="8" fill="{SKY_LIP}"/>
""")

bits = "".join(f'<path d="M130,130 L{x},{y}" stroke="{BERRY}" stroke-width="12" stroke-linecap="round"/>'
               for x, y in ((130, 20), (230, 70), (240, 180), (130, 240), (30, 190), (24, 70)))
write("pop", 260, 260, "A burst where the balloon popped, 260 x 260.", f"""
  <path d="M130,30 L150,100 L225,85 L165,135 L215,200 L140,165 L115,235 L105,160 L35,185 L90,125 L40,65 L110,95 Z" fill="{SUN}"/>
  {bits}
  <circle cx="130" cy="130" r="28" fill="{CARD}"/>
""")
