#!/usr/bin/env python3
# Generates the pictures of the cross-lights level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; CARD = "#FFFFFF"; SUN = "#FFC23C"; SUN_LIP = "#E39A12"; MIST = "#C9CFDE"
MIST_LIP = "#A5ACC0"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# A light tile, on: a sun tile on its lip with a white gleam and a glowing centre.
write("on", 200, 200, "A light tile that is on: sun on its lip, 200 x 200.", f"""
  <rect x="0" y="12" width="200" height="188" rx="44" fill="{SUN_LIP}"/>
  <rect x="0" y="0" width="200" height="188" rx="44" fill="{SUN}"/>
  <circle cx="100" cy="94" r="46" fill="{CARD}" opacity="0.45"/>
  <path d="M32,46 A28,28 0 0 1 60,18 L140,18" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.5"/>
""")
# The same tile, off: ink with a mist centre.
write("off", 200, 200, "A light tile that is off: ink on a mist lip, 200 x 200.", f"""
  <rect x="0" y="12" width="200" height="188" rx="44" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="200" height="188" rx="44" fill="{INK}"/>
  <circle cx="100" cy="94" r="46" fill="{MIST}" opacity="0.25"/>
""")
