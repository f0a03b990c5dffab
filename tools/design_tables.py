#!/usr/bin/env python3
"""Prints the design's kinds, customers and upgrade ranges as Markdown tables (for docs/design.md)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402
import langsrc  # noqa: E402

TYPE = {1: "fish", 2: "festival fish", 3: "seafood", 4: "festival item", 5: "chest"}
RARITY = {0: "common", 1: "gatekeeper", 2: "dragon", 3: "rare", 4: "legendary"}


def main():
    texts = langsrc.load()
    for area, a in enumerate(D.AREA):
        print(f"\n#### Area {area}: {a['nameEN']} ({a['nameCN']})\n")
        print("| id | kind | type | rarity | stars | hp | scales | durability | size | depth m | count | appear | "
              "cash | dragon scales |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
        for k in D.KINDS[area]:
            n = D.kind_numbers(area, k)
            zh, en = texts["fish_" + k["icon"].lower()]
            lin = f"{n['lin'][0]}-{n['lin'][1]} x{n['lin'][2]}" if n["lin"][2] else ""
            print(f"| {k['id']} | {en} {zh} | {TYPE[k['type']]} | {RARITY[k['rarity']]} | {n['star']} | {n['hp']} | "
                  f"{n['scales']} | {n['dur']} | {n['size']} | {k['minDepth']}-{k['maxDepth']} | {k['maxCount']} | "
                  f"{k['appear']} | {n['cash']} | {lin} |")
        print("\n| sortId | customer | type | hunger | pays | weight | barnacle endurance | dragon scales |")
        print("|---|---|---|---|---|---|---|---|")
        for c in D.customers(area):
            zh, en = texts[c["name"]]
            print(f"| {c['sortId']} | {en} {zh} | {'help' if c['type'] == 2 else 'eats'} | {c['degree']} | "
                  f"{c['cash']} | {c['weight']} | {c['endurance'] or ''} | {c['lin'] or ''} |")
        up = D.upgrades(area)
        print("\n| line | levels | first | last | price first / last |")
        print("|---|---|---|---|---|")
        rows = [("rod (line m, speed)", "rod", lambda r: f"{r['length']} m, {r['speed']}"),
                ("hook (damage)", "hook", lambda r: r["damage"]),
                ("hook line (fish per cast)", "mat", lambda r: r["maxFishCount"]),
                ("knife (damage, safe px/s)", "knife", lambda r: f"{r['damage']}, {r['speed']}"),
                ("sinker (drop m)", "sinker", lambda r: r["depth"]),
                ("light (range m)", "light", lambda r: r["range"])]
        for label, line, f in rows:
            t = up[line]
            print(f"| {label} | {len(t)} | {f(t[0])} | {f(t[-1])} | {t[0]['price']} / {t[-1]['price']} |")


if __name__ == "__main__":
    main()
