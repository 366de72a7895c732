#!/usr/bin/env python3
"""The INI benchmark's two tasks done with Python's configparser, for
comparison with ini_bench on the same project file:
(a) load the file and read every key of every position section,
(b) put two price keys into every position section and write the file,
    once as configparser does (a plain write) and once written durably as
    our engine writes (a temporary file synced, renamed over the file, the
    folder synced), to show what the disk itself costs.
Medians of the runs, as ini_bench gives them.

    ini_configparser.py <bench.vyd> <work copy>
"""
import configparser
import os
import shutil
import statistics
import sys
import time

RUNS = 21


def durable_write(cp, path):
    temp = os.path.join(os.path.dirname(path) or ".", ".%s.tmp" % os.path.basename(path))
    with open(temp, "w", encoding="cp1252", newline="\r\n") as f:
        cp.write(f, space_around_delimiters=False)
        f.flush()
        os.fsync(f.fileno())
    os.rename(temp, path)
    folder = os.open(os.path.dirname(path) or ".", os.O_RDONLY | os.O_DIRECTORY)
    try:
        os.fsync(folder)
    finally:
        os.close(folder)


def main():
    source, copy = sys.argv[1], sys.argv[2]
    reads, writes, durable = [], [], []
    checksum = 0
    for run in range(RUNS):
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
        t2 = time.perf_counter()
        with open(copy, "w", encoding="cp1252", newline="\r\n") as f:
            cp.write(f, space_around_delimiters=False)
        t3 = time.perf_counter()
        durable_write(cp, copy)
        t4 = time.perf_counter()
        reads.append((t1 - t0) * 1000)
        writes.append((t3 - t1) * 1000)
        durable.append((t2 - t1 + t4 - t3) * 1000)
    print("checksum=%d" % (checksum // RUNS))
    print("python load_read_ms=%.3f put_flush_ms=%.3f durable_put_flush_ms=%.3f" % (
        statistics.median(reads), statistics.median(writes), statistics.median(durable)))


if __name__ == "__main__":
    main()
