"""Fish, sea food and other catchable kinds, drawn from per-kind parameters.

Every swimmer faces right (+x), the direction it swims in.  The view box is
200 units wide and the sprite 100 px wide, so a kind of size 1 is about one
world unit long at 100 px per unit.
"""

import math
import random

from .svg import (INK, LINE, circle, doc, ellipse, fmt, gid, lin, path, poly, rad, rect, shade, smooth,
                  star_points)

# Body proportions per shape: half-heights above and below the mid line, peak
# position exponent, fullness exponent, peduncle share, tail kind.
BODY = {
    "oval": dict(H=120, ht=34, hb=28, p=0.9, q=0.75, ped=0.22, tail="fork", dorsal="soft"),
    "slim": dict(H=84, ht=18, hb=15, p=1.0, q=0.85, ped=0.3, tail="fork", dorsal="small"),
    "tall": dict(H=150, ht=50, hb=44, p=0.85, q=0.6, ped=0.18, tail="lunate", dorsal="long"),
    "disc": dict(H=160, ht=56, hb=52, p=0.85, q=0.5, ped=0.14, tail="fan", dorsal="long"),
    "round": dict(H=150, ht=52, hb=54, p=0.8, q=0.45, ped=0.12, tail="fan", dorsal="small"),
    "big": dict(H=130, ht=40, hb=36, p=0.8, q=0.7, ped=0.25, tail="fan", dorsal="spiny"),
    "torpedo": dict(H=110, ht=30, hb=27, p=0.95, q=0.8, ped=0.12, tail="lunate", dorsal="sharp"),
    "sword": dict(H=110, ht=26, hb=22, p=0.9, q=0.8, ped=0.12, tail="lunate", dorsal="sharp", bill=True),
    "sail": dict(H=150, ht=24, hb=21, p=0.9, q=0.8, ped=0.12, tail="lunate", dorsal="sail", bill=True),
    "eel": dict(H=70, ht=13, hb=13, p=1.0, q=0.3, ped=0.05, tail="point", dorsal="ribbon"),
    "shark": dict(H=120, ht=28, hb=24, p=1.1, q=0.7, ped=0.12, tail="shark", dorsal="shark"),
    "hammer": dict(H=130, ht=26, hb=22, p=1.1, q=0.7, ped=0.12, tail="shark", dorsal="shark", hammer=True),
    "thresher": dict(H=130, ht=26, hb=22, p=1.1, q=0.7, ped=0.1, tail="thresher", dorsal="shark"),
    "goblin": dict(H=120, ht=26, hb=22, p=1.1, q=0.7, ped=0.12, tail="shark", dorsal="shark", snout=True),
    "flat": dict(H=110, ht=36, hb=30, p=0.9, q=0.55, ped=0.18, tail="fan", dorsal="ribbon", topeyes=True),
    "lion": dict(H=140, ht=30, hb=26, p=0.85, q=0.7, ped=0.22, tail="fan", dorsal="lion"),
    "sunfish": dict(H=190, ht=48, hb=48, p=0.7, q=0.5, ped=0.7, tail="clavus", dorsal="tallfin"),
    "hatchet": dict(H=140, ht=22, hb=52, p=0.75, q=0.6, ped=0.15, tail="fork", dorsal="small"),
    "angler": dict(H=150, ht=44, hb=46, p=0.65, q=0.45, ped=0.2, tail="fan", dorsal="small", lure=True,
                   jaw=True),
    "gulper": dict(H=110, ht=24, hb=34, p=0.4, q=0.6, ped=0.03, tail="whip", dorsal="none", jaw=True),
    "blob": dict(H=130, ht=40, hb=42, p=0.6, q=0.35, ped=0.3, tail="fan", dorsal="none", blob=True),
    "ghost": dict(H=110, ht=28, hb=22, p=0.55, q=0.7, ped=0.04, tail="whip", dorsal="sharp", bigeye=True),
    "zongzi": dict(H=130, ht=42, hb=42, p=1.0, q=1.0, ped=0.2, tail="fork", dorsal="none", tri=True),
}


def _profile(b, x0, x1, cy, n=14):
    top, bot = [], []
    for i in range(n + 1):
        u = i / n
        f = b["ped"] + (1 - b["ped"]) * math.sin(math.pi * min(u, 0.995) ** b["p"]) ** b["q"]
        if b.get("tri"):
            f = b["ped"] + (1 - b["ped"]) * (u if u < 0.75 else (1 - u) * 3)
        x = x0 + (x1 - x0) * u
        top.append((x, cy - b["ht"] * f))
        bot.append((x, cy + b["hb"] * f))
    return top, bot


def _between(top, bot, u0, u1):
    n = len(top) - 1
    i0, i1 = max(0, int(u0 * n)), min(n, int(math.ceil(u1 * n)))
    pts = top[i0:i1 + 1] + list(reversed(bot[i0:i1 + 1]))
    return pts


def _y_at(pts, x):
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        if xa <= x <= xb:
            t = (x - xa) / max(1e-6, xb - xa)
            return ya + (yb - ya) * t
    return pts[-1][1]


