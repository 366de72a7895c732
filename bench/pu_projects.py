#!/usr/bin/env python3
"""Projects of many positions for the re-pricing runs (" -pu "): the fire
damper, silencer, air outlet, flow controller and louvre positions as
their programs store them, in several types and sizes, and a mixed
project of all five kinds.

The positions are made from sections the programs' store windows wrote
(the demo project's and the tests' positions): the order code, the inputs
string and the stored size of each kind are those of a stored position,
the type, the size and the quantity vary over the type's series, so that
a run goes through the size searches and the price list rows of many
configurations. Some sizes are not in their type's series and some codes
name a configuration without a price: those positions end without a new
price, as such positions do in a real project.

    pu_projects.py fdx|snx|arx|vcx|lvx|mixed <file> [positions]

The result depends on nothing but the arguments: the same call writes the
same bytes. The mixed project takes the fire damper positions that get a
price (see priced_fdx_positions).
"""
import sys

HEADER = ("[ABOUT]\r\nVersion=V1.1\r\nPRO-NAME=Neubau Verwaltungsgeb\xe4ude\r\nPRFILE=PLSAMPLE.DAT\r\n"
          "PREISLI=Muster-Preisliste\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.998\r\n")

# ---- Fire dampers -------------------------------------------------------------

# (stored type index, widths, heights, lengths) as the type's series have
# them, with a few sizes between the series' values.
FDX_TYPES = [
    (0, [201, 252, 318, 400, 503, 634, 797, 1003, 1262, 1500, 430], [201, 318, 450, 634, 797, 330], [500, -1]),
    (1, [201, 357, 560, 894, 1416], [252, 400, 711], [500]),
    (5, [200, 250, 315, 400, 500, 630, 800, 333], [0], [500, -1]),
    (13, [100, 125, 160, 200, 250, 315], [0], [-1, 300]),
    (17, [300, 400, 500, 600, 450], [148, 198, 248, 298], [-1]),
    (20, [200, 300, 400, 650, 900, 1300, 1500, 1234], [200, 325, 400, 600, 1000, 333], [500, -1]),
    (21, [100, 200, 300, 500, 800, 650], [100, 150, 200, 250, 160], [-1, 500]),
    (24, [200, 250, 400, 500, 750, 1000, 1300], [200, 300, 400, 550, 800], [500, -1]),
    (23, [300, 600], [250, 450], [500]),
    (25, [100, 140, 200, 280, 400, 630, 800, 333], [0], [-1, 500]),
    (28, [400, 800], [300, 600], [500]),
    (29, [160, 315], [0], [-1]),
    (30, [200, 450, 800, 1100, 1500], [200, 400, 650, 800], [-1, 1000]),
    (31, [200, 250, 315, 400], [200, 300], [-1]),
    (16, [250, 400], [300], [-1]),
]

FDX_ACTUATORS = ["K01", "K77", "K94", "K57", "K67", "K66", "T70", "M3", "M4", "K80"]

FDX_ACCESSORIES = [
    # Typ, first group of Einga2 (flags:side::pipe), the kinds part
    ("Verl.", "0:0::", "*40:1,41:0,42:0,43:0,44:0,47:0,48:0,49:0,85:0,86:0,88:0,89:0,*40"),
    ("Winkel", "0:-1::", "*52:3,*52"),
    ("Rohrst.", "2:0:250 mm:", "*3:1,*3"),
    ("Rohrst.", "0:0::", "*3:2,*3"),
    ("Laschen", "0:0::", "*54:1,*54"),
    ("Anschra.", "0:0::", "*6:1,*6"),
    ("Verl.", "0:0::", "*0:1,*0"),
    ("Unbekannt", "0:0::", "*99:1,*99"),
]


def fdx_inputs(t, actuator, end, options, width, height):
    return ("V1.0:0,0,%d,0:0:0:0,100,90:%s,%d,%s,*,-1,0,0,0,0,0,0,2,50,*2000,,,,,,%d=,%d,,,*"
            % (t, actuator, end, options, width, height))


