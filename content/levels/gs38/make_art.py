#!/usr/bin/env python3
# Generates the pictures of the hungry-fish level (written beside this script): the sea with
# the little fish and the four others, once for every fish eaten so far.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art_kit import INK, PAPER, CARD, ORANGE, TEAL, SUN, SKY, BERRY, MIST, ORANGE_LIP, TEAL_LIP, SKY_LIP, SUN_LIP, BERRY_LIP, writer

write = writer(__file__)
W, H = 1000, 1100

# The little fish in the middle, as long as it is after 0 to 4 meals: each meal makes it a
# little longer than the next fish in size.
HERO = (500, 600)
HERO_LENGTHS = [150, 215, 280, 350, 440]
# The others (centre, length, facing): the list order is the buttons' order.
OTHERS = [((230, 220), 250, 1), ((800, 210), 110, -1), ((730, 950), 320, -1), ((230, 930), 190, 1)]
# The order they are eaten in: smallest first.
EATEN = sorted(range(len(OTHERS)), key=lambda i: OTHERS[i][1])


def fish(cx, cy, length, facing, body, lip, smile=False):
    """A round fish, its head towards `facing` (1 right, -1 left)."""
    h = length * 0.62
    half = length / 2
    s = length / 100.0
    g = f'  <g transform="translate({cx},{cy}) scale({facing * s},{s})">\n'
    # In the fish's own frame: 100 long, head to the right, centre at 0.
    g += f'    <path d="M-34,0 L-56,-24 C-60,-26 -64,-22 -62,-18 L-54,0 L-62,18 C-64,22 -60,26 -56,24 Z" fill="{lip}"/>\n'
    g += f'    <ellipse cx="6" cy="3" rx="44" ry="{h / s / 2}" fill="{lip}"/>\n'
    g += f'    <ellipse cx="6" cy="0" rx="44" ry="{h / s / 2}" fill="{body}"/>\n'
    g += f'    <path d="M-8,-{h / s / 2 - 2} C4,-{h / s / 2 + 12} 18,-{h / s / 2 + 10} 24,-{h / s / 2 - 4}" fill="{lip}"/>\n'
    g += f'    <path d="M-14,-8 C-20,-16 -22,-22 -18,-26" fill="none" stroke="{CARD}" stroke-width="5" stroke-linecap="round" opacity="0.5"/>\n'
    g += f'    <circle cx="28" cy="-6" r="9" fill="{CARD}"/>\n    <circle cx="30" cy="-6" r="5" fill="{INK}"/>\n'
    if smile:
        g += f'    <path d="M34,10 C38,16 44,16 48,10" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    else:
        g += f'    <circle cx="46" cy="8" r="3.5" fill="{INK}"/>\n'
    return g + "  </g>\n"


def sea(meals):
    """The sea after `meals` fish have been eaten."""
    out = f'  <rect x="0" y="0" width="{W}" height="{H}" rx="56" fill="{SKY}"/>\n'
    for y in (120, 420, 760):
        out += (f'  <path d="M60,{y} C120,{y - 20} 180,{y + 20} 240,{y}" fill="none" stroke="{CARD}" stroke-width="8" '
                f'stroke-linecap="round" opacity="0.3"/>\n')
    out += f'  <path d="M0,1040 C200,1000 400,1060 600,1020 C760,990 900,1030 1000,1010 L1000,1044 A56,56 0 0 1 944,1100 L56,1100 A56,56 0 0 1 0,1044 Z" fill="{SUN}"/>\n'
    for x in (90, 930):
        out += (f'  <path d="M{x},1060 C{x - 30},980 {x + 30},920 {x},840" fill="none" stroke="{TEAL}" stroke-width="18" '
                f'stroke-linecap="round"/>\n')
    for (bx, by, r) in [(560, 380, 14), (590, 330, 9), (610, 290, 6)]:
        out += f'  <circle cx="{bx}" cy="{by}" r="{r}" fill="none" stroke="{CARD}" stroke-width="4" opacity="0.7"/>\n'
    gone = set(EATEN[:meals])
    for i, ((x, y), length, facing) in enumerate(OTHERS):
        if i not in gone:
            out += fish(x, y, length, facing, MIST, "#A5ACC0")
    out += fish(*HERO, HERO_LENGTHS[meals], 1, ORANGE, ORANGE_LIP, smile=meals == len(OTHERS))
    return out


for meals in range(len(OTHERS) + 1):
    write(f"sea{meals}", W, H, f"The sea after {meals} of the four other fish are eaten: the little orange fish, "
          f"{HERO_LENGTHS[meals]} long, and the grey fish still there, {W} x {H}.", sea(meals))

# Where the grey fish are, for the template's buttons: board position = (x - 500, 420 - y).
if __name__ == "__main__" and "--where" in sys.argv:
    for i, ((x, y), length, _) in enumerate(OTHERS):
        print(i, x - W // 2, 420 - y, length)
