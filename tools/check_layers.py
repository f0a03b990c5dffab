#!/usr/bin/env python3
"""Fails when a source file of src/ includes a header it may not (docs/architecture.md, "Layers").

The order is read from src/CMakeLists.txt, the one place it is written: TL_LAYERS lists the layers
lowest first (folders in one entry are peers), TL_APART the folders outside the layers with the folders
each stands on. A file may include its own folder and the folders of every lower layer; a peer, a
higher layer or a folder of src/ that is in no layer is a fault. Every include form is read:
"folder/x.h", <folder/x.h>, and any path with ".." in it (a path that climbs out of its folder goes
around the include path the build gives each library, so it is refused outright).

  check_layers.py [SRC]          check SRC (default: the src/ beside this tool)
  check_layers.py --graph [SRC]  print the folder include graph (who includes whom, how often)
"""
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*(?:include|include_next|import)\s*([<"])([^">]+)[">]')
BLOCK = re.compile(r'set\(\s*(TL_LAYERS|TL_APART)\b(.*?)\)', re.S)
ENTRY = re.compile(r'"([^"]*)"|([^\s"]+)')


def read_order(cmake_text):
    """(layers, apart): layers is a list of sets lowest first; apart maps a folder to its bases."""
    blocks = {}
    for m in BLOCK.finditer(re.sub(r'#[^\n]*', '', cmake_text)):
        blocks[m.group(1)] = [a or b for a, b in ENTRY.findall(m.group(2))]
    if "TL_LAYERS" not in blocks:
        raise SystemExit("src/CMakeLists.txt has no set(TL_LAYERS ...)")
    layers = [set(entry.split()) for entry in blocks["TL_LAYERS"]]
    apart = {}
    for entry in blocks.get("TL_APART", []):
        folder, _, bases = entry.partition(":")
        apart[folder.strip()] = set(bases.split())
    return layers, apart


def allowed(layers, apart):
    """Each known folder with the set of folders it may include (itself among them)."""
    result = {}
    below = set()
    for peers in layers:
        for folder in peers:
            result[folder] = below | {folder}
        below = below | peers
    for folder, bases in apart.items():
        result[folder] = bases | {folder}
    return result


def includes(src):
    """Every include of a source file below src: (path, line number, own folder, spelled path)."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc", ".inl") or not path.is_file():
            continue
        own = path.relative_to(src).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if m:
                yield path, number, own, m.group(2)


def check(src, layers, apart):
    may = allowed(layers, apart)
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    problems = []
    for folder in sorted(folders - may.keys()):
        problems.append(f"{src / folder}: in no layer (add it to TL_LAYERS in src/CMakeLists.txt)")
    for path, number, own, spelled in includes(src):
        where = f"{path}:{number}"
        if ".." in pathlib.PurePosixPath(spelled).parts:
            problems.append(f"{where}: include climbs with \"..\": {spelled} (spell it from its top folder)")
            continue
        target = spelled.split("/")[0]
        if "/" not in spelled or target not in folders or own not in may:
            continue
        if target not in may[own]:
            problems.append(f"{where}: {own}/ may not include {target}/ ({spelled})")
    return problems


def graph(src):
    counts = collections.Counter()
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    for _, _, own, spelled in includes(src):
        target = spelled.split("/")[0]
        if "/" in spelled and target in folders and target != own:
            counts[(own, target)] += 1
    return counts


def main(argv):
    show_graph = "--graph" in argv
    args = [a for a in argv if a != "--graph"]
    src = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parent.parent / "src"
    layers, apart = read_order((src / "CMakeLists.txt").read_text(encoding="utf-8"))
    if show_graph:
        by_folder = collections.defaultdict(list)
        for (own, target), n in sorted(graph(src).items()):
            by_folder[own].append(f"{target} ({n})")
        for own in sorted(by_folder):
            print(f"{own} -> {', '.join(by_folder[own])}")
        return 0
    problems = check(src, layers, apart)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
