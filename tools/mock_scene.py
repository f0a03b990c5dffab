#!/usr/bin/env python3
"""Renders two 1280 x 720 mock frames from the shipped pictures, at the game camera's scale
(view half-height 10 world units, so 36 px per world unit at 720p), to judge how the art reads:
the dock above water and a stretch of sea below. Needs rsvg-convert.
Usage: tools/mock_scene.py AREA OUTDIR
"""

import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Image")
PPU = 36.0  # pixels per world unit at 720p
W, H = 1280, 720
_n = [0]


def place(rel, cx, cy, scale=1.0, flip=False):
    """The picture centred at (cx, cy) screen pixels, drawn at 100 px per unit scaled to PPU."""
    text = open(os.path.join(ROOT, rel + ".svg"), encoding="utf-8").read()
    m = re.search(r'width="([\d.]+)" height="([\d.]+)" viewBox="([^"]+)"[^>]*>(.*)</svg>', text, re.S)
    w, h, vb, inner = float(m.group(1)), float(m.group(2)), m.group(3), m.group(4)
    _n[0] += 1
    tag = f"m{_n[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda mm: f'id="{tag}{mm.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#{tag}{mm.group(1)})', inner)
    k = PPU / 100 * scale
    sw, sh = w * k, h * k
    x, y = cx - sw / 2, cy - sh / 2
    body = f'<svg x="{x}" y="{y}" width="{sw}" height="{sh}" viewBox="{vb}" preserveAspectRatio="none">{inner}</svg>'
    if flip:
        body = f'<g transform="translate({2 * cx} 0) scale(-1 1)">{body}</g>'
    return body


def stretch(rel, x, y, w, h):
    text = open(os.path.join(ROOT, rel + ".svg"), encoding="utf-8").read()
    m = re.search(r'viewBox="([^"]+)"[^>]*>(.*)</svg>', text, re.S)
    _n[0] += 1
    tag = f"m{_n[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda mm: f'id="{tag}{mm.group(1)}"', m.group(2))
    inner = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#{tag}{mm.group(1)})', inner)
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{m.group(1)}" preserveAspectRatio="none">{inner}</svg>'


def ui(rel, x, y, w, h):
    return stretch(rel, x, y, w, h)


def dock_frame(area):
    parts = [stretch(f"world/sky_{area}", 0, 0, W, 420), stretch(f"world/sea_{area}", 0, 400, W, 1400)]
    parts.append(place("world/cloud" if area < 2 else "world/cloud_dark", 200, 90, 2.0))
    parts.append(place("world/cloud" if area < 2 else "world/cloud_dark", 900, 60, 1.5))
    parts.append(place("world/dock", 760, 470, 1.0))
    parts.append(place("ship/ship_1", 330, 418, 1.0))
    parts.append(place("role/role_2_idle", 560, 400, 1.0))
    parts.append(place("world/spot_fishing", 520, 432, 1.0))
    parts.append(place("world/spot_scrape", 760, 432, 1.0))
    parts.append(place("world/spot_feed", 1000, 432, 1.0))
    parts.append(place(f"world/customer_rock_{area}", 1140, 470, 1.0))
    parts.append(place(f"customer/{area}/customer_1", 1140, 410, 1.0))
    parts.append(place("world/wave", 300, 410, 1.3))
    parts.append(place("world/wave", 1100, 410, 1.3))
    # some screen furniture at its 1920 x 1080 size, scaled to 720p
    s = 720 / 1080
    parts.append(ui("ui/action_fish", 1280 - 200 * s - 20, 720 - 200 * s - 20, 160 * s * 1.2, 160 * s * 1.2))
    for i, m in enumerate(("shop", "skin", "album", "map", "settings")):
        parts.append(ui(f"ui/menu_{m}", 20 + i * 140 * s, 20, 128 * s, 128 * s))
    parts.append(ui("ui/panel_dark", 1280 - 330, 20, 310, 64))
    parts.append(ui("prop/money", 1280 - 320, 26, 52, 52))
    return parts


def sea_frame(area):
    kinds = [k for k in D.KINDS[area] if k["type"] != 4]
    rnd = random.Random(area)
    top_depth = 40 if area == 0 else 120
    parts = [stretch(f"world/sea_{area}", 0, -900, W, 3000)]
    parts.append(place(f"world/wall_{area}_left", 80, 360, 1.0))
    parts.append(place(f"world/wall_{area}_right", 1200, 360, 1.0))
    for i in range(4):
        parts.append(stretch("world/depthline", 0, 80 + i * 180, W, 6))
    shown = 0
    for k in kinds:
        n = D.kind_numbers(area, k)
        mid = (k["minDepth"] + k["maxDepth"]) / 2
        y = (mid - top_depth) * 0.7 * PPU / 3 + 60
        if 30 < y < 700 and shown < 14:
            x = rnd.uniform(240, 1040)
            parts.append(place(f"fish/{area}/{k['type']}/{k['icon']}", x, y, n["size"], flip=rnd.random() < 0.5))
            shown += 1
    parts.append(place("hook/yugou_2", 640, 300, 0.8))
    if area == 2:
        parts.append(place("world/lightning", 980, 200, 1.0))
    return parts


def main():
    area, out = int(sys.argv[1]), sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name, fn in (("dock", dock_frame), ("sea", sea_frame)):
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(fn(area))}</svg>'
        p = os.path.join(out, f"mock_{name}_{area}.svg")
        open(p, "w", encoding="utf-8").write(svg)
        subprocess.run(["rsvg-convert", "-o", p[:-4] + ".png", p], check=True)
        print(p[:-4] + ".png")


if __name__ == "__main__":
    main()
