#!/usr/bin/env python3
# Generates the SVG pictures of the hats level (written to content/levels/gs53/).
import os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; ORANGE = "#F56A2A"; TEAL = "#2BB3A0"
SUN = "#FFC23C"; SKY = "#7CC8F2"; BERRY = "#E9476A"; MIST = "#C9CFDE"
ORANGE_LIP = "#C9511C"; TEAL_LIP = "#1F8C7D"; BERRY_LIP = "#BF3355"; SUN_LIP = "#E39A12"
MIST_LIP = "#A5ACC0"; SKY_LIP = "#4FA3D6"

def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n{body}</svg>\n')

def outlined(parts, fill, edge=INK, width=12):
    """Parts drawn once in ink with a wide stroke, then again in their fill: one clean outline round the union."""
    s = "".join(p.format(f=edge, s=f' stroke="{edge}" stroke-width="{width}" stroke-linejoin="round"') for p in parts)
    s += "".join(p.format(f=fill, s="") for p in parts)
    return s

# ---------------------------------------------------------------- hats
# Each hat is drawn at its natural size; (w, h, body).
def hat_chef():
    puffs = ['<circle cx="52" cy="72" r="44" fill="{f}"{s}/>', '<circle cx="118" cy="72" r="44" fill="{f}"{s}/>',
             '<circle cx="85" cy="52" r="48" fill="{f}"{s}/>', '<rect x="24" y="96" width="122" height="92" rx="14" fill="{f}"{s}/>']
    b = outlined(puffs, CARD)
    for x in (56, 85, 114):
        b += f'<path d="M{x},126 V176" stroke="{MIST}" stroke-width="6" stroke-linecap="round" fill="none"/>'
    b += f'<path d="M40,62 A40,40 0 0 1 70,30" fill="none" stroke="{MIST}" stroke-width="8" stroke-linecap="round"/>'
    return 170, 200, b

def hat_crown():
    b = outlined(['<polygon points="12,90 12,34 44,62 75,18 106,62 138,34 138,90" fill="{f}"{s}/>',
                  '<circle cx="12" cy="28" r="9" fill="{f}"{s}/>', '<circle cx="75" cy="12" r="9" fill="{f}"{s}/>',
                  '<circle cx="138" cy="28" r="9" fill="{f}"{s}/>'], SUN, width=10)
    b += f'<rect x="12" y="70" width="126" height="20" fill="{SUN_LIP}"/>'
    b += f'<circle cx="75" cy="68" r="10" fill="{BERRY}" stroke="{INK}" stroke-width="4"/>'
    b += f'<circle cx="38" cy="74" r="7" fill="{TEAL}" stroke="{INK}" stroke-width="4"/>'
    b += f'<circle cx="112" cy="74" r="7" fill="{TEAL}" stroke="{INK}" stroke-width="4"/>'
    return 150, 100, b

def hat_cap():
    b = outlined(['<path d="M120,74 Q170,70 192,84 Q170,96 120,94 Z" fill="{f}"{s}/>'], ORANGE_LIP, width=10)
    b += outlined(['<path d="M12,86 Q12,22 80,20 Q148,22 148,86 Z" fill="{f}"{s}/>',
                   '<circle cx="80" cy="18" r="9" fill="{f}"{s}/>'], ORANGE, width=10)
    b += f'<path d="M80,24 V84" stroke="{ORANGE_LIP}" stroke-width="5" fill="none"/>'
    b += f'<path d="M34,62 Q38,38 60,30" stroke="{CARD}" stroke-width="8" stroke-linecap="round" fill="none" opacity="0.35"/>'
    return 200, 100, b

def star(cx, cy, r, fill):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'