def fish(look, seed):
    rnd = random.Random(seed)
    shape = look.get("shape", "oval")
    b = BODY[shape]
    H = b["H"]
    cy = H / 2 + (8 if b.get("dorsal") in ("sail", "tallfin", "lion") else 0)
    x0, x1 = (40, 190)
    if b.get("bill"):
        x1 = 160
    if b["tail"] in ("whip", "point"):
        x0 = 20
    body, belly, fin = look.get("body", "#888888"), look.get("belly", "#DDDDDD"), look.get("fin", "#666666")
    pat, patc = look.get("pattern", "none"), look.get("pat", "#000000")
    if _dark(fin):
        fin = shade(fin, 0.4)  # dark fins vanish in the deep; lift them a little
    top, bot = _profile(b, x0, x1, cy)
    g_body = gid("b")
    defs = lin(g_body, body, belly, 0, 0, 0, 1, stops=[(0, shade(body, -0.12)), (0.55, body), (1, belly)])
    back, front = [], []
    ped_t, ped_b = top[0][1], bot[0][1]
    # tail
    tx = x0 + 2
    t = b["tail"]
    if t == "fork":
        back.append(path(f"M{tx + 6} {ped_t + 2} L{tx - 30} {cy - b['ht'] * 0.9} Q{tx - 14} {cy} {tx - 30} "
                         f"{cy + b['hb'] * 0.9} L{tx + 6} {ped_b - 2} Z", fin))
    elif t == "lunate":
        back.append(path(f"M{tx + 6} {ped_t + 2} Q{tx - 16} {cy - b['ht'] * 0.6} {tx - 28} {cy - b['ht'] * 1.15} "
                         f"Q{tx - 14} {cy} {tx - 28} {cy + b['hb'] * 1.15} Q{tx - 16} {cy + b['hb'] * 0.6} {tx + 6} "
                         f"{ped_b - 2} Z", fin))
    elif t == "fan":
        back.append(path(f"M{tx + 6} {ped_t} Q{tx - 14} {cy - b['ht'] * 0.9} {tx - 26} {cy - b['ht'] * 0.75} "
                         f"Q{tx - 18} {cy} {tx - 26} {cy + b['hb'] * 0.75} Q{tx - 14} {cy + b['hb'] * 0.9} {tx + 6} "
                         f"{ped_b} Z", fin))
    elif t == "shark":
        back.append(path(f"M{tx + 8} {ped_t + 2} L{tx - 26} {cy - b['ht'] * 1.6} Q{tx - 12} {cy - 6} {tx - 14} "
                         f"{cy} L{tx - 20} {cy + b['hb'] * 0.9} L{tx + 8} {ped_b - 2} Z", fin))
    elif t == "thresher":
        back.append(path(f"M{tx + 8} {ped_t + 2} Q{tx - 20} {cy - 30} {tx - 38} {cy - b['ht'] * 2.2} "
                         f"Q{tx - 18} {cy - 14} {tx - 10} {cy + 4} L{tx - 16} {cy + b['hb'] * 0.8} L{tx + 8} "
                         f"{ped_b - 2} Z", fin))
    elif t == "whip":
        back.append(path(f"M{tx + 4} {cy - 2} Q{tx - 6} {cy + 6} {tx - 16} {cy - 2}", None, fin, 5))
    elif t == "clavus":
        back.append(path(f"M{x0 + 4} {ped_t + 6} Q{x0 - 16} {cy} {x0 + 4} {ped_b - 6} Z", fin))
    # dorsal and belly fins
    d = b["dorsal"]
    xm = lambda u: x0 + (x1 - x0) * u
    yt = lambda u: _y_at(top, xm(u))
    yb = lambda u: _y_at(bot, xm(u))
    if d == "soft":
        back.append(path(f"M{xm(0.3)} {yt(0.3) + 4} Q{xm(0.45)} {yt(0.45) - 26} {xm(0.72)} {yt(0.72) + 2} Z", fin))
    elif d == "small":
        back.append(path(f"M{xm(0.35)} {yt(0.35) + 3} L{xm(0.48)} {yt(0.48) - 16} L{xm(0.6)} {yt(0.6) + 3} Z", fin))
    elif d == "long":
        back.append(path(f"M{xm(0.12)} {yt(0.12) + 4} Q{xm(0.4)} {yt(0.4) - 28} {xm(0.8)} {yt(0.8) + 2} Z", fin))
        back.append(path(f"M{xm(0.12)} {yb(0.12) - 4} Q{xm(0.35)} {yb(0.35) + 24} {xm(0.62)} {yb(0.62) - 2} Z", fin))
    elif d == "spiny":
        pts = [(xm(0.2), yt(0.2) + 4)]
        for i in range(7):
            u = 0.22 + i * 0.07
            pts += [(xm(u + 0.035), yt(u + 0.035) - 20 + (i % 2) * 4), (xm(u + 0.07), yt(u + 0.07) - 8)]
        pts.append((xm(0.72), yt(0.72) + 4))
        back.append(poly(pts, fin))
    elif d == "sharp":
        back.append(path(f"M{xm(0.38)} {yt(0.38) + 3} L{xm(0.46)} {yt(0.46) - 26} L{xm(0.62)} {yt(0.62) + 3} Z", fin))
        back.append(path(f"M{xm(0.35)} {yb(0.35) - 3} L{xm(0.42)} {yb(0.42) + 18} L{xm(0.55)} {yb(0.55) - 3} Z", fin))
    elif d == "shark":
        back.append(path(f"M{xm(0.45)} {yt(0.45) + 3} Q{xm(0.5)} {yt(0.5) - 30} {xm(0.55)} {yt(0.5) - 34} "
                         f"Q{xm(0.6)} {yt(0.6) - 10} {xm(0.68)} {yt(0.68) + 3} Z", fin))
        back.append(path(f"M{xm(0.62)} {yb(0.62) - 3} L{xm(0.6)} {yb(0.6) + 26} L{xm(0.76)} {yb(0.76) - 3} Z", fin))
    elif d == "sail":
        back.append(path(f"M{xm(0.18)} {yt(0.18) + 3} C{xm(0.2)} {yt(0.3) - 60} {xm(0.55)} {yt(0.5) - 62} "
                         f"{xm(0.85)} {yt(0.85) - 6} L{xm(0.86)} {yt(0.86) + 3} Z", fin))
        front.append(path(" ".join(f"M{xm(0.25 + i * 0.1)} {yt(0.25 + i * 0.1)} L{xm(0.28 + i * 0.1)} "
                                   f"{yt(0.28 + i * 0.1) - 40 + i * 4}" for i in range(5)), None,
                          shade(fin, -0.3), 2))
    elif d == "ribbon":
        back.append(path(f"M{xm(0.05)} {yt(0.05) + 2} Q{xm(0.5)} {yt(0.5) - 16} {xm(0.85)} {yt(0.85) + 2} Z", fin))
        back.append(path(f"M{xm(0.05)} {yb(0.05) - 2} Q{xm(0.4)} {yb(0.4) + 12} {xm(0.6)} {yb(0.6) - 2} Z", fin))
    elif d == "lion":
        for i in range(7):
            u = 0.25 + i * 0.08
            back.append(path(f"M{xm(u)} {yt(u) + 4} L{xm(u - 0.06)} {yt(u) - 38 + abs(i - 3) * 4} "
                             f"L{xm(u + 0.04)} {yt(u) + 4} Z", fin, INK, 3))
        for i in range(4):
            a = math.radians(100 + i * 22)
            sx, sy = xm(0.7), yb(0.7) - 6
            back.append(path(f"M{sx} {sy} L{sx + 50 * math.cos(a)} {sy + 50 * math.sin(a)} "
                             f"L{sx + 10} {sy}", fin, INK, 3))
    elif d == "tallfin":
        back.append(path(f"M{xm(0.1)} {yt(0.1) + 4} Q{xm(0.22)} {yt(0.2) - 60} {xm(0.36)} {yt(0.3) + 6} Z", fin))
        back.append(path(f"M{xm(0.1)} {yb(0.1) - 4} Q{xm(0.22)} {yb(0.2) + 60} {xm(0.36)} {yb(0.3) - 6} Z", fin))
    # bill / snout / hammer
    if b.get("bill"):
        back.append(path(f"M{x1 - 6} {cy - 4} L{198} {cy - 1} L{x1 - 6} {cy + 3} Z", shade(body, -0.2)))
    if b.get("snout"):
        back.append(path(f"M{x1 - 14} {cy - 10} Q{x1 + 6} {cy - 14} {198} {cy - 8} Q{x1 + 4} {cy - 2} "
                         f"{x1 - 10} {cy + 2} Z", shade(body, 0.1)))
    if b.get("hammer"):
        front.append(path(f"M{x1 - 22} {cy - 6} Q{x1 - 10} {cy - 40} {x1 + 2} {cy - 42} L{x1 + 8} {cy - 30} "
                          f"Q{x1} {cy} {x1 + 8} {cy + 28} L{x1 + 2} {cy + 38} Q{x1 - 10} {cy + 34} {x1 - 22} "
                          f"{cy + 8} Z", shade(body, -0.05)))
    # body
    outline = top + list(reversed(bot))
    body_d = smooth(outline)
    layers = []
    if _dark(body):
        # A pale rim so dark deep-sea kinds still read against near-black water.
        layers.append(path(body_d, None, "#9FD8FF", 11, ' stroke-opacity="0.6"'))
    layers.append(path(body_d, f"url(#{g_body})", None))
    # patterns, kept inside the outline by following its top and bottom edges
    pp = []
    if pat == "bands":
        for u, w in ((0.78, 0.08), (0.5, 0.1), (0.2, 0.07)):
            pp.append(path(smooth(_between(top, bot, u - w / 2, u + w / 2)), patc, INK, 2))
    elif pat == "bars":
        for i in range(5):
            u = 0.2 + i * 0.13
            pp.append(path(smooth(_between(top, bot, u, u + 0.04)), patc, None))
    elif pat == "stripe":
        pp.append(path(f"M{xm(0.05)} {cy} L{xm(0.9)} {cy - 2}", None, patc, 5))
    elif pat in ("spots_line", "dots_line", "glowdots"):
        for i in range(7 if pat != "glowdots" else 9):
            u = 0.18 + i * (0.09 if pat != "glowdots" else 0.075)
            y = cy - 2 if pat != "glowdots" else yb(u) - 6
            if pat == "glowdots":
                g = gid("gl")
                defs += rad(g, patc, patc, 0.0)
                pp.append(circle(xm(u), y, 7, f"url(#{g})", None))
                pp.append(circle(xm(u), y, 2.2, patc, None))
            else:
                pp.append(circle(xm(u), y, 3.2, patc, None))
    elif pat == "dots":
        for i in range(18):
            u = rnd.uniform(0.1, 0.8)
            ya, yb2 = yt(u) + 7, yb(u) - 7
            if yb2 > ya:
                pp.append(circle(xm(u), rnd.uniform(ya, yb2), rnd.uniform(2.2, 4), patc, None))
    elif pat == "scales":
        for r in range(3):
            for i in range(7):
                u = 0.16 + i * 0.09 + (r % 2) * 0.045
                y = cy - b["ht"] * 0.5 + r * b["ht"] * 0.5
                if yt(u) + 6 < y < yb(u) - 6:
                    x = xm(u)
                    pp.append(path(f"M{x - 6} {y - 4} Q{x} {y + 6} {x + 6} {y - 4}", None, patc, 2))
    elif pat == "waves":
        for r in range(3):
            y = cy - b["ht"] * 0.7 + r * 6
            d2 = f"M{xm(0.15)} {y}" + "".join(f" q5 -6 10 0 q5 6 10 0" for _ in range(5))
            pp.append(path(d2, None, patc, 2.5))
    elif pat == "zigzag":
        pts = [(xm(0.1 + i * 0.06), cy + (-6 if i % 2 else 6)) for i in range(13)]
        pp.append(poly(pts, None, patc, 4, closed=False))
    elif pat == "swoosh":
        pp.append(path(f"M{xm(0.15)} {cy - 4} Q{xm(0.45)} {yt(0.45) + 6} {xm(0.72)} {cy - 8} Q{xm(0.5)} "
                       f"{cy + 16} {xm(0.15)} {cy - 4} Z", patc, None))
    elif pat == "eyeband":
        pp.append(path(smooth(_between(top, bot, 0.82, 0.89)), patc, None))
        pp.append(circle(xm(0.25), cy - 10, 8, patc, None))
    elif pat == "finlets":
        for i in range(5):
            x = xm(0.05 + i * 0.05)
            pp.append(poly([(x, yt(0.05 + i * 0.05)), (x + 4, yt(0.05 + i * 0.05) - 6), (x + 7, yt(0.05 + i * 0.05))],
                           patc, INK, 2))
    elif pat == "wrap":
        pp.append(path(f"M{xm(0.4)} {yt(0.4)} L{xm(0.55)} {yb(0.55)}", None, patc, 5))
        pp.append(path(f"M{xm(0.6)} {yt(0.6)} L{xm(0.45)} {yb(0.45)}", None, patc, 5))
        for i in range(4):
            u = 0.15 + i * 0.18
            pp.append(path(f"M{xm(u)} {yt(u) + 6} L{xm(u + 0.08)} {yb(u + 0.08) - 6}", None,
                           shade(body, -0.25), 2))
    layers += pp
    # gill line and pectoral fin
    gx = xm(0.78)
    if not b.get("blob"):
        layers.append(path(f"M{gx} {yt(0.78) + 8} Q{gx - 8} {cy + 2} {gx} {yb(0.78) - 6}", None,
                           shade(body, -0.35), 3))
    layers.append(path(f"M{xm(0.7)} {cy + 6} Q{xm(0.6)} {cy + 4} {xm(0.56)} {cy + 18} Q{xm(0.66)} {cy + 16} "
                       f"{xm(0.7)} {cy + 6} Z", shade(fin, 0.1), INK, 3))
    if shape in ("shark", "hammer", "thresher", "goblin"):
        for i in range(4):
            x = xm(0.74) + i * 5
            layers.append(path(f"M{x} {cy - 8} L{x - 3} {cy + 6}", None, shade(body, -0.35), 2.5))
    layers.append(path(body_d, None, INK, LINE))
    # head: eye, mouth, extras
    ex = xm(0.88 if not b.get("bigeye") else 0.84)
    ey = yt(0.88) + (b["ht"] * 0.35 if not b.get("topeyes") else 6)
    er = 7 if not b.get("bigeye") else 12
    if b.get("hammer"):
        ex, ey = x1 + 1, cy - 32
        front.append(_eye(x1 + 1, cy + 30, 5))
    if look.get("dome"):
        g = gid("dm")
        defs += rad(g, "#E8FFF8", "#7FE0C8", 0.6)
        front.append(ellipse(xm(0.8), yt(0.8) + 2, 22, 14, f"url(#{g})", INK, 3))
        front.append(circle(xm(0.8), yt(0.8) + 6, 6, "#2ED47A", INK, 2))
    front.append(circle(ex, ey, er, WHITE_EYE, INK, 3))
    front.append(circle(ex + 1.5, ey, er * 0.55, INK, None))
    front.append(circle(ex + 3, ey - 2.5, er * 0.2, "#FFFFFF", None))
    if b.get("topeyes"):
        front.append(circle(ex - 14, ey - 2, 5, WHITE_EYE, INK, 3))
        front.append(circle(ex - 13, ey - 2, 2.6, INK, None))
    mx, my = (x1 - 2, cy + 2) if not b.get("jaw") else (x1 - 4, cy + 6)
    if b.get("jaw"):
        front.append(path(f"M{x1 - 2} {cy - 4} Q{x1 - 30} {cy + 4} {x1 - 40} {cy + 16} Q{x1 - 10} {cy + 30} "
                          f"{x1 + 2} {cy + 12} Z", "#1A1018", INK, 3))
        for i in range(5):
            x = x1 - 32 + i * 7
            front.append(poly([(x, cy + 8 + i), (x + 3, cy + 16 + i), (x + 6, cy + 8 + i)], "#F4F0E6", INK, 1.5))
    elif look.get("teeth"):
        front.append(path(f"M{x1 - 22} {cy + 6} Q{x1 - 8} {cy + 10} {x1} {cy + 2}", "#3A1A1A", INK, 3))
        for i in range(4):
            x = x1 - 20 + i * 5
            front.append(poly([(x, cy + 6), (x + 2, cy + 13), (x + 4, cy + 6)], "#FFFFFF", INK, 1.2))
    elif look.get("beak"):
        front.append(path(f"M{x1 - 10} {cy - 4} Q{x1 + 6} {cy} {x1 - 8} {cy + 8} Z", "#F4F0E6", INK, 3))
    else:
        front.append(path(f"M{mx - 10} {my + 2} Q{mx - 4} {my + 4} {mx} {my}", None, INK, 3))
    if look.get("whiskers"):
        front.append(path(f"M{x1 - 6} {cy + 4} Q{x1 + 6} {cy + 18} {x1 - 4} {cy + 28}", None, fin, 3))
        front.append(path(f"M{x1 - 10} {cy + 6} Q{x1 - 4} {cy + 22} {x1 - 16} {cy + 30}", None, fin, 3))
    if look.get("spikes"):
        for i in range(12):
            a = math.radians(-160 + i * 26)
            u = 0.5
            rx, ry = (x1 - x0) * 0.45, b["ht"]
            cx0 = xm(0.52)
            sx, sy = cx0 + rx * math.cos(a) * 0.95, cy + ry * math.sin(a) * 0.95
            front.append(path(f"M{sx} {sy} L{sx + 8 * math.cos(a)} {sy + 8 * math.sin(a)}", None, INK, 3))
    if b.get("lure"):
        front.append(path(f"M{xm(0.75)} {yt(0.75) + 2} Q{xm(0.9)} {yt(0.75) - 40} {x1 + 4} {yt(0.9) - 24}",
                          None, shade(body, -0.2), 3))
        g = gid("lu")
        defs += rad(g, "#FFFCA0", "#FFE14A", 0.0)
        front.append(circle(x1 + 4, yt(0.9) - 24, 14, f"url(#{g})", None))
        front.append(circle(x1 + 4, yt(0.9) - 24, 5, "#FFF6A0", INK, 2))
    if b.get("blob"):
        front.append(path(f"M{x1 - 18} {cy - 2} Q{x1 + 8} {cy + 6} {x1 - 10} {cy + 22} Q{x1 - 26} {cy + 14} "
                          f"{x1 - 18} {cy - 2} Z", shade(body, 0.15), INK, 3))
    w = 200
    return doc(100, round(100 * H / w), "".join(back) + "".join(layers) + "".join(front), (0, 0, w, H), defs)


