#!/usr/bin/env python3
# Generates the pictures of the lamp dial level (written beside this script).
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("night", 1000, 1220, "A night-blue room wall for the lamps, 1000 x 1220.", f"""
  <rect x="0" y="0" width="1000" height="1220" rx="56" fill="{INK}"/>
  <circle cx="140" cy="120" r="6" fill="{CARD}" opacity="0.6"/><circle cx="860" cy="200" r="5" fill="{CARD}" opacity="0.6"/>
  <circle cx="760" cy="80" r="4" fill="{CARD}" opacity="0.6"/><circle cx="90" cy="1000" r="5" fill="{CARD}" opacity="0.6"/>
  <circle cx="900" cy="1100" r="6" fill="{CARD}" opacity="0.6"/>
""")

write("plate", 760, 760, "The round plate the lamps stand on, 760 x 760.", f"""
  <circle cx="380" cy="390" r="370" fill="{INK}" opacity="0.5"/>
  <circle cx="380" cy="380" r="370" fill="{MIST_LIP}"/>
  <circle cx="380" cy="380" r="330" fill="{MIST}"/>
""")

write("lamp_off", 150, 150, "A lamp that is off: a dim bulb in its socket, 150 x 150.", f"""
  <circle cx="75" cy="75" r="62" fill="{MIST_LIP}"/>
  <circle cx="75" cy="75" r="48" fill="{CARD}" opacity="0.55"/>
  <path d="M62,92 Q75,62 88,92" fill="none" stroke="{MIST_LIP}" stroke-width="6" stroke-linecap="round"/>
""")

write("lamp_on", 150, 150, "A lit lamp: a bright sun bulb with a glow, 150 x 150; shown over the lamp that is off.", f"""
  <circle cx="75" cy="75" r="74" fill="{SUN}" opacity="0.35"/>
  <circle cx="75" cy="75" r="56" fill="{SUN}"/>
  <circle cx="75" cy="75" r="36" fill="{CARD}" opacity="0.6"/>
  <path d="M62,92 Q75,62 88,92" fill="none" stroke="{SUN_LIP}" stroke-width="6" stroke-linecap="round"/>
""")

write("dial", 420, 420, "The turning dial: a disc with a pointer to the lamp above it, 420 x 420.", f"""
  <circle cx="210" cy="214" r="130" fill="{INK}" opacity="0.3"/>
  <polygon points="210,6 260,120 160,120" fill="{BERRY}" stroke="{BERRY_LIP}" stroke-width="10" stroke-linejoin="round"/>
  <circle cx="210" cy="210" r="130" fill="{CARD}"/>
  <circle cx="210" cy="210" r="100" fill="none" stroke="{MIST}" stroke-width="10"/>
  <circle cx="210" cy="210" r="34" fill="{BERRY}"/>
""")

def arc_button(name, comment, sweep, clockwise):
    # A round teal button with a curved arrow: `sweep` degrees, clockwise or not.
    r = 54; cx = cy = 90
    a0 = -90; a1 = a0 + (sweep if clockwise else -sweep)
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if sweep > 180 else 0
    flag = 1 if clockwise else 0
    tip = math.radians(a1)
    dx, dy = (-math.sin(tip), math.cos(tip)) if clockwise else (math.sin(tip), -math.cos(tip))
    hx, hy = x1 + dx * 22, y1 + dy * 22
    px, py = math.cos(tip) * 18, math.sin(tip) * 18
    write(name, 180, 180, comment, f"""
  <circle cx="90" cy="98" r="84" fill="{TEAL_LIP}"/>
  <circle cx="90" cy="88" r="84" fill="{TEAL}"/>
  <g transform="translate(0,-4)">
  <path d="M{x0:.1f},{y0:.1f} A{r},{r} 0 {large} {flag} {x1:.1f},{y1:.1f}" fill="none" stroke="{CARD}" stroke-width="16" stroke-linecap="round"/>
  <polygon points="{hx:.1f},{hy:.1f} {x1 + px:.1f},{y1 + py:.1f} {x1 - px:.1f},{y1 - py:.1f}" fill="{CARD}"/>
  </g>
""")

arc_button("btn_half", "A round button with a half-turn arrow: the pointer jumps three lamps on, 180 x 180.", 180, False)
arc_button("btn_back", "A round button with a third-of-a-turn arrow the other way: two lamps back, 180 x 180.", 120, True)
