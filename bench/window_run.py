#!/usr/bin/env python3
"""The game in a real window, measured from outside: start-up time, idle CPU and peak memory.

Runs the built game on an X display (a private Xvfb when --display is not given), each run on a fresh
temporary data folder, and prints medians over the runs. Exits 1 when a median misses its goal, so it
can stand in a CI step or a before/after comparison.

  bench/window_run.py startup [--runs 7]           launch -> first dock frame on screen (goal 730 ms)
  bench/window_run.py idle [--mode ambient|still|minimised] [--seconds 10]
                                                   CPU of the game at the dock, % of one core
  bench/window_run.py memory [--runs 3]            peak resident memory in a window (goal 150 MB)

  bench/window_run.py table [--runs 5] [--before EXE [--before-args "..."]]
                                                   the game against the floor program, interleaved

The start-up goal is 1.15x the start-up's own waits: 14 table frames at 60 fps, 0.1 s and 0.3 s
(633 ms). Idle goals: 20 % of a core with ambient motion, 2 % when still (--still) or minimised.

`table` measures the floor program (build/release/bench/floor_window: a bare SDL2 window presenting a
full-window texture at 60 fps with the game's renderer) beside the game in the same run, floor and game
alternately, round by round, and prints medians as a table with ratios and goals:
  exec -> first dock frame (floor: the start-up's waits + the bare window's first frame)   <= 1.05x
  CPU per presented frame: ambient dock (a returning player), a new player's first guide step,
    a fishing run (cast tapped, measured while the hook sinks)                             <= 1.2x
  peak memory in a window (VmHWM)                                                          <= floor + 25 MB
  still screens: the dock held still (--still) with the bag open, % of a core             <= 2 %
CPU is the whole process (the GL rasteriser's threads too); frames are counted from the
"frames presented: N" lines that the game and the floor print with TL_FRAME_STATS set.
--before runs a second build of the game (e.g. one kept from before a change) in the same rounds.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOCK_LINE = "主界面首帧已显示"
WAITS_MS = 14 * 1000 / 60 + 100 + 300
GOALS = {"startup": 1.15 * WAITS_MS, "ambient": 20.0, "still": 2.0, "minimised": 2.0, "memory": 150.0}
TICK = os.sysconf("SC_CLK_TCK")


class Display:
    def __init__(self, display):
        self.proc = None
        self.name = display
        if display:
            return
        for n in range(140, 200):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                self.name = f":{n}"
                break
        self.proc = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{self.name[1:]}"):
                return
            time.sleep(0.05)
        raise SystemExit(f"Xvfb {self.name} does not start")

    def close(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()


class Game:
    """One run of the game on its own data folder; `dock` is set when the first dock frame showed."""

    def __init__(self, exe, display, extra, line=DOCK_LINE, save=None, argv=None):
        """save: a JSON save record packed as the area 0 record first; argv: run this instead of the game."""
        self.line = line
        self.tmp = tempfile.mkdtemp(prefix="tl-window-")
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=f"{self.tmp}/config",
                   XDG_DATA_HOME=f"{self.tmp}/share", TL_FRAME_STATS="1")
        if save:
            os.makedirs(f"{self.tmp}/data")
            subprocess.run([exe, "save", "pack", save, f"{self.tmp}/data/gamedata_local.dt"], check=True,
                           capture_output=True)
        self.dock = threading.Event()
        self.dock_ms = None  # the game's own figure, from its log line
        self.presented = 0  # frames shown, from the "frames presented" lines
        self.lines = []
        self.started = time.monotonic()
        cmd = argv or [exe, "--data-dir", f"{self.tmp}/data", *extra]
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            if line.startswith("frames presented: "):
                self.presented = int(line.split()[-1])
                continue
            self.lines.append(line)
            if self.line in line and not self.dock.is_set():
                self.dock_wall_ms = (time.monotonic() - self.started) * 1000
                digits = "".join(c for c in line.split("实际")[-1] if c.isdigit())
                self.dock_ms = int(digits) if digits else None
                self.dock.set()

    def wait_dock(self, timeout=60):
        if not self.dock.wait(timeout):
            self.stop()
            raise SystemExit("the dock did not show:\n" + "".join(self.lines[-20:]))

    def sample(self):
        """CPU seconds, frames presented and the monotonic time, read together."""
        return self.cpu_seconds(), self.presented, time.monotonic()

    def click(self, display, x, y):
        """A left click at window pixels (x, y)."""
        env = dict(os.environ, DISPLAY=display)
        ids = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.proc.pid)], env=env,
                             capture_output=True, text=True, timeout=20).stdout.split()
        if not ids:
            raise SystemExit("no window to click")
        subprocess.run(["xdotool", "mousemove", "--window", ids[-1], str(x), str(y), "click", "1"], env=env,
                       check=True)

    def seen(self, fragment):
        return any(fragment in line for line in self.lines)

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def peak_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def unmap_window(self, display):
        ids = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.proc.pid)], env=dict(
            os.environ, DISPLAY=display), capture_output=True, text=True, timeout=20).stdout.split()
        for w in ids:
            subprocess.run(["xdotool", "windowunmap", w], env=dict(os.environ, DISPLAY=display), check=False)
        return bool(ids)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


def verdict(name, value, unit, goal):
    ok = value <= goal
    print(f"{name}: median {value:.1f} {unit} (goal <= {goal:.0f} {unit}): {'met' if ok else 'MISSED'}")
    return ok


def startup(args, display):
    wall, own = [], []
    for i in range(args.runs):
        g = Game(args.exe, display, args.extra, args.line)
        g.wait_dock()
        wall.append(g.dock_wall_ms)
        own.append(g.dock_ms or 0)
        g.stop()
        print(f"  run {i + 1}: {wall[-1]:.0f} ms from launch, {own[-1]} ms by the game's own clock")
    print(f"waits of the start-up: {WAITS_MS:.0f} ms; median {statistics.median(wall) / WAITS_MS:.2f}x")
    print(f"  (game's own clock: median {statistics.median(own):.0f} ms)")
    return verdict("launch -> first dock frame", statistics.median(wall), "ms", GOALS["startup"])


def idle(args, display):
    extra = list(args.extra) + (["--still"] if args.mode == "still" else [])
    shares = []
    for i in range(args.runs):
        g = Game(args.exe, display, extra, args.line)
        g.wait_dock()
        if args.mode == "minimised" and not g.unmap_window(display):
            g.stop()
            raise SystemExit("no window of the game to minimise")
        time.sleep(args.settle)
        c0, t0 = g.cpu_seconds(), time.monotonic()
        time.sleep(args.seconds)
        c1, t1 = g.cpu_seconds(), time.monotonic()
        g.stop()
        shares.append(100 * (c1 - c0) / (t1 - t0))
        print(f"  run {i + 1}: {shares[-1]:.1f} % of a core over {t1 - t0:.1f} s")
    return verdict(f"idle dock, {args.mode}", statistics.median(shares), "%", GOALS[args.mode])


def memory(args, display):
    peaks = []
    for i in range(args.runs):
        g = Game(args.exe, display, args.extra, args.line)
        g.wait_dock()
        time.sleep(args.settle)
        peaks.append(g.peak_mb())
        g.stop()
        print(f"  run {i + 1}: peak {peaks[-1]:.1f} MB")
    return verdict("peak memory in a window", statistics.median(peaks), "MB", GOALS["memory"])


FLOOR_LINE = "floor: first frame shown"
RETURNING = os.path.join(ROOT, "tests/fixtures/saves/past_guide_game.json")
CAST = (1060, 595)  # the cast button, in a 1280x720 window
BAG = (65, 190)  # the bag button
# The fish a cast meets are drawn from the same seed each time.
SEED = ["--seed", "7"]


def measure(g, seconds):
    """CPU ms per presented frame, frames per second and % of a core over `seconds`."""
    c0, f0, t0 = g.sample()
    time.sleep(seconds)
    c1, f1, t1 = g.sample()
    frames, wall, cpu = f1 - f0, t1 - t0, c1 - c0
    return {"ms": 1000 * cpu / frames if frames else float("nan"), "fps": frames / wall, "core": 100 * cpu / wall}


def floor_round(args, display, still=False):
    g = Game(None, display, [], FLOOR_LINE, argv=[args.floor] + (["--still"] if still else []))
    try:
        g.wait_dock()
        time.sleep(args.settle)
        out = measure(g, args.seconds)
        out["startup"] = g.dock_wall_ms + WAITS_MS
        out["peak"] = g.peak_mb()
        return out
    finally:
        g.stop()


def game_round(args, display, exe, extra, scene):
    """One run of the game in a scene: "ambient" (a returning player's dock), "guide" (a new player's
    first guide step), "fishing" (a returning player's cast) or "still" (held still, bag open)."""
    save = None if scene == "guide" else RETURNING
    extra = list(extra) + SEED + (["--still"] if scene == "still" else [])
    g = Game(exe, display, extra, args.line, save=save)
    try:
        g.wait_dock()
        startup = g.dock_wall_ms
        time.sleep(args.settle)
        if scene == "fishing":
            g.click(display, *CAST)
            time.sleep(0.7)  # the hook leaves the boat
        elif scene == "still":
            g.click(display, *BAG)
            time.sleep(1.5)
        out = measure(g, min(args.seconds, 5) if scene == "fishing" else args.seconds)
        if scene == "fishing" and g.seen("结算"):
            print("  (the fishing run ended inside the measure: shorten --seconds)")
        out["startup"] = startup
        out["peak"] = g.peak_mb()
        return out
    finally:
        g.stop()


def table(args, display):
    if not os.path.exists(args.floor):
        raise SystemExit(f"no floor program at {args.floor} (make release, or --floor)")
    games = [("game", args.exe, args.extra)]
    if args.before:
        games.append(("before", args.before, args.before_args.split()))
    scenes = ["ambient", "guide", "fishing", "still"]
    runs = {name: {s: [] for s in scenes} for name, _, _ in games}
    floor, floor_still = [], []
    for r in range(args.runs):
        floor.append(floor_round(args, display))
        print(f"round {r + 1}: floor {floor[-1]['ms']:.1f} ms/frame at {floor[-1]['fps']:.0f} fps, "
              f"start {floor[-1]['startup']:.0f} ms, peak {floor[-1]['peak']:.0f} MB", flush=True)
        for scene in scenes:
            if scene == "still":
                floor_still.append(floor_round(args, display, still=True))
            for name, exe, extra in games:
                m = game_round(args, display, exe, extra, scene)
                runs[name][scene].append(m)
                print(f"  {name} {scene}: {m['ms']:.1f} ms/frame at {m['fps']:.1f} fps ({m['core']:.0f} % of a core), "
                      f"start {m['startup']:.0f} ms, peak {m['peak']:.0f} MB", flush=True)

    def med(rows, key):
        vals = [x[key] for x in rows if x[key] == x[key]]
        return statistics.median(vals) if vals else float("nan")

    f_start, f_ms, f_fps = med(floor, "startup"), med(floor, "ms"), med(floor, "fps")
    f_peak, f_still = med(floor, "peak"), med(floor_still, "core")
    cols = [name for name, _, _ in games]
    ok = True
    head = "| Measure | Floor | " + " | ".join(c.capitalize() for c in cols) + " | Ratio | Goal |"
    print()
    print(head)
    print("|" + "---|" * (head.count("|") - 1))

    def row(label, floor_txt, values, ratio, goal, met):
        nonlocal ok
        ok = ok and met
        print(f"| {label} | {floor_txt} | " + " | ".join(values) + f" | {ratio} | {goal}: {'met' if met else 'MISSED'} |")

    all_runs = {c: [m for scene in scenes for m in runs[c][scene]] for c in cols}
    starts = {c: med(all_runs[c], "startup") for c in cols}
    row("exec → first dock frame", f"{f_start:.0f} ms ({WAITS_MS:.0f} ms waits + {f_start - WAITS_MS:.0f} ms window)",
        [f"{starts[c]:.0f} ms" for c in cols], f"{starts['game'] / f_start:.2f} ×", "≤ 1.05 ×",
        starts["game"] <= 1.05 * f_start)
    for scene, label in (("ambient", "CPU per presented frame, ambient dock"),
                         ("guide", "CPU per frame, a new player's first guide step"),
                         ("fishing", "CPU per frame, fishing run")):
        vals = {c: (med(runs[c][scene], "ms"), med(runs[c][scene], "fps"), med(runs[c][scene], "core")) for c in cols}
        row(label, f"{f_ms:.1f} ms ({f_fps:.0f} fps)",
            [f"{v[0]:.1f} ms ({v[1]:.1f} fps, {v[2]:.0f} % of a core)" for v in vals.values()],
            f"{vals['game'][0] / f_ms:.2f} ×", "≤ 1.2 ×", vals["game"][0] <= 1.2 * f_ms)
    peaks = {c: max(med(runs[c][scene], "peak") for scene in scenes) for c in cols}
    row("peak memory in a window", f"{f_peak:.0f} MB", [f"{peaks[c]:.0f} MB" for c in cols],
        f"+{peaks['game'] - f_peak:.0f} MB", "≤ floor + 25 MB", peaks["game"] <= f_peak + 25)
    stills = {c: med(runs[c]["still"], "core") for c in cols}
    row("still screens (dock held still, bag open)", f"{f_still:.1f} %", [f"{stills[c]:.1f} %" for c in cols], "—",
        "≤ 2 %", stills["game"] <= 2)
    print(f"(medians of {args.runs} rounds; the floor's figures are its own, the ratios the game's against them)")
    return ok


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("what", choices=["startup", "idle", "memory", "table"])
    p.add_argument("--exe", default=os.path.join(ROOT, "build/release/tidelorn"))
    p.add_argument("--floor", default=os.path.join(ROOT, "build/release/bench/floor_window"))
    p.add_argument("--before", help="table: a second build of the game measured in the same rounds")
    p.add_argument("--before-args", default="", help="table: options for --before (e.g. '--assets DIR')")
    p.add_argument("--display", help="use this X display instead of a private Xvfb")
    p.add_argument("--runs", type=int, default=None)
    p.add_argument("--mode", choices=["ambient", "still", "minimised"], default="ambient")
    p.add_argument("--seconds", type=float, default=None, help="seconds measured (idle 10, table 5)")
    p.add_argument("--settle", type=float, default=3, help="seconds at the dock before measuring")
    p.add_argument("--line", default=DOCK_LINE,
                   help="start-up ends at this log line (builds before the first-frame line: 主界面就绪)")
    p.add_argument("extra", nargs="*", help="more options for the game (after --), e.g. -- --assets DIR")
    args, rest = p.parse_known_args()
    args.extra = [a for a in list(args.extra) + rest if a != "--"]
    if args.runs is None:
        args.runs = {"startup": 7, "idle": 3, "memory": 3, "table": 5}[args.what]
    if args.seconds is None:
        args.seconds = 5 if args.what == "table" else 10
    if not os.path.exists(args.exe):
        raise SystemExit(f"no game at {args.exe} (make release, or --exe)")
    d = Display(args.display)
    try:
        ok = {"startup": startup, "idle": idle, "memory": memory, "table": table}[args.what](args, d.name)
    finally:
        d.close()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
