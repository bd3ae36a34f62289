#!/usr/bin/env python3
# Generates the pictures of the snowman level (written beside this script). The sun hangs
# low, right beside the snowman's head; it is the piece the player may grab.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import (INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, BERRY, MIST, ORANGE_LIP, TEAL_LIP,
                     SUN_LIP, MIST_LIP, SKY_LIP, writer)

write = writer(__file__)

# The winter garden, 1000 x 1220: pale sky, a snowy hill, two small pines.
def pine(x, y):
    return (f'  <rect x="{x - 10}" y="{y + 120}" width="20" height="40" rx="6" fill="{ORANGE_LIP}"/>\n'
            f'  <path d="M{x},{y} L{x + 70},{y + 130} L{x - 70},{y + 130} Z" fill="{TEAL}" stroke="{TEAL}" '
            f'stroke-width="16" stroke-linejoin="round"/>\n'
            f'  <path d="M{x},{y - 4} L{x + 30},{y + 50} Q{x},{y + 62} {x - 30},{y + 50} Z" fill="{CARD}"/>\n')

write("garden", 1000, 1220, "A winter garden under a pale sky, with a snowy hill and two pines, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="0" y="0" width="1000" height="760" rx="56" fill="{SKY}" opacity="0.35"/>
{pine(130, 560)}{pine(860, 600)}
  <path d="M0,760 Q250,640 520,720 Q780,800 1000,700 L1000,1164 Q1000,1220 944,1220 L56,1220 Q0,1220 0,1164 Z"
        fill="{CARD}"/>
  <path d="M0,820 Q260,720 520,790 Q780,860 1000,770" fill="none" stroke="{MIST}" stroke-width="10"
        stroke-linecap="round" opacity="0.6"/>
  <circle cx="120" cy="200" r="9" fill="{CARD}"/><circle cx="300" cy="110" r="7" fill="{CARD}"/>
  <circle cx="760" cy="160" r="9" fill="{CARD}"/><circle cx="900" cy="330" r="7" fill="{CARD}"/>
  <circle cx="560" cy="260" r="6" fill="{CARD}"/>
""")

# The snowman, 360 x 520: three snowballs, a teal scarf, a carrot nose, a worried face, sweat
# drops, and the puddle he is turning into.
# What both snowmen share: arms, the three snowballs, buttons and scarf (the puddle and the face
# differ).
SNOWMAN_BODY = f"""\
  <ellipse cx="180" cy="486" rx="120" ry="14" fill="{INK}" opacity="0.18"/>
  <path d="M70,300 L8,236" stroke="{ORANGE_LIP}" stroke-width="12" stroke-linecap="round"/>
  <path d="M290,300 L350,250" stroke="{ORANGE_LIP}" stroke-width="12" stroke-linecap="round"/>
  <circle cx="180" cy="392" r="102" fill="{CARD}" stroke="{MIST}" stroke-width="8"/>
  <path d="M100,450 Q180,500 262,450" fill="none" stroke="{MIST}" stroke-width="12" stroke-linecap="round"/>
  <circle cx="180" cy="256" r="78" fill="{CARD}" stroke="{MIST}" stroke-width="8"/>
  <circle cx="180" cy="236" r="7" fill="{INK}"/><circle cx="180" cy="270" r="7" fill="{INK}"/>
  <circle cx="180" cy="110" r="74" fill="{CARD}" stroke="{MIST}" stroke-width="8"/>
  <path d="M112,168 Q180,196 250,168 L256,192 Q180,222 106,192 Z" fill="{TEAL}"/>
  <rect x="206" y="184" width="30" height="80" rx="12" fill="{TEAL_LIP}"/>
"""

write("snowman", 360, 520, "A worried snowman with a teal scarf, sweating into a puddle, 360 x 520.", f"""
  <ellipse cx="180" cy="488" rx="170" ry="30" fill="{SKY}" opacity="0.7"/>
{SNOWMAN_BODY}  <circle cx="152" cy="96" r="9" fill="{INK}"/><circle cx="208" cy="96" r="9" fill="{INK}"/>
  <path d="M136,76 L164,84" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M224,76 L196,84" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M180,116 L252,128 L180,134 Z" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M154,156 Q180,140 206,156" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
  <path d="M262,60 Q276,86 262,96 Q248,86 262,60 Z" fill="{SKY}"/>
  <path d="M100,120 Q112,142 100,150 Q88,142 100,120 Z" fill="{SKY}"/>
  <path d="M282,330 Q294,352 282,360 Q270,352 282,330 Z" fill="{SKY}"/>
""")

# The same snowman once the sun has gone: the melting has stopped, no sweat, a small puddle
# left, and a happy face with rosy cheeks. Shown in his place at the win.
write("snowman_saved", 360, 520, "The snowman saved: happy, no sweat, only a small puddle left, 360 x 520.", f"""
  <ellipse cx="180" cy="490" rx="120" ry="20" fill="{SKY}" opacity="0.5"/>
{SNOWMAN_BODY}  <circle cx="152" cy="96" r="9" fill="{INK}"/><circle cx="208" cy="96" r="9" fill="{INK}"/>
  <path d="M138,78 Q152,68 166,78" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M194,78 Q208,68 222,78" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M180,116 L252,128 L180,134 Z" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="6" stroke-linejoin="round"/>
  <circle cx="134" cy="132" r="11" fill="{BERRY}" opacity="0.45"/><circle cx="226" cy="142" r="11" fill="{BERRY}" opacity="0.45"/>
  <path d="M148,146 Q180,176 212,146" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
""")

# The sun, 240 x 240: a warm disc with rays and a cheerful face, too close for comfort.
rays = "".join(
    f'<rect x="112" y="4" width="16" height="44" rx="8" fill="{SUN_LIP}" transform="rotate({a} 120 120)"/>'
    for a in range(0, 360, 30))
write("sun", 240, 240, "A low, cheerful sun with twelve rays, 240 x 240.", f"""
  {rays}
  <circle cx="120" cy="120" r="74" fill="{SUN}"/>
  <path d="M72,96 A56,56 0 0 1 112,60" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round"
        opacity="0.35"/>
  <circle cx="96" cy="114" r="8" fill="{INK}"/><circle cx="144" cy="114" r="8" fill="{INK}"/>
  <circle cx="80" cy="138" r="10" fill="{BERRY}" opacity="0.5"/><circle cx="160" cy="138" r="10" fill="{BERRY}" opacity="0.5"/>
  <path d="M98,146 Q120,166 142,146" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>
""")
