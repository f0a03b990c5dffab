"""Gear icons, props, role heads and figures, ships, festival cards and customers."""

import math

from .svg import INK, LINE, circle, doc, ellipse, gid, lin, path, poly, rad, rect, shade, smooth, star_points

GEAR = {  # per id: main, accent
    "rod": [("#C9A35B", "#7A9A3A"), ("#9C6B3C", "#E0B060"), ("#2B2F3A", "#D8343C"), ("#2D5AA0", "#F2C84B"),
            ("#E8B923", "#FFF2A8"), ("#F1E9D8", "#C0392B")],
    "hook": [("#8A939E", "#5E6670"), ("#C27C3A", "#8E5424"), ("#B8C4CF", "#6E7B88"), ("#E6ECF2", "#9AA8B6"),
             ("#F2C230", "#B8860B"), ("#D8343C", "#F2C230")],
    "mat": [("#C8A878", "#8E7048"), ("#7FC8F0", "#3E8CC0"), ("#D8343C", "#F2C230")],
    "sinker": [("#7E8790", "#4E565E"), ("#D4A640", "#8E6A1E"), ("#4E5A66", "#D8343C"), ("#7A5AE0", "#C8B8FF")],
    "light": [("#E8A33C", "#FFE38A"), ("#5A8CD8", "#D8F0FF"), ("#F2F0FF", "#9FF0FF")],
    "knife": [("#B0BAC4", "#9C6B3C"), ("#8E98A2", "#3A3A3A"), ("#D8E0E8", "#2D5AA0"), ("#F07A6A", "#F6E7C1"),
              ("#F6F0E0", "#C0392B")],
}


def rod(i):
    m, a = GEAR["rod"][i - 1]
    g = gid("rd")
    d = lin(g, shade(m, 0.3), shade(m, -0.2), 0, 0, 1, 0)
    body = path("M50 20 L46 190", None, INK, 12) + path("M50 20 L46 190", None, f"url(#{g})" if False else m, 7)
    body += path("M50 12 L50 30", None, INK, 4)
    if i == 1:
        body += "".join(path(f"M44 {40 + k * 30} l10 0", None, shade(m, -0.35), 3) for k in range(5))
    grip = rect(38, 150, 16, 56, 6, a, INK, 3)
    reel = circle(64, 160, 16, shade(a, 0.2), INK, 3) + circle(64, 160, 6, INK, None) + path("M64 160 l14 10", None,
                                                                                             INK, 4)
    guides = "".join(circle(49 - k * 0.2, 50 + k * 28, 5, "none", INK, 2.5) for k in range(4))
    line = path("M50 14 Q70 90 64 150", None, "#F8F8F8", 1.5)
    gems = circle(46, 206, 5, a, INK, 2) if i >= 5 else ""
    return doc(100, 220, line + body + guides + grip + reel + gems, defs=d)


def hook(i):
    m, a = GEAR["hook"][i - 1]
    g = gid("hk")
    d = lin(g, shade(m, 0.4), shade(m, -0.25), 0, 0, 1, 0)
    shape = "M60 40 L60 150 Q60 190 38 190 Q16 190 18 160 L30 168 Q30 178 38 178 Q48 178 48 150 L48 40 Z"
    body = path(shape, f"url(#{g})", INK, LINE)
    eye = circle(54, 28, 13, "none", INK, 9) + circle(54, 28, 13, "none", m, 5)
    barb = poly([(18, 160), (10, 140), (30, 168)], m, INK, 3)
    extra = ""
    if i == 6:
        extra = "".join(poly([(60, 70 + k * 28), (78, 62 + k * 28), (60, 84 + k * 28)], a, INK, 2.5) for k in range(3))
    if i >= 4:
        extra += path("M52 60 L52 140", None, "#FFFFFF", 2.5, ' stroke-opacity="0.7"')
    line = path("M54 0 L54 15", None, "#F8F8F8", 2)
    return doc(120, 220, line + eye + body + barb + extra, (0, 0, 100, 220), defs=d)


def mat(i):
    m, a = GEAR["mat"][i - 1]
    g = gid("mt")
    d = lin(g, shade(m, 0.3), shade(m, -0.2), 0, 0, 0, 1)
    spool = rect(40, 34, 90, 102, 10, f"url(#{g})", INK, LINE)
    rims = rect(30, 24, 110, 16, 6, a, INK, 3) + rect(30, 130, 110, 16, 6, a, INK, 3)
    turns = "".join(path(f"M44 {48 + k * 12} Q85 {42 + k * 12} 126 {48 + k * 12}", None, shade(m, -0.3), 2)
                    for k in range(7))
    loose = path("M126 100 Q160 110 150 150 Q146 160 136 158", None, m, 5) + \
        path("M126 100 Q160 110 150 150 Q146 160 136 158", None, INK, 1.5)
    return doc(170, 170, spool + turns + rims + loose, defs=d)


