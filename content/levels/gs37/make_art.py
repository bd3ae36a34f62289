#!/usr/bin/env python3
# Generates the pictures of the birthday cake level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

def sag(x):
    """The height of the bunting's string at x: a curve from (40, 40) dipping to 80 in the middle."""
    return 40 + 40 * (1 - ((x - 500) / 460) ** 2)


write("room", 1000, 1220, "A party room: paper wall with bunting along the top, a table edge across the lower "
      "third, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <path d="M40,40 Q500,120 960,40" fill="none" stroke="{INK}" stroke-width="4"/>
  {"".join(f'<path d="M{x - 15},{sag(x):.0f} h30 l-15,50 Z" fill="{c}"/>' for x, c in zip(range(120, 900, 85), [BERRY, SUN, TEAL, SKY, ORANGE] * 2))}
  <rect x="0" y="900" width="1000" height="320" rx="56" fill="{ORANGE_LIP}"/>
  <rect x="0" y="880" width="1000" height="60" fill="{ORANGE}"/>
  <circle cx="130" cy="400" r="10" fill="{MIST}"/><circle cx="880" cy="460" r="10" fill="{MIST}"/>
""")

write("cake", 760, 420, "A round birthday cake on a plate: pink icing dripping over a sponge with a cream band, "
      "its flat top at y = 60, 760 x 420.", f"""
  <ellipse cx="380" cy="392" rx="370" ry="28" fill="{MIST_LIP}"/>
  <ellipse cx="380" cy="382" rx="370" ry="28" fill="{CARD}"/>
  <rect x="60" y="60" width="640" height="310" rx="30" fill="{SUN}"/>
  <rect x="60" y="230" width="640" height="40" fill="{CARD}"/>
  <path d="M60,60 H700 V130 Q670,170 640,130 Q610,190 570,130 Q530,160 490,130 Q450,200 410,130 Q370,160 330,130
           Q290,190 250,130 Q210,160 170,130 Q130,180 100,130 Q80,150 60,130 Z" fill="{BERRY}"/>
  <ellipse cx="380" cy="60" rx="320" ry="26" fill="{BERRY}"/>
  <ellipse cx="380" cy="56" rx="300" ry="18" fill="{CARD}" opacity="0.22"/>
  <circle cx="150" cy="300" r="10" fill="{TEAL}"/><circle cx="300" cy="320" r="10" fill="{SKY}"/>
  <circle cx="460" cy="305" r="10" fill="{BERRY}"/><circle cx="610" cy="318" r="10" fill="{TEAL}"/>
""")

# One candle per height: what burned away is gone from the top, so each has its wick and a
# drip of wax there.
for name, h in (("candle_short", 120), ("candle_mid", 230), ("candle_tall", 330)):
    stripes = "".join(f'<path d="M8,{y} L48,{y - 26} V{y - 12} L8,{y + 14} Z" fill="{BERRY}"/>' for y in range(60, h, 44))
    write(name, 56, h, f"A striped birthday candle that has gone out, {h} tall with a black wick, 56 x {h}.", f"""
  <rect x="20" y="0" width="16" height="30" rx="5" fill="{INK}"/>
  <rect x="8" y="24" width="40" height="{h - 24}" rx="10" fill="{CARD}"/>
  {stripes}
  <rect x="8" y="24" width="40" height="{h - 24}" rx="10" fill="none" stroke="{MIST}" stroke-width="4"/>
  <path d="M12,30 Q16,62 22,40 Q28,30 34,30 Z" fill="{CARD}"/>
""")

write("smoke", 90, 150, "A thin curl of grey smoke rising from a candle that was just blown out, 90 x 150.", f"""
  <path d="M45,148 C15,118 75,96 45,66 C20,42 66,26 50,4" fill="none" stroke="{MIST}" stroke-width="10" stroke-linecap="round" opacity="0.8"/>
""")
