#!/usr/bin/env python3
"""The tender text tool's exports of large projects, counted in instructions.

    tnd_export.py <builddir> <work folder>               measure and compare
    tnd_export.py <builddir> <work folder> --regenerate  write the golden files

Projects of 500 and of 5,000 positions (tnd_project: the demo project's
positions of every program repeated, stored out of order, each with its
free text), and the same with an order code of its own for every position
(so that the exports meet as many text numbers and articles as positions,
where the repeated pattern meets a dozen: a lookup by text number that
scans the ones met before shows there), are exported to GAEB DA 1990 and
to DATANORM 5 by
tnd_export_bench, one whole process per export, under valgrind's callgrind
(instructions: what a loaded machine does not change). Every file must be
byte for byte its golden file in bench/golden/ (xz-compressed), so that no
speed-up changes what is written. When the exports are meant to change,
`make bench-golden` (this script with --regenerate) writes the golden files
anew from the build; look at the difference before committing them.

Prints one line per export and per format and project kind the line
    goal tnd-export <format> <instructions 500> <instructions 5000> <same bytes yes|no>
(goal tnd-export-own for the projects of own order codes), which
bench/run-all judges.
"""
import lzma
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "golden")
SIZES = (500, 5000)
FORMATS = (("gaeb90", "D81"), ("datanorm5", "001"))
# (the projects' name and their golden files' part, tnd_project's extra argument)
KINDS = (("", []), ("own", ["own-codes"]))


def instructions(argv):
    """Instructions of the whole process, or None without valgrind (then the
    process runs plainly, for its file)."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        subprocess.run(argv, check=True)
        return None
    run = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        raise SystemExit("%s ended with exit code %d" % (" ".join(argv), run.returncode))
    found = [int(n) for n in re.findall(r"Collected : (\d+)", run.stderr)]
    return sum(found) if found else None


def golden_path(fmt, ext, n, kind=""):
    return os.path.join(GOLDEN, "tnd-%s-%s%d.%s.xz" % (fmt, kind, n, ext))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    regenerate = "--regenerate" in sys.argv[1:]
    if len(args) != 2:
        raise SystemExit(__doc__)
    build, work = args
    os.makedirs(work, exist_ok=True)
    demo = os.path.join(HERE, "..", "data", "DEMO.VYD")
    projects = {}
    for kind, extra in KINDS:
        for n in SIZES:
            projects[kind, n] = os.path.join(work, "BIG%s%d.VYD" % (kind.upper(), n))
            subprocess.run([os.path.join(build, "bench", "tnd_project"), demo, str(n), projects[kind, n]] + extra,
                           check=True)
    exporter = os.path.join(build, "bench", "tnd_export_bench")
    failed = False
    for kind, _ in KINDS:
        for fmt, ext in FORMATS:
            counts = {}
            same = True
            for n in SIZES:
                out = os.path.join(work, "BIG%s%d.%s" % (kind.upper(), n, ext))
                if os.path.exists(out):
                    os.remove(out)
                counts[n] = instructions([exporter, fmt, projects[kind, n], out])
                with open(out, "rb") as f:
                    written = f.read()
                golden = golden_path(fmt, ext, n, kind)
                if regenerate:
                    os.makedirs(GOLDEN, exist_ok=True)
                    with lzma.open(golden, "wb", preset=9) as f:
                        f.write(written)
                    print("wrote %s (%d bytes)" % (golden, len(written)))
                    continue
                expected = None
                if os.path.exists(golden):
                    with lzma.open(golden, "rb") as f:
                        expected = f.read()
                equal = expected == written
                same = same and equal
                shown = "%.1f M instructions" % (counts[n] / 1e6) if counts[n] else "no instruction count"
                print("%s of %d positions%s: %s, %d bytes, %s" %
                      (fmt, n, ", each with its own order code" if kind else "", shown, len(written),
                       "as its golden file" if equal else
                       ("NO GOLDEN FILE " + golden if expected is None else "DIFFERS from " + golden)))
            if not regenerate:
                failed = failed or not same
                print("goal tnd-export%s %s %d %d %s" % ("-" + kind if kind else "", fmt, counts[500] or 0,
                                                         counts[5000] or 0, "yes" if same else "no"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
