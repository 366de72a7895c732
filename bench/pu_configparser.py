#!/usr/bin/env python3
"""The job of a re-pricing run done with Python's configparser, for the
whole-process comparison with `ARX_DIM -pu`: read the project file, set the
two price keys of every air outlet position section, write the file.

    pu_configparser.py <project file>
"""
import configparser
import sys


def main():
    path = sys.argv[1]
    cp = configparser.ConfigParser(interpolation=None, strict=False)
    cp.optionxform = str  # keep the keys' spelling, as the file has it
    cp.read(path, encoding="cp1252")
    for n, section in enumerate(cp.sections()):
        if section.startswith("ARX") and section[-3:].isdigit():
            cp.set(section, "Preis", "%d.00" % (844 + n % 7))
            cp.set(section, "Prei1", "%d.00" % (211 + n % 7))
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        cp.write(f, space_around_delimiters=False)


if __name__ == "__main__":
    main()
