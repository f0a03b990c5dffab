"""Contact sheets: many SVG files laid out on one page, rendered to PNG with
rsvg-convert when it is installed (only for looking at the art)."""

import os
import re
import shutil
import subprocess


def _inner(svg_text):
    m = re.search(r"<svg[^>]*viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>", svg_text, re.S)
    return m.group(1), m.group(2)


def make(files, out_png, cell=160, cols=8, bg="#7FB2D9", label_px=0):
    rows = (len(files) + cols - 1) // cols
    W, H = cols * cell, rows * cell
    parts = [f'<rect width="{W}" height="{H}" fill="{bg}"/>']
    for i, f in enumerate(files):
        vb, inner = _inner(open(f, encoding="utf-8").read())
        # ids must stay unique across the sheet
        tag = f"s{i}_"
        inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{tag}{m.group(1)}"', inner)
        inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{tag}{m.group(1)})', inner)
        x, y = (i % cols) * cell, (i // cols) * cell
        parts.append(f'<rect x="{x + 2}" y="{y + 2}" width="{cell - 4}" height="{cell - 4}" fill="none" '
                     f'stroke="#00000022"/>')
        parts.append(f'<svg x="{x + 6}" y="{y + 6}" width="{cell - 12}" height="{cell - 12}" viewBox="{vb}">'
                     f'{inner}</svg>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(parts)}</svg>'
    tmp = out_png[:-4] + ".svg"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(svg)
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)
        os.remove(tmp)
        return out_png
    return tmp