def sinker(i):
    m, a = GEAR["sinker"][i - 1]
    g = gid("sk")
    d = rad(g, shade(m, 0.45), shade(m, -0.2), 1.0, 0.35, 0.4, 0.7)
    ring = circle(85, 30, 12, "none", INK, 8) + circle(85, 30, 12, "none", a, 4)
    body = path("M85 40 Q140 100 130 130 Q120 160 85 160 Q50 160 40 130 Q30 100 85 40 Z", f"url(#{g})", INK, LINE)
    deco = ""
    if i == 3:
        deco = "".join(poly([(85 + 40 * math.cos(t), 125 + 30 * math.sin(t)),
                             (85 + 56 * math.cos(t), 125 + 44 * math.sin(t)),
                             (85 + 40 * math.cos(t + 0.3), 125 + 30 * math.sin(t + 0.3))], a, INK, 2)
                       for t in (-0.5, 0.9, 2.4, 3.6))
    if i == 4:
        deco = poly([(85, 90), (104, 116), (85, 142), (66, 116)], a, INK, 3)
    if i == 2:
        deco = path("M50 120 Q85 134 120 120", None, a, 4)
    return doc(170, 170, ring + body + deco, defs=d)


def light(i):
    m, a = GEAR["light"][i - 1]
    gl = gid("lg")
    d = rad(gl, "#FFFBE0", a, 0.0)
    glow = circle(85, 96, 78, f"url(#{gl})", None)
    if i == 1:
        body = rect(50, 50, 70, 90, 12, "#FFF6C8", INK, LINE) + rect(44, 40, 82, 16, 6, m, INK, 3) + \
            rect(44, 136, 82, 16, 6, m, INK, 3) + path("M64 40 Q85 8 106 40", None, INK, 5) + \
            path("M85 76 Q96 96 85 116 Q74 96 85 76 Z", "#FFB347", INK, 2.5)
    elif i == 2:
        body = rect(40, 70, 80, 44, 10, m, INK, LINE) + path("M120 66 L146 52 L146 132 L120 118 Z", shade(m, 0.3), INK,
                                                             LINE) + \
            ellipse(146, 92, 8, 40, a, INK, 3) + rect(56, 80, 30, 10, 4, "#F2C84B", INK, 2)
    else:
        body = circle(85, 96, 40, m, INK, LINE) + circle(72, 82, 12, "#FFFFFF", None) + \
            path("M52 130 Q85 150 118 130 L110 150 L60 150 Z", "#8E5AD8", INK, 3)
    return doc(170, 170, glow + body, defs=d)


def knife(i):
    m, a = GEAR["knife"][i - 1]
    g = gid("kn")
    d = lin(g, shade(m, 0.5), shade(m, -0.15), 0, 0, 0, 1)
    blade = path("M20 100 Q30 40 110 30 L150 34 Q130 70 120 92 Z", f"url(#{g})", INK, LINE)
    if i == 5:
        blade = path("M14 110 Q40 30 126 20 Q150 22 156 30 Q120 56 118 92 Z", f"url(#{g})", INK, LINE)
    edge = path("M26 96 Q40 50 108 38", None, "#FFFFFF", 3, ' stroke-opacity="0.8"')
    teeth = "".join(poly([(24 + k * 9, 100 - k * 6), (20 + k * 9, 108 - k * 6), (30 + k * 9, 102 - k * 6)],
                         shade(m, -0.1), INK, 1.5) for k in range(4)) if i in (2, 4) else ""
    handle = path("M112 92 L152 140 Q160 152 148 158 Q138 162 132 152 L100 102 Z", a, INK, LINE)
    rivets = circle(128, 120, 4, "#F2C84B", INK, 1.5) + circle(140, 138, 4, "#F2C84B", INK, 1.5)
    return doc(170, 170, blade + edge + teeth + handle + rivets, defs=d)


# --- props ------------------------------------------------------------------

def coin(size=128):
    g = gid("cn")
    d = lin(g, "#FFE98A", "#E3A21A", 0, 0, 1, 1)
    body = circle(64, 64, 56, f"url(#{g})", INK, 5) + circle(64, 64, 42, "none", "#B8780E", 4)
    fishmark = path("M40 64 Q60 44 84 60 L96 50 L94 78 L84 68 Q60 84 40 64 Z", "#F7C948", "#B8780E", 4)
    shine = path("M30 44 Q40 24 62 18", None, "#FFFFFF", 5, ' stroke-opacity="0.8"')
    return doc(size, size, body + fishmark + shine, (0, 0, 128, 128), d)


def bait():
    can = rect(26, 50, 76, 66, 10, "#4E8AC8", INK, 5) + ellipse(64, 50, 38, 12, "#6FA8E0", INK, 5)
    label = rect(34, 70, 60, 26, 6, "#F2C84B", INK, 3)
    worm = path("M48 46 Q40 10 66 18 Q90 26 80 6", None, INK, 13) + path("M48 46 Q40 10 66 18 Q90 26 80 6", None,
                                                                      "#E88A9A", 8)
    return doc(128, 128, can + label + worm)


def meat():
    g = gid("mt")
    d = lin(g, "#FFB3A0", "#E56A55", 0, 0, 0, 1)
    body = path(smooth([(16, 70), (30, 36), (74, 26), (112, 44), (116, 80), (84, 104), (36, 100)]),
                f"url(#{g})", INK, 5)
    fat = path("M30 62 Q60 44 100 58", None, "#FFE4DA", 6) + path("M34 82 Q66 66 104 78", None, "#FFE4DA", 5)
    return doc(128, 128, body + fat, defs=d)


