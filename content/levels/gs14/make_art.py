#!/usr/bin/env python3
# Generates the pictures of the drifting bombs level (written beside this script).
import os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from art_kit import *  # noqa: F401,F403  the palette
from art_kit import writer

write = writer(__file__)

write("yard", 960, 1000, "The walled yard the bombs drift in, 960 x 1000.", f"""
  <rect x="0" y="0" width="960" height="1000" rx="56" fill="{MIST_LIP}"/>
  <rect x="20" y="20" width="920" height="960" rx="44" fill="{PAPER}"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{MIST}"/>' for x in range(120, 900, 180) for y in range(110, 960, 170))}
""")

write("bomb", 120, 120, "A round ink bomb with a shine and a collar on top, 120 x 120.", f"""
  <circle cx="60" cy="64" r="54" fill="{INK}"/>
  <path d="M28,46 A38,38 0 0 1 58,22" fill="none" stroke="{CARD}" stroke-width="10" stroke-linecap="round" opacity="0.3"/>
  <rect x="44" y="0" width="32" height="20" rx="6" fill="{MIST_LIP}"/>
""")

# The bombs' own fuses: a stub in the collar and then 0 to 8 links of 22, in two colours, so
# that one fuse longer than another reads at a glance by its links, not only by its length,
# even while the bombs drift. Bomb k's fuse is 10 + 22 k tall; the longest one's spark still
# stays under the question when its bomb touches the top wall.
FUSE_STUB, FUSE_LINK = 10, 22
for links in range(9):
    h = FUSE_STUB + FUSE_LINK * links
    bands = "".join(
        f'\n  <rect x="3" y="{i * FUSE_LINK}" width="14" height="{FUSE_LINK}" fill="{SUN_LIP if i % 2 == 0 else ORANGE_LIP}"/>'
        for i in range(links))
    write(f"fuse{links}", 20, h, f"A thick fuse cord of {links} links, 20 x {h}, banded every {FUSE_LINK}.", f"""
  <rect x="3" y="0" width="14" height="{h}" rx="7" fill="{SUN_LIP}"/>{bands}
""")

write("spark", 60, 60, "The lit end of a fuse: a small spark star, 60 x 60.", f"""
  <path d="M30,2 L37,22 L58,30 L37,38 L30,58 L23,38 L2,30 L23,22 Z" fill="{ORANGE}"/>
  <circle cx="30" cy="30" r="10" fill="{SUN}"/>
""")

write("flash", 40, 40, "One spark of an explosion, white so the emitter tints it, 40 x 40.", f"""
  <path d="M20,0 L25,15 L40,20 L25,25 L20,40 L15,25 L0,20 L15,15 Z" fill="{CARD}"/>
""")

write("puff", 60, 60, "A puff of smoke, white so the emitter tints it, 60 x 60.", f"""
  <circle cx="30" cy="30" r="28" fill="{CARD}"/>
""")
