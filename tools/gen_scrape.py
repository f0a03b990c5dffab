"""Scraping content: the scrape models of every fish that can reach the bag, the knives, the tiles and
their objects, the scrape scene and the scraping station screen.

Called by gen_screens.py with its writer and UI helpers.  Each fish's tile grid follows the outline of
its picture (the body profile the art generator draws it with).  Tile count rule (docs/design.md):
about four tiles per scale of the fish's target count, never fewer than 40 nor more than 360, so a
small fish still looks scaly and the largest model stays cheap to scrape every frame.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402
from art import creatures  # noqa: E402

TILES_PER_SCALE, MIN_TILES, MAX_TILES = 4, 40, 360
TILE_PX = 0.64          # the scale picture is 64 px at 100 px per unit
CELL = 0.56             # cells a little smaller than the picture, so neighbouring scales overlap
PIC_W = 10.0            # scrape pictures are 1000 px wide: ten units
LIST_BAND = 0.6         # share of the view height left to the model between the top bar and the list
SPINES = 40


def tile_count(scales):
    return max(MIN_TILES, min(MAX_TILES, TILES_PER_SCALE * scales))


# ---------------------------------------------------------------- outlines (view box units, y down)

def _ellipse(cx, cy, rx, ry, n=24):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def outline(look):
    """The body outline of a kind's picture and the view box height."""
    shape = look.get("shape", "oval")
    if shape in creatures.BODY:
        b = creatures.BODY[shape]
        H = b["H"]
        cy = H / 2 + (8 if b.get("dorsal") in ("sail", "tallfin", "lion") else 0)
        x0, x1 = 40, 190
        if b.get("bill"):
            x1 = 160
        if b["tail"] in ("whip", "point"):
            x0 = 20
        top, bot = creatures._profile(b, x0, x1, cy)
        # The tail stalk and the head (the eye, the mouth) hold no scales.
        n = len(top)
        keep = slice(1, n - max(2, n // 6))
        return top[keep] + list(reversed(bot[keep])), H
    if shape == "squid":
        return [(64, 40), (120, 30), (170, 40), (192, 60), (170, 80), (120, 90), (64, 80)], 120
    if shape == "octopus":
        return [(42, 108), (38, 60), (60, 26), (100, 18), (140, 26), (162, 60), (158, 108), (100, 124)], 200
    if shape == "ray":
        return [(62, 70), (92, 22), (140, 10), (150, 32), (184, 62), (184, 78), (150, 108), (140, 130),
                (92, 118)], 140
    if shape == "whale":
        return [(34, 70), (70, 38), (150, 28), (194, 56), (188, 90), (140, 108), (60, 98)], 140
    if shape == "kingcrab":
        return _ellipse(100, 82, 62, 34), 140
    if shape == "dragon":
        spine = [(6 + i * 10, 100 + 22 * math.sin(i * 0.75)) for i in range(15)]
        wid = [6 + 16 * min(1, i / 6) for i in range(15)]
        top = [(x, y - w) for (x, y), w in zip(spine, wid)]
        bot = [(x, y + w) for (x, y), w in zip(spine, wid)]
        return top[1:] + list(reversed(bot[1:])), 170
    return _ellipse(100, 60, 80, 40), 120


def inside(pts, x, y):
    c = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def cells_for(pts, cell):
    """Cells (in cell units, y up, origin at the picture centre) whose centre lies inside the outline,
    for an outline in picture units."""
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    out = []
    for cy in range(math.floor(min(ys) / cell) - 1, math.ceil(max(ys) / cell) + 1):
        for cx in range(math.floor(min(xs) / cell) - 1, math.ceil(max(xs) / cell) + 1):
            if inside(pts, (cx + 0.5) * cell, (cy + 0.5) * cell):
                out.append((cx, cy))
    return out


def grid(look, want):
    """Cell size (picture units) and the cells, with about `want` cells."""
    vb, H = outline(look)
    k = PIC_W / 200.0
    pts = [((x - 100) * k, (H / 2 - y) * k) for x, y in vb]
    lo, hi = 0.05, 3.0
    best = None
    for _ in range(40):
        mid = (lo + hi) / 2
        cells = cells_for(pts, mid)
        if best is None or abs(len(cells) - want) < abs(len(best[1]) - want):
            best = (mid, cells)
        if len(cells) > want:
            lo = mid
        else:
            hi = mid
    return best[0], best[1], H * k


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    c = [round(x + (y - x) * t) for x, y in zip(ca, cb)]
    # Lift dark bodies a little: the tiles are tinted pictures and would vanish in the deep colours.
    c = [min(255, round(v * 0.8 + 51)) for v in c]
    return "#%02X%02X%02X" % tuple(c)


def camera_size(height):
    return round(max(3.8, (height + 0.6) / (2 * LIST_BAND)), 2)


# ---------------------------------------------------------------- models

def scale_model(area, k):
    nums = D.kind_numbers(area, k)
    look = k["look"]
    want = tile_count(nums["scales"])
    cell, cells, height = grid(look, want)
    ys = [c[1] for c in cells] or [0]
    lo, hi = min(ys), max(ys)
    body, belly = look.get("body", "#888888"), look.get("belly", "#DDDDDD")
    tiles = []
    for cx, cy in cells:
        t = 0 if hi == lo else (hi - cy) / (hi - lo)
        tiles.append({"x": cx, "y": cy, "tile": "tiles/scrape/scale", "color": mix(body, belly, t * 0.8)})
    s = cell / CELL
    visual = [{"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": f"Image/scrape/{area}/scrape_{k['id']}",
                                               "sortingOrder": 0}]}]
    if k["type"] == D.FEST_FISH:
        visual.append({"name": "Card", "position": [0.6, 0.1, 0], "scale": 1.4,
                       "components": [{"type": "SpriteRenderer", "sortingOrder": 2}]})
    visual.append({"name": "Grid", "scale": s, "components": [
        {"type": "Tilemap", "cellSize": [CELL, CELL, 0], "cells": tiles},
        {"type": "TilemapRenderer", "sortingOrder": 5},
        {"type": "FishScalesTilemap", "randRotation": True, "colorVariationRange": 0.1,
         "breakEffectPrefab": "prefab/scrape/ScaleFlake"}]})
    comps = [{"type": "ScrapeItem", "cameraSize": camera_size(height), "offsetY": 0.3, "scale": "@Visual",
              "fishScalesTilemap": "@Visual/Grid:FishScalesTilemap"}]
    if k["type"] == D.FEST_FISH:
        comps.append({"type": "ZongZiFish", "collectionItem": "@Visual/Card:SpriteRenderer"})
    return {"name": f"scrape_{k['id']}", "components": comps, "children": [{"name": "Visual", "children": visual}]}


