"""The hand-drawn pieces: dock, sea, walls, cave, effects (world art at 100 px
per world unit) and the screen furniture (UI art in pixels of 1920 x 1080)."""

import math
import random

from .svg import INK, circle, doc, ellipse, gid, lin, path, poly, rad, rect, shade, smooth, star_points

LINE_W = 3  # outline width of world and UI art, in pixels

# One palette for the four areas: surface, mid water, deep water, rock, accent.
AREA_COLORS = [
    dict(sky=("#8FD3FF", "#E6F7FF"), sea=("#3FB6E0", "#1C6FA8", "#0B2A4A"), rock="#C98E6A", accent="#F2766E"),
    dict(sky=("#FFC987", "#FFF1DA"), sea=("#2FA8A8", "#16607A", "#0A2438"), rock="#8E7A9A", accent="#F2C230"),
    dict(sky=("#5E6E8E", "#A8B4C8"), sea=("#3A6E8E", "#1E3E5E", "#0A1626"), rock="#5E6470", accent="#F7E463"),
    dict(sky=("#2E2A4E", "#6E5E9A"), sea=("#2E4E7E", "#141E44", "#04060F"), rock="#3E3A56", accent="#7FF0FF"),
]


# --- world --------------------------------------------------------------------

def dock():
    g = gid("dk")
    d = lin(g, "#C99A62", "#8E6236", 0, 0, 0, 1)
    posts = "".join(rect(40 + i * 190, 60, 34, 300, 6, "#7A5230", INK, LINE_W) +
                    path(f"M{40 + i * 190} 250 L{74 + i * 190} 250", None, "#5E3E22", 4) for i in range(9))
    deck = rect(0, 40, 1600, 56, 8, f"url(#{g})", INK, LINE_W)
    planks = "".join(path(f"M{i * 80} 44 L{i * 80} 92", None, "#7A5230", 2) for i in range(1, 20))
    rail = path("M0 40 L1600 40", None, "#5E3E22", 5)
    ropes = "".join(path(f"M{57 + i * 190} 70 Q{152 + i * 190} 110 {247 + i * 190} 70", None, "#E0C890", 4)
                    for i in range(8))
    nails = "".join(circle(20 + i * 80, 68, 3, "#5E3E22", None) for i in range(20))
    return doc(1600, 360, posts + ropes + deck + planks + rail + nails, defs=d)


def spot_marker(kind):
    col = {"fishing": "#3E86D6", "scrape": "#F2A51A", "feed": "#5EBE5E"}[kind]
    return doc(200, 60, ellipse(100, 30, 92, 24, col, INK, LINE_W, ' fill-opacity="0.45"') +
               ellipse(100, 30, 60, 14, "none", "#FFFFFF", 3, ' stroke-opacity="0.8"'))


def sea(area, light_at=0.25):
    """The water from the surface down; `light_at` is where the dark of the light table starts, as a
    fraction of the picture's height: the water darkens steadily down to it, so every metre reads."""
    s = AREA_COLORS[area]["sea"]
    g = gid("sea")
    d = lin(g, s[0], s[2], 0, 0, 0, 1, stops=[(0, s[0]), (round(light_at, 3), s[1]), (1, s[2])])
    return doc(64, 1024, rect(0, 0, 64, 1024, 0, f"url(#{g})", None), defs=d)


def sky(area):
    s = AREA_COLORS[area]["sky"]
    g = gid("sky")
    d = lin(g, s[0], s[1], 0, 0, 0, 1)
    return doc(64, 512, rect(0, 0, 64, 512, 0, f"url(#{g})", None), defs=d)


def cloud(dark=False):
    c = "#FFFFFF" if not dark else "#7A8496"
    return doc(320, 140, path(smooth([(30, 110), (20, 80), (60, 56), (100, 40), (160, 24), (220, 40), (270, 60),
                                      (300, 96), (280, 118)]), c, INK, LINE_W, ' fill-opacity="0.95"'))


def wall(area, side):
    rnd = random.Random(area * 10 + (side == "right"))
    c = AREA_COLORS[area]["rock"]
    g = gid("wl")
    d = lin(g, shade(c, 0.15), shade(c, -0.35), 1 if side == "left" else 0, 0, 0 if side == "left" else 1, 0)
    pts = []
    for i in range(11):
        y = i * 100
        x = 300 + rnd.uniform(-60, 60) if i not in (0, 10) else 300
        pts.append((x, y))
    if side == "left":
        poly_pts = [(0, 0)] + pts + [(0, 1000)]
    else:
        poly_pts = [(400, 0)] + [(400 - x, y) for x, y in pts] + [(400, 1000)]
    body = path(smooth(poly_pts), f"url(#{g})", INK, LINE_W)
    cracks = "".join(path(f"M{rnd.uniform(60, 240) if side == 'left' else rnd.uniform(160, 340)} {y} q20 30 -10 60",
                          None, shade(c, -0.45), 3) for y in range(60, 940, 140))
    moss = "".join(circle(rnd.uniform(40, 260) if side == "left" else rnd.uniform(140, 360), rnd.uniform(20, 980),
                          rnd.uniform(8, 18), shade(AREA_COLORS[area]["accent"], -0.2), None,
                          extra=' fill-opacity="0.55"') for _ in range(8))
    return doc(400, 1000, body + cracks + moss, defs=d)


