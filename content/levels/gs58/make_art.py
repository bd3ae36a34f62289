#!/usr/bin/env python3
# Generates the pictures of the pin and balloons level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

FLAGS = "".join(
    f'<path d="M{x},{y} L{x + 70},{y + 4} L{x + 35},{y + 70} Z" fill="{c}"/>'
    for (x, y), c in zip([(40 + i * 100, 40 + abs(i - 4.5) * 14) for i in range(10)],
                         [BERRY, SUN, TEAL, SKY, ORANGE] * 2))

write("bg", 1040, 1460, "A party room: paper walls under a bunting garland, a wooden floor, 1040 x 1460; the floor starts 80 above the bottom.", f"""
  <rect x="0" y="0" width="1040" height="1460" rx="56" fill="{PAPER}"/>
  <g transform="translate(0,250)">
  <path d="M20,40 Q520,150 1020,40" fill="none" stroke="{INK}" stroke-width="6" opacity="0.6"/>
  {FLAGS}
  </g>
  {''.join(f'<circle cx="{x}" cy="{y}" r="10" fill="{c}" opacity="0.5"/>' for x, y, c in [(120, 700, SUN), (900, 620, BERRY), (640, 900, TEAL), (260, 1050, SKY), (820, 1150, ORANGE)])}
  <path d="M0,1380 H1040 V1404 A56,56 0 0 1 984,1460 H56 A56,56 0 0 1 0,1404 Z" fill="{ORANGE_LIP}"/>
  <rect x="0" y="1372" width="1040" height="16" fill="{INK}" opacity="0.18"/>
""")

write("balloon", 140, 260, "A white balloon on a string, 140 x 260, tinted by its image colour; the round part is the top 180.", f"""
  <path d="M70,178 Q52,210 76,232 Q96,250 70,260" fill="none" stroke="{INK}" stroke-width="4" opacity="0.7"/>
  <ellipse cx="70" cy="86" rx="64" ry="80" fill="{CARD}"/>
  <path d="M62,164 L78,164 L74,178 L66,178 Z" fill="{CARD}"/>
  <path d="M34,50 A44,50 0 0 1 62,22" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" opacity="0.12"/>
""")

write("scraps", 160, 120, "Scraps of a burst balloon flying apart, 160 x 120, tinted by its image colour.", f"""
  <path d="M20,40 L50,20 L60,50 Z" fill="{CARD}"/>
  <path d="M100,14 L140,30 L112,52 Z" fill="{CARD}"/>
  <path d="M40,86 L76,70 L70,108 Z" fill="{CARD}"/>
  <path d="M110,80 L150,96 L118,112 Z" fill="{CARD}"/>
  <path d="M76,40 Q84,56 78,66" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>
""")

write("pin", 100, 180, "A pin standing point up, centred in 100 x 180 (the sides are room for the finger), with a berry head at the bottom.", f"""
  <g transform="translate(10,0)">
  <path d="M36,150 L37,18 L40,0 L43,18 L44,150 Z" fill="{MIST_LIP}"/>
  <path d="M38,140 L38.5,22" stroke="{CARD}" stroke-width="2" opacity="0.8"/>
  <circle cx="40" cy="158" r="20" fill="{BERRY}"/>
  <circle cx="33" cy="151" r="6" fill="{CARD}" opacity="0.35"/>
  </g>
""")

write("pump", 200, 300, "A hand pump for balloons, 200 x 300: a sun barrel with a plunger and a nozzle on its side.", f"""
  <ellipse cx="100" cy="292" rx="90" ry="8" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="272" width="160" height="22" rx="11" fill="{ORANGE_LIP}"/>
  <rect x="90" y="20" width="20" height="90" rx="8" fill="{MIST_LIP}"/>
  <rect x="40" y="6" width="120" height="28" rx="14" fill="{ORANGE}"/>
  <rect x="56" y="100" width="88" height="176" rx="26" fill="{SUN}"/>
  <rect x="56" y="100" width="88" height="24" rx="12" fill="{SUN_LIP}"/>
  <path d="M144,150 H176 V120" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M72,140 V250" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.35"/>
""")

write("flat", 80, 90, "A flat, empty balloon hanging limp from a nozzle, 80 x 90, tinted by its image colour.", f"""
  <path d="M34,6 H46 L48,22 Q70,40 62,66 Q52,90 36,82 Q14,70 22,44 Q28,28 32,22 Z" fill="{CARD}"/>
  <path d="M30,50 Q40,58 50,48" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round" opacity="0.25"/>
""")
