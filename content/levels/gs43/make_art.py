#!/usr/bin/env python3
# Generates the pictures of the phone-lock level (written beside this script).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; TEAL = "#2BB3A0"; TEAL_LIP = "#1F8C7D"
SUN = "#FFC23C"; SUN_LIP = "#E39A12"; MIST = "#C9CFDE"; MIST_LIP = "#A5ACC0"; ORANGE = "#F56A2A"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

# A key of the lock's pad: a teal tile on its lip.
write("key", 190, 160, "A keypad key: teal tile on its lip, 190 x 160.", f"""
  <rect x="0" y="12" width="190" height="148" rx="40" fill="{TEAL_LIP}"/>
  <rect x="0" y="0" width="190" height="148" rx="40" fill="{TEAL}"/>
  <path d="M30,38 A24,24 0 0 1 54,16 L136,16" fill="none" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>
""")

# The padlock with a paper tag hanging from it; the tag's word is a text over it.
write("padlock", 520, 320, "A padlock with a paper tag tied to its shackle, 520 x 320.", f"""
  <path d="M70,150 L70,100 A80,80 0 0 1 230,100 L230,150" fill="none" stroke="{MIST_LIP}" stroke-width="34"/>
  <rect x="20" y="150" width="260" height="170" rx="40" fill="{SUN_LIP}"/>
  <rect x="20" y="140" width="260" height="166" rx="40" fill="{SUN}"/>
  <circle cx="150" cy="210" r="22" fill="{INK}"/>
  <rect x="140" y="214" width="20" height="50" rx="8" fill="{INK}"/>
  <path d="M210,64 C260,60 280,90 300,120" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <rect x="290" y="110" width="220" height="120" rx="26" fill="{INK}" opacity="0.18"/>
  <rect x="290" y="100" width="220" height="116" rx="26" fill="{PAPER}"/>
  <circle cx="312" cy="158" r="9" fill="{INK}"/>
""")

# A code light, lit, and its empty place.
write("light_on", 90, 90, "A lit code light, 90 x 90.", f"""
  <circle cx="45" cy="49" r="40" fill="{SUN_LIP}"/>
  <circle cx="45" cy="43" r="40" fill="{SUN}"/>
""")
write("light_off", 90, 90, "The empty place of a code light, 90 x 90.", f"""
  <circle cx="45" cy="49" r="40" fill="{MIST_LIP}"/>
  <circle cx="45" cy="43" r="40" fill="{MIST}"/>
""")