def rock(area, n):
    rnd = random.Random(area * 7 + n)
    c = AREA_COLORS[area]["rock"]
    g = gid("rk")
    d = lin(g, shade(c, 0.2), shade(c, -0.3), 0, 0, 0, 1)
    pts = [(150 + 130 * math.cos(a) * rnd.uniform(0.75, 1.0), 110 + 80 * math.sin(a) * rnd.uniform(0.7, 1.0))
           for a in [i * math.pi / 5 for i in range(10)]]
    pts = [(x, min(y, 190)) for x, y in pts]
    return doc(300, 200, path(smooth(pts), f"url(#{g})", INK, LINE_W) +
               path(f"M{90 + n * 10} 90 q30 -20 70 -6", None, shade(c, 0.4), 4), defs=d)


def coral(n, color):
    body = ""
    if n == 1:
        for k in range(5):
            a = -math.pi / 2 + (k - 2) * 0.35
            x2, y2 = 100 + 80 * math.cos(a), 190 + 150 * math.sin(a)
            body += path(f"M100 190 Q{100 + (x2 - 100) * 0.3} {130} {x2} {y2}", None, INK, 18) + \
                path(f"M100 190 Q{100 + (x2 - 100) * 0.3} {130} {x2} {y2}", None, color, 12)
    elif n == 2:
        body = "".join(path(f"M{60 + k * 40} 200 q{-20 + k * 10} -60 0 -{120 + (k % 2) * 40} q20 40 0 80", color,
                            INK, LINE_W) for k in range(3))
    else:
        body = ellipse(100, 140, 80, 50, color, INK, LINE_W) + "".join(
            path(f"M{40 + k * 20} 140 q10 -20 20 0", None, shade(color, -0.3), 3) for k in range(7))
    return doc(200, 200, body)


def cave():
    g = gid("cv")
    d = rad(g, "#000000", "#1A1426", 1.0, 0.5, 0.6, 0.6)
    outer = path("M20 600 Q0 300 140 160 Q300 20 480 60 Q700 100 760 320 Q800 480 780 600 Z", "#4E4660", INK,
                 LINE_W)
    mouth = path("M150 600 Q140 380 260 280 Q400 180 540 290 Q650 380 640 600 Z", f"url(#{g})", INK, LINE_W)
    teeth = "".join(poly([(230 + k * 70, 300 - abs(k - 2) * 14), (250 + k * 70, 360 - abs(k - 2) * 10),
                          (270 + k * 70, 296 - abs(k - 2) * 14)], "#8E86A0", INK, 2) for k in range(5))
    eyes = ellipse(360, 430, 16, 9, "#F2C230", None) + ellipse(440, 430, 16, 9, "#F2C230", None) + \
        ellipse(360, 430, 4, 8, INK, None) + ellipse(440, 430, 4, 8, INK, None)
    chains = "".join(path(f"M{180 + k * 440} 200 Q{400} {420} {620 - k * 440} 200", None, "#9AA0AA", 7) for k in
                     range(2))
    return doc(800, 600, outer + mouth + teeth + eyes + chains, defs=d)


def wave():
    g = gid("wv")
    d = lin(g, "#FFFFFF", "#7FD0F0", 0, 0, 0, 1)
    dd = "M0 40" + "".join(f" Q{x + 32} 8 {x + 64} 40 Q{x + 96} 72 {x + 128} 40" for x in range(0, 1024, 128)) + \
        " L1024 96 L0 96 Z"
    foam = "M0 40" + "".join(f" Q{x + 32} 8 {x + 64} 40 Q{x + 96} 72 {x + 128} 40" for x in range(0, 1024, 128))
    return doc(1024, 96, path(dd, f"url(#{g})", None, extra=' fill-opacity="0.8"') +
               path(foam, None, "#FFFFFF", 5), defs=d)


def lightning():
    g = gid("lt")
    d = rad(g, "#FFFFFF", "#BFD8FF", 0.0, 0.5, 0.5, 0.5)
    bolt = [(140, 0), (90, 300), (150, 310), (70, 620), (130, 630), (40, 900), (190, 540), (120, 530), (200, 260),
            (130, 250), (190, 0)]
    return doc(240, 900, ellipse(120, 450, 120, 450, f"url(#{g})", None, extra=' fill-opacity="0.5"') +
               poly(bolt, "#FFF9C4", "#F7E463", 5), defs=d)


def depthline():
    dashes = "".join(rect(x, 4, 40, 4, 2, "#FFFFFF", None, extra=' fill-opacity="0.45"') for x in range(0, 2000, 64))
    return doc(2000, 12, dashes)


def bubble():
    return doc(32, 32, circle(16, 16, 12, "#DFF6FF", "#FFFFFF", 2, ' fill-opacity="0.35"') +
               circle(11, 11, 3, "#FFFFFF", None))


def scale_tile():
    """One scale of the scraping grid; white so the grid's cell colour tints it."""
    g = gid("sc")
    d = lin(g, "#FFFFFF", "#D8DEE6", 0, 0, 0, 1)
    return doc(64, 64, path("M4 18 Q32 -6 60 18 Q62 48 32 62 Q2 48 4 18 Z", f"url(#{g})", INK, 3) +
               path("M16 20 Q32 10 48 20", None, "#FFFFFF", 3), defs=d)


