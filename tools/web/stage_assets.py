#!/usr/bin/env python3
"""Stages what the web page preloads: the game's assets and a font cut down to the characters the game's
texts use (the full CJK font is over 5 MB; the page must stay small for a first load on a phone).

  stage_assets.py --assets DIR --texts TSV --font FONT --out DIR [--source DIR]

Writes OUT/assets (the assets less the development scenes), OUT/font/tidelorn.ttf, OUT/stamp.
The sounds go as Ogg Vorbis (the game looks for .ogg before .wav): PCM is most of the page's weight.
"""
import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

# Development-only content: the widget and sprite galleries the tests and designers open.
DEV_PATHS = ("gallery", "scenes/Gallery.json", "scenes/GalleryUI.json")
TEXT_SUFFIXES = {".json", ".csv", ".txt", ".tsv"}


def is_dev(rel: str) -> bool:
    return any(rel == p or rel.startswith(p + "/") for p in DEV_PATHS)


def stage_assets(src: Path, dst: Path) -> list[Path]:
    if dst.exists():
        shutil.rmtree(dst)
    texts = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            f = Path(root) / name
            rel = f.relative_to(src).as_posix()
            if is_dev(rel):
                continue
            out = dst / rel
            out.parent.mkdir(parents=True, exist_ok=True)
            if f.suffix == ".wav" and rel.startswith("sound/"):
                to_ogg(f, out.with_suffix(".ogg"))
                continue
            shutil.copy2(f, out)
            if f.suffix in TEXT_SUFFIXES:
                texts.append(out)
    return texts


def to_ogg(wav: Path, ogg: Path) -> None:
    subprocess.run(["oggenc", "--quiet", "--quality=3", "--output", str(ogg), str(wav)], check=True)


def used_characters(files: list[Path]) -> str:
    chars = set(chr(c) for c in range(0x20, 0x7F))  # every printable ASCII: numbers, names, input
    chars.update("…·—–“”‘’、。，：；！？（）《》【】「」％＋－×÷￥·•●○■□▲△★☆←→↑↓")
    for f in files:
        chars.update(f.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable() and c != "\x7f"))


def subset_font(font: Path, chars: str, out: Path) -> None:
    out.parent.mkdir(parents=True, exist_ok=True)
    text_file = out.with_suffix(".chars.txt")
    text_file.write_text(chars, encoding="utf-8")
    # Debian's python3-fonttools belongs to the system python, which a developer's own python may hide.
    python = "/usr/bin/python3" if Path("/usr/bin/python3").exists() else sys.executable
    cmd = [python, "-m", "fontTools.subset", str(font), f"--text-file={text_file}",
           f"--output-file={out}", "--font-number=0", "--layout-features=*", "--no-hinting",
           "--desubroutinize", "--name-IDs=*", "--notdef-outline"]
    subprocess.run(cmd, check=True)
    text_file.unlink()


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True, type=Path)
    ap.add_argument("--texts", required=True, type=Path)
    ap.add_argument("--font", required=True, type=Path)
    ap.add_argument("--out", required=True, type=Path)
    a = ap.parse_args()
    texts = stage_assets(a.assets, a.out / "assets")
    chars = used_characters(texts + [a.texts])
    font_out = a.out / "font" / "tidelorn.ttf"
    subset_font(a.font, chars, font_out)
    size = sum(f.stat().st_size for f in (a.out / "assets").rglob("*") if f.is_file())
    print(f"stage_assets: {size / 1e6:.1f} MB of assets, font subset of {len(chars)} characters "
          f"{font_out.stat().st_size / 1e6:.2f} MB")
    (a.out / "stamp").write_text("staged\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
