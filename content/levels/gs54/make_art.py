#!/usr/bin/env python3
# Generates the pictures of the turned-tiles level (written beside this script): one scene,
# 600 x 600, and the nine 200 x 200 tiles cut from it (each file shows its part by its
# viewBox), so the tiles fit together exactly.
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; ORANGE = "#F56A2A"; TEAL = "#2BB3A0"
SUN = "#FFC23C"; SKY = "#7CC8F2"; BERRY = "#E9476A"; MIST = "#C9CFDE"
ORANGE_LIP = "#C9511C"; TEAL_LIP = "#1F8C7D"; BERRY_LIP = "#BF3355"; SUN_LIP = "#E39A12"
MIST_LIP = "#A5ACC0"; SKY_LIP = "#4FA3D6"

SCENE = f"""
  <rect x="0" y="0" width="600" height="600" fill="{SKY}"/>
  <circle cx="95" cy="95" r="58" fill="{SUN}"/>
  <path d="M95,10 V26 M95,164 V180 M10,95 H26 M164,95 H180" stroke="{SUN}" stroke-width="10" stroke-linecap="round"/>
  <ellipse cx="480" cy="80" rx="70" ry="28" fill="{CARD}"/><ellipse cx="440" cy="62" rx="36" ry="26" fill="{CARD}"/>
  <path d="M250,60 q14,-14 28,0 q14,-14 28,0" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <rect x="0" y="470" width="600" height="130" fill="{TEAL}"/>
  <path d="M0,540 Q150,510 300,540 T600,530" fill="none" stroke="{TEAL_LIP}" stroke-width="10"/>
  <rect x="500" y="300" width="34" height="190" rx="10" fill="{ORANGE_LIP}"/>
  <circle cx="517" cy="270" r="70" fill="{TEAL_LIP}"/><circle cx="560" cy="310" r="40" fill="{TEAL_LIP}"/>
  <rect x="140" y="250" width="300" height="230" rx="14" fill="{ORANGE}"/>
  <path d="M110,262 L290,120 L470,262 Z" fill="{BERRY}" stroke="{BERRY_LIP}" stroke-width="12" stroke-linejoin="round"/>
  <rect x="370" y="140" width="44" height="80" rx="8" fill="{BERRY_LIP}"/>
  <rect x="250" y="350" width="80" height="130" rx="18" fill="{TEAL_LIP}"/>
  <circle cx="312" cy="418" r="7" fill="{SUN}"/>
  <rect x="168" y="290" width="62" height="62" rx="10" fill="{CARD}"/>
  <path d="M199,290 V352 M168,321 H230" stroke="{SKY_LIP}" stroke-width="6"/>
  <rect x="356" y="290" width="62" height="62" rx="10" fill="{CARD}"/>
  <path d="M387,290 V352 M356,321 H418" stroke="{SKY_LIP}" stroke-width="6"/>
  <circle cx="70" cy="500" r="16" fill="{BERRY}"/><circle cx="110" cy="520" r="14" fill="{SUN}"/>
  <path d="M70,516 V560 M110,534 V560" stroke="{TEAL_LIP}" stroke-width="6"/>
"""

def write(name, w, h, box, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{box}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

write("scene", 600, 600, "0 0 600 600", "A little house under the sun, 600 x 600: the picture the tiles make.", SCENE)
for r in range(3):
    for c in range(3):
        write(f"tile{r}{c}", 200, 200, f"{c * 200} {r * 200} 200 200",
              f"Tile of row {r}, column {c} of the house picture, 200 x 200.", SCENE)

write("frame", 660, 660, "0 0 660 660", "The white frame round the tiles, 660 x 660.", f"""
  <rect x="0" y="14" width="660" height="646" rx="44" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="660" height="646" rx="44" fill="{CARD}"/>
""")
write("wall", 1000, 1220, "0 0 1000 1220", "A gallery wall, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="0" y="1000" width="1000" height="220" rx="56" fill="{SUN_LIP}" opacity="0.3"/>
  <circle cx="120" cy="140" r="10" fill="{MIST}"/><circle cx="880" cy="160" r="10" fill="{MIST}"/>
""")
