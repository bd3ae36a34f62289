#!/usr/bin/env python3
# Generates the pictures of the shelf-and-safe level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("wall", 1000, 1220, "A study wall with a wooden shelf edge at the top third, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="0" y="1040" width="1000" height="180" rx="56" fill="{SUN_LIP}" opacity="0.3"/>
  <circle cx="140" cy="120" r="10" fill="{MIST}"/><circle cx="860" cy="180" r="10" fill="{MIST}"/>
  <circle cx="80" cy="700" r="8" fill="{MIST}"/><circle cx="930" cy="820" r="8" fill="{MIST}"/>
""")

write("shelf", 1000, 80, "A wooden shelf, 1000 x 80; things stand on its top edge (y = 10).", f"""
  <rect x="20" y="24" width="960" height="56" rx="14" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="10" width="960" height="50" rx="14" fill="{SUN_LIP}"/>
  <rect x="20" y="10" width="960" height="14" rx="7" fill="{SUN}"/>
""")

CUP = f"""
  <path d="M150,70 a40,40 0 0 1 0,80" fill="none" stroke="{TEAL_LIP}" stroke-width="18"/>
  <rect x="40" y="50" width="120" height="140" rx="26" fill="{TEAL}"/>
  <rect x="40" y="50" width="120" height="22" rx="11" fill="{TEAL_LIP}"/>
  <path d="M66,90 V160" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.3"/>
  <path d="M80,36 q10,-14 0,-28 M110,36 q10,-14 0,-28" fill="none" stroke="{MIST}" stroke-width="8" stroke-linecap="round"/>
"""
BOOKS = f"""
  <rect x="20" y="140" width="160" height="50" rx="10" fill="{ORANGE}"/>
  <rect x="20" y="140" width="24" height="50" rx="6" fill="{ORANGE_LIP}"/>
  <rect x="34" y="90" width="140" height="50" rx="10" fill="{SKY}"/>
  <rect x="150" y="90" width="24" height="50" rx="6" fill="{SKY_LIP}"/>
  <rect x="26" y="40" width="150" height="50" rx="10" fill="{BERRY}"/>
  <rect x="26" y="40" width="24" height="50" rx="6" fill="{BERRY_LIP}"/>
  <path d="M70,115 H130 M70,65 H140 M66,165 H150" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.5"/>
"""
PLANT = f"""
  <path d="M100,110 C40,100 30,40 60,20 C80,50 100,70 100,110 Z" fill="{TEAL}"/>
  <path d="M100,110 C160,100 170,40 140,20 C120,50 100,70 100,110 Z" fill="{TEAL_LIP}"/>
  <path d="M100,110 C90,70 96,30 100,8 C104,30 110,70 100,110 Z" fill="{TEAL}"/>
  <path d="M46,110 H154 L138,190 H62 Z" fill="{ORANGE}"/>
  <rect x="40" y="104" width="120" height="24" rx="10" fill="{ORANGE_LIP}"/>
"""
for name, body, what in (("cup", CUP, "a teal mug"), ("books", BOOKS, "a stack of three books"), ("plant", PLANT, "a plant in an orange pot")):
    write(name, 200, 200, f"{what[0].upper() + what[1:]} standing on the shelf, 200 x 200; it hops up when tapped.", body)

write("safe", 800, 600, "A wall safe with room for three code wheels and their labels, 800 x 600.", f"""
  <rect x="0" y="20" width="800" height="580" rx="56" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="800" height="580" rx="56" fill="{MIST_LIP}"/>
  <rect x="30" y="30" width="740" height="520" rx="40" fill="{MIST}"/>
  <rect x="80" y="190" width="640" height="300" rx="36" fill="{MIST_LIP}"/>
  <circle cx="70" cy="70" r="14" fill="{MIST_LIP}"/><circle cx="730" cy="70" r="14" fill="{MIST_LIP}"/>
  <circle cx="70" cy="510" r="14" fill="{MIST_LIP}"/><circle cx="730" cy="510" r="14" fill="{MIST_LIP}"/>
""")

write("wheel", 180, 260, "A code wheel of the safe, white on a mist lip, 180 x 260; its digit is a Text.", f"""
  <rect x="0" y="12" width="180" height="248" rx="36" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="180" height="248" rx="36" fill="{CARD}"/>
  <path d="M20,40 H160 M20,208 H160" stroke="{MIST}" stroke-width="8" stroke-linecap="round"/>
""")

write("label", 140, 140, "A round label plate for a wheel's picture, 140 x 140.", f"""
  <circle cx="70" cy="74" r="66" fill="{MIST_LIP}"/>
  <circle cx="70" cy="68" r="66" fill="{CARD}"/>
""")

write("arrow_down", 120, 200, "A hint arrow pointing down, 120 x 200, berry with an ink edge.", f"""
  <path d="M60,188 L110,120 H80 V14 H40 V120 H10 Z" fill="{INK}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>
  <path d="M60,188 L110,120 H80 V14 H40 V120 H10 Z" fill="{BERRY}"/>
""")
