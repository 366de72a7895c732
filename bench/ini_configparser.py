#!/usr/bin/env python3
"""The INI benchmark's two tasks done with Python's configparser, for
comparison with ini_bench on the same project file:
(a) load the file and read every key of every position section,
(b) put two price keys into every position section and write the file.

    ini_configparser.py <bench.vyd> <work copy>
"""
import configparser
import shutil
import sys
import time

RUNS = 7


def main():
    source, copy = sys.argv[1], sys.argv[2]
    best_read = best_write = float("inf")
    checksum = 0
    for _ in range(RUNS):
        shutil.copyfile(source, copy)
        t0 = time.perf_counter()
        cp = configparser.ConfigParser(interpolation=None, strict=False)
        cp.optionxform = str  # keep the keys' spelling, as the file has it
        cp.read(copy, encoding="cp1252")
        sections = [s for s in cp.sections() if s.startswith("LVX")]
        for section in sections:
            for key in cp.options(section):
                checksum += len(cp.get(section, key).encode("utf-8"))
        t1 = time.perf_counter()
        for n, section in enumerate(sections):
            price = "%d.75" % (200 + n)
            cp.set(section, "Preis", price)
            cp.set(section, "PreisNetto", price)
        with open(copy, "w", encoding="cp1252", newline="\r\n") as f:
            cp.write(f, space_around_delimiters=False)
        t2 = time.perf_counter()
        best_read = min(best_read, (t1 - t0) * 1000)
        best_write = min(best_write, (t2 - t1) * 1000)
    print("checksum=%d" % (checksum // RUNS))
    print("python load_read_ms=%.3f put_flush_ms=%.3f" % (best_read, best_write))


if __name__ == "__main__":
    main()