def food(level):
    """Thrown meat pieces, bigger and richer the more the piece is worth."""
    cols = [("#FFB3A0", "#E56A55"), ("#FFC28A", "#E0782E"), ("#FFD36E", "#D88A1A"), ("#FFE38A", "#D8A01A"),
            ("#FFF2B0", "#F2B705")]
    c1, c2 = cols[level - 1]
    g = gid("fd")
    d = lin(g, c1, c2, 0, 0, 0, 1)
    s = 0.62 + level * 0.075
    pts = [(64 + (x - 64) * s, 64 + (y - 64) * s) for x, y in
           [(16, 70), (30, 36), (74, 26), (112, 44), (116, 80), (84, 104), (36, 100)]]
    body = path(smooth(pts), f"url(#{g})", INK, 5)
    fat = path(f"M{64 - 30 * s} {62} Q64 {50} {64 + 34 * s} {58}", None, "#FFF4EE", 5)
    sparkle = "".join(poly(star_points(x, y, 10, 4, 4), "#FFFFFF", INK, 2) for x, y in
                      [(100, 26), (24, 30), (110, 100)][:max(0, level - 2)])
    return doc(128, 128, body + fat + sparkle, defs=d)


# --- heads and figures ---------------------------------------------------------
SKIN = "#F6C9A0"
ROLE_LOOK = [  # hair/hat colour, shirt, trousers, extra
    ("#3A2A1E", "#3E86D6", "#2D3E5C", "strawhat"),
    ("#4A2E1E", "#E86A8A", "#2D3E5C", "pigtails"),
    ("#F2F2F2", "#2D3E5C", "#2D3E5C", "captain"),
    ("#2A2A2A", "#F2B705", "#2A3A4A", "diver"),
    ("#2A2A2A", "#C0392B", "#3A2A1E", "pirate"),
    ("#2A1E1E", "#D93A2B", "#F2C84B", "headband"),
    ("#1E2A5A", "#F2B705", "#C0392B", "dragonprince"),
    ("#3A3A4A", "#F7E463", "#2D3E5C", "stormhood"),
    ("#2A2A2A", "#7A5AE0", "#2A2A3A", "headlamp"),
    ("#3A2A1E", "#F2C230", "#B8860B", "goldcap"),
]