def spine_placement(i, n, scale, radius, offset, rnd):
    a = math.radians(i * 137.5)
    d = offset + math.sqrt(i / n) * radius
    return dict(position=[round(math.cos(a) * d, 4), round(math.sin(a) * d, 4), round(i * 0.0001 - 0.1, 4)],
                rotation=round(math.degrees(a) - 90, 2), scale=[scale, round(rnd.uniform(scale / 2, scale), 3), scale])


def spine(name, active=True, **place):
    n = {"name": name, "layer": "Scale", "components": [
        {"type": "SpriteRenderer", "sprite": "Image/world/urchin_spine", "sortingOrder": 5},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.24, 0.96], "offset": [0, 0.48]},
        {"type": "FishTileItem", "fishType": 1}]}
    if not active:
        n["active"] = False
    n.update(place)
    return n


def urchin_model(area, k):
    import random
    rnd = random.Random(k["id"])
    scale, radius, offset = 1.5, 2.3, 0.2
    spines = [spine(f"Spine{i}", **spine_placement(i, SPINES, scale, radius, offset, rnd)) for i in range(SPINES)]
    return {"name": f"scrape_{k['id']}", "components": [
        {"type": "ScrapeItem", "cameraSize": camera_size(PIC_W), "offsetY": 0.3, "scale": "@Visual"}],
        "children": [{"name": "Visual", "children": [
            {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": f"Image/scrape/{area}/scrape_{k['id']}",
                                             "sortingOrder": 0}]},
            {"name": "Thorns", "components": [{"type": "Thorns", "ci": "@Visual/Thorns/Spine", "parent": "@Visual/Thorns/Spines",
                                               "count": SPINES, "scale": scale, "radius": radius, "centerOffset": offset}],
             "children": [spine("Spine", active=False), {"name": "Spines", "children": spines}]}]}]}


