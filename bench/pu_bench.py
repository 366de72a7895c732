#!/usr/bin/env python3
"""Whole-process timings of the re-pricing run:
(a) `ARX_DIM -pu` on a generated project of 999 air outlet positions
    against pu_configparser.py doing the same job on a copy;
(b) the start of `ARX_DIM -pu` on a project that does not exist against
    the start of /bin/true;
(c) `FDXDIM -pu` and `SNXDIM -pu` on 999 positions of their kind
    (pu_projects.py) against the same script for their sections, the
    result checked byte for byte against the one the test of each program
    keeps;
    and `VCXDIM -pu`, `LVXDIM -pu` the same way;
(d) the five runs on one project of 333 positions of each kind, one
    after the other, against the launcher's re-pricing of the same project
    (launcher_pu_bench, which starts the five in turn; one process that
    stays, as the launcher does, and re-prices on request).
Before each timed run the project is copied afresh and the copy written to
the disk, so that no run waits for the bench's own unwritten copy.
Each figure of (a), (c) and (d) is also counted in instructions under
valgrind when it is installed.
The programs of a comparison run in turn, many times, so that a change of
the machine's load meets both alike; the median and the best wall-clock
time, the median CPU time (user + system, of the process alone) and the
ratio of the medians are printed, with the load average before and after.
The re-pricing result is checked: every position must carry the list
price of its configuration, unit price and total for its quantity.

    pu_bench.py <folder of ARX_DIM> <work folder> [runs] [launcher_pu_bench]
"""
import os
import re
import shutil
import subprocess
import statistics
import sys
import time

POSITIONS = 999

POSITION = (
    "Version=V1.1\r\nPosition=01.%03d^N\r\nAnzahl=%d\r\nTyp=7\r\nVar=0\r\nSize=1\r\nStut=5\r\n"
    "BEST=XBQ0-400-400-ST-K1-200-L-VK-\r\nNA=2\r\nNB=2\r\nH1=290\r\nDN=200\r\nA=3.10\r\nB=3.10\r\n"
    "WA=1.00\r\nWB=1.00\r\nYm=2.00\r\nVS=300\r\nV1=0.15\r\nV2=0.19\r\nV3=0.19\r\ndP=15\r\nLW=30\r\n"
    "NR=27\r\nIN=21\r\ndT=0.04\r\nPrei1=1.00\r\nPreis=1.00\r\nSORT=%d\r\n"
    "Eingaben=2,0,0,1*0,ZU,0*00*1000*0*1000*1**,CL,2,1,2,,,,,,,,,,,,,1,1,2,300,0.15,,,,,,,,1,\r\n"
    "RaumName=B\xfcro %d\r\nLWAex=33 31 29 27 25 23 21 <20\r\n"
)


def quantity(n):
    return 1 + n % 9


def project_text():
    text = ("[ABOUT]\r\nVersion=V1.1\r\nPRO-NAME=Neubau Verwaltungsgeb\xe4ude\r\nPRFILE=PLSAMPLE.DAT\r\n"
            "SortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.998\r\n")
    for n in range(POSITIONS):
        text += "[ARX%03d]\r\n" % n + POSITION % (n, quantity(n), n, n)
    return text.encode("cp1252")


def sections(path):
    """Section name -> {key: value} of a file as the suite writes it."""
    out, current = {}, None
    with open(path, "rb") as f:
        for line in f.read().decode("cp1252").split("\r\n"):
            if line.startswith("["):
                current = out.setdefault(line[1:line.index("]")], {})
            elif current is not None and "=" in line:
                key, value = line.split("=", 1)
                current.setdefault(key, value)
    return out