WHITE_EYE = "#FDFDF6"


def _dark(color):
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b < 0.2


def _wrap(H, body, defs=""):
    return doc(100, round(100 * H / 200), body, (0, 0, 200, H), defs)


def special(look, seed):
    """Creatures that are not built on the fish body."""
    s = look["shape"]
    c, c2 = look.get("body", "#888888"), look.get("belly", "#DDDDDD")
    f = SPECIAL[s]
    return f(c, c2, look, random.Random(seed))


def _eye(x, y, r=7):
    return circle(x, y, r, WHITE_EYE, INK, 3) + circle(x + 1, y, r * 0.55, INK, None) + circle(x + 2.5, y - 2,
                                                                                                r * 0.2, "#FFF", None)


def shrimp(c, c2, look, rnd):
    g = gid("s")
    d = lin(g, c2, c, 0, 0, 0, 1)
    body = ""
    for i in range(3):
        body += path(f"M{150 - i * 6} {70} q-40 {30 + i * 4} -100 {10 + i * 6}", None, c, 2)
    segs = ""
    for i in range(6):
        x = 150 - i * 20
        y = 52 + (i ** 1.6) * 2.2
        segs += ellipse(x, y, 18 - i * 1.2, 16 - i * 1.2, f"url(#{g})", INK, 3)
    tail = path("M40 90 L12 78 L20 96 L10 112 L44 100 Z", c, INK, 3)
    legs = "".join(path(f"M{140 - i * 18} {66 + i * 2} l-4 22", None, INK, 3) for i in range(5))
    ant = path("M168 46 Q190 10 198 8", None, INK, 2.5) + path("M166 50 Q196 30 198 36", None, INK, 2.5)
    head = path("M150 36 Q186 34 178 60 Q160 72 142 64 Z", c, INK, 3)
    return _wrap(120, legs + tail + segs + head + ant + _eye(165, 44, 5), d)