def knife(kid):
    # The blade's edge (picture point 40, 70 of 170) sits on the pointer; the picture is 1.6 times its size.
    s = 1.6
    return {"name": f"knife_{kid}", "tag": "Knife", "layer": "Knife", "components": [
        {"type": "PolygonCollider2D", "isTrigger": True},
        {"type": "KnifeMove", "bladeSize": [0.24, 0.7], "picture": "@Picture:SpriteRenderer"}],
        "children": [{"name": "Picture", "position": [round(0.45 * s, 3), round(-0.15 * s, 3), -0.5], "scale": s,
                      "components": [{"type": "SpriteRenderer", "sprite": f"Image/knife/dao_{kid}", "sortingOrder": 20}]}]}


def tile_object(name, fish_type):
    return {"name": name, "layer": "Scale", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.9, 0.9]},
        {"type": "FishScaleTile"}, {"type": "FishTileItem", "fishType": fish_type}]}


SCENE_BG = "#2B3A4A"


def scrape_word():
    return {"name": "ScrapeWord", "components": [
        {"type": "ScrapeWord", "scrapeCamera": "@Camera:Camera", "modelParent": "@Models", "knifeParent": "@Knife",
         "scrapObj": "@ScrapeDecor", "helpObj": "@HelpDecor"}],
        "children": [
            {"name": "Camera", "tag": "ScrapeCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 5, "depth": 5, "backgroundColor": SCENE_BG}]},
            {"name": "Table", "scale": 2.6, "components": [{"type": "SpriteRenderer", "sprite": "Image/scrape/table",
                                                            "sortingOrder": -60}]},
            {"name": "Board", "position": [0, 0.3, 0], "components": [{"type": "SpriteRenderer", "sprite": "Image/scrape/board",
                                                                      "sortingOrder": -50}]},
            {"name": "ScrapeDecor"},
            {"name": "HelpDecor", "active": False, "children": [
                {"name": "Rock", "position": [0, -4.2, 0], "scale": 2.5,
                 "components": [{"type": "SpriteRenderer", "sprite": "Image/world/customer_rock_0", "sortingOrder": -10}]}]},
            {"name": "Models"},
            {"name": "Knife"},
        ]}


def flake():
    return {"name": "ScaleFlake", "scale": 0.5, "components": [
        {"type": "SpriteRenderer", "sprite": "Image/world/scale_tile", "sortingOrder": 8}, {"type": "ScaleFlake"}]}


# ---------------------------------------------------------------- the station screen

def press(button):
    button["pressScale"] = 0.93
    return button


def station(g):
    node, R, img, lab, btn, STRETCH, ANCHORS = g.node, g.R, g.img, g.lab, g.btn, g.STRETCH, g.ANCHORS
    SV = "@ScrapeView:ScrapeView."
    P = "@ScrapeView/Content/"
    row = "Content/List/Scroll/Row"
    item = node("FishItem", R("left", (0, 0), (170, 170), (0, 0.5)), [
        img("Image/ui/panel_dark", sliced=True), press(btn("@ScrapeView/%s/FishItem:FishItemUI.OnClickItem" % row)),
        {"type": "FishItemUI", "icon": "@%s/FishItem/Icon:Image" % ("ScrapeView/" + row),
         "select": "@%s/FishItem/Select" % ("ScrapeView/" + row)}], [
        node("Select", R("stretch", (0, 0), (12, 12)), [img("Image/ui/panel", sliced=True, ray=False, color="#FFD54A")]),
        node("Icon", g.pad(14), [img(ray=False, preserveAspect=True)]),
    ], active=False)
    slider = g.zoom_slider(P, 60)
    dragon = node("DragonScales", R("top-left", (28, -28), (260, 96), (0, 1)), [
        img("Image/ui/panel_dark", sliced=True, ray=False),
        {"type": "ActivityLongLinScrape", "tLonglin": P + "DragonScales/Count:Label", "tAdd": P + "DragonScales/Add:Label",
         "linIcon": P + "DragonScales/Icon:RectTransform", "ling": "Image/world/dragon_scale"}], [
        node("Icon", R("left", (14, 0), (70, 70), (0, 0.5)), [img("Image/world/dragon_scale", ray=False, preserveAspect=True)]),
        node("Count", R("stretch", (40, 0), (-100, 0)), [lab("0", 44, "#FFE08A", "MiddleLeft", bold=True)]),
        node("Add", R("center", (0, -85), (200, 50)), [lab("+1", 36, "#FFE08A", bold=True)], active=False),
    ], active=False)
    content = node("Content", STRETCH, None, [
        node("Area", STRETCH, [img(color="#00000001"), {"type": "HoldControl", "onPress": SV + "PressArea"}]),
        node("Top", R("top", (0, -20), (760, 150), (0.5, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
            node("Name", R("stretch-top", (0, -10), (-40, 60), (0.5, 1)), [lab("Fish", 40, "#FFFFFF", bold=True, bestFit=True, minSize=20)]),
            node("Scales", R("bottom", (0, 10), (420, 72), (0.5, 0)), [lab("0/0", 60, "#FFE08A", bold=True)]),
        ]),
        dragon,
        node("Close", R("top-right", (-24, -24), (110, 110), (1, 1)), [img("Image/ui/btn_close"), press(btn(SV + "ClickClose"))]),
        slider,
        node("List", R("stretch-bottom", (0, 0), (0, 214), (0.5, 0)), [img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFFCC")], [
            node("Scroll", g.pad(12, 10), [img(color="#FFFFFF01"), {"type": "Mask", "showMaskGraphic": False},
                                           {"type": "ScrollRect", "content": "@ScrapeView/" + row, "horizontal": True, "vertical": False}], [
                node("Row", R("stretch-left", (0, 0), (0, 0), (0, 0.5)),
                     [{"type": "HorizontalLayoutGroup", "spacing": 14, "padding": [10, 10, 12, 12], "childAlignment": ANCHORS["MiddleLeft"]},
                      {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}], [item])])]),
        node("Next", R("bottom-right", (-40, 244), (300, 110), (1, 0)), [img("Image/ui/btn_green", sliced=True), press(btn(SV + "ClickNext"))], [
            node("Text", STRETCH, [lab("Next", 42, "#FFFFFF", bold=True, bestFit=True, minSize=20)])], active=False),
        # Narrow enough to leave the Next button beside it at 4:3.
        node("Tip", R("bottom", (0, 250), (760, 90), (0.5, 0)), [img("Image/ui/toast", sliced=True, ray=False)], [
            node("Hand", R("left", (10, 0), (80, 80), (0, 0.5)), [img("Image/ui/hand", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (40, 0), (-120, 0)), [lab("Swipe left to right to scrape.", 34, "#FFFFFF", bestFit=True, minSize=18),
                                                           {"type": "LocalTxt", "key": "scrapetip"}])], active=False),
        node("Perfect", R("center", (50, 0), (600, 200)), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
            node("Text", STRETCH, [lab("Perfect", 120, "#FFD54A", bold=True), {"type": "LocalTxt", "key": "perfect"}])], active=False),
        # A finished fish: "Clean!" pops over the board and its piece of meat flies to the meat counter.
        node("Meat", R("top-left", (28, -28), (222, 84), (0, 1)),
             [img("Image/ui/panel_hud", sliced=True, ray=False), {"type": "MoneyItemMax", "mType": 0, "numLabel": P + "Meat/Value:Label"}], [
            node("Icon", R("left", (14, 0), (64, 64), (0, 0.5)), [img("Image/prop/meat", ray=False, preserveAspect=True)]),
            node("Value", R("stretch", (34, 0), (-88, 0)), [lab("0", 38, "#FFFFFF", bold=True, bestFit=True, minSize=22)])]),
        node("Clean", R("center", (50, 60), (600, 200)), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
            node("Text", STRETCH, [lab("Clean!", 110, "#9CF0A8", bold=True), {"type": "LocalTxt", "key": "clean"}])], active=False),
        node("FlyingMeat", R("center", (50, 0), (120, 120)), [img("Image/prop/meat", ray=False, preserveAspect=True)], active=False),
        # The knife needs more than one stroke for these scales.
        node("Dull", R("top", (0, -186), (760, 60), (0.5, 1)), [img("Image/ui/toast", sliced=True, ray=False)], [
            node("Text", R("stretch", (0, 0), (-30, 0)), [lab("Needs a sharper knife: 2 strokes a scale", 32, "#FFE08A", bold=True,
                                                             bestFit=True, minSize=18)])], active=False),
    ], active=False)
    cards = [{"id": i, "weight": w} for i, (_, w) in enumerate(D.CARDS)]
    return node("ScrapeView", None, [
        {"type": "Canvas", "sortingOrder": 12},
        {"type": "ScrapeView", "content": "@ScrapeView/Content", "slider": P + "Zoom:Slider",
         "fishItem": "@ScrapeView/%s/FishItem:FishItemUI" % row, "nextBtn": P + "Next",
         "textName": P + "Top/Name:Label", "textScale": P + "Top/Scales:Label", "nextBtnText": P + "Next/Text:Label",
         "scrollRect": P + "List/Scroll:ScrollRect", "TipObj": P + "Tip", "perfect": P + "Perfect:CanvasGroup",
         "clean": P + "Clean:CanvasGroup", "meatCounter": P + "Meat", "flyingMeat": P + "FlyingMeat",
         "dullMark": P + "Dull", "dullText": P + "Dull/Text:Label",
         "activityDuanWuScrape": "@ScrapeView:ActivityDuanWuScrape",
         "activityLongLinScrape": P + "DragonScales:ActivityLongLinScrape"},
        {"type": "ActivityDuanWuScrape", "activityCollectionItems": cards}], [content])


def main(g, write_json):
    """g: the gen_screens module (UI helpers); write_json(rel, doc) writes one asset file."""
    write_json("tiles/scrape/scale.json", {"sprite": "Image/world/scale_tile", "prefab": "prefab/scrape/ScaleTile"})
    write_json("tiles/scrape/barnacle.json", {"sprite": "Image/world/barnacle", "prefab": "prefab/scrape/BarnacleTile"})
    write_json("tiles/scrape/barnacle_broken.json", {"sprite": "Image/world/barnacle_broken"})
    write_json("prefab/scrape/ScaleTile.json", tile_object("ScaleTile", 0))
    write_json("prefab/scrape/BarnacleTile.json", tile_object("BarnacleTile", 2))
    write_json("prefab/scrape/ScaleFlake.json", flake())
    write_json("prefab/scrape/ScrapeWord.json", scrape_word())
    knives = set()
    for area in range(D.AREAS):
        for k in D.KINDS[area]:
            if k["type"] not in (D.FISH, D.FEST_FISH):
                continue
            model = urchin_model(area, k) if k["look"].get("shape") == "urchin" else scale_model(area, k)
            write_json(f"prefab/scrape/{area}/scrape_{k['id']}.json", model)
        for r in D.upgrades(area)["knife"]:
            knives.add(r["id"])
    for kid in sorted(knives):
        write_json(f"prefab/knife/knife_{kid}.json", knife(kid))
    g.write("prefab/ui/ScrapeView.json", station(g))