def barnacle(broken=False):
    if broken:
        return doc(64, 64, poly([(8, 56), (14, 30), (26, 40), (32, 18), (40, 36), (52, 26), (58, 56)], "#B8AE9C",
                                INK, 3) + path("M20 50 L30 42 L38 52", None, INK, 2))
    g = gid("bn")
    d = rad(g, "#F4EEE2", "#B8AE9C", 1.0)
    return doc(64, 64, path("M6 58 L14 16 Q32 4 50 16 L58 58 Z", f"url(#{g})", INK, 3) +
               ellipse(32, 16, 12, 5, "#5E5648", INK, 2) + path("M20 54 L24 24 M44 54 L40 24", None, "#A89E8C", 2),
               defs=d)


def urchin_spine():
    return doc(24, 96, poly([(12, 0), (20, 96), (4, 96)], "#6A4F9A", INK, 2) + path("M12 10 L12 90", None,
                                                                                    "#A88EE0", 2))


def dragon_scale(size=64):
    g = gid("ds")
    d = lin(g, "#FFF2A8", "#E0A020", 0, 0, 1, 1)
    return doc(size, size, path("M32 4 Q60 16 56 40 Q50 58 32 62 Q14 58 8 40 Q4 16 32 4 Z", f"url(#{g})", INK, 3) +
               path("M32 14 Q44 22 42 38 Q38 50 32 52", None, "#FFFFFF", 3) +
               path("M18 28 Q32 20 46 28", None, "#C08010", 2.5), (0, 0, 64, 64), d)


def customer_rock(area):
    c = AREA_COLORS[area]["rock"]
    g = gid("cr")
    d = lin(g, shade(c, 0.25), shade(c, -0.3), 0, 0, 0, 1)
    return doc(260, 120, path(smooth([(14, 110), (26, 52), (80, 22), (180, 24), (230, 52), (244, 110)]),
                              f"url(#{g})", INK, LINE_W) +
               path("M60 46 Q120 30 190 40", None, shade(c, 0.45), 5), defs=d)


def loading(area):
    ac = AREA_COLORS[area]
    g1, g2 = gid("ls"), gid("lw")
    d = lin(g1, ac["sky"][0], ac["sky"][1], 0, 0, 0, 1) + lin(g2, ac["sea"][0], ac["sea"][2], 0, 0, 0, 1)
    body = rect(0, 0, 1920, 540, 0, f"url(#{g1})", None)
    # what the area is known for, on the horizon
    if area == 0:
        body += circle(320, 170, 80, "#FFE066", None, extra=' fill-opacity="0.9"')
        body += path(smooth([(160, 540), (260, 470), (420, 440), (560, 470), (640, 540)]), "#7CC46A", INK, LINE_W)
        body += path("M420 450 Q410 370 430 320", None, "#7A5230", 12)
        body += "".join(path(f"M430 322 q{dx} -26 {dx * 2} 14", "#5EBE5E", INK, 3) for dx in (-50, 50, -34, 34))
    elif area == 1:
        body += circle(1500, 200, 90, "#FFF1C0", None, extra=' fill-opacity="0.9"')
        body += rect(300, 300, 40, 240, 4, "#D93A2B", INK, LINE_W) + rect(620, 300, 40, 240, 4, "#D93A2B", INK, LINE_W)
        body += path("M250 300 Q480 250 710 300 L710 330 Q480 280 250 330 Z", "#F2C230", INK, LINE_W)
        body += rect(280, 350, 400, 26, 4, "#D93A2B", INK, LINE_W)
        body += path("M90 430 Q150 310 230 370 Q180 390 150 450 Z", "#F2A81E", INK, 3)
        body += path("M130 340 q30 -20 60 0", None, "#FFFFFF", 4)
    elif area == 2:
        for x, y, k in ((200, 120, 1.6), (700, 80, 2.0), (1300, 130, 1.8), (1700, 70, 1.4)):
            body += ellipse(x, y, 200 * k / 1.6, 60 * k / 1.6, "#5E6678", INK, LINE_W)
        body += poly([(760, 150), (700, 330), (760, 330), (690, 520), (840, 280), (780, 280), (840, 150)],
                     "#FFF6A0", "#F7E463", 4)
        body += "".join(path(f"M{x} {y} l-30 70", None, "#C8D8F0", 3, ' stroke-opacity="0.6"')
                        for x in range(60, 1920, 140) for y in (200, 360))
    else:
        body += circle(1500, 160, 70, "#E8EEFF", None, extra=' fill-opacity="0.85"')
        body += "".join(circle(x, y, 3, "#FFFFFF", None) for x, y in
                        ((200, 80), (420, 150), (640, 60), (900, 120), (1150, 70), (1750, 110), (1000, 220)))
    body += rect(0, 520, 1920, 560, 0, f"url(#{g2})", None)
    body += "".join(path(f"M0 {560 + k * 40}" + "".join(" q60 -14 120 0 q60 14 120 0" for _ in range(8)), None,
                         "#FFFFFF", 3, ' stroke-opacity="0.35"') for k in range(3))
    # the dock and the boat every area shares
    body += rect(1100, 470, 820, 40, 6, "#B07A44", INK, LINE_W) + "".join(
        rect(1140 + i * 160, 500, 24, 200, 4, "#7A5230", INK, LINE_W) for i in range(5))
    body += path("M700 500 L1000 500 Q990 560 940 570 L760 570 Q710 560 700 500 Z", "#9C6B3C", INK, LINE_W)
    body += rect(846, 380, 8, 120, 2, "#7A5230", INK, 2) + path("M856 386 L950 490 L856 490 Z", "#FFFFFF", INK, 3)
    # fish below, glowing in the abyss; the middle one swims higher, clear of the loading text and bar
    for i in range(5):
        x, y = 200 + i * 330, (650 if i == 2 else 760 + (i % 2) * 120)
        col = ac["accent"]
        if area == 3:
            gg = gid("lg")
            d += rad(gg, col, col, 0.0)
            body += circle(x, y, 60, f"url(#{gg})", None)
        body += path(f"M{x} {y} q40 -30 80 0 q-40 30 -80 0 Z", col, INK, 3) + \
            poly([(x, y), (x - 26, y - 18), (x - 26, y + 18)], col, INK, 3) + circle(x + 58, y - 4, 4, INK, None)
    return doc(1920, 1080, body, defs=d)


