#!/usr/bin/env python3
# Generates the pictures of the bell-tune level (written beside this script).
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, MIST, SUN_LIP, MIST_LIP, ORANGE_LIP, SKY_LIP, writer

write = writer(__file__)

# The beam the four bells hang from, with a hook above each bell's place.
hooks = "".join(f'  <rect x="{x - 8}" y="60" width="16" height="60" rx="8" fill="{INK}"/>\n' for x in (125, 375, 625, 875))
write("beam", 1000, 120, "A wooden beam with four hooks, 1000 x 120.", f"""
  <rect x="0" y="12" width="1000" height="60" rx="30" fill="{ORANGE_LIP}"/>
  <rect x="0" y="0" width="1000" height="60" rx="30" fill="{ORANGE}"/>
  <rect x="30" y="14" width="940" height="10" rx="5" fill="{CARD}" opacity="0.3"/>
{hooks}""")

# One bell, all four alike: a sun bell on its lip with a gleam and a clapper below.
write("bell", 220, 240, "A hanging bell with its clapper, 220 x 240.", f"""
  <circle cx="110" cy="22" r="18" fill="none" stroke="{INK}" stroke-width="10"/>
  <circle cx="110" cy="212" r="24" fill="{SUN_LIP}"/>
  <path d="M20,196 C20,150 40,140 46,96 C52,54 78,36 110,36 C142,36 168,54 174,96 C180,140 200,150 200,196 Z" fill="{SUN_LIP}"/>
  <path d="M20,184 C20,138 40,128 46,84 C52,42 78,24 110,24 C142,24 168,42 174,84 C180,128 200,138 200,184 Z" fill="{SUN}"/>
  <rect x="14" y="172" width="192" height="28" rx="14" fill="{SUN_LIP}"/>
  <path d="M66,70 C74,52 88,44 104,42" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.6"/>
""")

# The card the tune is written on: a staff of lines with four faint places for its notes.
lines = "".join(f'  <rect x="40" y="{60 + 40 * i}" width="720" height="6" rx="3" fill="{MIST}"/>\n' for i in range(5))
places = "".join(f'  <circle cx="{130 + 180 * i}" cy="143" r="44" fill="{PAPER}" stroke="{MIST}" stroke-width="6" stroke-dasharray="14 10"/>\n'
                 for i in range(4))
write("staff", 800, 280, "A white card with a staff of five lines and four dashed places for notes, 800 x 280.", f"""
  <rect x="0" y="16" width="800" height="264" rx="44" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="800" height="264" rx="44" fill="{CARD}"/>
{lines}{places}""")

# A note of the tune, found: an ink note head on a sky disc.
write("note", 120, 120, "A found note: an ink quaver on a sky disc, 120 x 120.", f"""
  <circle cx="60" cy="66" r="54" fill="{SKY_LIP}"/>
  <circle cx="60" cy="60" r="54" fill="{SKY}"/>
  <ellipse cx="50" cy="80" rx="18" ry="14" fill="{INK}" transform="rotate(-20 50 80)"/>
  <rect x="62" y="26" width="8" height="56" rx="4" fill="{INK}"/>
  <path d="M66,28 C82,34 90,44 84,60" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
""")
