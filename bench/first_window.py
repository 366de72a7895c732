#!/usr/bin/env python3
"""The first window of every window program against a Qt hello world:
each program is started as a person starts it (the dimensioning
programs and the tender text tool on a copy of the demo project, the
launcher and the update program without arguments), on a screen of its
own (Xvfb, no window manager), with empty home, settings and runtime
folders, and timed from the start of its process to its first window
mapped and to that window's first paint (first_window). The hello world
runs right before each start of the program, so that a pair meets the
machine's load alike; the ratio of each pair is taken and the median of
the ratios printed.

    first_window.py <build folder> <work folder> [pairs]

The air outlet and the flow controller program (the richest first window
and a typical one) are also set against the same window built in plain
Qt (bench/replica_<PROGRAM>.cpp, made by bench/replica.py from the
running program's widget tree), as a person waits for it: up to the
first paint, once counting the processor time of all threads (work
handed to a second thread still counts) and once with program and
replica bound to one processor (the time on the clock, where no second
processor hides a thread's work). Each round starts the hello world, the
replica and the program, then the replica and the program bound. Their
goals are judged on at least 41 rounds: on a shared machine the median of
11 ratios moved by several hundredths from one run to the next, as much
as the goal's margin, and the median of 21 still by up to a tenth.

Prints per program "first window <PROGRAM>: median ... ms, hello world
median ... ms, ratio <r>x" and a line "goal first-window <PROGRAM> <r>",
and for the two with a replica "goal first-window-replica <PROGRAM>
<all threads> <bound> <mapped>", for bench/run-all.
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

# The rounds their goals are judged on.
ROUNDS = 41


def start_screen():
    """A screen of our own: Xvfb picks a free display itself and names it
    on a pipe once it accepts connections, so no display number is guessed
    and none is used before it is ready; a start that fails is tried again."""
    for attempt in range(5):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24",
                                   "-nolisten", "tcp"], pass_fds=(write,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            number = pipe.readline().strip()
        if number.isdigit():
            return server, ":" + number.decode()
        server.kill()
        server.wait()
        time.sleep(0.5)
    sys.exit("first_window: Xvfb did not start (five attempts)")


def one_start(tool, display, argv, work, project_source, cpu=None):
    """The figures of one start, with folders of its own: milliseconds to
    the first window mapped ("map") and painted ("paint"), and the
    processor time of all its threads up to that paint ("cpu")."""
    home = tempfile.mkdtemp(prefix="fw-", dir=work)
    for sub in ("config", "runtime", "home"):
        os.makedirs(os.path.join(home, sub), mode=0o700)
    project = os.path.join(home, "DEMO.VYD")
    shutil.copyfile(project_source, project)
    env = dict(os.environ, DISPLAY=display, HOME=os.path.join(home, "home"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"))
    env.pop("VTM_FRONTEND", None)
    env.pop("WAYLAND_DISPLAY", None)
    pin = ["--cpu", str(cpu)] if cpu is not None else []
    out = subprocess.run([tool] + pin + ["20000"] + [a.replace("{project}", project) for a in argv], env=env,
                         capture_output=True, text=True)
    shutil.rmtree(home, True)
    if out.returncode != 0:
        sys.exit("first_window %s: %s" % (" ".join(argv), out.stderr.strip()))
    figures = dict(field.split("=") for field in out.stdout.split())
    return {"map": float(figures["first_window_ms"]), "paint": float(figures["first_paint_ms"]),
            "cpu": float(figures["cpu_ms"])}


def ratio(ours, theirs, key):
    """The median of the pairs' ratios of one figure."""
    return statistics.median(o[key] / t[key] for o, t in zip(ours, theirs))


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def main():
    build, work = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    os.makedirs(work, exist_ok=True)
    tool = os.path.join(build, "bench", "first_window")
    hello = os.path.join(build, "bench", "qt_hello")
    project = os.path.join(build, "bin", "DEMO.VYD")
    # The processor the pinned starts are bound to: the last one this
    # bench may use (the first ones take the machine's interrupts).
    cpu = max(os.sched_getaffinity(0))
    server, display = start_screen()
    try:
        print("== first window, start to mapped and to its first paint, on Xvfb without a window manager, "
              "%d pairs each, %d rounds for those set against plain Qt, also bound to processor %d "
              "(load average %.1f)" % (pairs, max(pairs, ROUNDS), cpu, os.getloadavg()[0]))
        # One start of each first, not timed: the files are read from the disk once.
        one_start(tool, display, [hello], work, project)
        goals = []
        for name, args in PROGRAMS:
            exe = os.path.join(build, "bin", name)
            replica = os.path.join(build, "bench", "replica_" + name) if name in REPLICAS else None
            one_start(tool, display, [exe] + args, work, project)
            if replica:
                one_start(tool, display, [replica], work, project)
            ours, theirs, same, ours_pinned, same_pinned = [], [], [], [], []
            for _ in range(max(pairs, ROUNDS) if replica else pairs):
                theirs.append(one_start(tool, display, [hello], work, project))
                if replica:
                    same.append(one_start(tool, display, [replica], work, project))
                ours.append(one_start(tool, display, [exe] + args, work, project))
                if replica:
                    same_pinned.append(one_start(tool, display, [replica], work, project, cpu))
                    ours_pinned.append(one_start(tool, display, [exe] + args, work, project, cpu))
            against_hello = ratio(ours, theirs, "map")
            print("first window %s: median %.1f ms (best %.1f ms), hello world median %.1f ms (best %.1f ms), "
                  "ratio %.2fx (median of the pairs' ratios)" % (
                      name, median(ours, "map"), min(r["map"] for r in ours), median(theirs, "map"),
                      min(r["map"] for r in theirs), against_hello))
            goals.append("goal first-window %s %.3f" % (name, against_hello))
            if replica:
                mapped = ratio(ours, same, "map")
                cpu_all = ratio(ours, same, "cpu")
                pinned = ratio(ours_pinned, same_pinned, "paint")
                print("first window %s against the same window in plain Qt (medians of the pairs' ratios):\n"
                      "  to mapped %.2fx (%.1f ms against %.1f ms)\n"
                      "  processor time of all threads up to the first paint %.2fx (%.1f ms against %.1f ms)\n"
                      "  bound to one processor, to the first paint %.2fx (%.1f ms against %.1f ms)" % (
                          name, mapped, median(ours, "map"), median(same, "map"),
                          cpu_all, median(ours, "cpu"), median(same, "cpu"),
                          pinned, median(ours_pinned, "paint"), median(same_pinned, "paint")))
                goals.append("goal first-window-replica %s %.3f %.3f %.3f" % (name, cpu_all, pinned, mapped))
        print("load average %.1f %.1f %.1f" % os.getloadavg())
        for line in goals:
            print(line)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
