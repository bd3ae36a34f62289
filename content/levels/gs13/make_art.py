#!/usr/bin/env python3
# Generates the pictures of the hedge-maze level (written beside this script).
# The maze is drawn to the board layout of Prefabs/GS13.json: its picture covers board
# x -300..300, y -260..420, so a board point (x, y) is the picture point (x + 300, 420 - y).
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; ORANGE = "#F56A2A"; TEAL = "#2BB3A0"
SUN = "#FFC23C"; SKY = "#7CC8F2"; BERRY = "#E9476A"; MIST = "#C9CFDE"
TEAL_LIP = "#1F8C7D"; SUN_LIP = "#E39A12"; MIST_LIP = "#A5ACC0"

def write(name, w, h, comment, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')

def hedge(x0, y0, x1, y1):
    """A hedge over board x x0..x1, y y0..y1, in maze-picture coordinates."""
    x, y, w, h = x0 + 300, 420 - y1, x1 - x0, y1 - y0
    return (f'  <rect x="{x}" y="{y + 6}" width="{w}" height="{h}" rx="10" fill="{INK}" opacity="0.18"/>\n'
            f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="{TEAL}"/>\n'
            f'  <rect x="{x + 4}" y="{y + 4}" width="{max(w - 8, 2)}" height="{max(h - 8, 2)}" rx="8" fill="none" '
            f'stroke="{TEAL_LIP}" stroke-width="4" opacity="0.6"/>\n')

# The lawn the maze stands on, 1000 x 1220.
write("lawn", 1000, 1220, "A garden lawn with a gravel path round it, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{PAPER}"/>
  <rect x="40" y="40" width="920" height="1140" rx="44" fill="{SUN}" opacity="0.25"/>
  <circle cx="110" cy="140" r="10" fill="{MIST}"/><circle cx="880" cy="1080" r="10" fill="{MIST}"/>
  <circle cx="140" cy="1010" r="8" fill="{MIST}"/><circle cx="900" cy="150" r="8" fill="{MIST}"/>
""")

# The maze: a hedge frame open at the bottom left (the way in) and at the top right, a lane
# up the left and along the top that ends at a hedge just short of the cheese's corner.
walls = "".join(hedge(*w) for w in (
    (-300, -260, -280, 420),   # left side
    (-300, 400, 300, 420),     # top
    (280, -260, 300, 220),     # right side, open above y 220
    (-100, -260, 300, -240),   # bottom, open left of x -100
    (-100, -240, 280, 220),    # the block inside
    (60, 220, 160, 400),       # the hedge across the top lane
))
flowers = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}"/>'
                  for x, y, c in ((300, 300, BERRY), (380, 420, SUN), (460, 330, BERRY), (340, 520, SUN),
                                  (500, 500, BERRY), (420, 600, SUN)))
write("maze", 600, 680, "A hedge maze, 600 x 680, laid out on the board cells of the level.",
      f'  <rect x="20" y="20" width="560" height="640" rx="14" fill="{SUN}" opacity="0.35"/>\n{walls}  {flowers}\n')

# The mouse, 110 x 110, looking up.
write("mouse", 110, 110, "A grey mouse with pink ears, 110 x 110.", f"""
  <ellipse cx="55" cy="100" rx="36" ry="8" fill="{INK}" opacity="0.18"/>
  <path d="M86,88 Q106,96 100,70" fill="none" stroke="{MIST_LIP}" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="55" cy="68" rx="34" ry="28" fill="{MIST}"/>
  <circle cx="32" cy="30" r="16" fill="{MIST}"/><circle cx="78" cy="30" r="16" fill="{MIST}"/>
  <circle cx="32" cy="30" r="9" fill="{BERRY}"/><circle cx="78" cy="30" r="9" fill="{BERRY}"/>
  <ellipse cx="55" cy="50" rx="26" ry="22" fill="{MIST}"/>
  <circle cx="46" cy="46" r="5" fill="{INK}"/><circle cx="64" cy="46" r="5" fill="{INK}"/>
  <circle cx="55" cy="60" r="5" fill="{BERRY}"/>
""")

# The cheese, 100 x 80.
write("cheese", 100, 80, "A wedge of cheese with holes, 100 x 80.", f"""
  <ellipse cx="50" cy="74" rx="44" ry="6" fill="{INK}" opacity="0.18"/>
  <path d="M8,66 L92,66 L92,22 L8,46 Z" fill="{SUN}" stroke="{SUN_LIP}" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="34" cy="54" r="7" fill="{SUN_LIP}"/><circle cx="70" cy="44" r="9" fill="{SUN_LIP}"/>
  <circle cx="76" cy="58" r="4" fill="{SUN_LIP}"/>
""")

# The glass cover over the cheese, 130 x 120; its fill runs away once the mouse arrives.
write("cover", 130, 120, "A glass cover with a knob, 130 x 120.", f"""
  <path d="M10,114 L10,60 Q10,18 65,18 Q120,18 120,60 L120,114 Z" fill="{SKY}" opacity="0.55"
        stroke="{CARD}" stroke-width="6"/>
  <circle cx="65" cy="12" r="10" fill="{CARD}"/>
  <path d="M30,60 Q32,38 52,32" fill="none" stroke="{CARD}" stroke-width="6" stroke-linecap="round"/>
""")

# The hint's way round: a dotted berry path, 1 unit per board unit, over board x -200..400,
# y -420..310 (picture point (x + 200, 310 - y)).
pts = [(-200, -420), (400, -420), (400, 310), (240, 310)]
d = "M" + " L".join(f"{x + 200},{310 - y}" for x, y in pts)
write("route", 600, 730, "The way round the outside of the maze, dotted, 600 x 730.",
      f'  <path d="{d}" fill="none" stroke="{BERRY}" stroke-width="14" stroke-linecap="round" '
      f'stroke-linejoin="round" stroke-dasharray="2 30"/>\n')
