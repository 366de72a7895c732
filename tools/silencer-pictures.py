#!/usr/bin/env python3
"""Draws the two series pictures of the silencer data sheet,
data/IMAGES/QLM.JPG (splitters in a casing with connection frames) and
data/IMAGES/QN.JPG (free-standing splitters), as simple shaded isometric
line drawings with ImageMagick's convert."""
import subprocess
import sys
from pathlib import Path

W, H = 640, 480
OX, OY = 110, 390  # screen position of the world origin
K = 0.2            # pixels per millimetre


def project(x, y, z):
    # x across, y along the air path (drawn up and to the right), z up
    return OX + K * (x + 0.55 * y), OY - K * (z + 0.32 * y)


def poly(points, fill, stroke="#202020", width=1.5):
    pts = " ".join("%.1f,%.1f" % project(*p) for p in points)
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", "polygon " + pts]


def box(x0, y0, z0, x1, y1, z1, front, side, top):
    cmds = []
    cmds += poly([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], side)
    cmds += poly([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], top)
    cmds += poly([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], front)
    return cmds


def splitters(count=4, kd=200, sp=200, height=1000, length=1000, dx=0):
    cmds = []
    for a in range(count, 0, -1):
        xl = dx + (a - 1) * (kd + sp) + sp // 2
        cmds += box(xl, 0, 0, xl + kd, length, height, "#d8d8d0", "#b8b8b0", "#ececec")
        # perforation hint on the front face
        for k in range(1, 6):
            x = xl + kd * k / 6
            x0, y0 = project(x, 0, 20)
            x1, y1 = project(x, 0, height - 20)
            cmds += ["-stroke", "#9a9a9a", "-strokewidth", "1", "-draw", "line %.1f,%.1f %.1f,%.1f" % (x0, y0, x1, y1)]
    return cmds


def write(name, cmds):
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/IMAGES") / name
    subprocess.run(["convert", "-size", "%dx%d" % (W, H), "xc:white"] + cmds +
                   ["-quality", "90", "-strip", str(out)], check=True)


def qlm():
    g, B, Hh, L = 40, 1600, 1000, 1000
    cmds = []
    # back frame, casing, splitters, front frame
    cmds += box(-g, L - 5, -g, B + g, L, Hh + g, "#9aa4ae", "#8a949e", "#aab4be")
    cmds += poly([(B, 0, 0), (B, L, 0), (B, L, Hh), (B, 0, Hh)], "#c4ccd4")
    cmds += poly([(0, 0, Hh), (B, 0, Hh), (B, L, Hh), (0, L, Hh)], "#d4dce4")
    cmds += splitters()
    frame = [(-g, 0, -g), (B + g, 0, -g), (B + g, 0, Hh + g), (-g, 0, Hh + g), (-g, 0, -g),
             (0, 0, 0), (0, 0, Hh), (B, 0, Hh), (B, 0, 0), (0, 0, 0)]
    cmds += poly(frame, "#9aa4ae")
    cmds += box(B, 0, -g, B + g, 5, Hh + g, "#9aa4ae", "#8a949e", "#aab4be")
    return cmds


def qn():
    return splitters()


write("QLM.JPG", qlm())
write("QN.JPG", qn())
