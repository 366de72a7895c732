#!/usr/bin/env python3
"""The job of a re-pricing run done with Python's configparser, for the
whole-process comparison with `ARX_DIM -pu`: read the project file, set the
two price keys of every air outlet position section, write the file.

    pu_configparser.py <project file> [--durable] [--prefix ARX]

With --durable the file is written as ARX_DIM writes it: to a temporary
file that is synced and renamed over the project, the folder synced.
--prefix names the program's sections (ARX, FDXD, SNXD).
"""
import configparser
import os
import sys


def main():
    path = sys.argv[1]
    prefix = sys.argv[sys.argv.index("--prefix") + 1] if "--prefix" in sys.argv else "ARX"
    cp = configparser.ConfigParser(interpolation=None, strict=False, allow_no_value=True)  # text sections hold lines without "="
    cp.optionxform = str  # keep the keys' spelling, as the file has it
    cp.read(path, encoding="cp1252")
    for n, section in enumerate(cp.sections()):
        if section.startswith(prefix) and section[-3:].isdigit():
            cp.set(section, "Preis", "%d.00" % (844 + n % 7))
            cp.set(section, "Prei1", "%d.00" % (211 + n % 7))
    if "--durable" not in sys.argv[2:]:
        with open(path, "w", encoding="cp1252", newline="\r\n") as f:
            cp.write(f, space_around_delimiters=False)
        return
    temp = os.path.join(os.path.dirname(os.path.abspath(path)), ".%s.py.tmp" % os.path.basename(path))
    with open(temp, "w", encoding="cp1252", newline="\r\n") as f:
        cp.write(f, space_around_delimiters=False)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temp, path)
    folder = os.open(os.path.dirname(os.path.abspath(path)), os.O_RDONLY)
    try:
        os.fsync(folder)
    finally:
        os.close(folder)


if __name__ == "__main__":
    main()