def crab(c, c2, look, rnd, big=False):
    H = 140
    g = gid("c")
    d = lin(g, shade(c, 0.2), c, 0, 0, 0, 1)
    legs = ""
    for side in (-1, 1):
        for i in range(3):
            x = 100 + side * (40 + i * 14)
            legs += path(f"M{100 + side * 30} {84 + i * 6} Q{x} {70 + i * 10} {x + side * 20} {112 + i * 6}",
                         None, INK, 9) + path(f"M{100 + side * 30} {84 + i * 6} Q{x} {70 + i * 10} "
                                              f"{x + side * 20} {112 + i * 6}", None, c, 5)
    claws = ""
    for side in (-1, 1):
        cx = 100 + side * 70
        claws += path(f"M{100 + side * 40} {76} Q{cx} {60} {cx} {40}", None, INK, 10)
        claws += path(f"M{100 + side * 40} {76} Q{cx} {60} {cx} {40}", None, c, 6)
        claws += path(f"M{cx - 14} {44} Q{cx} {6} {cx + 16} {30} L{cx + 2} {34} L{cx + 10} {44} Q{cx} {56} "
                      f"{cx - 14} {44} Z", f"url(#{g})", INK, 3)
    body = ellipse(100, 82, 58 if not big else 64, 36, f"url(#{g})", INK, LINE)
    spots = "".join(circle(100 + dx, 76 + dy, 4, shade(c, -0.2), None) for dx, dy in ((-24, 6), (22, 8), (0, 14)))
    if big:
        spots += "".join(poly([(60 + i * 16, 56), (66 + i * 16, 44), (72 + i * 16, 56)], shade(c, -0.15), INK, 2)
                         for i in range(5))
    eyes = path("M86 52 L84 36", None, INK, 4) + path("M114 52 L116 36", None, INK, 4) + _eye(84, 34, 7) + \
        _eye(116, 34, 7)
    mouth = path("M92 92 Q100 98 108 92", None, INK, 3)
    return _wrap(H, legs + claws + body + spots + eyes + mouth, d)


