#!/usr/bin/env python3
# Generates the pictures of the night-windows level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; SUN = "#FFC23C"; ORANGE = "#F56A2A"
ORANGE_LIP = "#C9511C"; SKY = "#7CC8F2"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

def window(glass, glow):
    return f"""  <rect x="10" y="10" width="180" height="180" rx="30" fill="{ORANGE_LIP}"/>
  <rect x="26" y="24" width="148" height="152" rx="20" fill="{glass}"/>
  <rect x="96" y="24" width="8" height="152" fill="{ORANGE_LIP}"/>
  <rect x="26" y="96" width="148" height="8" fill="{ORANGE_LIP}"/>
{glow}"""

# The house front the windows sit in: an orange wall with a roof, 1000 x 1100.
write("house", 1000, 1100, "A house front at night: an orange wall under an ink roof, 1000 x 1100.", f"""
  <polygon points="500,0 1000,200 0,200" fill="{INK}" stroke="{INK}" stroke-width="20" stroke-linejoin="round"/>
  <rect x="30" y="190" width="940" height="910" rx="40" fill="{ORANGE}"/>
""")
# A lit window: warm light behind the cross bars.
write("lit", 200, 200, "A lit window: sun glass behind an orange cross, 200 x 200.",
      window(SUN, f'  <path d="M40,60 L80,40" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.6"/>\n'))
# A dark window: night glass.
write("dark", 200, 200, "A dark window: ink glass behind an orange cross, 200 x 200.", window(INK, ""))