def hat_wizard():
    b = outlined(['<ellipse cx="105" cy="204" rx="98" ry="28" fill="{f}"{s}/>',
                  '<path d="M46,206 Q70,120 104,56 Q118,28 146,14 Q132,60 146,120 Q156,170 166,206 Z" fill="{f}"{s}/>'],
                 TEAL_LIP, width=10)
    b += f'<path d="M52,186 Q105,206 160,186 L164,204 Q105,224 48,204 Z" fill="{SUN}"/>'
    b += star(100, 130, 22, SUN) + star(128, 80, 13, SUN) + star(78, 168, 10, CARD)
    b += f'<path d="M60,200 Q30,206 24,198" stroke="{CARD}" stroke-width="6" fill="none" opacity="0.3" stroke-linecap="round"/>'
    return 210, 240, b

HATS = [("hat_chef", "A chef's tall white hat", hat_chef), ("hat_crown", "A golden crown", hat_crown),
        ("hat_cap", "An orange cap, its peak to the right", hat_cap), ("hat_wizard", "A wizard's hat with stars", hat_wizard)]

# Hat kind k's place on a character: offset of the hat's centre from the character's centre,
# board units (y up). The same numbers go into the template and into the photo.
OFFSETS = [(0, 242), (0, 204), (20, 182), (-8, 257)]

# ---------------------------------------------------------------- characters
KW, KH = 230, 440

def kid(shirt, who):
    b = f'<ellipse cx="115" cy="430" rx="86" ry="10" fill="{INK}" opacity="0.18"/>'
    # legs and shoes
    b += f'<rect x="78" y="330" width="32" height="92" rx="12" fill="{INK}"/><rect x="120" y="330" width="32" height="92" rx="12" fill="{INK}"/>'
    b += f'<ellipse cx="88" cy="422" rx="26" ry="12" fill="{INK}"/><ellipse cx="142" cy="422" rx="26" ry="12" fill="{INK}"/>'
    # arms with hands
    for x in (26, 172):
        b += f'<rect x="{x}" y="178" width="32" height="140" rx="16" fill="{shirt}"/>'
        b += f'<circle cx="{x + 16}" cy="322" r="17" fill="{PAPER}" stroke="{INK}" stroke-width="6"/>'
    if who == "girl":   # a dress widening at the hem
        b += f'<path d="M62,176 Q115,160 168,176 L192,352 Q115,370 38,352 Z" fill="{shirt}"/>'
        b += f'<path d="M62,176 Q115,160 168,176 L172,206 Q115,192 58,206 Z" fill="{BERRY_LIP}"/>'
    else:
        b += f'<rect x="52" y="166" width="126" height="190" rx="46" fill="{shirt}"/>'
    if who == "grandpa":   # a cardigan: a front line and buttons
        b += f'<path d="M115,176 V350" stroke="{TEAL_LIP}" stroke-width="6"/>'
        for y in (212, 256, 300):
            b += f'<circle cx="128" cy="{y}" r="8" fill="{SUN}"/>'
    if who == "boy":   # a star on the T-shirt
        b += star(115, 250, 40, SUN)
    if who == "dad":   # a tie
        b += f'<path d="M106,176 H124 L130,290 L115,312 L100,290 Z" fill="{TEAL}"/>'
    # hair behind the head
    if who == "grandpa":
        b += f'<ellipse cx="46" cy="96" rx="20" ry="28" fill="{MIST}" stroke="{INK}" stroke-width="6"/>'
        b += f'<ellipse cx="184" cy="96" rx="20" ry="28" fill="{MIST}" stroke="{INK}" stroke-width="6"/>'
    if who == "girl":
        for cx in (34, 196):
            b += f'<circle cx="{cx}" cy="118" r="28" fill="{ORANGE}" stroke="{INK}" stroke-width="6"/>'
        b += f'<circle cx="50" cy="96" r="9" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
        b += f'<circle cx="180" cy="96" r="9" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
    # head
    b += f'<circle cx="115" cy="100" r="72" fill="{PAPER}" stroke="{INK}" stroke-width="6"/>'
    # fringe on the forehead
    if who == "girl":
        b += f'<path d="M46,86 Q60,30 115,28 Q170,30 184,86 Q150,62 115,70 Q80,62 46,86 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    if who == "boy":
        b += f'<path d="M46,88 Q50,34 115,28 Q180,34 184,88 L164,70 L150,86 L132,66 L115,84 L98,66 L80,86 L66,70 Z" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    if who == "dad":
        b += f'<path d="M46,84 Q52,30 115,28 Q178,30 184,84 Q160,58 115,60 Q70,58 46,84 Z" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        b += f'<path d="M46,104 Q50,170 115,174 Q180,170 184,104 Q170,138 115,132 Q60,138 46,104 Z" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    # face
    b += f'<circle cx="90" cy="100" r="8" fill="{INK}"/><circle cx="140" cy="100" r="8" fill="{INK}"/>'
    if who == "grandpa":
        b += f'<circle cx="90" cy="100" r="19" fill="none" stroke="{INK}" stroke-width="5"/><circle cx="140" cy="100" r="19" fill="none" stroke="{INK}" stroke-width="5"/>'
        b += f'<path d="M109,100 H121" stroke="{INK}" stroke-width="5"/>'
        b += f'<path d="M86,132 Q115,116 144,132 Q130,140 115,132 Q100,140 86,132 Z" fill="{MIST}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    elif who == "dad":
        b += f'<path d="M98,136 Q115,148 132,136" stroke="{CARD}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    else:
        b += f'<circle cx="76" cy="124" r="10" fill="{BERRY}" opacity="0.35"/><circle cx="154" cy="124" r="10" fill="{BERRY}" opacity="0.35"/>'
        b += f'<path d="M98,130 Q115,144 132,130" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return b

