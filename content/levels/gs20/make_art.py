#!/usr/bin/env python3
# Generates the pictures of the lamp-letters level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; SUN = "#FFC23C"; SUN_LIP = "#E39A12"
MIST = "#C9CFDE"; MIST_LIP = "#A5ACC0"; SKY = "#7CC8F2"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

def lamp(glass, lip, glow):
    halo = f'  <circle cx="110" cy="110" r="106" fill="{SUN}" opacity="0.3"/>\n' if glow else ""
    return f"""{halo}  <circle cx="110" cy="118" r="86" fill="{lip}"/>
  <circle cx="110" cy="110" r="86" fill="{glass}"/>
  <path d="M62,88 A52,52 0 0 1 104,52" fill="none" stroke="{CARD}" stroke-width="12" stroke-linecap="round" opacity="0.5"/>
  <rect x="70" y="206" width="80" height="22" rx="10" fill="{MIST_LIP}"/>
  <rect x="76" y="232" width="68" height="20" rx="10" fill="{INK}"/>
  <rect x="90" y="256" width="40" height="18" rx="9" fill="{INK}"/>
"""

# A lamp switched on: a sun bulb with its glow, on a screw base.
write("lamp_on", 220, 280, "A lit lamp: a sun bulb and its glow on a screw base, 220 x 280.", lamp(SUN, SUN_LIP, True))
# The same lamp, off.
write("lamp_off", 220, 280, "An unlit lamp: a mist bulb on a screw base, 220 x 280.", lamp(MIST, MIST_LIP, False))

# The night sky the word belongs to: a sky card with a crescent moon.
write("night", 760, 360, "The night sky: an ink card with a crescent moon and dots of light, 760 x 360.", f"""
  <rect x="0" y="14" width="760" height="346" rx="56" fill="{INK}" opacity="0.18"/>
  <rect x="0" y="0" width="760" height="346" rx="56" fill="{INK}"/>
  <circle cx="600" cy="120" r="70" fill="{PAPER}"/>
  <circle cx="630" cy="100" r="62" fill="{INK}"/>
  <circle cx="120" cy="90" r="6" fill="{PAPER}" opacity="0.6"/>
  <circle cx="300" cy="250" r="5" fill="{PAPER}" opacity="0.6"/>
  <circle cx="470" cy="280" r="6" fill="{PAPER}" opacity="0.6"/>
  <circle cx="200" cy="200" r="4" fill="{PAPER}" opacity="0.6"/>
""")
