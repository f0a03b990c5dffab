#!/usr/bin/env python3
"""Headless economy simulation of Tidelorn, played from the csv tables.

A simple player casts, scrapes every fish, feeds the customers and buys the
cheapest upgrade it can afford, area after area.  The rules follow the game:
one bait per cast (one back every 1800 s below the daily allowance), the line
counted below the sinker, catches ended by line, hook or bag, hook hits of
`damage` against `hp` with a touch needed per hit, meat worth the scales
scraped (at least 5), customers eating the piece nearest to their hunger and
unlocking one by one, help customers paying for the share of barnacles
cleaned, seafood paid at the result screen, and the income bonus of the best
skin owned.  Times for walking, screens and scraping are estimates.

Usage: tools/economy_sim.py [--assets DIR] [--seed N] [--hours H] [--every MIN]
"""

import argparse
import math
import os
import random
import sys


# --- tables ------------------------------------------------------------------

def read_table(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    rows = []
    for line in text.split("\r\n")[1:]:
        if not line:
            continue
        cells = line.split(",")
        if cells[0] == "":
            continue
        rows.append(cells)
    return rows


def to_int(s):
    try:
        return int(float(s.strip()))
    except ValueError:
        return 0


def tagged(s):
    return to_int(s.split("_")[0])


def to_float(s):
    try:
        return float(s.strip())
    except ValueError:
        return 0.0


class Tables:
    def __init__(self, assets, area):
        base = os.path.join(assets, "csv")
        a = str(area)

        def t(name):
            return read_table(os.path.join(base, a, f"{name}_{area}.csv"))

        self.config = {r[0]: r[1] for r in t("Config") if len(r) > 1 and r[0] and r[1]}
        self.fish = [dict(id=to_int(r[0]), type=tagged(r[1]), name=r[2], rarity=tagged(r[3]), star=to_int(r[4]),
                          hp=to_int(r[5]), scales=to_int(r[6]), dur=to_int(r[7]), size=to_float(r[8]),
                          lo=to_int(r[10]), hi=to_int(r[11]), count=to_int(r[12]), cash=to_int(r[14]),
                          appear=to_float(r[15]), linMin=to_int(r[18]), linMax=to_int(r[19]),
                          linWorth=to_int(r[20])) for r in t("FishConfig")]
        self.customers = sorted([dict(id=to_int(r[0]), sort=to_int(r[1]), type=tagged(r[2]), degree=to_int(r[4]),
                                      cash=to_int(r[5]), weight=to_int(r[8]), endurance=to_int(r[9]),
                                      lin=to_int(r[10])) for r in t("CustomerConfig")], key=lambda c: c["sort"])
        self.rod = {to_int(r[0]): dict(speed=to_float(r[3]), length=to_int(r[4]), price=to_int(r[5]))
                    for r in t("RodConfig")}
        self.hook = {to_int(r[0]): dict(damage=to_int(r[2]), price=to_int(r[3])) for r in t("HookConfig")}
        self.mat = {to_int(r[0]): dict(count=to_int(r[2]), price=to_int(r[3])) for r in t("HookMatConfig")}
        self.knife = {to_int(r[0]): dict(speed=to_int(r[2]), damage=to_int(r[3]), price=to_int(r[4]))
                      for r in t("KnifeConfig")}
        self.sinker = {to_int(r[0]): dict(depth=to_int(r[2]), price=to_int(r[3])) for r in t("SinkerConfig")}
        self.light = {to_int(r[0]): dict(range=to_float(r[2]), price=to_int(r[3])) for r in t("LightConfig")}
        self.maps = {to_int(r[0]): dict(unite=to_int(r[2]), cond=to_int(r[3]), name=r[4])
                     for r in read_table(os.path.join(base, "def", "MapConfig.csv"))}
        skin = lambda r: dict(id=to_int(r[0]), unlock=to_int(r[1]), cond=to_int(r[2]), area=to_int(r[3]),
                              buff=to_float(r[4]))
        self.roles = [skin(r) for r in read_table(os.path.join(base, "def", "RoleConfig.csv"))]
        self.ships = [skin(r) for r in read_table(os.path.join(base, "def", "ShipConfig.csv"))]
        self.defBait = to_int(self.config.get("defBait", "20"))
        self.sinkerUnlock = to_int(self.config.get("sinkerUnlock", "0"))
        self.lightUnlock = to_int(self.config.get("lightUnlock", "0"))


# --- model constants (seconds) ----------------------------------------------
WALK = 1.5            # tap a spot, walk there
CAST_OVERHEAD = 8.0   # tap, splash, reel-in (1 to 5 s), result screen
SCRAPE_OPEN = 3.0
SCRAPE_FISH = 3.0     # per fish, plus SCRAPE_PASS per knife pass over the tiles
SCRAPE_PASS = 1.5
FEED_PIECE = 1.2
CUSTOMER_PAY = 5.5    # coin flight, reward screen, leave, next arrival
HELP_VISIT = 14.0
SHOP_VISIT = 4.0
CATCH_WIDTH = 9.0     # world units of the 50-unit sea the steering hook can sweep
BAIT_TIME = 1800
PACE = [1.0]          # 1.5: a player who takes half again as long for everything


def hit_chance(hits):
    """Chance that a swimming fish needing `hits` separate touches gets caught."""
    return [1.0, 0.65, 0.35, 0.15, 0.05][min(hits, 5) - 1]


def still_chance(hits):
    """Gatekeepers stand still: the hook can come back for another touch."""
    return max(0.0, 1.0 - 0.14 * (hits - 1))


def scrape_share(durability, damage):
    passes = max(1, math.ceil(durability / max(1, damage)))
    return passes, (0.95 if passes == 1 else max(0.35, 0.95 - 0.15 * (passes - 1)))


def bankers(x):
    return int(round(x))


class Player:
    def __init__(self, tab, area, rng, union, log):
        self.t, self.area, self.rng, self.u, self.log = tab, area, rng, union, log
        self.money = 0
        self.bait = tab.defBait
        self.baitClock = 0.0
        self.bag = []     # fish ids
        self.meat = []    # values
        self.cap = 10
        self.lv = dict(rod=1, hook=1, mat=1, knife=1, sinker=1, light=1)
        self.maxDepth = 0
        self.custId, self.custHunger, self.custMax = 1, 0, 1
        self.shgs, self.dragon = 0, False
        self.casts = 0
        self.idle = 0.0
        self.lastBuy = union["time"]
        self.earned = 0
        self.lastCatch = 0
        self.longestWait = 0.0
        self.cnob = 0
        # the sea is rolled once per scene start
        self.sea = [f for f in tab.fish if f["count"] >= 1 and f["appear"] > 0 and f["type"] != 5
                    and rng.random() <= f["appear"]]
        self.gates = [f for f in self.sea if f["rarity"] == 1]
        self.chests = [f for f in tab.fish if f["type"] == 5]
        self.customer = None
        self.new_customer(first=True)

    # -- helpers
    def cfg(self, line):
        table = getattr(self.t, line)
        return table[min(max(1, self.lv[line]), max(table))]

    def bonus(self):
        return 1 + (self.u["roleBf"] + self.u["shipBf"]) * 0.01

    def spend_time(self, dt):
        dt *= PACE[0]
        self.u["time"] += dt
        if self.bait < self.t.defBait:
            self.baitClock += dt
            while self.baitClock >= BAIT_TIME and self.bait < self.t.defBait:
                self.baitClock -= BAIT_TIME
                self.bait += 1
        else:
            self.baitClock = 0

    # -- customers (the rules of the customer manager)
    def new_customer(self, first=False):
        cs = self.t.customers
        M = cs[-1]["sort"]
        if not first:
            if self.custId >= self.custMax:
                self.custMax = min(max(self.custMax + 1, 1), M)
            cand = [c for c in cs if c["sort"] != self.custId and c["sort"] <= self.custMax]
            total = sum(c["weight"] for c in cand)
            pick = 1
            if total > 0:
                r = self.rng.randrange(total)
                run = 0
                for c in cand:
                    run += c["weight"]
                    if run > r:
                        pick = c["sort"]
                        break
            self.custId = pick
        self.customer = next(c for c in cs if c["sort"] == min(max(self.custId, 1), M))
        self.custHunger = self.customer["degree"]

    def pay(self, coins, lin):
        self.money += bankers(coins * self.bonus())
        self.earned += bankers(coins * self.bonus())
        self.cnob += lin
        self.spend_time(CUSTOMER_PAY)
        self.new_customer()

    def serve(self):
        guard = 0
        while guard < 200:
            guard += 1
            c = self.customer
            if c["type"] == 2:
                passes, share = scrape_share(c["endurance"], self.cfg("knife")["damage"])
                self.spend_time(HELP_VISIT + 2 * passes)
                self.pay(bankers(c["cash"] * share), c["lin"])
                continue
            if not self.meat:
                return
            i = min(range(len(self.meat)), key=lambda j: abs(self.meat[j] - self.custHunger))
            v = self.meat.pop(i)
            self.custHunger = max(0, self.custHunger - v)
            self.spend_time(FEED_PIECE)
            if self.custHunger <= 0:
                self.pay(c["cash"], c["lin"])

    # -- fishing
    def cast(self):
        if self.bait <= 0:
            wait = BAIT_TIME - self.baitClock
            self.idle += wait
            self.spend_time(wait / PACE[0])
        self.bait -= 1
        self.casts += 1
        rod, dmg = self.cfg("rod"), self.cfg("hook")["damage"]
        hookCap = self.cfg("mat")["count"]
        start = self.cfg("sinker")["depth"] if self.maxDepth >= self.t.sinkerUnlock else 0
        reach = start + 0.9 * rod["length"]
        mps = rod["speed"] * 0.8 / 0.7
        fishSpeed = mps
        events = []
        for f in self.sea:
            if f["rarity"] == 1:
                continue
            if f["rarity"] == 2 and not self.dragon:
                continue
            lo, hi = max(f["lo"], start), min(max(f["hi"], f["lo"] + 1), reach)
            if hi <= lo:
                continue
            band = max(1, f["hi"] - f["lo"])
            mean = f["count"] * (hi - lo) / band * CATCH_WIDTH / 50
            if f["rarity"] == 2:
                mean = 1.0
            n = poisson(self.rng, mean)
            for _ in range(n):
                events.append((self.rng.uniform(lo, hi), f))
        if self.shgs < len(self.gates):
            g = self.gates[self.shgs]
            z = (g["lo"] + g["hi"]) / 2
            if start <= z <= reach:
                events.append((z, g))
        for _ in range(1):
            if self.area == 1:
                for c in self.chests:
                    if self.rng.random() <= c["appear"]:
                        for _ in range(c["count"]):
                            z = self.rng.uniform(max(c["lo"], start), max(c["lo"], start) + 1)
                            lo, hi = max(c["lo"], start), min(c["hi"], reach)
                            if hi > lo and self.rng.random() < CATCH_WIDTH / 50 * 3:
                                events.append((self.rng.uniform(lo, hi), c))
        events.sort(key=lambda e: e[0])
        # A player after depth or value steers around small fry: anything worth
        # less than half of the best kind within reach is mostly dodged.
        best = max([f["scales"] for f in self.sea if f["type"] == 1 and f["rarity"] == 0
                    and f["lo"] < reach and f["hi"] > start] + [1])
        caught, coins, end = 0, 0, reach
        for z, f in events:
            hits = max(1, math.ceil(f["hp"] / max(1, dmg)))
            if f["rarity"] in (1, 2):
                p = still_chance(hits)
            else:
                p = hit_chance(hits)
                if f["type"] == 1 and f["scales"] < 0.5 * best and self.rng.random() < 0.8:
                    continue  # steer around small fry on the way to better fish
                if z < start + 0.5 * (reach - start) and self.rng.random() < 0.5:
                    continue  # keep room on the hook for the deeper half of the line
            if self.rng.random() > p:
                continue
            caught += 1
            if f["type"] in (1, 2):
                self.bag.append(f)
            elif f["type"] == 3:
                coins += f["cash"]
            elif f["type"] == 5:
                self.cnob += f["linMin"] * f["linWorth"]
            if f["rarity"] == 1:
                self.shgs += 1
                if self.shgs >= len(self.gates):
                    self.dragon = True
            elif f["rarity"] == 2:
                self.shgs, self.dragon = 0, False
            if caught >= hookCap or len(self.bag) >= self.cap:
                end = z
                break
        self.lastCatch = caught
        line_time = (end - start) / mps
        fall = start / (mps * 4)
        self.spend_time(WALK + CAST_OVERHEAD + fall + line_time + 0.1 * caught)
        self.maxDepth = max(self.maxDepth, int(end))
        self.u["maps"][self.area] = max(self.u["maps"].get(self.area, 0), self.maxDepth)
        self.money += bankers(coins * self.bonus())

    def scrape(self):
        if not self.bag:
            return
        self.spend_time(WALK + SCRAPE_OPEN)
        knife = self.cfg("knife")["damage"]
        while self.bag and len(self.meat) < self.cap:
            f = self.bag.pop(0)
            passes, share = scrape_share(f["dur"], knife)
            self.meat.append(max(5, bankers(f["scales"] * share)))
            self.spend_time(SCRAPE_FISH + SCRAPE_PASS * passes)
            if self.area == 1:
                self.cnob += f["linMin"] * max(1, f["linWorth"])

    def shop(self):
        bought = []
        weights = dict(rod=1.0, hook=1.0, mat=1.1, knife=1.1, sinker=1.2, light=2.5)
        while True:
            cands = []
            for line, w in weights.items():
                if line == "sinker" and self.maxDepth < self.t.sinkerUnlock:
                    continue
                if line == "light" and self.maxDepth < self.t.lightUnlock:
                    continue
                table = getattr(self.t, line)
                if self.lv[line] >= max(table):
                    continue
                if line == "mat" and self.cfg("mat")["count"] >= self.cap + 2:
                    continue
                cands.append((self.cfg(line)["price"] * w, line))
            if not cands:
                break
            _, line = min(cands)
            price = self.cfg(line)["price"]
            if self.money < price:
                break
            self.money -= price
            self.lv[line] += 1
            bought.append(line)
        if bought:
            self.spend_time(WALK + SHOP_VISIT)
            self.lastBuy = self.u["time"]
        return bought

    def claim_skins(self):
        for kind, lst, key in (("role", self.t.roles, "roleBf"), ("ship", self.t.ships, "shipBf")):
            best = self.u[key]
            for s in lst:
                ok = s["unlock"] in (0, 1) or (s["unlock"] == 2 and self.u["maps"].get(s["area"], 0) >= s["cond"]
                                              and self.area == s["area"])
                if ok:
                    best = max(best, int(s["buff"] * 100))
            self.u[key] = best


def poisson(rng, mean):
    if mean <= 0:
        return 0
    L, k, p = math.exp(-mean), 0, 1.0
    while True:
        p *= rng.random()
        if p <= L:
            return k
        k += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--hours", type=float, default=6.0)
    ap.add_argument("--every", type=float, default=5.0, help="minutes between report lines")
    ap.add_argument("--runs", type=int, default=1, help="repeat with seeds seed..seed+runs-1 and summarise")
    ap.add_argument("--pace", type=float, default=1.0, help="time factor for every action (1.5 = slower player)")
    args = ap.parse_args()
    PACE[0] = args.pace
    summaries = []
    for run in range(args.runs):
        summaries.append(simulate(args, args.seed + run, verbose=(run == 0)))
    if args.runs > 1:
        print()
        print(f"milestones over {args.runs} seeds (minutes of play): median [min..max]")
        keys = sorted({k for s in summaries for k in s})
        for k in keys:
            vals = sorted(s[k] for s in summaries if k in s)
            print(f"  {k:<34} {vals[len(vals) // 2]:7.1f}  [{vals[0]:.1f}..{vals[-1]:.1f}]  ({len(vals)}/{args.runs} runs)")


def simulate(args, seed, verbose):
    rng = random.Random(seed)
    union = dict(time=0.0, roleBf=0, shipBf=0, maps={0: 0})
    out = print if verbose else (lambda *a, **k: None)
    milestones = {}
    area = 0
    tab = Tables(args.assets, area)
    p = Player(tab, area, rng, union, out)
    nextReport = 0.0
    out(f"seed {seed}")
    out(" time  area depth     coins  rod hook mat knife sink light  cast bait  cust  dscales  earned/min catch")
    firstBuy = None
    buys = 0
    lastT = 0.0
    cycles = 0
    longestGap = 0.0
    while union["time"] < args.hours * 3600:
        p.claim_skins()
        p.cast()
        p.scrape()
        p.serve()
        cycles += 1
        before = p.lastBuy
        bought = p.shop()
        if bought:
            longestGap = max(longestGap, union["time"] - before)
            buys += len(bought)
            if firstBuy is None:
                firstBuy = cycles
                milestones["first upgrade (cycles)"] = cycles
            if buys >= 2 and "second upgrade (cycles)" not in milestones:
                milestones["second upgrade (cycles)"] = cycles
        if union["time"] >= nextReport:
            lv = p.lv
            out(f"{union['time'] / 60:5.1f}  {area:>4} {p.maxDepth:5d} {p.money:9d}  {lv['rod']:3d} {lv['hook']:4d} "
                f"{lv['mat']:3d} {lv['knife']:5d} {lv['sinker']:4d} {lv['light']:5d} {p.casts:5d} {p.bait:4d} "
                f"{p.custMax:5d} {p.cnob:8d} {p.earned / max(1, union['time'] - lastT) * 60:10.0f} {p.lastCatch:5d}")
            p.earned = 0
            lastT = union["time"]
            nextReport += args.every * 60
        for k, v in [(f"area {area} sinker unlocked", tab.sinkerUnlock), (f"area {area} reached 100 m", 100)]:
            if p.maxDepth >= v and k not in milestones:
                milestones[k] = union["time"] / 60
        nxt = area + 1
        if nxt in tab.maps and p.u["maps"].get(tab.maps[nxt]["unite"], 0) >= tab.maps[nxt]["cond"]:
            milestones[f"area {nxt} opens"] = union["time"] / 60
            out(f"---- {union['time'] / 60:.1f} min: area {nxt} ({tab.maps[nxt]['name']}) opens after {p.casts} casts "
                f"in area {area}; idle waiting for bait {p.idle / 60:.1f} min")
            area = nxt
            tab = Tables(args.assets, area)
            p = Player(tab, area, rng, union, out)
            nextReport = union["time"]
    milestones["longest gap between upgrades"] = longestGap / 60
    out(f"end at {union['time'] / 60:.1f} min in area {area}, best depth {p.maxDepth} m; longest gap between "
        f"upgrades {longestGap / 60:.1f} min; bonus {union['roleBf'] + union['shipBf']}%")
    return milestones


if __name__ == "__main__":
    main()