def kingcrab(c, c2, look, rnd):
    return crab(c, c2, look, rnd, big=True)


def lobster(c, c2, look, rnd):
    g = gid("l")
    d = lin(g, shade(c, 0.25), c, 0, 0, 0, 1)
    parts = ""
    for i in range(5):
        x = 86 - i * 14
        parts += ellipse(x, 70 + i * 2, 12, 16 - i, f"url(#{g})", INK, 3)
    parts += path("M20 82 L4 66 L8 86 L2 104 L26 92 Z", c, INK, 3)
    parts += ellipse(124, 66, 34, 22, f"url(#{g})", INK, LINE)
    for side in (-1, 1):
        y = 66 + side * 20
        parts += path(f"M140 {66 + side * 10} Q160 {y + side * 10} 170 {y}", None, INK, 8)
        parts += path(f"M140 {66 + side * 10} Q160 {y + side * 10} 170 {y}", None, c, 4)
        parts += path(f"M164 {y - 12} Q200 {y - 8} 196 {y} Q200 {y + 8} 164 {y + 12} Q172 {y} 164 {y - 12} Z",
                      f"url(#{g})", INK, 3)
    parts += path("M152 54 Q180 10 198 4", None, INK, 2.5) + path("M150 58 Q184 24 198 22", None, INK, 2.5)
    legs = "".join(path(f"M{120 - i * 12} 84 l-6 22", None, INK, 3) for i in range(4))
    return _wrap(130, legs + parts + _eye(146, 56, 6), d)


