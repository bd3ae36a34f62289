#!/usr/bin/env python3
# Generates the pictures of the balloon-pump level (written beside this script), and the
# confetti and puff pieces its pop effect (Pop.json) throws about.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import (INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, BERRY, MIST, ORANGE_LIP, TEAL_LIP,
                     BERRY_LIP, SUN_LIP, MIST_LIP, SKY_LIP, writer)

write = writer(__file__)

# The party room, 1000 x 1220: paper wall, a string of flags, a table whose top edge is at
# picture y 940 (board y -450).
flags = "".join(
    f'<path d="M{60 + i * 80},{150 + (i % 2) * 10} L{120 + i * 80},{150 + ((i + 1) % 2) * 10} '
    f'L{90 + i * 80},{230} Z" fill="{(BERRY, SUN, TEAL, SKY)[i % 4]}"/>' for i in range(11))
write("room", 1000, 1220, "A party room with a string of flags and a long table, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="40" y="40" width="920" height="880" rx="44" fill="{SKY}" opacity="0.18"/>
  <path d="M40,150 Q500,200 960,150" fill="none" stroke="{INK}" stroke-width="4" opacity="0.5"/>
  {flags}
  <rect x="20" y="952" width="960" height="20" rx="10" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="930" width="960" height="40" rx="16" fill="{ORANGE}"/>
  <rect x="20" y="956" width="960" height="14" rx="7" fill="{ORANGE_LIP}"/>
  <rect x="80" y="970" width="40" height="250" rx="12" fill="{ORANGE_LIP}"/>
  <rect x="880" y="970" width="40" height="250" rx="12" fill="{ORANGE_LIP}"/>
""")

# The pump's barrel, 140 x 240, with a foot plate.
write("pump", 140, 240, "A teal hand pump barrel on a foot plate, 140 x 240.", f"""
  <rect x="0" y="214" width="140" height="26" rx="12" fill="{TEAL_LIP}"/>
  <rect x="30" y="10" width="80" height="214" rx="24" fill="{TEAL}"/>
  <rect x="22" y="0" width="96" height="30" rx="14" fill="{TEAL_LIP}"/>
  <rect x="44" y="50" width="14" height="140" rx="7" fill="{CARD}" opacity="0.3"/>
  <rect x="104" y="196" width="36" height="22" rx="10" fill="{TEAL_LIP}"/>
""")

# The handle, 200 x 260: a T-bar on a rod; the rod slides into the barrel.
write("handle", 200, 260, "A pump handle: an orange T-bar on a grey rod, 200 x 260.", f"""
  <rect x="88" y="30" width="24" height="230" rx="10" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="200" height="56" rx="28" fill="{ORANGE_LIP}"/>
  <rect x="0" y="0" width="200" height="44" rx="22" fill="{ORANGE}"/>
  <rect x="24" y="10" width="80" height="12" rx="6" fill="{CARD}" opacity="0.35"/>
""")

# The hose from the pump's foot to the balloon, 400 x 60.
write("hose", 400, 60, "A grey hose lying on the table, 400 x 60.", f"""
  <path d="M6,40 Q120,58 200,36 Q300,10 394,30" fill="none" stroke="{MIST_LIP}" stroke-width="18"
        stroke-linecap="round"/>
  <path d="M6,40 Q120,58 200,36 Q300,10 394,30" fill="none" stroke="{MIST}" stroke-width="8"
        stroke-linecap="round"/>
""")

# A full balloon, 300 x 360, knot at the bottom centre; drawn at each stage's size.
write("balloon", 300, 360, "A round berry balloon with a knot and a shine, 300 x 360.", f"""
  <path d="M150,12 C250,12 292,100 282,170 C270,250 200,318 150,326 C100,318 30,250 18,170
           C8,100 50,12 150,12 Z" fill="{BERRY}"/>
  <path d="M150,324 L132,354 L168,354 Z" fill="{BERRY_LIP}" stroke="{BERRY_LIP}" stroke-width="6"
        stroke-linejoin="round"/>
  <path d="M70,110 Q82,62 130,46" fill="none" stroke="{CARD}" stroke-width="18" stroke-linecap="round"
        opacity="0.35"/>
""")

# The flat balloon before any pumping, 120 x 110: limp, lying on the table.
write("limp", 120, 110, "A flat, limp berry balloon, 120 x 110.", f"""
  <path d="M60,104 C30,100 8,80 12,56 C16,30 44,40 56,20 C66,4 98,10 106,36 C114,62 96,92 60,104 Z"
        fill="{BERRY}"/>
  <path d="M60,100 L50,108 L72,108 Z" fill="{BERRY_LIP}"/>
  <path d="M34,58 Q40,44 54,40" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>
""")

# What is left of the balloon after the pop, 90 x 90: the knot with a torn shred.
write("scrap", 90, 90, "The knot of a popped balloon with a torn shred, 90 x 90.", f"""
  <path d="M20,30 L36,12 L46,26 L60,8 L70,30 L58,52 L32,52 Z" fill="{BERRY}"/>
  <path d="M45,50 L34,78 L56,78 Z" fill="{BERRY_LIP}" stroke="{BERRY_LIP}" stroke-width="6" stroke-linejoin="round"/>
""")

# Pieces for the pop: a confetti strip and a soft puff, white so the emitters tint them.
write("confetti", 40, 20, "A white confetti strip, tinted by its emitter, 40 x 20.",
      f'  <rect x="2" y="2" width="36" height="16" rx="6" fill="{CARD}"/>\n')
write("puff", 100, 100, "A white puff ring, tinted by its emitter, 100 x 100.",
      f'  <circle cx="50" cy="50" r="38" fill="none" stroke="{CARD}" stroke-width="14"/>\n')