def _head(cx, cy, r, look):
    hair, shirt, _, extra = look
    parts = []
    if extra == "pigtails":
        parts += [circle(cx - r * 1.05, cy - r * 0.1, r * 0.42, hair, INK, 3),
                  circle(cx + r * 1.05, cy - r * 0.1, r * 0.42, hair, INK, 3)]
    parts.append(circle(cx, cy, r, SKIN, INK, LINE))
    if extra not in ("diver",):
        parts.append(path(f"M{cx - r} {cy - r * 0.1} Q{cx - r * 0.9} {cy - r * 1.1} {cx} {cy - r * 1.05} "
                          f"Q{cx + r * 0.9} {cy - r * 1.1} {cx + r} {cy - r * 0.1} Q{cx} {cy - r * 0.6} "
                          f"{cx - r} {cy - r * 0.1} Z", hair, INK, 3))
    eyes = circle(cx - r * 0.35, cy + r * 0.1, r * 0.12, INK, None) + circle(cx + r * 0.35, cy + r * 0.1,
                                                                              r * 0.12, INK, None)
    cheeks = circle(cx - r * 0.55, cy + r * 0.35, r * 0.12, "#F29A8A", None) + \
        circle(cx + r * 0.55, cy + r * 0.35, r * 0.12, "#F29A8A", None)
    mouth = path(f"M{cx - r * 0.2} {cy + r * 0.4} Q{cx} {cy + r * 0.55} {cx + r * 0.2} {cy + r * 0.4}", None, INK, 3)
    parts += [eyes, cheeks, mouth]
    if extra == "strawhat":
        parts.append(ellipse(cx, cy - r * 0.7, r * 1.35, r * 0.28, "#E8C36A", INK, 3))
        parts.append(path(f"M{cx - r * 0.6} {cy - r * 0.75} Q{cx} {cy - r * 1.6} {cx + r * 0.6} {cy - r * 0.75} Z",
                          "#E8C36A", INK, 3))
        parts.append(path(f"M{cx - r * 0.62} {cy - r * 0.85} L{cx + r * 0.62} {cy - r * 0.85}", None, "#C0392B", 5))
    elif extra == "captain":
        parts.append(path(f"M{cx - r * 0.8} {cy + r * 0.45} Q{cx} {cy + r * 1.5} {cx + r * 0.8} {cy + r * 0.45} "
                          f"Q{cx} {cy + r * 0.8} {cx - r * 0.8} {cy + r * 0.45} Z", "#F2F2F2", INK, 3))
        parts.append(path(f"M{cx - r * 1.1} {cy - r * 0.55} Q{cx} {cy - r * 1.7} {cx + r * 1.1} {cy - r * 0.55} Z",
                          "#2D3E5C", INK, 3))
        parts.append(rect(cx - r * 1.1, cy - r * 0.65, r * 2.2, r * 0.22, 4, "#F2F2F2", INK, 3))
        parts.append(circle(cx, cy - r * 0.95, r * 0.14, "#F2C84B", INK, 2))
    elif extra == "diver":
        parts.append(circle(cx, cy, r * 1.25, "none", "#F2B705", 10))
        parts.append(circle(cx, cy, r * 1.25, "none", INK, 3))
        parts.append(path(f"M{cx - r * 0.8} {cy - r * 0.6} L{cx + r * 0.8} {cy - r * 0.6}", None, "#9BD6FF", 4))
    elif extra == "pirate":
        parts.append(path(f"M{cx - r * 1.3} {cy - r * 0.5} Q{cx} {cy - r * 0.9} {cx + r * 1.3} {cy - r * 0.5} "
                          f"L{cx + r * 0.7} {cy - r * 1.4} Q{cx} {cy - r * 1.1} {cx - r * 0.7} {cy - r * 1.4} Z",
                          "#2A2A2A", INK, 3))
        parts.append(circle(cx, cy - r * 0.9, r * 0.15, "#F2F2F2", None))
        parts.append(circle(cx + r * 0.35, cy + r * 0.1, r * 0.22, INK, None))
        parts.append(path(f"M{cx - r * 0.9} {cy - r * 0.3} L{cx + r * 0.6} {cy + r * 0.05}", None, INK, 2.5))
    elif extra == "headband":
        parts.append(path(f"M{cx - r} {cy - r * 0.35} L{cx + r} {cy - r * 0.35}", None, "#D93A2B", 8))
        parts.append(path(f"M{cx + r} {cy - r * 0.35} l{r * 0.4} {r * 0.3} M{cx + r} {cy - r * 0.35} l{r * 0.45} "
                          f"{-r * 0.05}", None, "#D93A2B", 5))
    elif extra == "dragonprince":
        parts.append(path(f"M{cx - r * 0.5} {cy - r * 0.8} Q{cx - r * 0.9} {cy - r * 1.6} {cx - r * 1.1} "
                          f"{cy - r * 1.7}", None, "#F6E7C1", 6))
        parts.append(path(f"M{cx + r * 0.5} {cy - r * 0.8} Q{cx + r * 0.9} {cy - r * 1.6} {cx + r * 1.1} "
                          f"{cy - r * 1.7}", None, "#F6E7C1", 6))
        parts.append(poly([(cx - r * 0.5, cy - r * 0.75), (cx - r * 0.35, cy - r * 1.2), (cx, cy - r * 0.9),
                           (cx + r * 0.35, cy - r * 1.2), (cx + r * 0.5, cy - r * 0.75)], "#F2C230", INK, 3))
    elif extra == "stormhood":
        parts.append(path(f"M{cx - r * 1.15} {cy + r * 0.3} Q{cx - r * 1.3} {cy - r * 1.4} {cx} {cy - r * 1.3} "
                          f"Q{cx + r * 1.3} {cy - r * 1.4} {cx + r * 1.15} {cy + r * 0.3} Q{cx} {cy - r * 0.8} "
                          f"{cx - r * 1.15} {cy + r * 0.3} Z", "#F7E463", INK, 3))
        parts.append(rect(cx - r * 0.75, cy - r * 0.15, r * 1.5, r * 0.42, r * 0.2, "#9BD6FF", INK, 3))
    elif extra == "headlamp":
        parts.append(path(f"M{cx - r * 1.1} {cy - r * 0.3} Q{cx} {cy - r * 1.8} {cx + r * 1.1} {cy - r * 0.3} Z",
                          "#F2F2F2", INK, 3))
        parts.append(circle(cx, cy - r * 0.85, r * 0.25, "#FFF6A0", INK, 3))
    elif extra == "goldcap":
        parts.append(path(f"M{cx - r} {cy - r * 0.4} Q{cx} {cy - r * 1.6} {cx + r} {cy - r * 0.4} Z", "#F2C230", INK,
                          3))
        parts.append(path(f"M{cx} {cy - r * 0.4} L{cx + r * 1.5} {cy - r * 0.3}", None, "#B8860B", 7))
        parts.append(poly(star_points(cx, cy - r * 0.85, r * 0.22, r * 0.1), "#FFFFFF", None))
    return "".join(parts)


def head(i):
    look = ROLE_LOOK[i]
    bg = circle(64, 64, 60, shade(look[1], 0.55), INK, 4)
    return doc(128, 128, bg + _head(64, 70, 36, look))


def role_figure(i, frame):
    """The dock character: 100 x 160 px (1 x 1.6 world units), feet at the bottom."""
    look = ROLE_LOOK[i]
    hair, shirt, trousers, extra = look
    step = {"idle": 0, "walk1": 1, "walk2": -1}[frame]
    legs = path(f"M44 112 L{40 - step * 8} 150", None, INK, 13) + path(f"M44 112 L{40 - step * 8} 150", None,
                                                                       trousers, 8) + \
        path(f"M56 112 L{60 + step * 8} 150", None, INK, 13) + path(f"M56 112 L{60 + step * 8} 150", None,
                                                                    trousers, 8)
    shoes = ellipse(40 - step * 8 + 3, 153, 9, 5, "#3A2A1E", INK, 3) + ellipse(60 + step * 8 + 3, 153, 9, 5,
                                                                               "#3A2A1E", INK, 3)
    torso = path("M30 72 Q50 62 70 72 L72 116 L28 116 Z", shirt, INK, LINE)
    arms = path(f"M32 78 L{24 + step * 6} 108", None, INK, 11) + path(f"M32 78 L{24 + step * 6} 108", None, shirt,
                                                                     7) + \
        path(f"M68 78 L{76 - step * 6} 108", None, INK, 11) + path(f"M68 78 L{76 - step * 6} 108", None, shirt, 7)
    hands = circle(24 + step * 6, 110, 5, SKIN, INK, 2.5) + circle(76 - step * 6, 110, 5, SKIN, INK, 2.5)
    hd = _head(50, 44, 24, look)
    return doc(100, 160, legs + shoes + arms + torso + hands + hd)


