#!/usr/bin/env python3
"""The first window of every window program against a Qt hello world:
each program is started as a person starts it (the dimensioning
programs and the tender text tool on a copy of the demo project, the
launcher and the update program without arguments), on a screen of its
own (Xvfb, no window manager), with empty home, settings and runtime
folders, and timed from the start of its process to its first window
mapped (first_window). The hello world runs right before each start of
the program, so that a pair meets the machine's load alike; the ratio of
each pair is taken and the median of the ratios printed.

    first_window.py <build folder> <work folder> [pairs]

The air outlet and the flow controller program (the richest first window
and a typical one) are also set against the same window built in plain
Qt (bench/replica_<PROGRAM>.cpp, made by bench/replica.py from the
running program's widget tree): each round starts the hello world, the
replica and the program, one after the other. Their goal is judged on at
least 21 rounds: the median of 11 ratios moved by several hundredths
from one run to the next on a shared machine, as much as the goal's
margin.

Prints per program "first window <PROGRAM>: median ... ms, hello world
median ... ms, ratio <r>x" and a line "goal first-window <PROGRAM> <r>",
and for the two with a replica "goal first-window-replica <PROGRAM> <r>",
for bench/run-all.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = [
    ("ARX_DIM", ["-vy", "{project}"]),
    ("FDXDIM", ["-vy", "{project}"]),
    ("SNXDIM", ["-vy", "{project}"]),
    ("VCXDIM", ["-vy", "{project}"]),
    ("LVXDIM", ["-vy", "{project}"]),
    ("VTM_DIM", []),
    ("TNDTEXT", ["-vy", "{project}"]),
    ("VTMONLUPD", []),
]

# The programs whose first window is also built in plain Qt.
REPLICAS = ("ARX_DIM", "VCXDIM")


def start_screen():
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            break
    server = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    display = ":%d" % n
    for _ in range(100):
        if subprocess.run(["xdpyinfo"] if shutil.which("xdpyinfo") else ["true"], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0 and \
                os.path.exists("/tmp/.X11-unix/X%d" % n):
            break
        time.sleep(0.05)
    return server, display


def one_start(tool, display, argv, work, project_source):
    """Milliseconds to the first window of one start, with folders of its own."""
    home = tempfile.mkdtemp(prefix="fw-", dir=work)
    for sub in ("config", "runtime", "home"):
        os.makedirs(os.path.join(home, sub), mode=0o700)
    project = os.path.join(home, "DEMO.VYD")
    shutil.copyfile(project_source, project)
    env = dict(os.environ, DISPLAY=display, HOME=os.path.join(home, "home"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"))
    env.pop("VTM_FRONTEND", None)
    env.pop("WAYLAND_DISPLAY", None)
    out = subprocess.run([tool, "20000"] + [a.replace("{project}", project) for a in argv], env=env,
                         capture_output=True, text=True)
    shutil.rmtree(home, True)
    if out.returncode != 0:
        sys.exit("first_window %s: %s" % (" ".join(argv), out.stderr.strip()))
    return float(out.stdout.split("=")[1])


def main():
    build, work = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    os.makedirs(work, exist_ok=True)
    tool = os.path.join(build, "bench", "first_window")
    hello = os.path.join(build, "bench", "qt_hello")
    project = os.path.join(build, "bin", "DEMO.VYD")
    server, display = start_screen()
    try:
        print("== first window, start to mapped, on Xvfb without a window manager, %d pairs each, %d for those "
              "set against plain Qt (load average %.1f)" % (pairs, max(pairs, 21), os.getloadavg()[0]))
        # One start of each first, not timed: the files are read from the disk once.
        one_start(tool, display, [hello], work, project)
        goals = []
        for name, args in PROGRAMS:
            exe = os.path.join(build, "bin", name)
            replica = os.path.join(build, "bench", "replica_" + name) if name in REPLICAS else None
            one_start(tool, display, [exe] + args, work, project)
            if replica:
                one_start(tool, display, [replica], work, project)
            ours, theirs, same = [], [], []
            for _ in range(max(pairs, 21) if replica else pairs):
                theirs.append(one_start(tool, display, [hello], work, project))
                if replica:
                    same.append(one_start(tool, display, [replica], work, project))
                ours.append(one_start(tool, display, [exe] + args, work, project))
            ratio = statistics.median(o / t for o, t in zip(ours, theirs))
            print("first window %s: median %.1f ms (best %.1f ms), hello world median %.1f ms (best %.1f ms), "
                  "ratio %.2fx (median of the pairs' ratios)" % (
                      name, statistics.median(ours), min(ours), statistics.median(theirs), min(theirs), ratio))
            goals.append("goal first-window %s %.3f" % (name, ratio))
            if replica:
                against = statistics.median(o / r for o, r in zip(ours, same))
                print("first window %s against the same window in plain Qt: replica median %.1f ms (best %.1f ms), "
                      "ratio %.2fx (median of the pairs' ratios)" % (name, statistics.median(same), min(same), against))
                goals.append("goal first-window-replica %s %.3f" % (name, against))
        print("load average %.1f %.1f %.1f" % os.getloadavg())
        for line in goals:
            print(line)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
