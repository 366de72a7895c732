#!/usr/bin/env python3
"""Draws the type pictures of the weather louvre program into data/IMAGES/:
W, QWK (weather louvres: a frame with slanted blades), QYK, QYL, QV, QM and
QS (louvre dampers: a frame with flat blades, a linkage and, but for QM and
QS, which are sold without one, an actuator),
as plain front views with ImageMagick's convert. Run it again after
changing a drawing."""
import subprocess
import sys
from pathlib import Path

W, H = 480, 360


def rect(x0, y0, x1, y1, fill, stroke="#202020", width=2):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width),
            "-draw", "rectangle %d,%d %d,%d" % (x0, y0, x1, y1)]


def poly(points, fill, stroke="#202020", width=1.5):
    pts = " ".join("%d,%d" % p for p in points)
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", "polygon " + pts]


def line(x0, y0, x1, y1, stroke="#202020", width=2):
    return ["-stroke", stroke, "-strokewidth", str(width), "-draw", "line %d,%d %d,%d" % (x0, y0, x1, y1)]


def louvre(blades, frame_colour, screen=False):
    cmds = rect(40, 30, 440, 330, frame_colour)
    cmds += rect(62, 52, 418, 308, "#f4f4f4", width=1)
    step = (308 - 52) / blades
    for k in range(blades):
        y = 52 + k * step
        cmds += poly([(62, y + 4), (418, y + 4), (418, y + step * 0.75), (62, y + step * 0.75)], "#c8ccd0")
        cmds += line(62, int(y + step * 0.75), 418, int(y + step * 0.75), "#606060", 1)
    if screen:
        for x in range(70, 418, 14):
            cmds += line(x, 52, x, 308, "#9098a0", 1)
    return cmds


def damper(blades, frame_colour, actuator_colour, opposed=False, round_shaft=False):
    cmds = rect(40, 40, 390, 320, frame_colour)
    cmds += rect(58, 58, 372, 302, "#f8f8f8", width=1)
    step = (302 - 58) / blades
    for k in range(blades):
        y = 58 + k * step + step / 2
        tilt = 6 if (not opposed or k % 2 == 0) else -6
        cmds += poly([(62, y - 10 + tilt), (368, y - 10 - tilt), (368, y + 10 - tilt), (62, y + 10 + tilt)],
                     "#b8c0c8")
        cmds += ["-fill", "#404040", "-draw", "circle %d,%d %d,%d" % (392, y, 396, y)]
    cmds += line(392, 58 + step / 2, 392, 302 - step / 2, "#404040", 3)
    if actuator_colour is None:
        pass
    elif round_shaft:
        cmds += ["-fill", actuator_colour, "-stroke", "#202020", "-draw", "circle 430,180 430,140"]
    else:
        cmds += rect(402, 130, 460, 230, actuator_colour)
        cmds += rect(412, 145, 450, 165, "#f0f0f0", width=1)
    return cmds


PICTURES = {
    "W": louvre(6, "#a0a8b0"),
    "QWK": louvre(9, "#8890a0", screen=True),
    "QYK": damper(5, "#a8b0b8", "#e0b040"),
    "QYL": damper(4, "#c0c8d0", "#70a0d0"),
    "QV": damper(5, "#b04030", "#e05040", round_shaft=True),
    "QM": damper(6, "#909898", None, opposed=True),
    "QS": damper(5, "#d0d4d8", None),
}


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "IMAGES")
    for name, cmds in PICTURES.items():
        subprocess.run(["convert", "-size", "%dx%d" % (W, H), "xc:white"] + cmds +
                       ["-quality", "85", str(out / (name + ".JPG"))], check=True)


if __name__ == "__main__":
    main()
