#!/usr/bin/env python3
# Generates the pictures of the meadow level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)


def tree(x, y, s):
    """A little round tree standing at (x, y), s tall: far trees are small."""
    return (f'<rect x="{x - s * 0.06:.1f}" y="{y - s * 0.45:.1f}" width="{s * 0.12:.1f}" height="{s * 0.45:.1f}" fill="{ORANGE_LIP}"/>'
            f'<circle cx="{x}" cy="{y - s * 0.62:.1f}" r="{s * 0.34:.1f}" fill="{TEAL_LIP}"/>')


# The far hill is high up in the picture, with trees that stand taller than the elephant on it; the
# near meadow fills the lower half. Everything on the hill is far away.
far_trees = "".join(tree(x, y, s) for x, y, s in ((640, 575, 150), (730, 565, 120), (910, 580, 170), (170, 605, 130)))
write("meadow", 1000, 1220, "A meadow under a blue sky: a far green hill with tiny trees up high, "
      "the near grass below with big blades and flowers, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{SKY}"/>
  <circle cx="160" cy="170" r="70" fill="{SUN}"/>
  <ellipse cx="720" cy="180" rx="120" ry="36" fill="{CARD}" opacity="0.8"/>
  <ellipse cx="640" cy="200" rx="80" ry="30" fill="{CARD}" opacity="0.8"/>
  <path d="M0,640 Q250,540 520,600 T1000,560 V720 H0 Z" fill="{TEAL}" opacity="0.6"/>
  {far_trees}
  <path d="M0,700 Q300,650 600,690 T1000,680 V1164 Q1000,1220 944,1220 H56 Q0,1220 0,1164 Z" fill="{TEAL}"/>
  <path d="M60,1200 l20,-120 l20,120 M880,1210 l16,-140 l18,140 M480,1215 l14,-90 l14,90" fill="{TEAL_LIP}"/>
  <circle cx="130" cy="820" r="16" fill="{SUN}"/><circle cx="860" cy="790" r="14" fill="{BERRY}"/>
  <circle cx="560" cy="760" r="12" fill="{CARD}"/>
""")

write("ladybug", 460, 360, "A ladybug seen from very close, filling much of the grass: a round berry shell "
      "with ink spots and a line down its back, an ink head with white eyes, 460 x 360.", f"""
  <ellipse cx="240" cy="340" rx="200" ry="18" fill="{INK}" opacity="0.18"/>
  <path d="M120,250 L40,300 M140,300 L80,350 M340,300 L400,350 M360,250 L430,300 M150,190 L60,170 M330,190 L420,170"
        stroke="{INK}" stroke-width="14" stroke-linecap="round"/>
  <circle cx="240" cy="110" r="80" fill="{INK}"/>
  <circle cx="205" cy="85" r="16" fill="{CARD}"/><circle cx="275" cy="85" r="16" fill="{CARD}"/>
  <path d="M210,40 Q190,0 160,10 M270,40 Q290,0 320,10" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>
  <ellipse cx="240" cy="220" rx="170" ry="130" fill="{BERRY}"/>
  <path d="M240,95 V350" stroke="{INK}" stroke-width="10"/>
  <circle cx="160" cy="180" r="28" fill="{INK}"/><circle cx="320" cy="180" r="28" fill="{INK}"/>
  <circle cx="150" cy="270" r="24" fill="{INK}"/><circle cx="330" cy="270" r="24" fill="{INK}"/>
  <ellipse cx="180" cy="150" rx="40" ry="18" fill="{CARD}" opacity="0.3"/>
""")

write("mouse", 260, 180, "A grey mouse sitting in the grass, facing left, with round pink-lined ears and a long "
      "tail, 260 x 180.", f"""
  <ellipse cx="140" cy="168" rx="100" ry="10" fill="{INK}" opacity="0.18"/>
  <path d="M200,140 Q260,150 250,90" fill="none" stroke="{MIST_LIP}" stroke-width="10" stroke-linecap="round"/>
  <ellipse cx="150" cy="115" rx="75" ry="52" fill="{MIST}"/>
  <circle cx="95" cy="55" r="26" fill="{MIST}"/><circle cx="95" cy="55" r="14" fill="{BERRY}" opacity="0.6"/>
  <path d="M100,90 Q30,90 20,120 Q60,140 110,140 Z" fill="{MIST}"/>
  <circle cx="22" cy="118" r="8" fill="{INK}"/>
  <circle cx="68" cy="104" r="7" fill="{INK}"/>
""")

write("elephant", 150, 110, "A grey elephant far away on the hill, facing left: body, head with a big ear, trunk "
      "curling down and four legs, 150 x 110.", f"""
  <ellipse cx="80" cy="104" rx="60" ry="6" fill="{INK}" opacity="0.18"/>
  <rect x="62" y="60" width="14" height="44" rx="5" fill="{MIST_LIP}"/><rect x="118" y="60" width="14" height="44" rx="5" fill="{MIST_LIP}"/>
  <ellipse cx="100" cy="56" rx="44" ry="32" fill="{MIST_LIP}"/>
  <rect x="72" y="60" width="14" height="44" rx="5" fill="{MIST}"/><rect x="128" y="60" width="14" height="44" rx="5" fill="{MIST}"/>
  <path d="M36,50 Q14,70 14,96 Q22,100 24,92 Q26,74 46,64 Z" fill="{MIST}"/>
  <circle cx="50" cy="46" r="24" fill="{MIST}"/>
  <ellipse cx="66" cy="44" rx="14" ry="20" fill="{MIST_LIP}"/>
  <circle cx="40" cy="40" r="3.5" fill="{INK}"/>
  <path d="M140,50 Q150,56 146,66" fill="none" stroke="{MIST_LIP}" stroke-width="4" stroke-linecap="round"/>
""")