SHIP_LOOK = [  # hull, deck, sail, extra
    ("#9C6B3C", "#C9A35B", None, "oars"),
    ("#B0483A", "#E0B070", "#F2E6C8", "junk"),
    ("#2D5AA0", "#E6ECF2", None, "cabin"),
    ("#F2F2F2", "#2D8AC8", None, "yacht"),
    ("#D93A2B", "#F2C230", None, "dragon"),
    ("#E8B923", "#C0392B", "#FFF2A8", "dragonship"),
    ("#334A7A", "#E6ECF2", "#F7E463", "clipper"),
    ("#F2B705", "#3A3A4A", None, "sub"),
]


def ship(i):
    """Side view, 400 x 220 px (4 x 2.2 world units), water line at y = 170."""
    hull, deck, sail, extra = SHIP_LOOK[i]
    g = gid("hl")
    d = lin(g, shade(hull, 0.2), shade(hull, -0.25), 0, 0, 0, 1)
    parts = []
    if extra == "sub":
        parts.append(ellipse(200, 160, 170, 44, f"url(#{g})", INK, LINE))
        parts.append(rect(160, 90, 80, 40, 14, hull, INK, LINE))
        parts.append(path("M200 90 L200 60 L226 60", None, INK, 6))
        parts += [circle(120 + k * 60, 160, 12, "#9BD6FF", INK, 3) for k in range(4)]
        parts.append(path("M30 160 L10 130 L10 190 Z", hull, INK, 3))
        return doc(400, 220, "".join(parts), defs=d)
    if sail:
        mast = rect(194, 20, 10, 130, 3, "#7A5230", INK, 3)
        if extra == "junk":
            sl = path("M206 26 Q280 40 292 130 L206 130 Z", sail, INK, LINE) + "".join(
                path(f"M206 {46 + k * 20} Q{250 + k * 4} {50 + k * 20} {286} {56 + k * 18}", None, "#B0483A", 3)
                for k in range(4))
        else:
            sl = path("M206 24 L300 130 L206 130 Z", sail, INK, LINE) + path("M192 30 L110 130 L192 130 Z",
                                                                              shade(sail, -0.08), INK, LINE)
        parts += [mast, sl]
    hullp = "M20 120 L380 120 Q370 170 320 180 L80 180 Q30 170 20 120 Z"
    if extra in ("dragon", "dragonship"):
        hullp = "M10 100 Q30 120 40 120 L360 120 Q376 110 392 80 Q390 170 320 180 L80 180 Q30 170 10 100 Z"
    parts.append(path(hullp, f"url(#{g})", INK, LINE))
    parts.append(rect(30, 112, 340, 12, 4, deck, INK, 3))
    if extra == "oars":
        parts += [path(f"M{120 + k * 120} 120 L{90 + k * 120} 190", None, "#7A5230", 6) for k in range(2)]
    if extra == "cabin":
        parts += [rect(220, 70, 110, 46, 6, deck, INK, LINE), rect(236, 82, 24, 18, 3, "#9BD6FF", INK, 2),
                  rect(272, 82, 24, 18, 3, "#9BD6FF", INK, 2), rect(300, 40, 14, 30, 2, "#C0392B", INK, 3)]
    if extra == "yacht":
        parts += [path("M140 120 L180 80 L320 80 L340 120 Z", "#F2F2F2", INK, LINE),
                  path("M190 90 L310 90 L322 110 L176 110 Z", "#2D8AC8", INK, 3)]
    if extra in ("dragon", "dragonship"):
        parts.append(path("M360 120 Q380 60 398 50 Q396 74 384 84 L392 96 L372 100 Z", deck, INK, LINE))
        parts.append(circle(384, 64, 5, INK, None))
        parts += [path(f"M{60 + k * 34} 150 q8 10 16 0", None, deck, 4) for k in range(8)]
    if extra == "clipper":
        parts.append(path("M306 104 L396 96 L306 116 Z", "#7A5230", INK, 3))
        parts.append(poly([(150, 138), (166, 128), (160, 146), (176, 140)], "#F7E463", INK, 2, closed=False))
    parts.append(path("M40 150 L360 150", None, shade(hull, 0.35), 4))
    return doc(400, 220, "".join(parts), defs=d)


# --- festival cards -------------------------------------------------------------

