#!/usr/bin/env python3
"""Engine against hand-written code for 2,000 sprites, as ratios of medians; exits 1 over the goal.

  bench/check_sprites.py [--bench build/release/bench/bench_render_sprites] [--repetitions 7]

Pairs: the engine's recording of the sprites into its draw list against filling the same vertex and
index arrays by hand (CPU side, no drawing), and the whole frame drawn by the engine against the same
quads sent to SDL directly. Goal for both: at most 1.3x. The cases run interleaved, repetition by
repetition, so a loaded machine slows both sides alike.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAIRS = [("BM_EngineRecordSprites", "BM_HandFilledVertices"), ("BM_EngineSprites", "BM_RawGeometry")]
GOAL = 1.3


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bench", default=os.path.join(ROOT, "build/release/bench/bench_render_sprites"))
    p.add_argument("--repetitions", type=int, default=7)
    args = p.parse_args()
    names = "|".join(n for pair in PAIRS for n in pair)
    out = subprocess.run([args.bench, f"--benchmark_filter=^({names})(/|$)",
                          f"--benchmark_repetitions={args.repetitions}", "--benchmark_enable_random_interleaving=true",
                          "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"].split("/")[0], []).append(b["real_time"])
    ok = True
    for engine, hand in PAIRS:
        e, h = statistics.median(times[engine]), statistics.median(times[hand])
        ratio = e / h
        met = ratio <= GOAL
        ok &= met
        print(f"{engine} {e:.1f} vs {hand} {h:.1f} (same unit): {ratio:.2f}x, goal <= {GOAL}x: "
              f"{'met' if met else 'MISSED'}")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