def star(c, c2, look, rnd):
    g = gid("st")
    d = rad(g, c2, c, 1.0)
    pts = star_points(100, 104, 92, 38, 5)
    body = path(smooth(pts), f"url(#{g})", INK, LINE)
    dots = "".join(circle(100 + 50 * math.cos(math.radians(-90 + i * 72)) * k,
                          104 + 50 * math.sin(math.radians(-90 + i * 72)) * k, 4, shade(c, 0.4), None)
                   for i in range(5) for k in (0.45, 0.8))
    face = _eye(88, 98, 6) + _eye(112, 98, 6) + path("M92 116 Q100 122 108 116", None, INK, 3)
    return _wrap(200, body + dots + face, d)


def jelly(c, c2, look, rnd):
    g = gid("j")
    d = rad(g, c2, c, 0.85, 0.5, 0.35, 0.6)
    tent = ""
    for i in range(6):
        x = 52 + i * 19
        tent += path(f"M{x} 96 q{10 * (-1) ** i} 30 0 60 q{-10 * (-1) ** i} 30 0 54", None, shade(c, -0.15), 5)
    bell = path("M30 98 Q30 16 100 16 Q170 16 170 98 Q150 88 135 100 Q118 88 100 100 Q82 88 65 100 Q48 88 30 98 Z",
                f"url(#{g})", INK, LINE)
    shine = path("M60 50 Q70 30 96 28", None, "#FFFFFF", 5, ' stroke-opacity="0.7"')
    face = _eye(80, 70, 6) + _eye(120, 70, 6) + path("M92 84 Q100 90 108 84", None, INK, 3)
    return _wrap(220, tent + bell + shine + face, d)


def shell(c, c2, look, rnd):
    g = gid("sh")
    d = lin(g, shade(c, 0.3), c, 0, 0, 1, 1)
    body = path(smooth([(20, 80), (60, 24), (140, 18), (184, 56), (176, 104), (100, 122), (34, 112)]),
                f"url(#{g})", INK, LINE)
    inner = path(smooth([(50, 84), (80, 48), (140, 44), (160, 70), (140, 98), (80, 104)]), c2, INK, 3)
    holes = "".join(circle(50 + i * 22, 40 - i * 4 + (i % 2) * 4, 4, shade(c, -0.3), INK, 1.5) for i in range(5))
    rings = "".join(path(f"M{60 + i * 16} {104 - i * 2} Q{90 + i * 10} {70} {76 + i * 20} {36 + i * 2}", None,
                         shade(c2, -0.2), 2) for i in range(3))
    return _wrap(140, body + inner + rings + holes, d)


def scallop(c, c2, look, rnd):
    g = gid("sc")
    d = lin(g, c2, c, 0, 0, 0, 1)
    pts = []
    for i in range(13):
        a = math.radians(200 + i * 140 / 12)
        r = 88 if i % 2 == 0 else 80
        pts.append((100 + r * math.cos(a), 140 + r * math.sin(a) * 1.25))
    pts += [(130, 146), (124, 164), (76, 164), (70, 146)]
    body = poly(pts, f"url(#{g})", INK, LINE)
    ribs = "".join(path(f"M100 150 L{100 + 80 * math.cos(math.radians(205 + i * 13))} "
                        f"{140 + 96 * math.sin(math.radians(205 + i * 13))}", None, shade(c, -0.2), 2.5)
                   for i in range(10))
    return _wrap(180, body + ribs, d)


def cucumber(c, c2, look, rnd):
    g = gid("cu")
    d = lin(g, c2, c, 0, 0, 0, 1)
    body = path(smooth([(16, 64), (40, 40), (120, 34), (186, 50), (190, 70), (150, 86), (60, 90), (20, 80)]),
                f"url(#{g})", INK, LINE)
    bumps = "".join(circle(30 + i * 15, 44 + (i % 3) * 3, 5, shade(c, 0.25), INK, 2) for i in range(11))
    mouth = "".join(path(f"M188 60 l10 {-8 + i * 6}", None, c2, 3) for i in range(4))
    return _wrap(120, body + bumps + mouth + _eye(160, 56, 5), d)


def urchin(c, c2, look, rnd):
    g = gid("u")
    d = rad(g, c2, c, 1.0)
    spines = ""
    for i in range(28):
        a = math.radians(i * 360 / 28 + rnd.uniform(-4, 4))
        r = rnd.uniform(84, 96)
        spines += path(f"M{100 + 40 * math.cos(a)} {100 + 40 * math.sin(a)} L{100 + r * math.cos(a)} "
                       f"{100 + r * math.sin(a)}", None, INK, 6) + \
            path(f"M{100 + 40 * math.cos(a)} {100 + 40 * math.sin(a)} L{100 + (r - 3) * math.cos(a)} "
                 f"{100 + (r - 3) * math.sin(a)}", None, shade(c, 0.3), 3)
    return _wrap(200, spines + circle(100, 100, 50, f"url(#{g})", INK, LINE) + _eye(88, 96, 6) + _eye(112, 96, 6), d)


def isopod(c, c2, look, rnd):
    g = gid("i")
    d = lin(g, c2, c, 0, 0, 0, 1)
    legs = "".join(path(f"M{40 + i * 18} 88 l-4 18", None, INK, 4) for i in range(7))
    body = path(smooth([(14, 80), (30, 44), (100, 30), (170, 40), (192, 70), (180, 92), (30, 94)]),
                f"url(#{g})", INK, LINE)
    segs = "".join(path(f"M{40 + i * 18} {40 - min(i, 5)} Q{36 + i * 18} 66 {40 + i * 18} 92", None,
                        shade(c, -0.25), 3) for i in range(8))
    ant = path("M184 56 Q198 30 196 20", None, INK, 3)
    return _wrap(120, legs + body + segs + ant + _eye(176, 60, 6), d)


