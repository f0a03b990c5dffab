#!/usr/bin/env python3
"""Runs every content generator into a scratch folder and compares the result with the committed
assets, so a table, picture, sound or language text edited by hand (or a generator changed
without regenerating) is caught. Prints one line per difference; exit code 1 when any.
Usage: tools/check_generated.py [--assets DIR]
"""

import argparse
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATORS = ["gen_tables.py", "gen_lang.py", "gen_art.py", "gen_sounds.py", "gen_screens.py"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    args = ap.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for g in GENERATORS:
            r = subprocess.run([sys.executable, os.path.join(HERE, g), "--assets", tmp], capture_output=True, text=True)
            if r.returncode != 0:
                problems.append(f"{g} failed: {r.stderr.strip()}")
        count = 0
        for root, _, files in os.walk(tmp):
            for f in files:
                made = os.path.join(root, f)
                rel = os.path.relpath(made, tmp)
                kept = os.path.join(args.assets, rel)
                count += 1
                if not os.path.exists(kept):
                    problems.append(f"{rel}: generated but not in the assets")
                elif not filecmp.cmp(made, kept, shallow=False):
                    problems.append(f"{rel}: differs from what the generators make")
        # Files in the generated folders that no generator makes any more.
        for sub in ("csv", "LocalizationOrvo", "Image", "sound"):
            for root, _, files in os.walk(os.path.join(args.assets, sub)):
                for f in files:
                    rel = os.path.relpath(os.path.join(root, f), args.assets)
                    if not os.path.exists(os.path.join(tmp, rel)):
                        problems.append(f"{rel}: no generator makes it")
    for p in problems:
        print(p)
    print(f"generated content: {count} files compared, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
