# What the level picture scripts share: the house palette (docs/art.md) and the one way
# an SVG is written, with its size, view box and a comment saying what it shows.
import os

INK = "#2E3A59"; PAPER = "#FFF6E9"; CARD = "#FFFFFF"; ORANGE = "#F56A2A"; TEAL = "#2BB3A0"
SUN = "#FFC23C"; SKY = "#7CC8F2"; BERRY = "#E9476A"; MIST = "#C9CFDE"
ORANGE_LIP = "#C9511C"; TEAL_LIP = "#1F8C7D"; BERRY_LIP = "#BF3355"; SUN_LIP = "#E39A12"
MIST_LIP = "#A5ACC0"; SKY_LIP = "#4FA3D6"


def writer(script):
    """A write(name, w, h, comment, body) that puts name.svg beside the script `script`."""
    out = os.path.dirname(os.path.abspath(script))

    def write(name, w, h, comment, body):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                    f'  <!-- {comment} -->\n{body}</svg>\n')
    return write


def side_car(colour, lip, facing="left"):
    """The body of a 260 x 140 picture of a small car seen from the side, in `colour` with a
    `lip` sill, its headlight on the side it faces ("left" or "right")."""
    body = (f'  <ellipse cx="130" cy="134" rx="120" ry="6" fill="{INK}" opacity="0.18"/>\n'
            f'  <rect x="8" y="50" width="244" height="66" rx="26" fill="{colour}"/>\n'
            f'  <path d="M60,52 L86,14 H176 L206,52 Z" fill="{colour}"/>\n'
            f'  <path d="M80,48 L98,22 H128 V48 Z M140,48 V22 H170 L190,48 Z" fill="{CARD}" opacity="0.85"/>\n'
            f'  <rect x="8" y="96" width="244" height="20" rx="10" fill="{lip}"/>\n'
            f'  <circle cx="66" cy="116" r="22" fill="{INK}"/><circle cx="194" cy="116" r="22" fill="{INK}"/>\n'
            f'  <circle cx="66" cy="116" r="8" fill="{MIST}"/><circle cx="194" cy="116" r="8" fill="{MIST}"/>\n'
            f'  <rect x="8" y="66" width="20" height="14" rx="6" fill="{SUN}"/>\n')
    if facing == "right":
        return f'  <g transform="translate(260,0) scale(-1,1)">\n{body}  </g>\n'
    return body