def check_priced(path):
    """Every position priced: one unit price (not the generated 1.00) and
    the total of its quantity. Returns the unit price; exits otherwise."""
    positions = {k: v for k, v in sections(path).items() if k.startswith("ARX")}
    units = {v.get("Prei1") for v in positions.values()}
    if len(positions) != POSITIONS or len(units) != 1 or "1.00" in units:
        sys.exit("re-pricing result: %d positions, unit prices %s" % (len(positions), sorted(units)[:5]))
    unit = float(units.pop())
    wrong = [k for k, v in positions.items()
             if v.get("Preis") != "%.2f" % (unit * quantity(int(k[3:])))]
    if wrong:
        sys.exit("re-pricing result: wrong totals in %d positions, first %s" % (len(wrong), wrong[0]))
    return unit


def settled_copy(source, target):
    """Copies the project a run starts from and writes the copy to the disk
    before the clock starts: a project the launcher or the user hands over
    sits on the disk already, and a durable write of the run would
    otherwise also wait for the bench's own unwritten copy."""
    shutil.copyfile(source, target)
    fd = os.open(target, os.O_RDONLY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


def run(argv, expect=0):
    """Wall-clock ms and CPU ms (user + system) of one whole process."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        t0 = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = (time.perf_counter() - t0) * 1000
    finally:
        os.close(devnull)
    code = os.waitstatus_to_exitcode(status)
    if expect is not None and code != expect:
        sys.exit("%s: exit code %d" % (" ".join(argv), code))
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def compare(jobs, runs):
    """Runs the jobs (name, argv, prepare, exit code) in turn, `runs` times."""
    times = {name: ([], []) for name, *_ in jobs}
    for _ in range(runs):
        for name, argv, prepare, expect in jobs:
            if prepare:
                prepare()
            wall, cpu = run(argv, expect)
            times[name][0].append(wall)
            times[name][1].append(cpu)
    return {name: (statistics.median(w), min(w), statistics.median(c)) for name, (w, c) in times.items()}


def count_instructions(argv, prepare, children=False):
    """Instructions of one whole process as valgrind counts them (loader
    and all), with `children` those of every process it starts as well;
    None without valgrind."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        return None
    if prepare:
        prepare()
    trace = ["--trace-children=yes"] if children else []
    # Each process writes its count to a log of its own: a program the
    # launcher starts has its error output sent to a file the launcher
    # reads, where valgrind's lines would be lost to the count.
    import tempfile
    logs = tempfile.mkdtemp(prefix="pu-counts-")
    try:
        subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null",
                        "--log-file=" + os.path.join(logs, "count.%p")] + trace + argv,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = []
        for name in os.listdir(logs):
            with open(os.path.join(logs, name), errors="replace") as f:
                found += [int(n) for n in re.findall(r"Collected : (\d+)", f.read())]
    finally:
        shutil.rmtree(logs, True)
    return sum(found) if found else None


def show(name, figures):
    median, best, cpu = figures
    print("%s: median %.2f ms (best %.2f ms), CPU median %.2f ms" % (name, median, best, cpu))


def load():
    return "load average %.1f %.1f %.1f" % os.getloadavg()


def same_bytes(a, b):
    with open(a, "rb") as x, open(b, "rb") as y:
        return x.read() == y.read()


def millions(n):
    return "%.2f M" % (n / 1e6) if n is not None else "-"


