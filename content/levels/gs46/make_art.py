#!/usr/bin/env python3
# Generates the pictures of the shape-equations level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
PAPER = "#FFF6E9"; CARD = "#FFFFFF"; BERRY = "#E9476A"; BERRY_LIP = "#BF3355"; SUN = "#FFC23C"
SUN_LIP = "#E39A12"; TEAL = "#2BB3A0"; TEAL_LIP = "#1F8C7D"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# Three cell shapes, 140 x 140, each on its lip with a paper window for the digit: the cells
# of one shape share one number.
write("circle", 140, 140, "A round berry cell with a paper window for its digit, 140 x 140.", f"""
  <circle cx="70" cy="76" r="64" fill="{BERRY_LIP}"/>
  <circle cx="70" cy="66" r="64" fill="{BERRY}"/>
  <circle cx="70" cy="66" r="44" fill="{PAPER}"/>
""")
write("square", 140, 140, "A square sun cell with a paper window for its digit, 140 x 140.", f"""
  <rect x="4" y="14" width="132" height="122" rx="26" fill="{SUN_LIP}"/>
  <rect x="4" y="4" width="132" height="122" rx="26" fill="{SUN}"/>
  <rect x="26" y="24" width="88" height="82" rx="16" fill="{PAPER}"/>
""")
write("hexagon", 140, 140, "A six-sided teal cell with a paper window for its digit, 140 x 140.", f"""
  <polygon points="70,12 130,44 130,108 70,140 10,108 10,44" fill="{TEAL_LIP}" stroke="{TEAL_LIP}" stroke-width="8" stroke-linejoin="round"/>
  <polygon points="70,2 130,34 130,98 70,130 10,98 10,34" fill="{TEAL}" stroke="{TEAL}" stroke-width="8" stroke-linejoin="round"/>
  <circle cx="70" cy="66" r="42" fill="{PAPER}"/>
""")