# --- UI -----------------------------------------------------------------------
BTN = {"green": ("#7ED957", "#3FA534"), "orange": ("#FFC15E", "#F08A24"), "blue": ("#6EC6FF", "#2F80D9"),
       "grey": ("#C8CDD4", "#8E96A0"), "red": ("#FF8A7A", "#E0453A"), "yellow": ("#FFE98A", "#F2B705")}


def panel(dark=False, solid=False):
    if dark:
        # The HUD's plates are solid so nothing in the sky shows through behind the counters.
        return doc(256, 256, rect(4, 4, 248, 248, 28, "#1A2740" if solid else "#0E1A2E", INK, LINE_W,
                                  "" if solid else ' fill-opacity="0.8"'))
    g = gid("pn")
    d = lin(g, "#FFF8EA", "#F4E4C4", 0, 0, 0, 1)
    return doc(256, 256, rect(4, 4, 248, 248, 28, f"url(#{g})", INK, 4) +
               rect(14, 14, 228, 228, 20, "none", "#E2C996", 3), defs=d)


def panel_header():
    g = gid("ph")
    d = lin(g, "#FF9F5A", "#E0603A", 0, 0, 0, 1)
    return doc(600, 100, poly([(0, 30), (40, 20), (40, 90), (0, 80), (16, 55)], "#B8402A", INK, 3) +
               poly([(600, 30), (560, 20), (560, 90), (600, 80), (584, 55)], "#B8402A", INK, 3) +
               rect(30, 8, 540, 76, 16, f"url(#{g})", INK, 4), defs=d)


def button(color):
    c1, c2 = BTN[color]
    g = gid("bt")
    d = lin(g, c1, c2, 0, 0, 0, 1)
    return doc(260, 100, rect(4, 10, 252, 86, 26, shade(c2, -0.3), None) +
               rect(4, 4, 252, 84, 26, f"url(#{g})", INK, 4) +
               rect(20, 12, 220, 20, 10, "#FFFFFF", None, ' fill-opacity="0.35"'), defs=d)


def close_button():
    return doc(96, 96, circle(48, 50, 42, "#B83224", None) + circle(48, 46, 42, "#F0574A", INK, 4) +
               path("M32 30 L64 62 M64 30 L32 62", None, "#FFFFFF", 10))