def fdx_position(n):
    t, widths, heights, lengths = FDX_TYPES[n % len(FDX_TYPES)]
    k = n // len(FDX_TYPES)
    w = widths[k % len(widths)]
    h = heights[(k // len(widths) + k) % len(heights)]
    length = lengths[(k // 3) % len(lengths)]
    actuator = FDX_ACTUATORS[(n // 7) % len(FDX_ACTUATORS)]
    end = (n // 5) % 4 if t != 30 else (n // 5) % 3
    options = ",".join(str(v) for v in [(n // 11) % 2, (n // 13) % 2, 0, (n // 17) % 2, 0, (n // 19) % 3, 0, 1])
    quantity = 1 + n % 9
    bm = "%d/%d" % (w, h) if t in (31, 16) else str(w)
    text = ("Version=V1.0\r\nPosition=01.%03d^N\r\nANTR=%s\r\nAnzahl=%d\r\nTyp=QA92\r\nBm=%s\r\nHm=%d\r\nLm=%d\r\n"
            "dP=69.5\r\nLW=53.3\r\nv0=13.5\r\nva=6.9\r\nVol=2000\r\nAD=3000\r\nkg=14\r\nPrei1=1.00\r\nPreis=1\r\n"
            "SORT=%d\r\nEingaben=%s\r\n"
            "BEST=QA92-%d-%d-500--verzinkt, ungeschliffen-70-%s-ohne-ohne Revisions\xf6" "ffnung\r\n"
            "LWAin=59 60 54 50 47 44 37 31\r\nLWAtext=Kanalanschluss auf beiden Seiten\r\n"
            % (n, actuator, quantity, bm, h, length, n, fdx_inputs(t, actuator, end, options, w, h), w, h, actuator))
    if n % 4 == 3:
        # An accessory for the damper stored before it.
        typ, first, kinds = FDX_ACCESSORIES[(n // 4) % len(FDX_ACCESSORIES)]
        best = "XK-625-%d" % w if n % 8 == 3 else "%s-%d-%d" % (typ, w, h)
        text = ("Einga2=%s,%d,%d,%d,%s\r\nBEST=%s\r\nEingaben=%s\r\nSORT=%d\r\nPreis=1\r\nPrei1=1.00\r\n"
                "BM=%d\r\nHm=%d\r\nTyp=%s\r\nAnzahl=%d\r\nPosition=01.%03d^N\r\nVersion=V1.0\r\n"
                % (first, w, max(length, 0) or 500, h, kinds, best, fdx_inputs(t, actuator, end, options, w, h),
                   n, w, h, typ, quantity, n))
    return "FDXD%03d" % n, text


# ---- Silencers ------------------------------------------------------------------

SNX_HEIGHTS = [300, 450, 550, 600, 750, 900, 1050, 1200, 1500, 1600, 1800, 2100, 2400, 2700, 333]
SNX_LENGTHS = [500, 750, 1000, 1250, 1500, 1750, 2000, 2500, 3000, 820]


def snx_position(n):
    quantity = 1 + n % 9
    height = SNX_HEIGHTS[n % len(SNX_HEIGHTS)]
    length = SNX_LENGTHS[(n // 3) % len(SNX_LENGTHS)]
    kd = 100 if (n // 2) % 2 == 0 else 200
    if n % 3 != 2:
        count = 1 + (n // 5) % 8
        gap = [50, 78, 100, 132, 150, 200][(n // 7) % 6]
        width = count * (kd + gap)
        if n % 29 == 0:
            width += 1700  # wider than one housing: split in width
        profile = [33, 33, 40, 40, 20, 30][(n // 11) % 6]
        options = ""
        perforated = (n // 13) % 4 == 0
        seal = (n // 17) % 3 == 0
        pressure = (n // 19) % 4 == 0
        forced = profile == 40 and (n // 23) % 2 == 0
        code = "QLM%d-%d-%d-%d-%d-%s-%s%s-%s" % (
            kd, count, width, height, length, "L" if perforated else "", "C" if seal else "",
            "2" if pressure else "", ("S%d%s" % (profile, "N" if forced else "")) if profile != 33 else "")
        if code.endswith("-"):
            code = code  # the builder ends a code without profile with "-"
        inputs = "-&-,-,-,%d%s,-#-,Geh,3,,,15,,,,,,16000,100,,,45,,,2000=,,,%d,01.%03d," % (
            profile, "B" if forced else "", count, n)
        typ, ka, extra = "QLM", count, "KL=ungeteilt\r\nKH=ungeteilt\r\nKB=ungeteilt\r\n"
        bm = width
    else:
        count = 1 + (n // 5) % 6
        caps = (n // 7) % 2 == 0
        perforated = (n // 13) % 3 == 0
        code = "QN%d-%d-%d-%s" % (kd, height, length, "L" if perforated else "")
        inputs = "-&%s,-,-,40B,-#-,-,3,,,15,,,,,,12000,100,,,45,,,,%d=,,,01.%03d," % (
            "UK" if caps else "-", height, n)
        typ, ka = "QN", count
        extra = "KL=ungeteilt\r\nKH=ungeteilt\r\n" + ("Ukapp=2\r\n" if caps else "")
        bm = count * (kd + 100)
    text = ("Version=V1.0\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=%s\r\nKD=%d\r\nKA=%d\r\nSp=100\r\nBm=%d\r\n"
            "Hm=%d\r\nLm=%d\r\ndP=48\r\nLW=46\r\n06=3\r\n12=6\r\n25=14\r\n50=13\r\n1k=15\r\n2k=13\r\n4k=10\r\n"
            "8k=8\r\nVol=16000\r\nkg=75\r\nPrei1=1.00\r\nPreis=1.00\r\nSORT=%d\r\nEingaben=%s\r\nEinga2=\r\n%s"
            "BEST=%s\r\nLWAin=50 45 45 44 41 38 33 28\r\n"
            % (n, quantity, typ, kd, ka, bm, height, length, n, inputs, extra, code))
    return "SNXD%03d" % n, text


# ---- Volume flow controllers ----------------------------------------------------

# (type index, code, drives, sizes as the type's series have them: a
# diameter, or a width and height the type builds, option values)
XN2_SIZES = [(200, 100), (200, 150), (200, 200), (300, 100), (300, 150), (300, 200), (300, 250), (300, 300),
             (400, 200), (400, 250), (400, 300), (500, 200), (500, 300), (600, 250), (600, 300)]
XNE1_SIZES = [(200, 100), (300, 100), (300, 200), (400, 200), (400, 300), (500, 100), (500, 400), (600, 100),
              (600, 300), (700, 200), (800, 400)]
VCX_TYPES = [
    (0, "XT1", ["M0", "M1", "M2", "M3"], [80, 100, 125, 160, 200, 250, 315], [0, 1, 2, 3]),
    (1, "XN2", ["M0", "M1", "M2", "M3"], XN2_SIZES, [0, 1]),
    (2, "XTE1", ["E0", "E1"], [100, 125, 160, 200, 250, 315, 400], [0, 1]),
    (3, "XNE1", ["E0", "E1"], XNE1_SIZES, [0, 1]),
    (4, "XTL1", ["L0", "L1", "L2", "L3"], [80, 100, 125, 160, 200, 250], [0, 1, 2]),
    (5, "XPpro", ["N", "FO", "FC", "Q"], [100, 125, 160, 200, 250, 315, 400], [0, 1]),
    (6, "XTpro", ["N", "FO", "FC", "Q"], [100, 125, 160, 200, 250, 315, 400], [0, 1]),
    (7, "XTup", [""], [100, 125, 160, 200, 250, 315, 400], [0, 1]),
]


def vcx_position(n):
    t, code, drives, sizes, options = VCX_TYPES[n % len(VCX_TYPES)]
    k = n // len(VCX_TYPES)
    size = sizes[k % len(sizes)]
    b, h = size if isinstance(size, tuple) else (size, 0)
    rectangular = isinstance(size, tuple)
    drive = drives[(n // 3) % len(drives)]
    option = options[(n // 5) % len(options)]
    lip = (n // 7) % 2 if t in (0, 2, 5, 6, 7) else 0
    if t in (5, 6):
        # The sensors the type's price rows have.
        sensor = [1, 2, 3, 4, 5, 6][(n // 11) % 6] if t == 5 else [2, 5][(n // 11) % 2]
        drive = "%s:%d:" % (drive, sensor)
    elif t == 7:
        # Communication kind 0 names no price key: no price.
        drive = "::%d" % ((1 + (n // 11) % 5) if n % 50 != 7 else 0)
    silencer = 0
    if n % 6 == 1:
        silencer = [1, 2][(n // 6) % 2] if rectangular else [3, 4][(n // 6) % 2]
    quantity = 1 + n % 9
    flow = 100 + 37 * (n % 40)
    inputs = "V1.0:%d,%s,%d,%d,%d*%d,%d,,,,,,*" % (t, drive, option, lip, silencer, flow, 50 + 10 * (n % 15))
    best = "%s-%d%s-%s--%s" % (code, b, "-%d" % h if rectangular else "", drive.split(":")[0],
                               "DS" if option & 1 else "")
    stored_b = str(b)
    if n % 101 == 50:
        stored_b = "breit"  # a damaged size: the position is kept and named
    name = "VCX%03d" % n
    text = ("Version=V1.0\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=%s\r\nBm=%s\r\nHm=%s\r\nLm=%d\r\ndP=80.0\r\n"
            "Lw=52.9\r\nLx=36.6\r\nva=8.8\r\nVol=%d\r\nkg=3\r\nPrei1=1.00\r\nPreis=1\r\nSORT=%d\r\nEingaben=%s\r\n"
            "BEST=%s\r\nLWAin=61 61 55 50 46 43 38 37\r\nLWAex=34 29 24 24 28 33 28 21\r\n"
            % (n, quantity, code, stored_b, str(h) if rectangular else "", 310 + b // 2, flow, n, inputs, best))
    if silencer:
        text += "kgVCX=3\r\ndPVCX=78.5\r\nPART2=%sSNX\r\n[%sSNX]\r\nTYP=%s\r\nBm=%d\r\nHm=%d\r\nLm=%d\r\nkg=5\r\n" \
                "LA=34.5\r\ndP=1.5\r\nSumLA=44.2\r\n" % (
                    name, name, "QLM-V" if silencer < 3 else "QRW", b, h if rectangular else -1,
                    900 if silencer in (2, 4) else 600)
    if n % 10 == 9 and t == 4:
        # A mounting set of the XTL1 (an accessory position).
        item = (n // 10) % 8
        text = ("Version=V1.0\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=XTL1-00-BK1\r\nBM=%d\r\nPrei1=1.00\r\n"
                "Preis=1.00\r\nSORT=%d\r\nEingaben=V1.0:4,L1,1,0,0*,,,,,%d,,*\r\nBEST=XTL1-00-BK1\r\n"
                "Einga2=0:%d,,*0:%d,1:0,2:0,3:0,*%d\r\n" % (n, quantity, b, n, b, b, quantity, item))
    return name, text


# ---- Weather louvres and dampers --------------------------------------------------

# (group, louvre type, damper type, widths, heights, damper lengths)
LVX_TYPES = [
    (0, 1, 0, [300, 400, 600, 800, 1000, 1457, 2100, 2300], [345, 428, 675, 1005, 1500, 2078, 2200]),
    (0, 2, 0, [300, 500, 700, 900, 1200, 1600, 2000], [345, 510, 840, 1253, 1665]),
    (0, 3, 0, [400, 600, 1100, 1500, 2100], [428, 758, 1170, 1995]),
    (0, 4, 0, [225, 325, 425, 625, 1225, 1300], [125, 225, 325, 525, 600]),
    (1, 0, 5, [400, 600, 800, 1200, 2000, 2100], [180, 263, 510, 1005, 1995]),
    (1, 0, 6, [200, 300, 500, 800, 1400, 2000], [180, 345, 840, 1500, 1995]),
    (1, 0, 7, [200, 400, 900, 1200, 2000], [180, 510, 1170, 1995]),
    (1, 0, 8, [200, 400, 600, 1000, 1600], [263, 428, 840, 1665]),
    (1, 0, 9, [200, 600, 800, 1200, 1600], [263, 510, 1005, 1500]),
    (2, 1, 5, [400, 600, 1000, 1400, 2000], [345, 675, 1170, 1995]),
    (2, 2, 6, [400, 800, 1200, 1800], [345, 840, 1335]),
]
LVX_ACTUATORS = ["", "std", "F", "S20", "S21", "S22", "S40", "F2i", "F4i", "L15"]


def lvx_position(n):
    group, louvre, damper, widths, heights = LVX_TYPES[n % len(LVX_TYPES)]
    k = n // len(LVX_TYPES)
    w = widths[k % len(widths)]
    h = heights[(k // 2) % len(heights)]
    colour = "1:9010" if (n // 3) % 4 == 0 and group != 1 else "0:1000"
    insect = (n // 5) % 2 if louvre == 4 else 0
    frame = (n // 7) % 2
    actuator = LVX_ACTUATORS[(n // 11) % len(LVX_ACTUATORS)] if damper in (5, 6, 7) else ""
    bearing = (n // 13) % 2 if damper == 5 else 0
    length = [180, 120][(n // 17) % 2] if damper == 5 else 0
    mounting = (n // 19) % 5
    if n % 53 == 4 and group == 0:
        louvre = 0  # no louvre type: no component has a price
    if n % 97 == 13:
        mounting = 7  # out of the table of five: a damaged position, kept and named
    quantity = 1 + n % 9
    typ = {1: "W", 2: "QW", 3: "QW-E", 4: "QWK"}.get(louvre, "") if group == 0 else \
        {5: "QYK", 6: "QYL", 7: "QV", 8: "QM", 9: "QS"}[damper] if group == 1 else "KOMBI"
    inputs = "V1.0:%d,%d,%s,%d,%d,%d,%s,%d,0,%d,%d,%d,*%d,%d,%d,%d,100,,,,%d=,%d=,*,,,0,0,0,*" % (
        group, louvre, colour, insect, frame, damper, actuator, (n // 23) % 2, bearing, length, (n // 29) % 2,
        n % 2, mounting, 5 * (n % 10), 1000 + 100 * (n % 50), w, h)
    best = "%s-%d-%d---" % (typ, w, h)
    text = ("Version=V1.0\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=%s\r\nBm=%d\r\nHm=%d\r\nLm=%d\r\ndP=2.8\r\n"
            "Lw=<20.0\r\nva=4.6\r\nVol=%d\r\nkg=6.7\r\nPrei1=1.00\r\nPreis=1\r\nSORT=%d\r\nEingaben=%s\r\nBEST=%s\r\n"
            % (n, quantity, typ, w, h, length or 80, 1000 + 100 * (n % 50), n, inputs, best))
    return "LVX%03d" % n, text


# ---- Air outlets (as bench/pu_bench.py has them) --------------------------------

# The air outlet position of the -pu benchmark, beside this script.
from pu_bench import POSITION as ARX_POSITION  # noqa: E402


def arx_position(n):
    return "ARX%03d" % n, ARX_POSITION % (n, 1 + n % 9, n, n)


KINDS = {"fdx": fdx_position, "snx": snx_position, "arx": arx_position, "vcx": vcx_position, "lvx": lvx_position}


def priced_fdx_positions():
    """The numbers of the fire damper positions that the program prices
    (those its test's result gives a unit price): a project of the mixed
    kind holds positions that all get a price, as a project does that was
    priced before."""
    import os
    expected = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "firedamper", "core", "testdata",
                            "PU999.expected.VYD")
    priced, current = [], None
    with open(expected, "rb") as f:
        for line in f.read().decode("cp1252").split("\r\n"):
            if line.startswith("[FDXD") and line.endswith("]") and line[5:-1].isdigit():
                current = int(line[5:-1])
            elif line.startswith("Prei1=") and current is not None:
                if line != "Prei1=":
                    priced.append(current)
                current = None
    return priced


def vcx_priced(n):
    """Whether the flow controller position n gets a price (a price key and
    a readable size)."""
    return not ((n % len(VCX_TYPES) == 7 and n % 50 == 7) or n % 101 == 50)


def lvx_priced(n):
    """Whether the louvre position n gets a price (a type and a mounting)."""
    return not ((n % 53 == 4 and LVX_TYPES[n % len(LVX_TYPES)][0] == 0) or n % 97 == 13)


def project(kind, positions):
    text = HEADER
    if kind == "mixed":
        fdx = priced_fdx_positions()
        vcx = [n for n in range(999) if vcx_priced(n)]
        lvx = [n for n in range(999) if lvx_priced(n)]
        chosen = {fdx_position: fdx, vcx_position: vcx, lvx_position: lvx}
        for n in range(positions):
            for make in (arx_position, fdx_position, snx_position, vcx_position, lvx_position):
                numbers = chosen.get(make)
                name, body = make(numbers[n % len(numbers)] if numbers else n)
                if numbers:
                    # Named and numbered as the n-th of its kind.
                    name = name[:-3] + "%03d" % n
                    body = body.replace("Position=01.%03d^N" % numbers[n % len(numbers)], "Position=01.%03d^N" % n)
                    body = body.replace("[%sSNX]" % make(numbers[n % len(numbers)])[0], "[%sSNX]" % name)
                    body = body.replace("PART2=%sSNX" % make(numbers[n % len(numbers)])[0], "PART2=%sSNX" % name)
                text += "[%s]\r\n%s" % (name, body)
    else:
        for n in range(positions):
            name, body = KINDS[kind](n)
            text += "[%s]\r\n%s" % (name, body)
            if n % 50 == 7:
                text += "[%sT1]\r\n|Text zur Position %d\r\n" % (name, n)
    return text.encode("cp1252")


def main():
    kind, path = sys.argv[1], sys.argv[2]
    positions = int(sys.argv[3]) if len(sys.argv) > 3 else (333 if kind == "mixed" else 999)
    with open(path, "wb") as f:
        f.write(project(kind, positions))


if __name__ == "__main__":
    main()