def card(i):
    g = gid("cd")
    d = lin(g, "#FFF4D6", "#F6D58E", 0, 0, 0, 1)
    frame = rect(8, 8, 184, 264, 18, f"url(#{g})", INK, LINE) + rect(22, 22, 156, 236, 12, "none", "#C0392B", 4)
    corners = "".join(circle(x, y, 6, "#C0392B", None) for x in (30, 170) for y in (30, 250))
    if i == 0:
        art = path("M30 170 Q40 190 60 190 L150 190 Q168 180 176 150 L184 130 L166 140 L150 170 L60 170 Z",
                   "#D93A2B", INK, LINE) + path("M160 140 Q170 100 184 96 L176 120 Z", "#F2C230", INK, 3) + \
            "".join(path(f"M{70 + k * 22} 168 L{58 + k * 22} 210", None, "#7A5230", 4) for k in range(4)) + \
            path("M30 220 Q60 210 100 220 Q140 230 170 220", None, "#3E86D6", 5)
    elif i == 1:
        art = poly([(100, 70), (160, 190), (40, 190)], "#5E9E3C", INK, LINE) + \
            path("M70 130 L130 130 M56 160 L144 160", None, "#C0392B", 6) + path("M100 70 L100 190", None,
                                                                                  "#3E6E26", 3)
    elif i == 2:
        art = "".join(path(f"M100 210 Q{100 + dx} 140 {100 + dx * 1.6} {80 + abs(dx) * 0.4} Q{100 + dx * 0.4} "
                           f"140 100 210 Z", "#6FA84A", INK, 3) for dx in (-40, -14, 14, 40)) + \
            rect(80, 196, 40, 14, 4, "#C0392B", INK, 3)
    else:
        art = path("M100 90 Q150 110 140 160 Q126 200 100 204 Q74 200 60 160 Q50 110 100 90 Z", "#E74C3C", INK,
                   LINE) + path("M100 90 L100 60", None, "#F2C230", 5) + \
            "".join(path(f"M{90 + k * 10} 204 L{86 + k * 10} 236", None, "#F2C230", 4) for k in range(3)) + \
            poly(star_points(100, 150, 20, 9), "#F2C230", INK, 2.5)
    return doc(200, 280, frame + corners + art, defs=d)


def offer_sign(kind):
    """The plus between the costs of an exchange offer and the arrow before what it gives."""
    if kind == "plus":
        return doc(64, 64, path("M32 10 L32 54 M10 32 L54 32", None, INK, 14) + path("M32 10 L32 54 M10 32 L54 32", None, "#F2C230", 8))
    return doc(64, 64, poly([(8, 24), (34, 24), (34, 10), (58, 32), (34, 54), (34, 40), (8, 40)], "#F2C230", INK, 4))


# --- customers -------------------------------------------------------------------
CREATURE = {  # base shape, body colour, belly colour, extra
    "seal": ("blob", "#8A9AA8", "#C8D2DA", "whiskers"), "walrus": ("blob", "#A8785A", "#D8B090", "tusks"),
    "otter": ("upright", "#8A5A3A", "#D8B08A", "whiskers"), "seaotterking": ("upright", "#7A4A2A", "#E0B890", "crown"),
    "penguin": ("upright", "#2A2E3A", "#F4F4F4", "beak"), "pelican": ("bird", "#F2F2F2", "#F2C84B", "pouch"),
    "seagull": ("bird", "#F4F4F4", "#9AA8B6", "gull"), "albatross": ("bird", "#F8F8F8", "#4A5A6A", "gull"),
    "crane": ("bird", "#FFFFFF", "#2A2A2A", "crane"), "stormbird": ("bird", "#3D6FE0", "#F7E463", "crest"),
    "turtle": ("turtle", "#5E9E5A", "#A8C86A", ""), "whale": ("whale", "#4A6A9A", "#C8D8E8", ""),
    "dolphin": ("dolphin", "#7A9AC0", "#E0EAF4", ""), "orca": ("dolphin", "#1E222A", "#F4F4F4", "orca"),
    "narwhal": ("dolphin", "#8A9AAA", "#E4EAF0", "tusk"), "manatee": ("blob", "#8E9A8A", "#B8C4B0", ""),
    "crabking": ("crab", "#D8473A", "#F6A58F", "crown"), "carp": ("fishup", "#F2762E", "#FFF2E0", "koi"),
    "dragonking": ("fishup", "#F2B705", "#FFF0B3", "dragon"), "octopus": ("octo", "#D86A8A", "#F4B8C8", ""),
    "glowfish": ("fishup", "#3A4660", "#7FF0FF", "glow"), "anglerelder": ("fishup", "#5A4A4A", "#8A7A78", "lure"),
    "seaserpent": ("serpent", "#3A8A6A", "#B8E8C8", ""), "abyssqueen": ("octo", "#5A2E8E", "#C9A6FF", "crown"),
}


