#!/usr/bin/env python3
# Generates the pictures of the number-words level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; ORANGE = "#F56A2A"; ORANGE_LIP = "#C9511C"
MIST = "#C9CFDE"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# A number key: an orange tile on its lip with a white gleam.
write("key", 220, 220, "A number key: orange tile on its lip, 220 x 220.", f"""
  <rect x="0" y="12" width="220" height="208" rx="44" fill="{ORANGE_LIP}"/>
  <rect x="0" y="0" width="220" height="208" rx="44" fill="{ORANGE}"/>
  <path d="M34,44 A28,28 0 0 1 62,20 L160,20" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>
""")

# A word card of the list: white with a soft shadow and a paper inner line.
write("card", 480, 110, "A word card of the list, 480 x 110.", f"""
  <rect x="0" y="10" width="480" height="100" rx="30" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="480" height="100" rx="30" fill="{CARD}"/>
  <rect x="8" y="8" width="464" height="84" rx="24" fill="none" stroke="{PAPER}" stroke-width="4"/>
""")

# An empty place in the list, waiting for its card.
write("slot", 480, 110, "An empty place in the list, 480 x 110.", f"""
  <rect x="4" y="4" width="472" height="92" rx="28" fill="{PAPER}" stroke="{MIST}" stroke-width="6" stroke-dasharray="18 12"/>
""")
