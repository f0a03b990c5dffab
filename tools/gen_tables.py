#!/usr/bin/env python3
"""Writes the fourteen configuration tables under assets/csv/ from tools/design.py.

Lines end in CRLF (the loader splits on "\\r\\n" only); cells never hold commas.
Usage: tools/gen_tables.py [--assets DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402
import langsrc  # noqa: E402

RARITY_LABEL = {0: "0_common", 1: "1_gatekeeper", 2: "2_dragon", 3: "3_rare", 4: "4_legend"}
TYPE_LABEL = {1: "1_fish", 2: "2_festivalfish", 3: "3_seafood", 4: "4_festivalitem", 5: "5_chest"}


def fmt(v):
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return s if s else "0"
    return str(v)


def write(path, header, rows):
    for r in rows:
        for c in r:
            if "," in fmt(c) or "\n" in fmt(c):
                raise SystemExit(f"{path}: cell {c!r} holds a comma or line break")
    text = "\r\n".join([",".join(header)] + [",".join(fmt(c) for c in r) for r in rows]) + "\r\n"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def fish_rows(area, texts):
    rows = []
    for k in D.KINDS[area]:
        n = D.kind_numbers(area, k)
        key = "fish_" + k["icon"].lower()
        zh, en = texts.get(key, ("", ""))
        rows.append([k["id"], TYPE_LABEL[k["type"]], key, RARITY_LABEL[k["rarity"]], n["star"], n["hp"],
                     n["scales"], n["dur"], float(n["size"]), k["icon"], k["minDepth"], k["maxDepth"],
                     k["maxCount"], "1_all", n["cash"], float(k["appear"]), zh, en,
                     n["lin"][0], n["lin"][1], n["lin"][2]])
    return rows


def total_stars(area):
    t = 0
    for k in D.KINDS[area]:
        n = D.kind_numbers(area, k)
        if k["type"] in (D.FISH, D.SEAFOOD):
            t += n["star"]
        if n["scales"] > 0 and k["type"] not in (D.FEST_FISH, D.FEST_ITEM):
            t += n["star"]
    return t


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
    args = ap.parse_args()
    csv = os.path.join(args.assets, "csv")
    texts = langsrc.load()

    write(os.path.join(csv, "def", "MapConfig.csv"), ["index", "lockType", "uniteMap", "condition", "name", "nameCN"],
          [[i, 0 if i == 0 else 1, a["unlock"][0], a["unlock"][1], a["nameEN"], a["nameCN"]]
           for i, a in enumerate(D.AREA)])
    skin_header = ["id", "unlockType", "condition", "area", "buff", "conditionDescCN", "conditionDesc"]
    write(os.path.join(csv, "def", "RoleConfig.csv"), skin_header,
          [[s["id"], s["unlock"], s["cond"], s["area"], float(s["buff"]), *D.skin_texts("role", s)] for s in D.ROLES])
    write(os.path.join(csv, "def", "ShipConfig.csv"), skin_header,
          [[s["id"], s["unlock"], s["cond"], s["area"], float(s["buff"]), *D.skin_texts("ship", s)] for s in D.SHIPS])

    for area, a in enumerate(D.AREA):
        d = os.path.join(csv, str(area))
        S = a["S"]
        write(os.path.join(d, f"Config_{area}.csv"), ["field", "value"], [
            ["defBait", a["defBait"]], ["minLight", float(a["minLight"])], ["maxLight", float(a["maxLight"])],
            ["lightMeter", 30.0], ["lightUnlock", a["lightUnlock"]], ["sinkerUnlock", a["sinkerUnlock"]],
            ["mapUnlock", a["mapUnlock"]], ["activityDuanWuDate", D.FESTIVAL_END],
            ["activityLongLin", area == 1]])
        write(os.path.join(d, f"FishConfig_{area}.csv"),
              ["id", "type", "name", "rarity", "star", "hp", "scaleCount", "scaleDurability", "size", "icon",
               "minDepth", "maxDepth", "maxCount", "season", "cash", "appear", "nameCN", "nameEN",
               "linMin", "linMax", "linWorth"], fish_rows(area, texts))
        write(os.path.join(d, f"CustomerConfig_{area}.csv"),
              ["id", "sortId", "type", "name", "degree", "cash", "like", "likeRatio", "weight", "endurance", "lin"],
              [[c["id"], c["sortId"], "2_help" if c["type"] == 2 else "1_eat", c["name"], c["degree"], c["cash"],
                "1_fish", 1.0, c["weight"], c["endurance"], c["lin"]] for c in D.customers(area)])
        up = D.upgrades(area)
        write(os.path.join(d, f"KnifeConfig_{area}.csv"), ["level", "id", "speed", "damage", "price"],
              [[r["level"], r["id"], r["speed"], r["damage"], r["price"]] for r in up["knife"]])
        write(os.path.join(d, f"RodConfig_{area}.csv"), ["level", "id", "time", "speed", "length", "price"],
              [[r["level"], r["id"], r["time"], float(r["speed"]), r["length"], r["price"]] for r in up["rod"]])
        write(os.path.join(d, f"HookConfig_{area}.csv"), ["level", "id", "damage", "price"],
              [[r["level"], r["id"], r["damage"], r["price"]] for r in up["hook"]])
        write(os.path.join(d, f"HookMatConfig_{area}.csv"), ["level", "id", "maxFishCount", "price"],
              [[r["level"], r["id"], r["maxFishCount"], r["price"]] for r in up["mat"]])
        write(os.path.join(d, f"SinkerConfig_{area}.csv"), ["level", "id", "depth", "price"],
              [[r["level"], r["id"], r["depth"], r["price"]] for r in up["sinker"]])
        write(os.path.join(d, f"LightConfig_{area}.csv"), ["level", "id", "range", "price"],
              [[r["level"], r["id"], float(r["range"]), r["price"]] for r in up["light"]])
        stars = total_stars(area)
        boxes = []
        for i, (frac, coins, bait) in enumerate(D.STAR_BOXES, start=1):
            cond = max(1, round(stars * frac)) if i < len(D.STAR_BOXES) else stars
            boxes.append([i, cond, "101_money", D.nice(coins * S), "102_bait", bait])
        write(os.path.join(d, f"StarRewardConfig_{area}.csv"),
              ["id", "condition", "prop1", "count1", "prop2", "count2"], boxes)
        write(os.path.join(d, f"PropConfig_{area}.csv"), ["id", "name"], [[101, "money"], [102, "bait"]])
    print("tables written to", csv)


if __name__ == "__main__":
    main()
