"""Pictures of the scraping station's scene: the table and the cutting board the fish lies on."""

import random

from .svg import INK, doc, gid, lin, path, rect, shade

TABLE = ["#3E5368", "#30465C", "#47607A"]


def table():
    """Wet planks of the harbour table, wider than any screen shows."""
    rnd = random.Random(7)
    body = ""
    x = 0
    i = 0
    while x < 960:
        w = rnd.randint(90, 140)
        c = TABLE[i % len(TABLE)]
        body += rect(x, 0, w + 1, 540, 0, c, None, 0)
        for _ in range(3):
            y = rnd.randint(20, 520)
            body += path(f"M{x + 10} {y} Q{x + w / 2} {y + rnd.randint(-12, 12)} {x + w - 10} {y}", None,
                         shade(c, -0.12), 3)
        body += path(f"M{x} 0 L{x} 540", None, shade(c, -0.3), 4)
        x += w
        i += 1
    return doc(960, 540, body)


def board():
    """The cutting board, light wood with a darker rim."""
    g = gid("bd")
    d = lin(g, "#E9C99A", "#C99A62", 0, 0, 0, 1)
    grain = "".join(path(f"M40 {60 + k * 46} Q320 {40 + k * 46 + (k % 2) * 20} 600 {60 + k * 46}", None, "#B8874F", 3,
                         ' stroke-opacity="0.5"') for k in range(7))
    return doc(640, 400, rect(8, 8, 624, 384, 48, f"url(#{g})", INK, 8) + grain +
               rect(30, 30, 580, 340, 34, "none", "#A87A44", 4), defs=d)
