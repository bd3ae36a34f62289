#!/usr/bin/env python3
# Generates the pictures of the number-pyramid level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
PAPER = "#FFF6E9"; CARD = "#FFFFFF"; TEAL = "#2BB3A0"; TEAL_LIP = "#1F8C7D"; MIST = "#C9CFDE"
MIST_LIP = "#A5ACC0"; SUN_LIP = "#E39A12"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# A given stone of the pyramid: carved in place, a mist block with a paper face.
write("given", 190, 130, "A given pyramid stone: mist block on its lip with a paper face, 190 x 130.", f"""
  <rect x="0" y="12" width="190" height="118" rx="28" fill="{MIST_LIP}"/>
  <rect x="0" y="0" width="190" height="118" rx="28" fill="{MIST}"/>
  <rect x="14" y="12" width="162" height="94" rx="20" fill="{PAPER}"/>
""")
# A stone to find: a teal block that turns when tapped.
write("open", 190, 130, "A pyramid stone to find: teal block on its lip with a paper face, 190 x 130.", f"""
  <rect x="0" y="12" width="190" height="118" rx="28" fill="{TEAL_LIP}"/>
  <rect x="0" y="0" width="190" height="118" rx="28" fill="{TEAL}"/>
  <rect x="14" y="12" width="162" height="94" rx="20" fill="{PAPER}"/>
  <path d="M24,30 A20,20 0 0 1 44,10 L140,10" fill="none" stroke="{CARD}" stroke-width="6" stroke-linecap="round" opacity="0.4"/>
""")