def contrast(a, b):
    """WCAG contrast ratio of two #RRGGBB colours."""
    def lum(h):
        ch = [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        ch = [x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4 for x in ch]
        return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2]
    hi, lo = sorted((lum(a), lum(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def tab(on):
    # Tab captions are white: both states stay dark enough to read them (contrast above 5:1), the
    # chosen one a strong sea blue, the others a muted driftwood brown.
    c = ("#1F6FA8", "#154E7A") if on else ("#7A6A55", "#5E5040")
    for stop in c:
        assert contrast("#FFFFFF", stop) >= 4.5, f"white tab caption on {stop} reads at {contrast('#FFFFFF', stop):.2f}:1"
    g = gid("tb")
    return doc(200, 80, path("M6 78 L6 24 Q6 6 24 6 L176 6 Q194 6 194 24 L194 78 Z", f"url(#{g})", INK, 4),
               defs=lin(g, c[0], c[1], 0, 0, 0, 1))


def star(on):
    if on:
        g = gid("sr")
        return doc(64, 64, poly(star_points(32, 34, 29, 13), f"url(#{g})", INK, 3),
                   defs=lin(g, "#FFF07A", "#F2A51A", 0, 0, 0, 1))
    return doc(64, 64, poly(star_points(32, 34, 29, 13), "#9AA2AE", INK, 3))


def bar(fill):
    if fill:
        g = gid("bf")
        return doc(512, 40, rect(4, 4, 504, 32, 16, f"url(#{g})", None) +
                   rect(14, 8, 484, 8, 4, "#FFFFFF", None, ' fill-opacity="0.4"'),
                   defs=lin(g, "#8FE86A", "#3FA534", 0, 0, 0, 1))
    return doc(512, 40, rect(2, 2, 508, 36, 18, "#3A4A66", INK, 4))


def pip(on):
    return doc(40, 40, rect(4, 4, 32, 32, 8, "#F2B705" if on else "#5E6A80", INK, 3) +
               (rect(10, 8, 20, 6, 3, "#FFFFFF", None, ' fill-opacity="0.5"') if on else ""))


def badge(kind):
    if kind == "new":
        return doc(96, 48, rect(4, 4, 88, 40, 20, "#F0453A", INK, 3) +
                   poly(star_points(24, 24, 11, 5), "#FFFFFF", None) + poly(star_points(72, 24, 7, 3), "#FFE98A", None))
    if kind == "price":
        return doc(160, 56, rect(4, 4, 152, 48, 24, "#22304A", INK, 3, ' fill-opacity="0.85"') +
                   circle(30, 28, 16, "#F7C948", INK, 3))
    if kind == "scales":
        return doc(160, 56, rect(4, 4, 152, 48, 24, "#22304A", INK, 3, ' fill-opacity="0.85"') +
                   path("M30 10 Q46 18 44 32 Q40 44 30 46 Q20 44 16 32 Q14 18 30 10 Z", "#F2C230", INK, 2.5))
    if kind == "ad":
        return doc(64, 64, rect(4, 12, 56, 40, 10, "#F08A24", INK, 3) + poly([(26, 22), (44, 32), (26, 42)],
                                                                              "#FFFFFF", None))
    if kind == "exclamation":
        return doc(48, 48, circle(24, 24, 20, "#F0453A", INK, 3) + rect(21, 10, 6, 18, 3, "#FFFFFF", None) +
                   circle(24, 35, 3.5, "#FFFFFF", None))
    if kind == "lock":
        return doc(64, 64, path("M20 30 L20 20 Q20 6 32 6 Q44 6 44 20 L44 30", None, INK, 9) +
                   path("M20 30 L20 20 Q20 6 32 6 Q44 6 44 20 L44 30", None, "#B8C0CC", 5) +
                   rect(12, 28, 40, 32, 8, "#F2B705", INK, 3) + circle(32, 42, 5, INK, None) +
                   rect(30, 44, 4, 10, 2, INK, None))
    if kind == "inuse":
        return doc(64, 64, circle(32, 32, 28, "#3FA534", INK, 3) + path("M18 32 L28 44 L48 20", None, "#FFFFFF", 7))


def arrow(direction):
    pts = [(96, 20), (36, 64), (96, 108)]
    if direction == "right":
        pts = [(128 - x, y) for x, y in pts]
    return doc(128, 128, circle(64, 64, 58, "#22304A", INK, 3, ' fill-opacity="0.55"') +
               poly(pts, "#FFFFFF", INK, 4))


def hand():
    return doc(96, 96, path("M40 90 Q20 70 18 54 Q18 46 26 48 L36 60 L36 16 Q36 8 44 8 Q52 8 52 16 L52 42 "
                            "Q60 36 66 42 Q74 38 78 46 Q86 44 88 54 L86 76 Q82 90 70 92 Z", "#FFFFFF", INK, 4))


def switch(on):
    return doc(160, 80, rect(4, 8, 152, 64, 32, "#3FA534" if on else "#8E96A0", INK, 4) +
               circle(120 if on else 40, 40, 26, "#FFFFFF", INK, 3))


def box(opened):
    g = gid("bx")
    d = lin(g, "#FFB36A", "#D8702E", 0, 0, 0, 1)
    base = rect(14, 44, 68, 44, 6, f"url(#{g})", INK, 3) + rect(42, 44, 12, 44, 2, "#F2C230", INK, 2)
    if opened:
        lid = path("M10 40 L30 10 L90 18 L82 44 Z", f"url(#{g})", INK, 3)
        glow = poly(star_points(48, 40, 16, 6), "#FFF6A0", INK, 2)
        return doc(96, 96, lid + base + glow, defs=d)
    lid = rect(10, 30, 76, 18, 6, f"url(#{g})", INK, 3) + rect(42, 30, 12, 18, 2, "#F2C230", INK, 2)
    return doc(96, 96, base + lid, defs=d)


def action_icon(kind):
    bg = {"fish": "#2F80D9", "scrape": "#F08A24", "feed": "#3FA534", "help": "#9B59B6"}[kind]
    g = gid("ac")
    d = lin(g, shade(bg, 0.3), bg, 0, 0, 0, 1)
    body = circle(80, 84, 72, shade(bg, -0.35), None) + circle(80, 80, 72, f"url(#{g})", INK, 4)
    if kind == "fish":
        body += path("M60 30 L60 100 Q60 126 84 126 Q106 126 106 104", None, "#FFFFFF", 10) + \
            poly([(106, 104), (96, 96), (114, 92)], "#FFFFFF", None) + circle(60, 28, 8, "none", "#FFFFFF", 6)
    elif kind == "scrape":
        body += path("M36 106 Q44 56 104 44 L124 48 Q110 76 104 96 Z", "#FFFFFF", INK, 3) + \
            path("M104 96 L128 126", None, "#7A5230", 12)
    elif kind == "feed":
        body += path(smooth([(40, 90), (52, 60), (86, 52), (116, 66), (118, 96), (92, 114), (54, 110)]), "#FFB3A0",
                     INK, 3) + path("M56 84 Q80 70 108 80", None, "#FFF4EE", 5)
    else:
        body += "".join(path(f"M{x - 16} {y + 14} L{x - 10} {y - 8} Q{x} {y - 16} {x + 10} {y - 8} L{x + 16} {y + 14} Z",
                             "#F4EEE2", INK, 3) + ellipse(x, y - 8, 7, 3, "#5E5648", None)
                        for x, y in ((56, 96), (104, 96), (80, 112)))
        body += poly(star_points(88, 50, 22, 8, 4), "#FFFFFF", INK, 3) + poly(star_points(52, 56, 10, 4, 4), "#FFFFFF",
                                                                              INK, 2)
    return doc(160, 160, body, defs=d)


def menu_icon(kind):
    bg = {"shop": "#F08A24", "skin": "#E86A8A", "album": "#3FA534", "map": "#2F80D9", "settings": "#8E96A0",
          "bag": "#9C6B3C", "bait": "#4E8AC8", "nextcustomer": "#5EBE5E", "doublebag": "#F2B705",
          "duanwu": "#D93A2B", "longmen": "#2F6FD0", "moregames": "#8A5CD0", "shortcut": "#7A5CD6", "sidebar": "#E0533D",
          "feed": "#F29E1F", "record": "#3A4656", "recording": "#D83A3A"}[kind]
    body = rect(8, 12, 112, 112, 28, shade(bg, -0.35), None) + rect(8, 8, 112, 112, 28, bg, INK, 4)
    w = "#FFFFFF"
    if kind == "shop":
        body += path("M30 54 L40 30 L88 30 L98 54 Z", w, INK, 3) + rect(34, 54, 60, 44, 6, w, INK, 3) + \
            rect(54, 70, 20, 28, 3, bg, INK, 2)
    elif kind == "skin":
        body += path("M40 40 L52 30 Q64 40 76 30 L88 40 L98 58 L84 64 L84 98 L44 98 L44 64 L30 58 Z", w, INK, 3)
    elif kind == "album":
        body += rect(32, 30, 64, 70, 6, w, INK, 3) + path("M44 60 q12 -14 26 0 q-14 12 -26 0 Z", bg, INK, 2) + \
            path("M70 60 l10 -8 l0 16 Z", bg, INK, 2)
    elif kind == "map":
        body += poly([(28, 36), (52, 28), (76, 36), (100, 28), (100, 92), (76, 100), (52, 92), (28, 100)], w, INK,
                     3) + path("M52 28 L52 92 M76 36 L76 100", None, INK, 2) + path("M40 70 L64 56 L88 66", None,
                                                                                    "#F0453A", 4)
    elif kind == "settings":
        body += poly(star_points(64, 64, 38, 28, 8), w, INK, 3) + circle(64, 64, 12, bg, INK, 3)
    elif kind == "bag":
        body += path("M34 52 Q34 40 46 40 L82 40 Q94 40 94 52 L96 96 L32 96 Z", w, INK, 3) + \
            path("M48 40 Q48 24 64 24 Q80 24 80 40", None, INK, 4)
    elif kind == "bait":
        body += path("M40 90 Q30 40 64 36 Q98 40 86 70 Q78 90 56 80", None, INK, 14) + \
            path("M40 90 Q30 40 64 36 Q98 40 86 70 Q78 90 56 80", None, "#E88A9A", 9)
    elif kind == "nextcustomer":
        body += path("M34 64 Q34 36 64 36 Q88 36 94 56", None, w, 8) + poly([(84, 48), (100, 64), (104, 44)], w,
                                                                            None) + \
            path("M94 70 Q92 94 64 94 Q44 94 36 80", None, w, 8)
    elif kind == "doublebag":
        body += path("M34 56 Q34 46 44 46 L70 46 Q80 46 80 56 L82 96 L32 96 Z", w, INK, 3) + \
            path("M88 34 L88 62 M74 48 L102 48", None, w, 8)
    elif kind == "duanwu":
        # A dragon boat on a wave, its head raised at the bow.
        body += path("M22 74 Q30 90 48 90 L92 90 Q104 84 108 66 L112 52 L100 60 L92 76 L46 76 Z", "#F2C230", INK, 3) + \
            path("M100 60 Q104 40 114 36 L110 52 Z", w, INK, 2.5) + \
            "".join(path(f"M{52 + k * 12} 74 L{46 + k * 12} 62", None, INK, 3) for k in range(4)) + \
            path("M18 100 Q40 92 64 100 Q88 108 110 100", None, w, 5)
    elif kind == "longmen":
        # The gate's two posts and beam with a carp leaping through.
        body += rect(28, 34, 14, 70, 3, w, INK, 3) + rect(86, 34, 14, 70, 3, w, INK, 3) + \
            rect(20, 26, 88, 14, 4, "#F2C230", INK, 3) + \
            path("M48 92 Q56 60 80 52 L90 44 L88 58 Q74 80 58 96 Z", "#F2762E", INK, 3) + circle(80, 58, 3, INK, None)
    elif kind == "moregames":
        # Four game tiles, one of them a little fish.
        body += "".join(rect(x, y, 30, 30, 8, w, INK, 3) for x, y in ((30, 30), (68, 30), (30, 68)))
        body += rect(68, 68, 30, 30, 8, "#FFD23F", INK, 3) + path("M72 83 Q80 74 89 80 L95 75 L94 83 L95 91 L89 86 Q80 92 72 83 Z", bg, None)
    elif kind == "shortcut":
        # A phone with an icon being added to its screen.
        body += rect(40, 22, 48, 84, 8, w, INK, 3) + rect(48, 34, 32, 52, 3, bg, None) + \
            path("M64 46 L64 74 M50 60 L78 60", None, w, 7) + circle(64, 96, 4, INK, None)
    elif kind == "sidebar":
        # A gift box.
        body += rect(30, 52, 68, 46, 4, w, INK, 3) + rect(26, 40, 76, 16, 4, w, INK, 3) + \
            path("M64 40 L64 98", None, bg, 10) + path("M64 40 Q44 18 40 34 Q42 42 64 40 Q86 42 88 34 Q84 18 64 40",
                                                       w, INK, 3)
    elif kind == "feed":
        # A bell.
        body += path("M40 86 Q42 48 64 40 Q86 48 88 86 Z", w, INK, 3) + rect(32, 84, 64, 10, 5, w, INK, 3) + \
            circle(64, 100, 7, w, INK, 3) + circle(64, 34, 5, w, INK, 3)
    elif kind in ("record", "recording"):
        # A camera; the lamp is lit while recording.
        lamp = "#FF4D4D" if kind == "recording" else "#9AA4B0"
        body += rect(26, 46, 56, 40, 8, w, INK, 3) + poly([(82, 58), (102, 46), (102, 86), (82, 74)], w, INK, 3) + \
            circle(44, 36, 9, lamp, INK, 3)
    return doc(128, 128, body)


def hud_fish():
    """The fish counter's icon: a fish side-on, unlike the bag and meat pictures beside it."""
    return doc(128, 128, path("M18 64 Q46 28 84 48 L110 30 L106 64 L110 98 L84 80 Q46 100 18 64 Z", "#5BB8E8", INK, 4) +
               path("M44 52 Q56 64 44 78", None, INK, 3) + circle(32, 60, 5, INK, None))


def gauge():
    g = gid("ga")
    return doc(40, 600, rect(8, 4, 24, 592, 12, f"url(#{g})", INK, 3) +
               "".join(rect(4, 4 + k * 197, 32, 6, 3, "#FFFFFF", None) for k in range(1, 3)),
               defs=lin(g, "#6EC6FF", "#0B2A4A", 0, 0, 0, 1))


def toast():
    return doc(700, 90, rect(4, 4, 692, 82, 41, "#0E1A2E", None, ' fill-opacity="0.8"'))


def map_background():
    g = gid("mb")
    d = lin(g, "#8FD8F0", "#2E6EA8", 0, 0, 1, 1)
    body = rect(0, 0, 1600, 900, 0, f"url(#{g})", None)
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.uniform(0, 1560), rnd.uniform(0, 880)
        body += path(f"M{x} {y} q10 -6 20 0 q10 6 20 0", None, "#FFFFFF", 3, ' stroke-opacity="0.45"')
    body += path("M200 700 Q500 500 800 560 Q1100 620 1400 240", None, "#FFFFFF", 6,
                 ' stroke-dasharray="18 18" stroke-opacity="0.7"')
    body += rect(20, 20, 1560, 860, 30, "none", "#F4E4C4", 14)
    return doc(1600, 900, body, defs=d)


def island(area):
    ac = AREA_COLORS[area]
    base = ellipse(120, 130, 110, 36, "#F2DFA8", INK, LINE_W)
    top = path(smooth([(30, 124), (50, 80), (100, 56), (160, 64), (200, 100), (210, 126)]), ac["rock"], INK,
               LINE_W)
    deco = ""
    if area == 0:
        deco = path("M120 70 Q118 30 126 10", None, "#7A5230", 8) + "".join(
            path(f"M126 12 q{dx} -10 {dx * 2} 8", "#5EBE5E", INK, 3) for dx in (-22, 22, -14, 14))
    elif area == 1:
        deco = rect(80, 30, 14, 44, 2, "#D93A2B", INK, 3) + rect(146, 30, 14, 44, 2, "#D93A2B", INK, 3) + \
            path("M70 34 Q120 14 170 34 L170 40 L70 40 Z", "#D93A2B", INK, 3)
    elif area == 2:
        deco = path(smooth([(70, 40), (90, 20), (130, 16), (170, 30), (160, 50), (80, 52)]), "#6E7890", INK, 3) + \
            poly([(120, 50), (108, 76), (122, 74), (112, 100)], "#F7E463", INK, 2, closed=False)
    else:
        deco = path("M120 100 L120 60", None, "#3A3A56", 6) + circle(120, 54, 14, "#7FF0FF", INK, 3)
    return doc(240, 180, base + top + deco)


def map_ship():
    return doc(96, 72, path("M8 44 L88 44 Q82 64 64 66 L26 66 Q12 62 8 44 Z", "#9C6B3C", INK, 3) +
               rect(44, 6, 6, 38, 2, "#7A5230", INK, 2) + path("M50 8 L80 40 L50 40 Z", "#FFFFFF", INK, 3))


def gate():
    g = gid("gt")
    d = lin(g, "#F24A3A", "#A81E14", 0, 0, 0, 1)
    body = rect(100, 160, 70, 440, 6, f"url(#{g})", INK, 4) + rect(630, 160, 70, 440, 6, f"url(#{g})", INK, 4)
    body += path("M40 140 Q400 60 760 140 L760 180 Q400 110 40 180 Z", "#F2C230", INK, 4)
    body += rect(80, 200, 640, 40, 6, f"url(#{g})", INK, 4)
    body += path("M0 560 Q200 520 400 560 Q600 600 800 560 L800 600 L0 600 Z", "#3FB6E0", INK, 4)
    body += path("M380 420 Q430 340 470 380 Q440 400 420 440 Z", "#F2B705", INK, 3)
    return doc(800, 600, body, defs=d)


def longmen_stage(i):
    """Stage pictures of the Dragon Gate screen: the carp's way from the river to the sky."""
    g1, g2 = gid("ms"), gid("mw")
    sky = [("#BFE8FF", "#FFF6DA"), ("#FFD9A8", "#FFF1DA"), ("#F7B28A", "#FFE0B8"), ("#7A5AE0", "#F2B8D8")][i]
    d = lin(g1, sky[0], sky[1], 0, 0, 0, 1) + lin(g2, "#3FB6E0", "#16607A", 0, 0, 0, 1)
    body = rect(0, 0, 600, 450, 0, f"url(#{g1})", None)
    body += path("M0 330 Q150 300 300 330 Q450 360 600 330 L600 450 L0 450 Z", f"url(#{g2})", INK, LINE_W)
    carp = lambda x, y, k, rot: (f'<g transform="translate({x} {y}) rotate({rot}) scale({k})">'
                                 + path("M-40 0 Q-10 -26 30 -10 Q44 0 30 10 Q-10 26 -40 0 Z", "#F2A81E", INK, 3)
                                 + poly([(-40, 0), (-62, -16), (-56, 0), (-62, 16)], "#D93A2B", INK, 3)
                                 + circle(22, -4, 3.5, INK, None) + '</g>')
    if i == 0:
        body += carp(220, 380, 1.2, 0) + carp(400, 400, 0.9, 180)
        body += "".join(path(f"M{x} 360 q10 -10 20 0", None, "#FFFFFF", 3) for x in (100, 300, 500))
    elif i == 1:
        body += rect(380, 60, 120, 280, 10, "#8E7A9A", INK, LINE_W) + rect(400, 60, 80, 290, 6, "#9BD6FF", INK, 3)
        body += "".join(path(f"M{410 + k * 14} 70 L{410 + k * 14} 340", None, "#FFFFFF", 3, ' stroke-opacity="0.7"')
                        for k in range(5))
        body += carp(300, 250, 1.3, -50)
    elif i == 2:
        body += rect(150, 120, 40, 220, 4, "#D93A2B", INK, LINE_W) + rect(410, 120, 40, 220, 4, "#D93A2B", INK, LINE_W)
        body += path("M110 120 Q300 70 490 120 L490 150 Q300 100 110 150 Z", "#F2C230", INK, LINE_W)
        body += rect(140, 170, 320, 24, 4, "#D93A2B", INK, LINE_W)
        body += carp(300, 110, 1.3, -20)
        body += "".join(poly(star_points(x, y, 12, 5), "#FFF6A0", INK, 2) for x, y in ((230, 60), (380, 50)))
    else:
        body += rect(150, 180, 40, 160, 4, "#D93A2B", INK, LINE_W) + rect(410, 180, 40, 160, 4, "#D93A2B", INK, LINE_W)
        body += path("M110 180 Q300 130 490 180 L490 210 Q300 160 110 210 Z", "#F2C230", INK, LINE_W)
        spine = [(300 + 80 * math.sin(k * 0.7), 360 - k * 20) for k in range(14)]
        top = [(x - 20, y) for x, y in spine]
        bot = [(x + 20, y) for x, y in spine]
        body += path(smooth(top + list(reversed(bot))), "#F2B705", INK, LINE_W)
        hx, hy = spine[-1]
        body += ellipse(hx, hy - 14, 30, 22, "#F2B705", INK, LINE_W) + circle(hx + 10, hy - 20, 4, INK, None)
        body += path(f"M{hx - 10} {hy - 30} l-14 -30 M{hx + 4} {hy - 32} l4 -32", None, "#F6E7C1", 6)
    return doc(600, 450, body, defs=d)


def longmen_title(i):
    """Stage emblem (no lettering): a ribbon with one to four stars."""
    body = panel_header_body()
    body += "".join(poly(star_points(300 + (k - i / 2) * 56, 46, 22, 9), "#FFF07A", INK, 3) for k in range(i + 1))
    g = gid("ph")
    return doc(600, 100, body.replace("url(#PH)", f"url(#{g})"), defs=lin(g, "#FF9F5A", "#E0603A", 0, 0, 0, 1))


def panel_header_body():
    return (poly([(0, 30), (40, 20), (40, 90), (0, 80), (16, 55)], "#B8402A", INK, 3) +
            poly([(600, 30), (560, 20), (560, 90), (600, 80), (584, 55)], "#B8402A", INK, 3) +
            rect(30, 8, 540, 76, 16, "url(#PH)", INK, 4))
