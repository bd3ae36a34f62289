#!/usr/bin/env python3
# Draws the pictures of the bike-ride level (written beside this script). The backdrop covers
# the board (1040 x 1460; board point (x, y) is picture point (x + 520, 730 - y)). The road
# piece is 1280 x 800 and spans board y 350 down to -450: three car lanes 200 tall centred at
# y 250, 50 and -150, and the bike lane centred at -350. It repeats every 640 across, so two
# pieces side by side scroll without a seam.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import *

write = writer(__file__)

houses = ""
for i, (x, h, c) in enumerate(((40, 150, ORANGE), (230, 190, TEAL), (450, 140, BERRY), (650, 180, SUN), (850, 160, TEAL))):
    top = 380 - h
    houses += (f'  <rect x="{x}" y="{top}" width="160" height="{h}" rx="14" fill="{c}"/>\n'
               f'  <path d="M{x - 10},{top + 10} L{x + 80},{top - 60} L{x + 170},{top + 10} Z" fill="{INK}" opacity="0.8"/>\n'
               f'  <rect x="{x + 30}" y="{top + 40}" width="40" height="40" rx="8" fill="{CARD}"/>\n'
               f'  <rect x="{x + 90}" y="{top + 40}" width="40" height="40" rx="8" fill="{CARD}"/>\n')
write("bg", 1040, 1460, "A street: houses along the top pavement, grass below the road.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <rect x="0" y="0" width="1040" height="380" rx="56" fill="{SKY}" opacity="0.35"/>
{houses}  <rect x="0" y="360" width="1040" height="20" fill="{MIST}"/>
  <path d="M0,1180 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{TEAL}"/>
  <circle cx="120" cy="1300" r="30" fill="{TEAL_LIP}"/><circle cx="160" cy="1310" r="24" fill="{TEAL_LIP}"/>
  <circle cx="820" cy="1330" r="30" fill="{TEAL_LIP}"/><circle cx="860" cy="1320" r="22" fill="{TEAL_LIP}"/>
""")

def bike_sign(cx, cy, colour):
    """A bike painted on the road, about 140 x 80, centred at (cx, cy)."""
    return (f'  <circle cx="{cx - 40}" cy="{cy + 12}" r="26" fill="none" stroke="{colour}" stroke-width="8"/>\n'
            f'  <circle cx="{cx + 40}" cy="{cy + 12}" r="26" fill="none" stroke="{colour}" stroke-width="8"/>\n'
            f'  <path d="M{cx - 40},{cy + 12} L{cx - 12},{cy - 28} L{cx + 26},{cy - 28} L{cx + 40},{cy + 12} '
            f'M{cx - 12},{cy - 28} L{cx},{cy + 12} L{cx + 26},{cy - 28} M{cx - 22},{cy - 36} H{cx - 2}" '
            f'fill="none" stroke="{colour}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n')

dashes = "".join(f'  <rect x="{x}" y="{y - 6}" width="80" height="12" rx="6" fill="{CARD}"/>\n'
                 for x in range(40, 1280, 160) for y in (200, 400))
signs = "".join(bike_sign(x, 700, CARD) for x in (320, 960))
write("road", 1280, 800, "A road piece: three grey car lanes with dashed lines, a green bike lane below.", f"""
  <rect x="0" y="0" width="1280" height="600" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="1280" height="14" fill="{CARD}"/>
{dashes}  <rect x="0" y="600" width="1280" height="200" fill="{TEAL}"/>
  <rect x="0" y="592" width="1280" height="16" fill="{CARD}"/>
  <rect x="0" y="786" width="1280" height="14" fill="{CARD}"/>
{signs}""")

write("bike", 220, 150, "The rider on a sun-yellow bike, facing right.", f"""
  <ellipse cx="110" cy="144" rx="100" ry="6" fill="{INK}" opacity="0.18"/>
  <circle cx="50" cy="106" r="36" fill="none" stroke="{INK}" stroke-width="12"/>
  <circle cx="170" cy="106" r="36" fill="none" stroke="{INK}" stroke-width="12"/>
  <path d="M50,106 L90,60 L150,60 L170,106 M90,60 L110,106 L150,60" fill="none" stroke="{SUN_LIP}"
        stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M100,56 L120,22" stroke="{BERRY}" stroke-width="22" stroke-linecap="round"/>
  <path d="M118,28 L150,52" stroke="{BERRY}" stroke-width="12" stroke-linecap="round"/>
  <circle cx="126" cy="14" r="14" fill="{ORANGE}"/>
  <path d="M112,10 A16,16 0 0 1 142,10 Z" fill="{TEAL}"/>
""")

def car(name, colour, lip, comment):
    write(name, 260, 140, comment, side_car(colour, lip))
car("car_berry", BERRY, BERRY_LIP, "An oncoming berry car, facing left.")
car("car_orange", ORANGE, ORANGE_LIP, "An oncoming orange car, facing left.")
car("car_sky", SKY, SKY_LIP, "An oncoming sky-blue car, facing left.")

squares = "".join(f'  <rect x="{20 + 40 * (r % 2)}" y="{r * 40}" width="40" height="40" fill="{INK}"/>\n' for r in range(20))
write("finish", 120, 800, "The finish line across every lane: a black and white chequered band.", f"""
  <rect x="20" y="0" width="80" height="800" fill="{CARD}"/>
{squares}""")
