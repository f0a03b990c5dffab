#!/usr/bin/env python3
"""The game in a real window, measured from outside: start-up time, idle CPU and peak memory.

Runs the built game on an X display (a private Xvfb when --display is not given), each run on a fresh
temporary data folder, and prints medians over the runs. Exits 1 when a median misses its goal, so it
can stand in a CI step or a before/after comparison.

  bench/window_run.py startup [--runs 7]           launch -> first dock frame on screen (goal 730 ms)
  bench/window_run.py idle [--mode ambient|still|minimised] [--seconds 10]
                                                   CPU of the game at the dock, % of one core
  bench/window_run.py memory [--runs 3]            peak resident memory in a window (goal 150 MB)

The start-up goal is 1.15x the start-up's own waits: 14 table frames at 60 fps, 0.1 s and 0.3 s
(633 ms). Idle goals: 20 % of a core with ambient motion, 2 % when still (--still) or minimised.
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

    def __init__(self, exe, display, extra, line=DOCK_LINE):
        self.line = line
        self.tmp = tempfile.mkdtemp(prefix="tl-window-")
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=f"{self.tmp}/config",
                   XDG_DATA_HOME=f"{self.tmp}/share")
        self.dock = threading.Event()
        self.dock_ms = None  # the game's own figure, from its log line
        self.lines = []
        self.started = time.monotonic()
        self.proc = subprocess.Popen([exe, "--data-dir", f"{self.tmp}/data", *extra], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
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


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("what", choices=["startup", "idle", "memory"])
    p.add_argument("--exe", default=os.path.join(ROOT, "build/release/tidelorn"))
    p.add_argument("--display", help="use this X display instead of a private Xvfb")
    p.add_argument("--runs", type=int, default=None)
    p.add_argument("--mode", choices=["ambient", "still", "minimised"], default="ambient")
    p.add_argument("--seconds", type=float, default=10)
    p.add_argument("--settle", type=float, default=3, help="seconds at the dock before measuring")
    p.add_argument("--line", default=DOCK_LINE,
                   help="start-up ends at this log line (builds before the first-frame line: 主界面就绪)")
    p.add_argument("extra", nargs="*", help="more options for the game (after --), e.g. -- --assets DIR")
    args, rest = p.parse_known_args()
    args.extra = [a for a in list(args.extra) + rest if a != "--"]
    if args.runs is None:
        args.runs = {"startup": 7, "idle": 3, "memory": 3}[args.what]
    if not os.path.exists(args.exe):
        raise SystemExit(f"no game at {args.exe} (make release, or --exe)")
    d = Display(args.display)
    try:
        ok = {"startup": startup, "idle": idle, "memory": memory}[args.what](args, d.name)
    finally:
        d.close()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
