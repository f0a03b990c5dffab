#!/usr/bin/env python3
"""Builds assets/LocalizationOrvo/languageData.txt from tools/lang/texts.tsv.

The table's first line names the columns (key, then one language name per
column); every other line is a key followed by the Base64 of each text's UTF-8
bytes, so texts may hold commas and line breaks.
Usage: tools/gen_lang.py [--assets DIR]
"""

import argparse
import base64
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import langsrc  # noqa: E402

LANGUAGES = ["ChineseSimplified", "English"]


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def build(texts):
    lines = [",".join(["key"] + LANGUAGES)]
    for key in sorted(texts):
        zh, en = texts[key]
        if not zh or not en:
            raise SystemExit(f"key {key!r} lacks a text in one language")
        lines.append(",".join([key, b64(zh), b64(en)]))
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    args = ap.parse_args()
    out = os.path.join(args.assets, "LocalizationOrvo", "languageData.txt")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    texts = langsrc.load()
    with open(out, "wb") as f:
        f.write(build(texts).encode("ascii"))
    print(f"{len(texts)} keys written to {out}")


if __name__ == "__main__":
    main()
