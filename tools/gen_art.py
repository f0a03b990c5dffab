#!/usr/bin/env python3
"""Writes every picture of the game as SVG under assets/Image/.

Generated from per-kind parameters: one picture per fish-table row and area,
gear icons per upgrade id, role heads and figures, ships, props, festival
cards and customers.  Drawn by hand (as code): the dock, sea, walls, cave,
effects and the screen furniture.  With --sheets DIR it also renders contact
sheets to PNG (needs rsvg-convert) for looking at the art.
Usage: tools/gen_art.py [--assets DIR] [--sheets DIR]
"""

import argparse
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402
from art import creatures, items, scenery, scrape_art, sheet, svg  # noqa: E402


class Writer:
    def __init__(self, root):
        self.root = root
        self.groups = {}

    def meta(self, rel, **fields):
        """A sidecar beside the picture: pivot (from the bottom left, 0..1) or slicing border."""
        p = os.path.join(self.root, "Image", rel + ".meta")
        with open(p, "w", encoding="utf-8") as f:
            json.dump(fields, f)
            f.write("\n")

    def put(self, rel, text, group):
        p = os.path.join(self.root, "Image", rel + ".svg")
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
        self.groups.setdefault(group, []).append(p)


def gear_ids():
    out = {}
    for area in range(D.AREAS):
        for line, rows in D.upgrades(area).items():
            out[line] = max(out.get(line, 0), max(r["id"] for r in rows))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    ap.add_argument("--sheets", help="folder for contact sheet PNGs")
    args = ap.parse_args()
    w = Writer(args.assets)

    def put(rel, fn, group, *a):
        svg.reset_ids()
        w.put(rel, fn(*a), group)

    def resized(text, width):
        """The same drawing declared at another pixel width (nanosvg rasterises at the declared size)."""
        m = re.search(r'width="([\d.]+)" height="([\d.]+)"', text)
        k = width / float(m.group(1))
        return text.replace(m.group(0), f'width="{width}" height="{round(float(m.group(2)) * k)}"', 1)

    for area in range(D.AREAS):
        for k in D.KINDS[area]:
            svg.reset_ids()
            text = creatures.kind_svg(k["look"], k["id"])
            # 200 px at 200 px per unit: one unit long in the sea, sharp in the 170 px frames of the screens.
            rel = f"fish/{area}/{k['type']}/{k['icon']}"
            w.put(rel, resized(text, 200), f"fish{area}")
            w.meta(rel, pixelsPerUnit=200)
            if k["type"] in (D.FISH, D.FEST_FISH):
                # The scraping station shows the fish ten units long under its scale grid.
                w.put(f"scrape/{area}/scrape_{k['id']}", resized(text, 1000), "scrape")
        for c in D.customers(area):
            put(f"customer/{area}/customer_{c['id']}", items.customer, "customers", c["creature"])
            # The frames of the feeding spot: eating (a help customer never eats) and pleased once served.
            if c["type"] != 2:
                put(f"customer/{area}/customer_{c['id']}_eat", items.customer, "customers", c["creature"], False, "eat")
            put(f"customer/{area}/customer_{c['id']}_happy", items.customer, "customers", c["creature"], False, "happy")
            if c["type"] == 2:
                put(f"customer/{area}/customer_{c['id']}_barnacle", items.customer, "customers", c["creature"], True)
                # The barnacle screen shows the customer eight units tall under its barnacle grid.
                svg.reset_ids()
                w.put(f"barnacle/{area}/barnacle_{c['id']}", resized(items.customer(c["creature"]), 800), "scrape")
    ids = gear_ids()
    for i in range(1, ids["rod"] + 1):
        put(f"rod/yugan_{i}", items.rod, "gear", i)
    for i in range(1, ids["hook"] + 1):
        put(f"hook/yugou_{i}", items.hook, "gear", i)
    for i in range(1, ids["mat"] + 1):
        put(f"hookMat/cailiao_{i}", items.mat, "gear", i)
    for i in range(1, ids["sinker"] + 1):
        put(f"sinker/yuzhui_{i}", items.sinker, "gear", i)
    for i in range(1, ids["light"] + 1):
        put(f"light/zhaomin_{i}", items.light, "gear", i)
    for i in range(1, ids["knife"] + 1):
        put(f"knife/dao_{i}", items.knife, "gear", i)
    for r in D.ROLES:
        put(f"head/head_{r['id']}", items.head, "roles", r["id"])
        for fr in ("idle", "walk1", "walk2"):
            put(f"role/role_{r['id']}_{fr}", items.role_figure, "roles", r["id"], fr)
    for s in D.SHIPS:
        put(f"ship/ship_{s['id']}", items.ship, "ships", s["id"])
    put("prop/money", items.coin, "props")
    put("prop/bait", items.bait, "props")
    put("prop/meat", items.meat, "props")
    for i in range(len(D.CARDS)):
        put(f"activity/duanwu/fishText_{i}", items.card, "props", i)
    # The three festival materials as the exchange screen shows them: the festival items they are caught as.
    looks = {k["icon"]: k for k in D.KINDS[0] if k["type"] == D.FEST_ITEM}
    for field, icon in D.DUANWU_MATERIALS:
        put(f"activity/duanwu/material_{field}", creatures.kind_svg, "props", looks[icon]["look"], looks[icon]["id"])
    put("activity/duanwu/plus", items.offer_sign, "props", "plus")
    put("activity/duanwu/arrow", items.offer_sign, "props", "arrow")
    for i in range(len(D.LONGMEN_STAGES)):
        put(f"activity/longmen/stage_{i}", scenery.longmen_stage, "props", i)
        put(f"activity/longmen/title_{i}", scenery.longmen_title, "props", i)
    # world
    put("world/dock", scenery.dock, "world")
    for kind in ("fishing", "scrape", "feed"):
        put(f"world/spot_{kind}", scenery.spot_marker, "world", kind)
    for area in range(D.AREAS):
        # The water picture spans the surface to 150 m below the deepest kind (gen_fishing.water).
        span = max(k["maxDepth"] for k in D.KINDS[area]) + 150
        put(f"world/sea_{area}", scenery.sea, "world", area, D.AREA[area]["minLight"] / span)
        put(f"world/sky_{area}", scenery.sky, "world", area)
        put(f"world/wall_{area}_left", scenery.wall, "world", area, "left")
        put(f"world/wall_{area}_right", scenery.wall, "world", area, "right")
        for n in (1, 2, 3):
            put(f"world/rock_{area}_{n}", scenery.rock, "world", area, n)
            put(f"world/coral_{area}_{n}", scenery.coral, "world", n,
                ["#F2766E", "#F2C230", "#7A9AC0", "#7FF0FF"][area])
        put(f"world/customer_rock_{area}", scenery.customer_rock, "world", area)
        put(f"world/loading_{area}", scenery.loading, "big", area)
    put("world/cloud", scenery.cloud, "world")
    put("world/cloud_dark", scenery.cloud, "world", True)
    put("world/cave", scenery.cave, "world")
    put("world/wave", scenery.wave, "world")
    put("world/lightning", scenery.lightning, "world")
    put("world/depthline", scenery.depthline, "world")
    put("world/bubble", scenery.bubble, "world")
    put("world/scale_tile", scenery.scale_tile, "world")
    put("scrape/table", scrape_art.table, "scrape")
    put("scrape/board", scrape_art.board, "scrape")
    w.meta("scrape/table", pixelsPerUnit=50)
    w.meta("scrape/board", pixelsPerUnit=50)
    put("world/barnacle", scenery.barnacle, "world")
    put("world/barnacle_broken", scenery.barnacle, "world", True)
    put("world/urchin_spine", scenery.urchin_spine, "world")
    put("world/coin", items.coin, "world", 64)
    put("world/dragon_scale", scenery.dragon_scale, "world")
    for n in range(1, 6):
        put(f"world/food_{n}", items.food, "world", n)
    # UI
    put("ui/panel", scenery.panel, "ui")
    put("ui/panel_dark", scenery.panel, "ui", True)
    put("ui/panel_hud", scenery.panel, "ui", True, True)
    put("ui/icon_fish", scenery.hud_fish, "ui")
    put("ui/panel_header", scenery.panel_header, "ui")
    for c in scenery.BTN:
        put(f"ui/btn_{c}", scenery.button, "ui", c)
    put("ui/btn_close", scenery.close_button, "ui")
    for on in (True, False):
        s = "on" if on else "off"
        put(f"ui/tab_{s}", scenery.tab, "ui", on)
        put(f"ui/star_{s}", scenery.star, "ui", on)
        put(f"ui/pip_{s}", scenery.pip, "ui", on)
        put(f"ui/switch_{s}", scenery.switch, "ui", on)
    put("ui/bar_bg", scenery.bar, "ui", False)
    put("ui/bar_fill", scenery.bar, "ui", True)
    for b in ("new", "price", "scales", "ad", "exclamation", "lock", "inuse"):
        put(f"ui/badge_{b}", scenery.badge, "ui", b)
    put("ui/arrow_left", scenery.arrow, "ui", "left")
    put("ui/arrow_right", scenery.arrow, "ui", "right")
    put("ui/hand", scenery.hand, "ui")
    put("ui/box_closed", scenery.box, "ui", False)
    put("ui/box_open", scenery.box, "ui", True)
    for a in ("fish", "scrape", "feed", "help"):
        put(f"ui/action_{a}", scenery.action_icon, "ui", a)
    for m in ("shop", "skin", "album", "map", "settings", "bag", "bait", "nextcustomer", "doublebag", "duanwu", "longmen",
              "moregames", "shortcut", "sidebar", "feed", "record", "recording"):
        put(f"ui/menu_{m}", scenery.menu_icon, "ui", m)
    put("ui/gauge", scenery.gauge, "ui")
    put("ui/toast", scenery.toast, "ui")
    put("ui/map_bg", scenery.map_background, "big")
    for area in range(D.AREAS):
        put(f"ui/island_{area}", scenery.island, "ui", area)
    put("ui/map_ship", scenery.map_ship, "ui")
    put("ui/gate", scenery.gate, "ui")
    put("ui/unknown", creatures.kind_svg, "ui", dict(shape="oval", body="#3A4A66", belly="#5E6E8A", fin="#2A3850",
                                                       pattern="none"), 0)
    # Pivots where the centre is not where a picture stands, borders for sliced drawing.
    for r in D.ROLES:
        for fr in ("idle", "walk1", "walk2"):
            w.meta(f"role/role_{r['id']}_{fr}", pivot=[0.5, 0.0])
    for s in D.SHIPS:
        w.meta(f"ship/ship_{s['id']}", pivot=[0.5, 0.23])  # the water line
    for area in range(D.AREAS):
        for c in D.customers(area):
            w.meta(f"customer/{area}/customer_{c['id']}", pivot=[0.5, 0.02])
            for mood in (("eat", "happy") if c["type"] != 2 else ("happy",)):
                w.meta(f"customer/{area}/customer_{c['id']}_{mood}", pivot=[0.5, 0.02])
            if c["type"] == 2:
                w.meta(f"customer/{area}/customer_{c['id']}_barnacle", pivot=[0.5, 0.02])
        w.meta(f"world/customer_rock_{area}", pivot=[0.5, 0.8])  # the customer stands on its top
    for i in range(1, ids["hook"] + 1):
        w.meta(f"hook/yugou_{i}", pivot=[0.54, 0.87])  # hangs from its eye
    w.meta("world/dock", pivot=[0.5, 0.89])  # the deck's top
    w.meta("world/urchin_spine", pivot=[0.5, 0.0])
    w.meta("ui/panel", border=[40, 40, 40, 40])
    w.meta("ui/panel_dark", border=[40, 40, 40, 40])
    w.meta("ui/panel_hud", border=[40, 40, 40, 40])
    for c in scenery.BTN:
        w.meta(f"ui/btn_{c}", border=[36, 36, 36, 36])
    w.meta("ui/bar_bg", border=[20, 18, 20, 18])
    w.meta("ui/bar_fill", border=[20, 18, 20, 18])
    # The rounded ends take 41 of the 90 pixels each way: the rest stretches, so no seam opens when a toast is taller.
    w.meta("ui/toast", border=[41, 41, 41, 41])
    w.meta("ui/tab_on", border=[30, 10, 30, 30])
    w.meta("ui/tab_off", border=[30, 10, 30, 30])
    total = sum(len(v) for v in w.groups.values())
    size = sum(os.path.getsize(p) for v in w.groups.values() for p in v)
    print(f"{total} pictures, {size // 1024} KB, under {os.path.join(args.assets, 'Image')}")
    if args.sheets:
        os.makedirs(args.sheets, exist_ok=True)
        for name, files in w.groups.items():
            if name == "scrape":
                continue
            cols = 8 if name != "big" else 2
            cell = 160 if name != "big" else 480
            out = sheet.make(files, os.path.join(args.sheets, f"sheet_{name}.png"), cell=cell, cols=cols)
            print("sheet", out)


if __name__ == "__main__":
    main()
