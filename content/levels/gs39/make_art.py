#!/usr/bin/env python3
# Generates the pictures of the sign-stones level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; SUN = "#FFC23C"; SUN_LIP = "#E39A12"
MIST = "#C9CFDE"; MIST_LIP = "#A5ACC0"; TEAL = "#2BB3A0"; TEAL_LIP = "#1F8C7D"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# A carved stone tablet the sign is written on: a teal tile on its lip, a paper face.
write("stone", 240, 240, "A sign stone: teal tile on its lip with a paper face for the letters, 240 x 240.", f"""
  <rect x="0" y="12" width="240" height="228" rx="44" fill="{TEAL_LIP}"/>
  <rect x="0" y="0" width="240" height="228" rx="44" fill="{TEAL}"/>
  <rect x="22" y="22" width="196" height="184" rx="30" fill="{PAPER}"/>
  <path d="M40,50 A28,28 0 0 1 66,30 L170,30" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.5"/>
""")

# A progress lamp, lit: a sun disc on its lip with a white gleam.
write("light_on", 120, 120, "A lit progress lamp, 120 x 120.", f"""
  <circle cx="60" cy="66" r="52" fill="{SUN_LIP}"/>
  <circle cx="60" cy="58" r="52" fill="{SUN}"/>
  <path d="M32,44 A30,30 0 0 1 58,26" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.6"/>
""")

# The same lamp, out: mist on its lip.
write("light_off", 120, 120, "An unlit progress lamp, 120 x 120.", f"""
  <circle cx="60" cy="66" r="52" fill="{MIST_LIP}"/>
  <circle cx="60" cy="58" r="52" fill="{MIST}"/>
""")
