#!/usr/bin/env python3
"""Whole-process timings of the re-pricing run:
(a) `ARX_DIM -pu` on a generated project of 999 air outlet positions
    against pu_configparser.py doing the same job on a copy;
(b) the start of `ARX_DIM -pu` on a project that does not exist against
    the start of /bin/true.
Each is run several times; the median and the ratio are printed.

    pu_bench.py <folder of ARX_DIM> <work folder>
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

RUNS = 15
POSITIONS = 999

POSITION = (
    "Version=V1.1\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=7\r\nVar=0\r\nSize=1\r\nStut=5\r\n"
    "BEST=XBQ0-400-400-ST-K1-200-L-VK-\r\nNA=2\r\nNB=2\r\nH1=290\r\nDN=200\r\nA=3.10\r\nB=3.10\r\n"
    "WA=1.00\r\nWB=1.00\r\nYm=2.00\r\nVS=300\r\nV1=0.15\r\nV2=0.19\r\nV3=0.19\r\ndP=15\r\nLW=30\r\n"
    "NR=27\r\nIN=21\r\ndT=0.04\r\nPrei1=1.00\r\nPreis=1.00\r\nSORT=%d\r\n"
    "Eingaben=2,0,0,1*0,ZU,0*00*1000*0*1000*1**,CL,2,1,2,,,,,,,,,,,,,1,1,2,300,0.15,,,,,,,,1,\r\n"
    "RaumName=B\xfcro %d\r\nLWAex=33 31 29 27 25 23 21 <20\r\n"
)


def project_text():
    text = ("[ABOUT]\r\nVersion=V1.1\r\nPRO-NAME=Neubau Verwaltungsgeb\xe4ude\r\nPRFILE=PLSAMPLE.DAT\r\n"
            "SortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.998\r\n")
    for n in range(POSITIONS):
        text += "[ARX%03d]\r\n" % n + POSITION % (n, 1 + n % 9, n, n)
    return text.encode("cp1252")


def timed(argv, prepare=None, runs=RUNS):
    times = []
    for _ in range(runs):
        if prepare:
            prepare()
        t0 = time.perf_counter()
        done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        times.append((time.perf_counter() - t0) * 1000)
        if argv[0] != "/bin/true" and done.returncode not in (0,) and "NONE" not in argv[-1]:
            sys.exit("%s failed (%d): %s" % (" ".join(argv), done.returncode, done.stderr.decode()))
    return statistics.median(times), min(times)


def main():
    program_folder, work = sys.argv[1], sys.argv[2]
    arx = os.path.join(program_folder, "ARX_DIM")
    os.makedirs(work, exist_ok=True)
    source = os.path.join(work, "pu999.vyd")
    with open(source, "wb") as f:
        f.write(project_text())
    ours_file = os.path.join(work, "pu_ours.vyd")
    theirs_file = os.path.join(work, "pu_python.vyd")
    env_note = "project %d positions, %.2f MB" % (POSITIONS, os.path.getsize(source) / 1e6)
    here = os.path.dirname(os.path.abspath(__file__))

    ours, ours_min = timed([arx, "-pu", ours_file], lambda: shutil.copyfile(source, ours_file))
    theirs, theirs_min = timed([sys.executable, os.path.join(here, "pu_configparser.py"), theirs_file],
                               lambda: shutil.copyfile(source, theirs_file))
    with open(ours_file, "rb") as f:
        priced = f.read().count(b"Preis=844.00")
    print("== re-pricing run, whole processes, median of %d (%s)" % (RUNS, env_note))
    print("ours ARX_DIM -pu: median %.1f ms (best %.1f ms), %d positions priced 844.00" % (ours, ours_min, priced))
    print("configparser script: median %.1f ms (best %.1f ms)" % (theirs, theirs_min))
    print("ratio -pu 999 positions: %.1fx" % (theirs / ours))

    missing = os.path.join(work, "NONE.vyd")
    start, start_min = timed([arx, "-pu", missing], runs=31)
    true, true_min = timed(["/bin/true"], runs=31)
    print("== start of a -pu run on a missing project, median of 31")
    print("ours ARX_DIM -pu NONE: median %.2f ms (best %.2f ms)" % (start, start_min))
    print("/bin/true: median %.2f ms (best %.2f ms)" % (true, true_min))
    print("difference: %.2f ms" % (start - true))


if __name__ == "__main__":
    main()
