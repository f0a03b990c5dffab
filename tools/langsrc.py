"""Reads tools/lang/texts.tsv: key, Chinese text, English text per line."""

import os

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lang", "texts.tsv")


def load(path=SRC):
    texts = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, start=1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 3:
                raise SystemExit(f"{path}:{n}: expected key, Chinese and English separated by tabs")
            key, zh, en = cells
            if key != key.lower() or " " in key:
                raise SystemExit(f"{path}:{n}: key {key!r} must be lower case without blanks")
            if key in texts:
                raise SystemExit(f"{path}:{n}: key {key!r} appears twice")
            texts[key] = (zh.replace("\\n", "\n"), en.replace("\\n", "\n"))
    return texts
