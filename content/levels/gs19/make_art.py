#!/usr/bin/env python3
# Generates the pictures of the hedgehog-and-apple level (written beside this script).
# The backdrop is drawn to the board layout of Prefabs/GS19.json: it covers the whole board,
# so a board point (x, y) is the picture point (x + 520, 730 - y). The hill's top edge runs
# from board (-520, -560) to (520, -380), as the ground's collider does.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

def P(x, y):
    return f"{x + 520},{730 - y}"

write("bg", 1040, 1460, "A sunny meadow with a hill sloping down to the left, 1040 x 1460.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{SKY}" opacity="0.35"/>
  <circle cx="860" cy="330" r="70" fill="{SUN}"/>
  <circle cx="860" cy="330" r="96" fill="{SUN}" opacity="0.25"/>
  <rect x="620" y="520" width="200" height="56" rx="28" fill="{CARD}" opacity="0.8"/>
  <rect x="660" y="494" width="110" height="56" rx="28" fill="{CARD}" opacity="0.8"/>
  <path d="M{P(-520, -560)} L{P(520, -380)} L{P(520, -730)} L{P(-520, -730)} Z" fill="{TEAL}"/>
  <path d="M{P(-520, -560)} L{P(520, -380)}" stroke="{TEAL_LIP}" stroke-width="10" stroke-linecap="round"/>
  <circle cx="{760}" cy="{1140}" r="9" fill="{SUN}"/><circle cx="{900}" cy="{1200}" r="9" fill="{BERRY}"/>
  <circle cx="{560}" cy="{1250}" r="9" fill="{SUN}"/><circle cx="{300}" cy="{1330}" r="9" fill="{CARD}"/>
""")

# The tree: a trunk at the left edge and one thick branch reaching right, its top at board
# y -160 from x -520 to 20, under a crown of leaves. Drawn over board x -520..60, y -560..420:
# picture point (x + 520, 420 - y), 580 x 980.
def T(x, y):
    return x + 520, 420 - y

bx0, by0 = T(-520, -160)
bx1, _ = T(20, -160)
tx, ty = T(-470, 420)
write("tree", 580, 980, "A tree at the left edge with one long branch reaching right, 580 x 980.", f"""
  <circle cx="110" cy="190" r="140" fill="{TEAL}"/>
  <circle cx="270" cy="150" r="120" fill="{TEAL}"/>
  <circle cx="400" cy="210" r="100" fill="{TEAL}"/>
  <circle cx="200" cy="260" r="120" fill="{TEAL_LIP}" opacity="0.45"/>
  <rect x="0" y="200" width="110" height="780" rx="30" fill="{ORANGE_LIP}"/>
  <rect x="{bx0}" y="{by0 + 8}" width="{bx1 - bx0}" height="50" rx="25" fill="{INK}" opacity="0.18"/>
  <rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="50" rx="25" fill="{ORANGE_LIP}"/>
  <rect x="{bx0 + 20}" y="{by0 + 8}" width="{bx1 - bx0 - 60}" height="10" rx="5" fill="{CARD}" opacity="0.22"/>
  <circle cx="430" cy="{by0 - 12}" r="18" fill="{TEAL}"/><circle cx="460" cy="{by0 - 18}" r="14" fill="{TEAL}"/>
""")

write("apple", 120, 120, "A red apple with a leaf, 120 x 120.", f"""
  <circle cx="60" cy="64" r="54" fill="{BERRY}"/>
  <path d="M26,48 A38,38 0 0 1 52,22" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.35"/>
  <path d="M60,18 L64,4" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M64,10 Q84,0 92,14 Q76,22 64,10 Z" fill="{TEAL}"/>
""")

write("hedgehog", 200, 130, "A hungry hedgehog looking up with its mouth open, 200 x 130.", f"""
  <ellipse cx="100" cy="122" rx="80" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M20,110 L14,70 L34,78 L34,36 L56,56 L66,16 L86,46 L100,10 L112,44 L132,22 L136,58 L156,44 L150,82 L172,78 L166,110 Z" fill="{INK}"/>
  <ellipse cx="100" cy="96" rx="72" ry="28" fill="{ORANGE_LIP}"/>
  <ellipse cx="166" cy="92" rx="30" ry="22" fill="{SUN}"/>
  <circle cx="192" cy="90" r="7" fill="{INK}"/>
  <circle cx="166" cy="82" r="6" fill="{INK}"/>
  <ellipse cx="178" cy="104" rx="8" ry="5" fill="{BERRY}"/>
""")

# The hint: where the apple goes when it is let go past the branch's end. Drawn over board
# x -340..260, y -525..35: picture point (x + 340, 35 - y), 600 x 560.
write("path", 600, 560, "A dotted path: the apple slides right along the branch, drops and rolls down the hill, 600 x 560.", f"""
  <path d="M140,40 L480,40 Q540,40 550,200 L555,380 Q540,440 420,470 L90,520" fill="none" stroke="{ORANGE}"
        stroke-width="14" stroke-linecap="round" stroke-dasharray="4 30"/>
""")