def customer(creature, barnacles=False, mood="idle"):
    """About 2 x 2 world units; feet (or belly) on the rock at the bottom.  mood: "idle", "eat" (mouth
    open on a piece of meat) or "happy" (smiling eyes, a wide smile and hearts)."""
    shape, c, c2, extra = CREATURE[creature]
    g = gid("cu")
    d = lin(g, shade(c, 0.15), shade(c, -0.15), 0, 0, 0, 1)
    p = []
    face_y, face_x = 80, 100
    if shape == "blob":
        p.append(path(smooth([(30, 180), (34, 110), (70, 60), (130, 58), (166, 110), (172, 180)]), f"url(#{g})",
                      INK, LINE))
        p.append(ellipse(100, 150, 50, 32, c2, None))
        p.append(path("M40 176 Q20 190 14 170 Q26 168 42 160 Z", c, INK, 3))
        p.append(path("M160 176 Q180 190 186 170 Q174 168 158 160 Z", c, INK, 3))
        face_y = 96
    elif shape == "upright":
        p.append(path(smooth([(56, 190), (50, 110), (70, 50), (130, 50), (150, 110), (144, 190)]), f"url(#{g})",
                      INK, LINE))
        p.append(ellipse(100, 140, 34, 44, c2, None))
        p.append(ellipse(74, 192, 18, 8, shade(c, -0.3), INK, 3) + ellipse(126, 192, 18, 8, shade(c, -0.3), INK, 3))
        face_y = 82
    elif shape == "bird":
        p.append(ellipse(100, 130, 54, 46, f"url(#{g})", INK, LINE))
        p.append(path("M56 120 Q20 110 30 150 Q50 150 70 140 Z", c2 if extra != "crest" else c, INK, 3))
        p.append(path("M144 120 Q180 110 170 150 Q150 150 130 140 Z", c2 if extra != "crest" else c, INK, 3))
        p.append(circle(100, 76, 30, c, INK, LINE))
        p.append(path("M84 176 L80 196 M116 176 L120 196", None, "#F2A51A", 6))
        face_y = 72
    elif shape == "turtle":
        p.append(ellipse(40, 170, 22, 12, c2, INK, 3) + ellipse(160, 170, 22, 12, c2, INK, 3))
        p.append(circle(100, 70, 32, c2, INK, LINE))
        p.append(path("M24 170 Q30 96 100 92 Q170 96 176 170 Z", f"url(#{g})", INK, LINE))
        p += [poly([(100 + dx - 14, 134 + dy), (100 + dx, 122 + dy), (100 + dx + 14, 134 + dy), (100 + dx, 146 + dy)],
                   shade(c, -0.15), INK, 2) for dx, dy in ((-40, 10), (0, -10), (40, 10), (0, 18))]
        face_y = 66
    elif shape in ("whale", "dolphin"):
        p.append(path(smooth([(20, 180), (30, 110), (80, 60), (150, 70), (180, 130), (176, 180)]), f"url(#{g})",
                      INK, LINE))
        p.append(path("M40 180 Q100 130 176 170 L176 182 L24 182 Z", c2, None))
        if shape == "dolphin":
            p.append(path("M150 72 Q180 64 190 82 Q172 86 160 90 Z", c, INK, 3))
        if shape == "whale":
            p.append(path("M104 58 Q96 30 78 26 M104 58 Q112 30 130 26", None, "#9BD6FF", 5))
            p += [circle(x, y, 4, "#9BD6FF", None) for x, y in ((72, 34), (136, 34), (104, 22))]
        if extra == "orca":
            p.append(ellipse(120, 92, 16, 10, "#F4F4F4", None))
        if extra == "tusk":
            p.append(path("M176 92 L198 40", None, "#F6E7C1", 5))
        face_y, face_x = 100, 124
    elif shape == "crab":
        p.append(path("M30 150 Q20 120 40 100 M170 150 Q180 120 160 100", None, INK, 10))
        p.append(ellipse(100, 140, 70, 46, f"url(#{g})", INK, LINE))
        p += [path(f"M{40 + k * 12} 170 l-10 22", None, INK, 5) for k in range(3)]
        p += [path(f"M{160 - k * 12} 170 l10 22", None, INK, 5) for k in range(3)]
        p.append(path("M30 100 Q10 60 40 60 L36 80 L52 78 Q56 100 30 100 Z", c, INK, 3))
        p.append(path("M170 100 Q190 60 160 60 L164 80 L148 78 Q144 100 170 100 Z", c, INK, 3))
        face_y = 126
    elif shape == "fishup":
        p.append(path("M100 190 Q40 150 50 90 Q60 40 100 30 Q140 40 150 90 Q160 150 100 190 Z", f"url(#{g})",
                      INK, LINE))
        p.append(path("M100 190 L76 200 L100 176 L124 200 Z", c, INK, 3))
        p.append(ellipse(100, 120, 30, 40, c2, None))
        if extra == "koi":
            p += [circle(82, 70, 10, "#F4F4F4", None), circle(120, 100, 12, "#F4F4F4", None)]
        if extra == "dragon":
            p.append(path("M76 40 Q66 10 52 4 M124 40 Q134 10 148 4", None, "#F6E7C1", 7))
        if extra == "lure":
            p.append(path("M100 30 Q120 0 150 10", None, INK, 3) + circle(150, 12, 8, "#FFF6A0", INK, 2))
        if extra == "glow":
            p += [circle(70 + k * 15, 150, 4, "#7FF0FF", None) for k in range(5)]
        face_y = 74
    elif shape == "octo":
        p += [path(f"M{60 + k * 16} 130 Q{40 + k * 24} 170 {30 + k * 28} 196", None, INK, 14) +
              path(f"M{60 + k * 16} 130 Q{40 + k * 24} 170 {30 + k * 28} 196", None, c, 9) for k in range(6)]
        p.append(path("M40 136 Q30 30 100 28 Q170 30 160 136 Q100 150 40 136 Z", f"url(#{g})", INK, LINE))
        face_y = 96
    elif shape == "serpent":
        p.append(path("M20 190 Q60 140 100 170 Q140 200 150 140 Q156 90 120 70", None, INK, 34) +
                 path("M20 190 Q60 140 100 170 Q140 200 150 140 Q156 90 120 70", None, c, 26))
        p.append(ellipse(112, 70, 38, 28, c, INK, LINE))
        face_y, face_x = 66, 112
    # face
    eye = lambda x: circle(x, face_y, 9, "#FDFDF6", INK, 3) + circle(x + 1, face_y + 1, 5, INK, None) + \
        circle(x + 3, face_y - 2, 2, "#FFFFFF", None)
    if mood == "happy":
        eye = lambda x: path(f"M{x - 10} {face_y + 3} Q{x} {face_y - 11} {x + 10} {face_y + 3}", None, INK, 4)
    p += [eye(face_x - 20), eye(face_x + 20)]
    chunk = lambda x, y: ellipse(x, y, 11, 8, "#FF9C8A", INK, 2.5) + path(f"M{x - 6} {y - 2} Q{x} {y - 6} {x + 6} {y - 2}",
                                                                       None, "#FFF4EE", 2)
    if extra == "beak" or shape == "bird":
        bk = "#F2A51A" if extra != "crane" else "#2A2A2A"
        if mood == "eat":
            # Beak apart, the piece between its halves.
            p.append(poly([(face_x - 11, face_y + 12), (face_x + 11, face_y + 12), (face_x + 2, face_y + 24)], bk, INK, 3))
            p.append(chunk(face_x, face_y + 30))
            p.append(poly([(face_x - 8, face_y + 34), (face_x + 8, face_y + 34), (face_x, face_y + 44)], bk, INK, 3))
        else:
            p.append(poly([(face_x - 10, face_y + 14), (face_x + 10, face_y + 14), (face_x, face_y + 34)], bk, INK, 3))
        if extra == "pouch":
            p.append(path(f"M{face_x - 10} {face_y + 18} Q{face_x} {face_y + 56} {face_x + 10} {face_y + 18}",
                          "#F2C84B", INK, 3))
        if extra == "crane":
            p.append(circle(face_x, face_y - 26, 8, "#D93A2B", None))
        if extra == "crest":
            p.append(poly([(face_x - 10, face_y - 26), (face_x - 4, face_y - 52), (face_x + 4, face_y - 28),
                           (face_x + 14, face_y - 46), (face_x + 12, face_y - 22)], "#F7E463", INK, 3))
    else:
        if mood == "eat":
            p.append(ellipse(face_x, face_y + 24, 11, 9, "#5A2A2A", INK, 3))
            p.append(chunk(face_x + 4, face_y + 27))
        elif mood == "happy":
            p.append(path(f"M{face_x - 14} {face_y + 18} Q{face_x} {face_y + 36} {face_x + 14} {face_y + 18} Z", "#5A2A2A",
                          INK, 3))
        else:
            p.append(path(f"M{face_x - 10} {face_y + 20} Q{face_x} {face_y + 28} {face_x + 10} {face_y + 20}", None,
                          INK, 3))
        p.append(circle(face_x - 34, face_y + 16, 6, "#F29A8A", None) + circle(face_x + 34, face_y + 16, 6,
                                                                                "#F29A8A", None))
    if extra == "whiskers":
        p += [path(f"M{face_x + s * 16} {face_y + 16} l{s * 26} {k * 6 - 6}", None, INK, 2) for s in (-1, 1)
              for k in range(3)]
    if extra == "tusks":
        p += [path(f"M{face_x + s * 8} {face_y + 22} L{face_x + s * 12} {face_y + 56}", None, "#F6E7C1", 7)
              for s in (-1, 1)]
    if extra == "crown":
        cy0 = 30 if shape != "crab" else 84
        p.append(poly([(face_x - 26, cy0 + 14), (face_x - 26, cy0 - 8), (face_x - 12, cy0 + 4), (face_x, cy0 - 14),
                       (face_x + 12, cy0 + 4), (face_x + 26, cy0 - 8), (face_x + 26, cy0 + 14)], "#F2C230", INK, 3))
    if mood == "happy":
        heart = lambda x, y, k: path(f"M{x} {y + 8 * k} C{x - 14 * k} {y - 4 * k} {x - 6 * k} {y - 14 * k} {x} {y - 6 * k} "
                                     f"C{x + 6 * k} {y - 14 * k} {x + 14 * k} {y - 4 * k} {x} {y + 8 * k} Z", "#FF5A7A", INK, 2.5)
        p += [heart(30, 34, 1.2), heart(172, 22, 1.0), heart(160, 58, 0.7)]
    if barnacles:
        import random as _r
        rnd = _r.Random(creature)
        for _ in range(9):
            x, y = rnd.uniform(50, 150), rnd.uniform(110, 170)
            p.append(circle(x, y, 9, "#D8D0C0", INK, 2.5) + circle(x, y, 3.5, "#7A7060", None))
    return doc(200, 200, "".join(p), defs=d)
