"""Small helpers for writing nanosvg-friendly SVG: plain shapes, paths and
linear or radial gradients only (no filters, masks, clip paths, text or CSS)."""

import math

INK = "#22304A"      # the one outline colour
LINE = 4             # outline width in a 200-unit view box (2 px on a 100 px sprite)
WHITE = "#FFFFFF"

_gid = [0]


def reset_ids():
    _gid[0] = 0


def gid(prefix="g"):
    _gid[0] += 1
    return f"{prefix}{_gid[0]}"


def doc(w, h, body, vb=None, defs=""):
    vb = vb or (0, 0, w, h)
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="{" ".join(fmt(v) for v in vb)}">{d}{body}</svg>\n')


def fmt(v):
    if isinstance(v, int):
        return str(v)
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pct(v):
    # nanosvg reads bare numbers in gradient coordinates as user units, not as fractions of the
    # shape's box, so they are always written as percentages.
    return f"{fmt(v * 100.0)}%"


def lin(id, c1, c2, x1=0, y1=0, x2=0, y2=1, stops=None):
    st = stops or [(0, c1), (1, c2)]
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in st)
    return (f'<linearGradient id="{id}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}">{s}'
            f'</linearGradient>')


def rad(id, c1, c2, o2=1.0, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{id}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/>'
            f'</radialGradient>')


def attrs(fill=None, stroke=INK, sw=LINE, extra=""):
    a = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return a + extra


def path(d, fill=None, stroke=INK, sw=LINE, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=INK, sw=LINE, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=INK, sw=LINE, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{attrs(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, rx=0, fill=None, stroke=INK, sw=LINE, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}"'
            f'{attrs(fill, stroke, sw, extra)}/>')


def poly(points, fill=None, stroke=INK, sw=LINE, closed=True, extra=""):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill, stroke, sw, extra)


def smooth(points, closed=True):
    """Catmull-Rom through the points, written as cubic Bezier segments."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    d = f"M{fmt(points[0][0])} {fmt(points[0][1])}"
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + (" Z" if closed else "")


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shade(color, f):
    """Lighten (f > 0) or darken (f < 0) a #RRGGBB colour."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    if f >= 0:
        r, g, b = (int(v + (255 - v) * f) for v in (r, g, b))
    else:
        r, g, b = (int(v * (1 + f)) for v in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'