def squid(c, c2, look, rnd, small=False):
    g = gid("q")
    d = lin(g, c2, c, 0, 0, 1, 0)
    H = 120
    tent = ""
    for i in range(8):
        y = 48 + i * 6
        tent += path(f"M70 {60 + (i - 4) * 3} Q{40 - i * 2} {y - 10} {6 + (i % 3) * 8} {y + (i - 4) * 4}", None, INK,
                     9 if not small else 7)
        tent += path(f"M70 {60 + (i - 4) * 3} Q{40 - i * 2} {y - 10} {6 + (i % 3) * 8} {y + (i - 4) * 4}", None, c,
                     5 if not small else 4)
    mantle = path("M64 40 Q120 26 170 40 Q198 60 170 80 Q120 94 64 80 Z", f"url(#{g})", INK, LINE)
    fins = path("M164 40 L196 24 L186 60 Z", c, INK, 3) + path("M164 80 L196 96 L186 60 Z", c, INK, 3)
    spots = "".join(circle(90 + i * 16, 56 + (i % 2) * 10, 3.5, shade(c, -0.25), None) for i in range(5))
    return _wrap(H, tent + fins + mantle + spots + _eye(76, 56, 9 if not small else 7), d)


def squidsmall(c, c2, look, rnd):
    return squid(c, c2, look, rnd, small=True)


def octopus(c, c2, look, rnd):
    g = gid("o")
    d = rad(g, c2, c, 1.0, 0.45, 0.35, 0.7)
    arms = ""
    for i in range(8):
        x = 30 + i * 20
        dx = (i - 3.5) * 10
        dd = f"M{90 + (i - 3.5) * 8} 110 Q{x + dx} 150 {x} 180 q{12 * (-1) ** i} 10 {20 * (-1) ** i} -4"
        arms += path(dd, None, INK, 15) + path(dd, None, c, 10)
        arms += "".join(circle(x + dx * 0.4 + 4, 150 + k * 9, 2.5, c2, None) for k in range(2))
    head = path("M40 110 Q34 20 100 18 Q166 20 160 110 Q100 130 40 110 Z", f"url(#{g})", INK, LINE)
    spots = "".join(circle(70 + i * 20, 50 + (i % 2) * 14, 6, shade(c, -0.15), None) for i in range(4))
    face = _eye(78, 88, 10) + _eye(122, 88, 10) + path("M90 108 Q100 114 110 108", None, INK, 3)
    return _wrap(200, arms + head + spots + face, d)


def ray(c, c2, look, rnd):
    g = gid("r")
    d = lin(g, shade(c, 0.2), shade(c, -0.1), 0, 0, 0, 1)
    tail = path("M60 70 Q30 72 2 80", None, INK, 4)
    wings = path("M60 70 Q90 6 140 8 Q150 30 186 62 Q170 70 186 78 Q150 110 140 132 Q90 134 60 70 Z",
                 f"url(#{g})", INK, LINE)
    horns = path("M180 58 Q198 50 194 40", None, INK, 5) + path("M180 82 Q198 90 194 100", None, INK, 5)
    belly = path("M96 70 Q120 50 160 62 Q160 78 120 90 Q100 84 96 70 Z", shade(c2, -0.05), None,
                 extra=' fill-opacity="0.5"')
    pat = ""
    if look.get("pattern") == "dots":
        pat = "".join(circle(90 + i * 16, 40 + (i % 3) * 30, 5, look.get("pat", "#FFF"), None) for i in range(5))
    return _wrap(140, tail + wings + belly + pat + horns + _eye(164, 58, 5) + _eye(164, 82, 5), d)


def shark(c, c2, look, rnd):
    return fish(dict(look, shape="shark"), rnd.random())


def whale(c, c2, look, rnd):
    g = gid("w")
    d = lin(g, shade(c, 0.1), c2, 0, 0, 0, 1, stops=[(0, shade(c, 0.1)), (0.6, c), (1, c2)])
    tail = path("M30 70 Q10 40 2 30 Q20 54 34 60 M30 70 Q10 96 2 108 Q24 86 36 78", shade(c, -0.1), INK, 3)
    body = path(smooth([(30, 70), (70, 36), (150, 26), (196, 56), (190, 90), (140, 110), (60, 100)]),
                f"url(#{g})", INK, LINE)
    grooves = "".join(path(f"M{120 + i * 12} {96 - i} Q{150 + i * 8} {92} {178} {86 - i * 3}", None,
                           shade(c2, -0.2), 2) for i in range(4))
    fin = path("M110 96 Q100 122 80 128 Q104 108 96 94 Z", shade(c, -0.1), INK, 3)
    spout = path("M150 22 Q144 6 136 4 M150 22 Q156 6 164 4", None, "#9BD6FF", 4)
    return _wrap(140, tail + body + grooves + fin + spout + _eye(170, 62, 6) +
                 path("M172 80 Q184 82 192 76", None, INK, 3), d)


