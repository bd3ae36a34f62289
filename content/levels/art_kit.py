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
