#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer (README, "Layers").

Layers, lowest first; a file may include its own layer and the ones below:
  0 engine                       src/engine (never includes game code)
  1 frame                        src/frame, the game's framework over the engine
  2 data, config, localization   the save records, the tables and the texts
  3 the rest                     the subsystems (core, fishing, screens, platform, ...)
  4 app                          main(), the host, the subcommands
A folder of src/ not named here belongs to "the rest".
"""
import pathlib
import re
import sys

LAYERS = {"engine": 0, "frame": 1, "data": 2, "config": 2, "localization": 2, "app": 4}
REST = 3
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/')


def layer(folder):
    return LAYERS.get(folder, REST)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        own = path.relative_to(src).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or m.group(1) not in folders:
                continue
            target = m.group(1)
            if layer(target) > layer(own) or (own == "engine" and target != "engine"):
                problems.append(f"{path}:{number}: {own} (layer {layer(own)}) includes {target}/ "
                                f"(layer {layer(target)})")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) reach up across the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