# Index order of the characters on the board, left to right, with their clothes.
KIDS = [("kid_grandpa", "Grandpa: grey tufts, round glasses, teal cardigan", TEAL, "grandpa"),
        ("kid_girl", "The girl: orange pigtails, berry dress", BERRY, "girl"),
        ("kid_boy", "The boy: spiky dark hair, orange T-shirt with a star", ORANGE, "boy"),
        ("kid_dad", "Dad: dark hair and beard, yellow shirt and tie", SUN, "dad")]
# The hat kind each of them wears in the family photo (the level's answer).
OWN = [1, 3, 0, 2]
# Left to right in the photo: a different order from the board's.
PHOTO_ORDER = [1, 3, 0, 2]

def kid_with_hat(i, tx, ty, s):
    name, _, shirt, who = KIDS[i]
    g = f'<g transform="translate({tx:.1f},{ty:.1f}) scale({s})">' + kid(shirt, who)
    k = OWN[i]
    w, h, body = HATS[k][2]()
    dx, dy = OFFSETS[k]
    # hat centre in the character's picture: (115 + dx, 220 - dy); top-left = centre - (w/2, h/2)
    hx, hy = 115 + dx - w / 2, 220 - dy - h / 2
    g += f'<g transform="translate({hx:.1f},{hy:.1f})">{body}</g></g>'
    return g

# ---------------------------------------------------------------- scenery
def room():
    w, h = 1040, 1236     # from board y 520 down to the board card's lower edge at -716
    floor_y = 520 - (-430)  # the floor meets the wall at board y -430
    b = f'<path d="M0,0 H{w} V{h - 56} A56,56 0 0 1 {w - 56},{h} H56 A56,56 0 0 1 0,{h - 56} Z" fill="{SKY}"/>'
    # faint wallpaper stripes
    for x in range(40, w, 120):
        b += f'<rect x="{x}" y="0" width="44" height="{floor_y}" fill="{CARD}" opacity="0.22"/>'
    b += f'<path d="M0,{floor_y} H{w} V{h - 56} A56,56 0 0 1 {w - 56},{h} H56 A56,56 0 0 1 0,{h - 56} Z" fill="{MIST}"/>'
    b += f'<rect x="0" y="{floor_y - 8}" width="{w}" height="28" fill="{CARD}"/>'
    for y in (floor_y + 90, floor_y + 200):
        b += f'<path d="M0,{y} H{w}" stroke="{MIST_LIP}" stroke-width="6"/>'
    # a nail and a cord for the photo (the photo hangs at board y 270, its top at 470)
    b += f'<path d="M340,{520 - 474} L520,{520 - 502} L700,{520 - 474}" stroke="{INK}" stroke-width="6" fill="none" stroke-linejoin="round"/>'
    b += f'<circle cx="520" cy="{520 - 502}" r="10" fill="{INK}"/>'
    return w, h, b