def dragon(c, c2, look, rnd):
    g = gid("dr")
    fin = look.get("fin", "#FFB347")
    d = lin(g, shade(c, 0.15), c2, 0, 0, 0, 1, stops=[(0, shade(c, -0.1)), (0.55, c), (1, c2)])
    spine = [(6 + i * 10, 100 + 22 * math.sin(i * 0.75)) for i in range(15)]
    wid = [6 + 16 * min(1, i / 6) for i in range(15)]
    top, bot = [], []
    for i, (x, y) in enumerate(spine):
        top.append((x, y - wid[i]))
        bot.append((x, y + wid[i]))
    body = path(smooth(top + list(reversed(bot))), f"url(#{g})", INK, LINE)
    belly = "".join(path(f"M{x - 4} {y + wid[i] * 0.35} q4 6 8 0", None, shade(c2, -0.25), 2)
                    for i, (x, y) in enumerate(spine) if 2 < i < 14)
    crest = "".join(poly([(x - 6, y - wid[i] + 3), (x - 2, y - wid[i] - 16), (x + 5, y - wid[i] + 3)], fin, INK, 2.5)
                    for i, (x, y) in enumerate(spine) if 1 < i < 14 and i % 2 == 0)
    legs = ""
    for i in (4, 10):
        x, y = spine[i]
        legs += path(f"M{x} {y + wid[i] - 2} l-8 22 M{x - 8} {y + wid[i] + 20} l-6 6 M{x - 8} {y + wid[i] + 20} l2 8"
                     f" M{x - 8} {y + wid[i] + 20} l8 4", None, INK, 4)
    hx, hy = 170, spine[-1][1] - 6
    head = path(f"M{hx - 26} {hy - 8} Q{hx - 4} {hy - 30} {hx + 24} {hy - 12} L{hx + 28} {hy + 2} "
                f"Q{hx + 10} {hy + 8} {hx + 26} {hy + 14} Q{hx} {hy + 30} {hx - 26} {hy + 18} Z", f"url(#{g})", INK,
                LINE)
    mane = "".join(poly([(hx - 24 + k * 6, hy - 6 + k * 4), (hx - 44 + k * 4, hy - 20 + k * 10),
                         (hx - 22 + k * 6, hy + 4 + k * 4)], fin, INK, 2.5) for k in range(3))
    horn = lambda x, y, x2, y2: path(f"M{x} {y} Q{x - 2} {y2 + 10} {x2} {y2}", None, INK, 9) + \
        path(f"M{x} {y} Q{x - 2} {y2 + 10} {x2} {y2}", None, "#F6E7C1", 5)
    horns = horn(hx - 8, hy - 20, hx - 24, hy - 52) + horn(hx + 2, hy - 20, hx - 4, hy - 56)
    whisk = path(f"M{hx + 24} {hy + 4} Q{hx + 40} {hy + 30} {hx + 20} {hy + 48}", None, fin, 3.5) + \
        path(f"M{hx + 20} {hy + 10} Q{hx + 26} {hy + 36} {hx + 6} {hy + 50}", None, fin, 3.5)
    tail = poly([(10, spine[0][1] - 6), (-4 + 8, spine[0][1] - 22), (4, spine[0][1]), (-4 + 8, spine[0][1] + 22),
                 (10, spine[0][1] + 6)], fin, INK, 3)
    teeth = path(f"M{hx + 8} {hy + 8} l4 5 l4 -5 l4 5", None, "#FFFFFF", 2)
    return _wrap(170, tail + legs + body + belly + crest + mane + horns + head + teeth + whisk +
                 _eye(hx + 6, hy - 8, 6), d)


def chest(c, c2, look, rnd):
    g = gid("ch")
    d = lin(g, shade(c, 0.2), shade(c, -0.2), 0, 0, 0, 1)
    base = rect(30, 70, 140, 80, 8, f"url(#{g})", INK, LINE)
    lid = path("M30 74 Q30 26 100 24 Q170 26 170 74 Z", f"url(#{g})", INK, LINE)
    bands = rect(50, 24, 14, 126, 2, c2, INK, 3) + rect(136, 24, 14, 126, 2, c2, INK, 3)
    lock = rect(88, 60, 24, 30, 4, c2, INK, 3) + circle(100, 72, 4, INK, None)
    scales = "".join(path(f"M{76 + i * 12} 110 q6 10 12 0", shade(c2, -0.1), INK, 2) for i in range(4))
    g2 = gid("cg")
    d += rad(g2, "#FFF7C0", "#FFE070", 0.0)
    glow = circle(100, 40, 26, f"url(#{g2})", None)
    return _wrap(170, base + lid + bands + scales + lock + glow, d)


def ricebag(c, c2, look, rnd):
    body = path(smooth([(40, 150), (30, 90), (60, 50), (140, 50), (170, 90), (160, 150)]), c, INK, LINE)
    tie = path("M64 52 Q100 66 136 52", None, c2, 8) + path("M70 46 Q100 20 130 46", "#F8F4E6", INK, 3)
    grains = "".join(ellipse(70 + (i % 4) * 20, 90 + (i // 4) * 18, 5, 3, "#FFFFFF", INK, 1.5) for i in range(12))
    return _wrap(170, body + tie + grains)


def leaf(c, c2, look, rnd):
    g = gid("lf")
    d = lin(g, c2, c, 0, 0, 1, 1)
    body = path("M14 110 Q60 10 190 20 Q150 120 14 110 Z", f"url(#{g})", INK, LINE)
    veins = path("M14 110 Q100 60 186 22", None, shade(c, -0.3), 3) + "".join(
        path(f"M{50 + i * 28} {86 - i * 14} l{14} {-18}", None, shade(c, -0.3), 2) for i in range(4))
    return _wrap(130, body + veins, d)


def string(c, c2, look, rnd):
    cols = ["#E74C3C", "#F1C40F", "#2ECC71", "#3498DB", "#9B59B6"]
    body = ""
    for i, col in enumerate(cols):
        dd = f"M20 {40 + i * 6} C70 {-10 + i * 10} 130 {140 - i * 10} 180 {60 + i * 6}"
        body += path(dd, None, INK, 9) + path(dd, None, col, 5)
    knot = circle(100, 72, 12, "#E74C3C", INK, 3) + path("M100 84 l-10 36 M100 84 l10 36", None, "#E74C3C", 5)
    return _wrap(140, body + knot)


SPECIAL = dict(shrimp=shrimp, crab=crab, kingcrab=kingcrab, lobster=lobster, star=star, jelly=jelly, shell=shell,
               scallop=scallop, cucumber=cucumber, urchin=urchin, isopod=isopod, squid=squid, squidsmall=squidsmall,
               octopus=octopus, ray=ray, whale=whale, dragon=dragon, chest=chest, ricebag=ricebag, leaf=leaf,
               string=string)


def kind_svg(look, seed):
    if look.get("shape") in SPECIAL:
        return special(look, seed)
    return fish(look, seed)
