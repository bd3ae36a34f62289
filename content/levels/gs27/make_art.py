#!/usr/bin/env python3
# Generates the pictures of the shy-birds level (written beside this script).
# The backdrop covers the whole board: a board point (x, y) is the picture point
# (x + 520, 730 - y). Birds stand on the wires at board y 60 and 300, on the post at -490.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

def P(x, y):
    return f"{x + 520},{730 - y}"

write("bg", 1040, 1460, "A sky with two wires between poles and a garden post below, 1040 x 1460.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{SKY}" opacity="0.35"/>
  <rect x="0" y="1180" width="1040" height="280" rx="56" fill="{TEAL}"/>
  <rect x="30" y="260" width="36" height="960" rx="18" fill="{ORANGE_LIP}"/>
  <rect x="974" y="260" width="36" height="960" rx="18" fill="{ORANGE_LIP}"/>
  <rect x="10" y="300" width="76" height="22" rx="11" fill="{ORANGE_LIP}"/>
  <rect x="954" y="300" width="76" height="22" rx="11" fill="{ORANGE_LIP}"/>
  <rect x="10" y="540" width="76" height="22" rx="11" fill="{ORANGE_LIP}"/>
  <rect x="954" y="540" width="76" height="22" rx="11" fill="{ORANGE_LIP}"/>
  <path d="M48,{730 - 300 + 12} Q520,{730 - 300 + 40} 992,{730 - 300 + 12}" fill="none" stroke="{INK}" stroke-width="6"/>
  <path d="M48,{730 - 60 + 12} Q520,{730 - 60 + 40} 992,{730 - 60 + 12}" fill="none" stroke="{INK}" stroke-width="6"/>
  <rect x="{200 + 520 - 20}" y="{730 + 490}" width="150" height="40" rx="14" fill="{ORANGE}"/>
  <rect x="{200 + 520 + 30}" y="{730 + 510}" width="50" height="220" rx="14" fill="{ORANGE_LIP}"/>
  <circle cx="150" cy="1250" r="40" fill="{TEAL_LIP}"/><circle cx="900" cy="1270" r="50" fill="{TEAL_LIP}"/>
""")

def bird(cx, body, lip, look, extra=""):
    """A round bird standing with its feet at the bottom of a 140-tall picture, centred at
    cx, its eyes turned by `look` (-1 left, 0 down, 1 right)."""
    ex, ey = 8 * look, 4 if look == 0 else 0
    return f"""
  <ellipse cx="{cx}" cy="132" rx="40" ry="6" fill="{INK}" opacity="0.18"/>
  <path d="M{cx - 14},118 L{cx - 14},134 M{cx + 14},118 L{cx + 14},134" stroke="{ORANGE_LIP}" stroke-width="6" stroke-linecap="round"/>
  <circle cx="{cx}" cy="74" r="50" fill="{body}"/>
  <ellipse cx="{cx}" cy="94" rx="30" ry="24" fill="{CARD}" opacity="0.45"/>
  <path d="M{cx - 46},80 Q{cx - 60},104 {cx - 30},110 Z" fill="{lip}"/>
  <path d="M{cx + 46},80 Q{cx + 60},104 {cx + 30},110 Z" fill="{lip}"/>
  <circle cx="{cx - 18}" cy="62" r="13" fill="{CARD}"/><circle cx="{cx + 18}" cy="62" r="13" fill="{CARD}"/>
  <circle cx="{cx - 18 + ex}" cy="{62 + ey}" r="6" fill="{INK}"/><circle cx="{cx + 18 + ex}" cy="{62 + ey}" r="6" fill="{INK}"/>
  <path d="M{cx - 8},76 L{cx + 8},76 L{cx},90 Z" fill="{SUN}"/>{extra}
"""

shy = (f'\n  <circle cx="40" cy="84" r="9" fill="{BERRY}" opacity="0.5"/><circle cx="90" cy="84" r="9" fill="{BERRY}" opacity="0.5"/>'
       f'\n  <path d="M65,26 L45,12 L45,40 Z M65,26 L85,12 L85,40 Z" fill="{BERRY}"/><circle cx="65" cy="26" r="7" fill="{BERRY_LIP}"/>')
write("wren", 260, 140, "The shy bird: a berry bird with a bow, looking down and blushing, on the left half; 260 x 140.",
      bird(65, BERRY, BERRY_LIP, 0, shy))
write("robin", 260, 140, "Her friend: a teal bird looking left, on the right half; 260 x 140.",
      bird(195, TEAL, TEAL_LIP, -1, f'\n  <path d="M195,24 L185,6 M195,24 L205,8" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'))
write("nosy_right", 140, 140, "A nosy sun-yellow bird staring to the right, 140 x 140.", bird(70, SUN, SUN_LIP, 1))
write("nosy_left", 140, 140, "A nosy orange bird staring to the left, 140 x 140.", bird(70, ORANGE, ORANGE_LIP, -1))
write("nosy_down", 140, 140, "A nosy grey bird staring down, 140 x 140.", bird(70, MIST, MIST_LIP, 0))

write("heart", 120, 110, "A heart, 120 x 110.", f"""
  <path d="M60,104 C20,74 4,52 4,32 A28,28 0 0 1 60,22 A28,28 0 0 1 116,32 C116,52 100,74 60,104 Z" fill="{BERRY}"/>
""")

write("alarm", 70, 90, "A startled \"!\" in a round white bubble, shown over an onlooker, 70 x 90.", f"""
  <path d="M35,86 L26,70 H44 Z" fill="{CARD}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="35" cy="38" r="33" fill="{CARD}" stroke="{INK}" stroke-width="5"/>
  <rect x="29" y="14" width="12" height="32" rx="6" fill="{BERRY}"/>
  <circle cx="35" cy="57" r="7" fill="{BERRY}"/>
""")
