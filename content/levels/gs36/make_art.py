#!/usr/bin/env python3
# Generates the pictures of the flies and the bin level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("bg", 1040, 1460, "A back yard: a brick wall with a window over a paved ground, 1040 x 1460; the ground starts 80 above the bottom.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  {''.join(f'<rect x="{x + (40 if (y // 70) % 2 else 0)}" y="{y}" width="150" height="56" rx="10" fill="{MIST}" opacity="0.55"/>'
           for y in range(300, 1380, 70) for x in range(-40, 1040, 170))}
  <rect x="80" y="360" width="300" height="260" rx="30" fill="{SKY}"/>
  <path d="M230,360 V620 M80,490 H380" stroke="{CARD}" stroke-width="18"/>
  <rect x="80" y="360" width="300" height="260" rx="30" fill="none" stroke="{CARD}" stroke-width="18"/>
  <path d="M0,1380 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{MIST_LIP}"/>
  <rect x="0" y="1372" width="1040" height="16" fill="{INK}" opacity="0.18"/>
""")

write("bin", 260, 300, "An open teal dustbin with a fish skeleton poking out over its rim, 260 x 300.", f"""
  <ellipse cx="130" cy="292" rx="120" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M120,44 L150,4 M150,44 L182,10" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
  <path d="M80,40 Q120,-6 170,34" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round"/>
  <path d="M90,28 L86,6 M110,20 L108,0 M130,16 L132,-2 M150,18 L156,2" stroke="{CARD}" stroke-width="6" stroke-linecap="round"/>
  <path d="M20,40 H240 L222,290 H38 Z" fill="{TEAL}"/>
  {''.join(f'<path d="M{x},70 L{x + (x - 130) * -0.06},262" stroke="{TEAL_LIP}" stroke-width="12" stroke-linecap="round"/>' for x in (70, 130, 190))}
  <rect x="8" y="30" width="244" height="26" rx="13" fill="{TEAL_LIP}"/>
""")

# The lid is a thin bar; its picture is 100 tall (the lid centred, clear above and below) so
# that the press that shuts it lands on a finger-sized target.
write("lid", 280, 100, "The dustbin's lid, 280 x 44 centred in 280 x 100, hinged at its left end; a knob on top.", f"""
  <g transform="translate(0,28)">
  <rect x="100" y="0" width="80" height="20" rx="10" fill="{TEAL_LIP}"/>
  <rect x="0" y="14" width="280" height="30" rx="15" fill="{TEAL}"/>
  <path d="M20,24 H200" stroke="{CARD}" stroke-width="6" stroke-linecap="round" opacity="0.35"/>
  </g>
""")

write("fly", 60, 50, "A house fly seen from the side, 60 x 50: ink body, sky wings.", f"""
  <ellipse cx="22" cy="16" rx="14" ry="12" fill="{SKY}" opacity="0.8" transform="rotate(-25 22 16)"/>
  <ellipse cx="38" cy="14" rx="14" ry="12" fill="{SKY}" opacity="0.8" transform="rotate(25 38 14)"/>
  <ellipse cx="30" cy="32" rx="20" ry="13" fill="{INK}"/>
  <circle cx="48" cy="30" r="9" fill="{INK}"/><circle cx="51" cy="27" r="3.5" fill="{BERRY}"/>
  <path d="M20,43 L14,49 M30,44 L30,50 M40,43 L45,49" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
""")

write("broom", 120, 420, "A broom standing on its bristles, 120 x 420.", f"""
  <rect x="52" y="0" width="18" height="300" rx="9" fill="{ORANGE_LIP}"/>
  <rect x="34" y="280" width="54" height="34" rx="10" fill="{BERRY}"/>
  <path d="M30,310 H92 L118,414 H4 Z" fill="{SUN}"/>
  {''.join(f'<path d="M{x},324 L{x + (x - 61) * 0.5},410" stroke="{SUN_LIP}" stroke-width="5" stroke-linecap="round"/>' for x in (40, 54, 68, 82))}
""")