def photo():
    w, h = 760, 400
    b = f'<rect x="0" y="14" width="{w}" height="{h - 14}" rx="26" fill="{INK}" opacity="0.18"/>'
    b += f'<rect x="0" y="0" width="{w}" height="{h - 14}" rx="26" fill="{ORANGE_LIP}"/>'
    b += f'<rect x="10" y="8" width="{w - 20}" height="{h - 34}" rx="20" fill="{ORANGE}"/>'
    ix, iy, iw, ih = 30, 26, w - 60, h - 14 - 52
    b += f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" rx="8" fill="{PAPER}"/>'
    b += f'<circle cx="{ix + iw - 70}" cy="{iy + 60}" r="36" fill="{SUN}" opacity="0.6"/>'
    s = 0.56
    spacing = iw / 4
    for slot, i in enumerate(PHOTO_ORDER):
        cx = ix + spacing * (slot + 0.5)
        # shoes at the inner lower edge; the frame hides what is below it
        b += kid_with_hat(i, cx - 115 * s, iy + ih - 405 * s, s)
    # the frame again over its lower band, so the legs are cut by it
    y, H, H2 = iy + ih, h - 14, h - 26
    b += f'<path d="M0,{y} V{H - 26} A26,26 0 0 0 26,{H} H{w - 26} A26,26 0 0 0 {w},{H - 26} V{y} Z" fill="{ORANGE_LIP}"/>'
    b += f'<path d="M10,{y} V{H2 - 20} A20,20 0 0 0 30,{H2} H{w - 30} A20,20 0 0 0 {w - 10},{H2 - 20} V{y} Z" fill="{ORANGE}"/>'
    # photo corners
    for (x, y, d) in ((ix, iy, "M0,0 H34 L0,34 Z"), (ix + iw, iy, "M0,0 H-34 L0,34 Z"),
                      (ix, iy + ih, "M0,0 H34 L0,-34 Z"), (ix + iw, iy + ih, "M0,0 H-34 L0,-34 Z")):
        b += f'<path transform="translate({x},{y})" d="{d}" fill="{CARD}" opacity="0.9"/>'
    return w, h, b

def ring():
    w, h = 840, 480
    b = f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="44" fill="none" stroke="{SUN}" stroke-width="20"/>'
    b += f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="52" fill="none" stroke="{INK}" stroke-width="4"/>'
    b += f'<rect x="22" y="22" width="{w - 44}" height="{h - 44}" rx="36" fill="none" stroke="{INK}" stroke-width="4"/>'
    return w, h, b

def arrow():
    w, h = 140, 240
    d = "M50,12 H90 V150 H128 L70,228 L12,150 H50 Z"
    b = f'<path d="{d}" fill="{BERRY}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    b += f'<path d="M62,30 V140" stroke="{CARD}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>'
    return w, h, b

def main():
    os.makedirs(OUT, exist_ok=True)
    def write(name, w, h, comment, body):
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(w, h, comment, body))
    for name, comment, fn in HATS:
        w, h, b = fn()
        write(name, w, h, f"{comment}, {w} x {h}.", b)
    for i, (name, comment, shirt, who) in enumerate(KIDS):
        write(name, KW, KH, f"{comment}; {KW} x {KH}, the top of the head at y 28.", kid(shirt, who))
    write("room", *room()[:2], "The room behind the family, 1040 x 1236: striped wall, floor, the photo's nail.", room()[2])
    write("photo", *photo()[:2], "The family photo, 760 x 400: everyone in their own hat.", photo()[2])
    write("ring", *ring()[:2], "A highlight ring round the photo, for the hint picture.", ring()[2])
    write("arrow", *arrow()[:2], "A downward arrow for the hint picture.", arrow()[2])

main()
