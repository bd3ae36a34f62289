#!/usr/bin/env python3
# Generates the pictures of the bee and honey level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("garden", 1000, 1220, "A garden under a pale sky with a teal hill, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <circle cx="840" cy="150" r="80" fill="{SUN}" opacity="0.8"/>
  <ellipse cx="260" cy="180" rx="110" ry="34" fill="{CARD}"/>
  <ellipse cx="600" cy="300" rx="80" ry="26" fill="{CARD}"/>
  <path d="M0,820 Q300,700 600,800 T1000,760 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{TEAL}"/>
  <path d="M0,940 Q400,860 1000,930 V1164 A56,56 0 0 1 944,1220 H56 A56,56 0 0 1 0,1164 Z" fill="{TEAL_LIP}" opacity="0.5"/>
""")

def flower(name, petal, lip):
    petals = "".join(f'<ellipse cx="80" cy="36" rx="24" ry="36" fill="{petal}" transform="rotate({a} 80 72)"/>'
                     for a in range(0, 360, 60))
    write(name, 160, 360, f"A flower on a tall stem, 160 x 360; its head is centred at (80, 72).", f"""
  <path d="M80,110 V350" stroke="{TEAL_LIP}" stroke-width="14" stroke-linecap="round"/>
  <path d="M80,250 Q30,210 20,240 Q40,280 80,262 Z" fill="{TEAL}"/>
  <path d="M80,200 Q130,160 140,190 Q120,230 80,212 Z" fill="{TEAL}"/>
  {petals}
  <circle cx="80" cy="72" r="28" fill="{lip}"/>
  <circle cx="72" cy="64" r="8" fill="{CARD}" opacity="0.35"/>
""")

flower("flower_berry", BERRY, SUN)
flower("flower_orange", ORANGE, SUN_LIP)
flower("flower_sky", SKY, SUN)

write("bee", 150, 130, "A round bee with sky wings, 150 x 130; tapped to work.", f"""
  <ellipse cx="56" cy="30" rx="30" ry="24" fill="{SKY}" stroke="{INK}" stroke-width="6" opacity="0.9"/>
  <ellipse cx="96" cy="28" rx="30" ry="24" fill="{SKY}" stroke="{INK}" stroke-width="6" opacity="0.9"/>
  <ellipse cx="75" cy="80" rx="62" ry="44" fill="{SUN}" stroke="{INK}" stroke-width="6"/>
  <path d="M60,40 Q50,80 60,120 M90,38 Q80,80 90,122" fill="none" stroke="{INK}" stroke-width="14"/>
  <path d="M134,80 L148,86" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <circle cx="30" cy="74" r="7" fill="{INK}"/>
  <path d="M20,92 Q30,100 40,92" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
""")

write("jar", 280, 340, "A glass honey jar with a lid and label, 280 x 340; the honey inside is a separate picture.", f"""
  <ellipse cx="140" cy="332" rx="120" ry="8" fill="{INK}" opacity="0.18"/>
  <rect x="20" y="60" width="240" height="270" rx="50" fill="none" stroke="{SKY_LIP}" stroke-width="12"/>
  <rect x="36" y="0" width="208" height="60" rx="20" fill="{ORANGE}"/>
  <rect x="36" y="40" width="208" height="20" rx="10" fill="{ORANGE_LIP}"/>
  <path d="M50,110 V260" stroke="{CARD}" stroke-width="14" stroke-linecap="round" opacity="0.6"/>
""")

write("honey", 228, 258, "The honey filling the jar, 228 x 258.", f"""
  <rect x="0" y="0" width="228" height="258" rx="42" fill="{SUN}"/>
  <path d="M0,30 Q57,6 114,30 T228,30" fill="none" stroke="{SUN_LIP}" stroke-width="10"/>
""")

write("empty", 228, 258, "The empty part of the jar, pale glass, 228 x 258: it covers the honey from the top.", f"""
  <rect x="0" y="0" width="228" height="258" rx="42" fill="{CARD}"/>
  <rect x="0" y="0" width="228" height="258" rx="42" fill="{SKY}" opacity="0.2"/>
""")

write("path", 900, 700, "A dotted flight path for the hint picture, 900 x 700.", f"""
  <path d="M110,60 Q40,300 90,420 Q180,560 300,500 Q380,440 460,600 Q560,700 640,560 Q700,460 780,440"
        fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" stroke-dasharray="4 26" opacity="0.6"/>
""")