def other_programs(program_folder, work, runs, here, launcher_bench):
    """(c) and (d); returns the figures the goals are checked against."""
    source_root = os.path.dirname(here)
    projects = os.path.join(here, "pu_projects.py")
    goals = {}
    kinds = [("FDXDIM", "fdx", "FDXD", os.path.join(source_root, "firedamper", "core", "testdata")),
             ("SNXDIM", "snx", "SNXD", os.path.join(source_root, "silencer", "testdata")),
             ("VCXDIM", "vcx", "VCX", os.path.join(source_root, "flowcontroller", "model", "testdata")),
             ("LVXDIM", "lvx", "LVX", os.path.join(source_root, "louvre", "testdata"))]
    for program, kind, prefix, testdata in kinds:
        exe = os.path.join(program_folder, program)
        source = os.path.join(work, "pu999_%s.vyd" % kind)
        subprocess.run([sys.executable, projects, kind, source], check=True)
        ours_file = os.path.join(work, "pu_ours_%s.vyd" % kind)
        theirs_file = os.path.join(work, "pu_python_%s.vyd" % kind)
        # The result first: the project as the program's golden test has it.
        settled_copy(source, ours_file)
        run([exe, "-pu", ours_file], None)
        if not same_bytes(source, os.path.join(testdata, "PU999.VYD")):
            sys.exit("%s: the generated project is not the one of the program's test" % program)
        if not same_bytes(ours_file, os.path.join(testdata, "PU999.expected.VYD")):
            sys.exit("%s -pu: the result differs from the one the program's test keeps" % program)
        print("== %s -pu, whole processes in turn, %d runs each (project %d positions, %.2f MB; %s)"
              % (program, runs, POSITIONS, os.path.getsize(source) / 1e6, load()))
        script = [sys.executable, os.path.join(here, "pu_configparser.py"), theirs_file, "--prefix", prefix]
        figures = compare([
            ("ours", [exe, "-pu", ours_file], lambda: settled_copy(source, ours_file), None),
            ("configparser", script, lambda: settled_copy(source, theirs_file), 0),
            ("durable", script + ["--durable"], lambda: settled_copy(source, theirs_file), 0),
        ], runs)
        show("ours %s -pu" % program, figures["ours"])
        show("configparser script", figures["configparser"])
        show("configparser script, written durably as ours", figures["durable"])
        ratio = figures["configparser"][0] / figures["ours"][0]
        durable = figures["durable"][0] / figures["ours"][0]
        print("ratio %s -pu 999 positions: %.1fx (CPU %.1fx); both durable %.1fx; %s" % (
            program, ratio, figures["configparser"][2] / figures["ours"][2], durable, load()))
        ours_n = count_instructions([exe, "-pu", ours_file], lambda: settled_copy(source, ours_file))
        theirs_n = count_instructions(script, lambda: settled_copy(source, theirs_file))
        unchanged_n = count_instructions([exe, "-pu", ours_file], None)  # the result again: nothing to write
        if ours_n is not None:
            print("instructions %s: -pu 999 positions %s, configparser script %s (%.1fx), "
                  "-pu on its own result (nothing to change) %s" % (
                      program, millions(ours_n), millions(theirs_n),
                      theirs_n / ours_n if theirs_n else 0, millions(unchanged_n)))
        goals[program] = (ratio, durable, ours_n, theirs_n)

    # (d) The mixed project: the three runs one after the other, and the
    # launcher's run that starts them.
    mixed = os.path.join(work, "pu_mixed.vyd")
    subprocess.run([sys.executable, projects, "mixed", mixed], check=True)
    chain_file = os.path.join(work, "pu_mixed_chain.vyd")
    launcher_file = os.path.join(work, "pu_mixed_launcher.vyd")
    programs = ["ARX_DIM", "FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM"]
    folder = os.path.join(work, "launcher")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    for name in programs + [p + ".LNG" for p in programs] + ["PLSAMPLE.DAT", "STD.VGF"]:
        shutil.copy2(os.path.join(program_folder, name), folder)
    settings = os.path.join(folder, "VTM_DIM.INI")
    with open(settings, "wb") as f:
        f.write(b"[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=%d\r\n" % len(programs) + b"".join(
            b"Part%d=.\\%s.EXE,x\r\n" % (i + 1, p.encode()) for i, p in enumerate(programs)))
    exes = [os.path.join(folder, p) for p in programs]
    launcher = [launcher_bench, folder, settings, launcher_file] if launcher_bench else None

    def chain():
        settled_copy(mixed, chain_file)
        total_wall = total_cpu = 0
        for exe in exes:
            wall, cpu = run([exe, "-pu", chain_file], None)
            total_wall += wall
            total_cpu += cpu
        return total_wall, total_cpu

    print("== mixed project (%d positions of each kind, %.2f MB): the five -pu runs in turn against the "
          "launcher's re-pricing, %d runs each (%s)" % (POSITIONS // 3, os.path.getsize(mixed) / 1e6, 2 * runs, load()))
    # The launcher runs already when its dialog re-prices a project: one
    # launcher process stays for all the runs and re-prices the project each
    # time it is asked, timing the re-pricing itself (its own figure). A
    # process started for each run would also time what a freshly started
    # process meets (its programs ran a few milliseconds longer each here),
    # which no user of the launcher meets.
    served = subprocess.Popen(launcher + ["--serve"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True) if launcher else None

    def launcher_run():
        settled_copy(mixed, launcher_file)
        served.stdin.write("run\n")
        served.stdin.flush()
        answer = served.stdout.readline()
        found = re.search(r"launcher_ms=([0-9.]+) ok=1", answer)
        if not found:
            sys.exit("launcher_pu_bench --serve: no time or a failed run (%s)" % answer.strip())
        return float(found.group(1)), 0.0

    # The two are run as pairs, one right after the other, and more often
    # than the other comparisons: the machine's load drifts over the seconds
    # all runs take, and the ratio of one pair meets both runs alike.
    pairs = 2 * runs
    sums, launched = [], []
    for _ in range(pairs):
        sums.append(chain())
        if launcher:
            launched.append(launcher_run())
    if served:
        served.stdin.close()
        if served.wait() != 0:
            sys.exit("launcher_pu_bench --serve: exit code %d" % served.returncode)
    if launcher and not same_bytes(chain_file, launcher_file):
        sys.exit("the launcher's re-pricing of the mixed project differs from the three runs in turn")
    sum_wall = statistics.median(w for w, _ in sums)
    print("five runs in turn: median %.2f ms (best %.2f ms), CPU median %.2f ms" % (
        sum_wall, min(w for w, _ in sums), statistics.median(c for _, c in sums)))
    if launcher:
        launcher_wall = statistics.median(w for w, _ in launched)
        print("launcher's re-pricing (RunPriceUpdate in the launcher's process): median %.2f ms (best %.2f ms)"
              % (launcher_wall, min(w for w, _ in launched)))
        paired = statistics.median(l / c for (l, _), (c, _) in zip(launched, sums))
        print("ratio launcher / five runs: %.2fx (wall, median of the %d pairs' ratios; ratio of the medians %.2fx); %s"
              % (paired, pairs, launcher_wall / sum_wall, load()))
        goals["launcher_wall"] = paired

    counts = []
    for exe in exes:
        counts.append(count_instructions([exe, "-pu", chain_file],
                                         (lambda: settled_copy(mixed, chain_file)) if exe == exes[0] else None))
    if launcher and all(n is not None for n in counts):
        whole = count_instructions(launcher, lambda: settled_copy(mixed, launcher_file), children=True)
        setup = count_instructions(launcher + ["--setup-only"], None)
        own = whole - setup
        total = sum(counts)
        print("instructions mixed: " + ", ".join("%s %s" % (p, millions(n)) for p, n in zip(programs, counts)) +
              "; sum %s; launcher's re-pricing %s (with the programs it starts; its process without the run "
              "%s left out): %.3fx the sum" % (millions(total), millions(own), millions(setup), own / total))
        goals["launcher_instructions"] = own / total
    return goals


def main():
    program_folder, work = sys.argv[1], sys.argv[2]
    # The clipboard of the hand-shake lives in $XDG_RUNTIME_DIR, which a
    # desktop session keeps in memory (tmpfs): so it is here, where the
    # system has one, rather than on whatever disk the caller's folder is.
    if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        import tempfile
        runtime = tempfile.mkdtemp(prefix="pu-bench-", dir="/dev/shm")
        os.chmod(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        import atexit
        atexit.register(shutil.rmtree, runtime, True)
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    arx = os.path.join(program_folder, "ARX_DIM")
    os.makedirs(work, exist_ok=True)
    source = os.path.join(work, "pu999.vyd")
    with open(source, "wb") as f:
        f.write(project_text())
    ours_file = os.path.join(work, "pu_ours.vyd")
    theirs_file = os.path.join(work, "pu_python.vyd")
    here = os.path.dirname(os.path.abspath(__file__))

    # The result first: a run that prices nothing would be fast for nothing.
    settled_copy(source, ours_file)
    run([arx, "-pu", ours_file])
    unit = check_priced(ours_file)

    print("== re-pricing run, whole processes in turn, %d runs each (project %d positions, %.2f MB; %s)"
          % (runs, POSITIONS, os.path.getsize(source) / 1e6, load()))
    script = [sys.executable, os.path.join(here, "pu_configparser.py"), theirs_file]
    figures = compare([
        ("ours", [arx, "-pu", ours_file], lambda: settled_copy(source, ours_file), 0),
        ("configparser", script, lambda: settled_copy(source, theirs_file), 0),
        ("durable", script + ["--durable"], lambda: settled_copy(source, theirs_file), 0),
    ], runs)
    check_priced(ours_file)
    show("ours ARX_DIM -pu (%d positions priced, unit price %.2f)" % (POSITIONS, unit), figures["ours"])
    show("configparser script", figures["configparser"])
    show("configparser script, written durably as ours", figures["durable"])
    print("ratio -pu 999 positions: %.1fx (CPU %.1fx); both durable %.1fx; %s" % (
        figures["configparser"][0] / figures["ours"][0], figures["configparser"][2] / figures["ours"][2],
        figures["durable"][0] / figures["ours"][0], load()))

    missing = os.path.join(work, "NONE.vyd")
    instructions = [
        ("ARX_DIM -pu 999 positions", [arx, "-pu", ours_file], lambda: settled_copy(source, ours_file)),
        ("ARX_DIM -pu NONE", [arx, "-pu", missing], None),
        ("/bin/true", ["/bin/true"], None),
    ]
    counted = [(name, count_instructions(argv, prepare)) for name, argv, prepare in instructions]
    if all(n is not None for _, n in counted):
        print("instructions (valgrind, the machine's load does not change them): " +
              ", ".join("%s %.2f M" % (name, n / 1e6) for name, n in counted))

    launcher_bench = sys.argv[4] if len(sys.argv) > 4 else None
    goals = other_programs(program_folder, work, runs, here, launcher_bench)
    goal_lines = ["goal ARX_DIM: instructions %d" % (counted[0][1] or 0)]
    for program in ("FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM"):
        ratio, durable, ours_n, theirs_n = goals[program]
        goal_lines.append("goal %s: ratio %.1fx durable %.1fx instructions %s script %s" % (
            program, ratio, durable, ours_n or 0, theirs_n or 0))
    goal_lines.append("goal launcher: wall %.3fx instructions %.3fx" % (
        goals.get("launcher_wall", 0), goals.get("launcher_instructions", 0)))

    starts = 3 * runs
    print("== start of a -pu run on a missing project, in turn with /bin/true, %d runs each (%s)" % (starts, load()))
    figures = compare([
        ("ours", [arx, "-pu", missing], None, 1),
        ("true", ["/bin/true"], None, 0),
    ], starts)
    show("ours ARX_DIM -pu NONE", figures["ours"])
    show("/bin/true", figures["true"])
    print("difference: median %.2f ms, best %.2f ms, CPU median %.2f ms; %s" % (
        figures["ours"][0] - figures["true"][0], figures["ours"][1] - figures["true"][1],
        figures["ours"][2] - figures["true"][2], load()))
    for line in goal_lines:
        print(line)


if __name__ == "__main__":
    main()
