"""Tidelorn's content design in one place.

Every number the tables carry is derived here from a few per-area knobs, so a
change of pace is a change of one knob, and the table writer, the economy
simulation, the art generators and the language source all read the same
list of kinds.  Run tools/gen_tables.py after editing.
"""

import math

AREAS = 4

# Per-area knobs.  S scales every value (hit points, scales, prices, hunger)
# so that later areas feel bigger without changing the shape of the curve.
AREA = [
    # name keys live in the map table itself (name / nameCN columns)
    dict(nameEN="Coral Bay", nameCN="珊瑚湾", S=1, depth=400, unlock=(0, 0),
         rod=(35, 300, 4.0, 8.0), sinker=(40, 150), defBait=50,
         minLight=120, maxLight=420, lightUnlock=120, sinkerUnlock=50, mapUnlock=200),
    dict(nameEN="Dragon Gate Reef", nameCN="龙门礁", S=4, depth=800, unlock=(0, 200),
         rod=(40, 560, 3.5, 8.0), sinker=(50, 300), defBait=70,
         minLight=160, maxLight=650, lightUnlock=160, sinkerUnlock=120, mapUnlock=200),
    dict(nameEN="Thunder Strait", nameCN="雷鸣海峡", S=16, depth=1200, unlock=(1, 500),
         rod=(50, 800, 4.0, 9.0), sinker=(80, 500), defBait=100,
         minLight=100, maxLight=520, lightUnlock=100, sinkerUnlock=140, mapUnlock=200),
    dict(nameEN="Abyssal Trench", nameCN="深渊海沟", S=64, depth=2000, unlock=(2, 900),
         rod=(60, 1200, 4.5, 10.0), sinker=(100, 900), defBait=100,
         minLight=60, maxLight=420, lightUnlock=60, sinkerUnlock=160, mapUnlock=200),
]

FESTIVAL_END = "2027-06-20"  # Dragon Boat 2027 falls on 9 June; the event runs until the 19th

# Fish types
FISH, FEST_FISH, SEAFOOD, FEST_ITEM, CHEST = 1, 2, 3, 4, 5

# ---------------------------------------------------------------------------
# Kinds per area.  (id, type, icon, minDepth, maxDepth, count, appear, look)
# Icons are file names under Image/fish/{area}/{type}/; names are the language
# key "fish_<icon>".  Rarity: 0 common, 3 rare, 4 legendary, 1 gatekeeper, 2 dragon.
# ---------------------------------------------------------------------------

def K(id, type, icon, lo, hi, count=6, appear=1.0, rarity=0, **look):
    if type in (FISH, SEAFOOD) and rarity not in (1, 2):
        count *= 2  # a busy sea: the hook should meet something on every cast
    return dict(id=id, type=type, icon=icon, minDepth=lo, maxDepth=hi, maxCount=count,
                appear=appear, rarity=rarity, look=look)

KINDS = {
    0: [
        K(1001, FISH, "clownfish", 0, 45, 8, shape="oval", body="#F2762E", belly="#FFD9B0", fin="#1E1E1E", pattern="bands", pat="#FFFFFF"),
        K(1002, FISH, "sardine", 0, 60, 10, shape="slim", body="#7FA7C9", belly="#E8F1F8", fin="#5C7E9E", pattern="spots_line", pat="#2F4A66"),
        K(1003, FISH, "bluetang", 10, 80, 7, shape="tall", body="#2F6FD6", belly="#3E86F0", fin="#F4C430", pattern="swoosh", pat="#14306B"),
        K(1004, FISH, "butterflyfish", 25, 100, 6, shape="disc", body="#F8D93A", belly="#FFF2A8", fin="#F2A51A", pattern="eyeband", pat="#2A2A2A"),
        K(1005, FISH, "pufferfish", 45, 130, 5, shape="round", body="#D9B26A", belly="#F6EBD0", fin="#B08544", pattern="dots", pat="#6B4E24", spikes=True),
        K(1006, FISH, "parrotfish", 70, 160, 5, shape="oval", body="#38C29B", belly="#9BE8C9", fin="#E96AA8", pattern="scales", pat="#1F8A6C", beak=True),
        K(1007, FISH, "grouper", 100, 200, 5, shape="big", body="#8B6B4A", belly="#C9A77F", fin="#6E5238", pattern="dots", pat="#4E3A26"),
        K(1008, FISH, "mackerel", 130, 230, 6, shape="slim", body="#3C7F8C", belly="#DCEBEE", fin="#2C5E68", pattern="waves", pat="#1D3F47"),
        K(1009, FISH, "snapper", 160, 270, 5, shape="oval", body="#E0474C", belly="#F7B3B0", fin="#B82E35", pattern="none", pat="#000000"),
        K(1010, FISH, "swordfish", 200, 320, 3, 0.9, 3, shape="sword", body="#4A5E8C", belly="#C8D3EA", fin="#34456E", pattern="none", pat="#000000"),
        K(1011, FISH, "tuna", 240, 360, 4, 0.9, 3, shape="torpedo", body="#2E4A7A", belly="#D7DEE8", fin="#F2C84B", pattern="finlets", pat="#F2C84B"),
        K(1012, FISH, "mantaray", 280, 400, 2, 0.8, 4, shape="ray", body="#2D3140", belly="#E6E8EE", fin="#2D3140", pattern="none", pat="#000000"),
        K(1031, SEAFOOD, "shrimp", 0, 70, 5, shape="shrimp", body="#F28A6B", belly="#FFD0C0"),
        K(1032, SEAFOOD, "crab", 30, 160, 4, shape="crab", body="#E0563A", belly="#F6A58F"),
        K(1033, SEAFOOD, "starfish", 80, 260, 4, shape="star", body="#F59A3C", belly="#FFD08A"),
        K(1034, SEAFOOD, "jellyfish", 150, 380, 4, shape="jelly", body="#C99BF0", belly="#F1E2FF"),
        K(1041, FEST_FISH, "zongzifish", 20, 160, 3, 1.0, 3, shape="zongzi", body="#5E9E3C", belly="#A9D47E", fin="#3E6E26", pattern="wrap", pat="#C0392B"),
        K(1042, FEST_FISH, "dragonboatcarp", 100, 300, 2, 1.0, 3, shape="oval", body="#D93A2B", belly="#F7C948", fin="#F7C948", pattern="scales", pat="#A32116", whiskers=True),
        K(1051, FEST_ITEM, "glutinousrice", 10, 200, 3, 1.0, shape="ricebag", body="#F4EBD0", belly="#C9A96E"),
        K(1052, FEST_ITEM, "reedleaf", 20, 240, 3, 1.0, shape="leaf", body="#4E9A3A", belly="#86C56A"),
        K(1053, FEST_ITEM, "silkstring", 40, 280, 3, 1.0, shape="string", body="#E74C3C", belly="#F1C40F"),
        K(1081, FISH, "giantoctopus", 110, 130, 1, 1.0, 1, shape="octopus", body="#B0486A", belly="#E38CA8"),
        K(1082, FISH, "hammerhead", 210, 230, 1, 1.0, 1, shape="hammer", body="#7D8C99", belly="#E1E6EA", fin="#66737E"),
        K(1083, FISH, "giantmoray", 310, 330, 1, 1.0, 1, shape="eel", body="#5B7A2E", belly="#B9C97A", fin="#435A21", pattern="dots", pat="#E8E07A"),
        K(1090, FISH, "coraldragon", 370, 395, 1, 1.0, 2, shape="dragon", body="#F06D5B", belly="#FFD2A6", fin="#FFB347"),
    ],
    1: [
        K(2001, FISH, "anchovy", 0, 70, 10, shape="slim", body="#8FB3C0", belly="#F0F6F8", fin="#6F93A0", pattern="stripe", pat="#C0C8CC"),
        K(2002, FISH, "yellowcroaker", 20, 130, 8, shape="oval", body="#E8B83A", belly="#FBE8A8", fin="#C79418", pattern="scales", pat="#B98A1C"),
        K(2003, FISH, "pomfret", 50, 190, 6, shape="disc", body="#B8C2CC", belly="#EDF1F4", fin="#94A0AC", pattern="none", pat="#000000"),
        K(2004, FISH, "lionfish", 80, 250, 5, shape="lion", body="#E8E0D0", belly="#FFF6EA", fin="#C0392B", pattern="bands", pat="#B83224"),
        K(2005, FISH, "goldencarp", 120, 330, 6, 1.0, 3, shape="tall", body="#F2A81E", belly="#FFF0B8", fin="#D93A2B", pattern="scales", pat="#B8700A", whiskers=True),
        K(2006, FISH, "moray", 160, 380, 4, shape="eel", body="#3D5C8A", belly="#8FB0D8", fin="#2C4468", pattern="dots", pat="#D8E6F5"),
        K(2007, FISH, "barracuda", 220, 450, 5, shape="torpedo", body="#7E93A6", belly="#E3EAF0", fin="#5A6E80", pattern="bars", pat="#4A5C6C"),
        K(2008, FISH, "sunfish", 280, 520, 3, 0.9, 3, shape="sunfish", body="#9AA5B1", belly="#D8DEE4", fin="#7B8692", pattern="none", pat="#000000"),
        K(2009, FISH, "sailfish", 340, 600, 3, 0.9, 3, shape="sail", body="#2C5AA0", belly="#D4E0F2", fin="#3C78D8", pattern="dots_line", pat="#8FC1FF"),
        K(2010, FISH, "oarfish", 420, 700, 2, 0.8, 4, shape="eel", body="#D8DDE4", belly="#F4F6F8", fin="#E2463A", pattern="stripe", pat="#9AA4B0"),
        K(2011, FISH, "coelacanth", 500, 780, 2, 0.8, 4, shape="big", body="#3A4F7A", belly="#7F94BF", fin="#2C3C5E", pattern="dots", pat="#E6EEF8"),
        K(2031, SEAFOOD, "lobster", 0, 150, 4, shape="lobster", body="#C0392B", belly="#E57A6E"),
        K(2032, SEAFOOD, "abalone", 60, 280, 4, shape="shell", body="#8C7B6B", belly="#9FD8D0"),
        K(2033, SEAFOOD, "seacucumber", 150, 450, 4, shape="cucumber", body="#5A4632", belly="#8A7356"),
        K(2034, SEAFOOD, "scallop", 300, 700, 4, shape="scallop", body="#F3A66B", belly="#FFE0C2"),
        K(2071, CHEST, "DragonScaleChest", 100, 600, 2, 0.6, 3, shape="chest", body="#8E5A2B", belly="#F2C14E"),
        K(2072, CHEST, "DragonScaleChestGold", 400, 780, 1, 0.35, 4, shape="chest", body="#B8860B", belly="#FFF2A8"),
        K(2081, FISH, "kingcrab", 240, 260, 1, 1.0, 1, shape="kingcrab", body="#B03A2E", belly="#E67E73"),
        K(2082, FISH, "greatwhite", 420, 440, 1, 1.0, 1, shape="shark", body="#6F7F8F", belly="#F2F4F6", fin="#5B6A79"),
        K(2083, FISH, "giantsquid", 600, 620, 1, 1.0, 1, shape="squid", body="#C4564A", belly="#F0A89F"),
        K(2090, FISH, "golddragon", 740, 770, 1, 1.0, 2, shape="dragon", body="#F2B705", belly="#FFF0B3", fin="#E07B00"),
    ],
    2: [
        K(3001, FISH, "herring", 0, 80, 10, shape="slim", body="#6C8FB3", belly="#E6EEF6", fin="#4E6F93", pattern="stripe", pat="#A8BED4"),
        K(3002, FISH, "cod", 30, 170, 8, shape="big", body="#8E8A5E", belly="#E8E4C8", fin="#6E6A44", pattern="dots", pat="#5A5630"),
        K(3003, FISH, "electricray", 60, 240, 5, shape="ray", body="#7A6A9A", belly="#E6E0F0", fin="#7A6A9A", pattern="dots", pat="#F7E463"),
        K(3004, FISH, "halibut", 100, 320, 5, shape="flat", body="#7B6B52", belly="#E8E0D0", fin="#5E5040", pattern="dots", pat="#4A3E2E"),
        K(3005, FISH, "wolffish", 150, 400, 5, shape="big", body="#5E6E7E", belly="#AAB6C2", fin="#46525E", pattern="bars", pat="#36424E", teeth=True),
        K(3006, FISH, "seaurchin", 120, 450, 5, shape="urchin", body="#3B2A5A", belly="#6A4F9A"),
        K(3007, FISH, "thresher", 220, 520, 3, shape="thresher", body="#5C6FA0", belly="#E4E8F2", fin="#4A5A86"),
        K(3008, FISH, "marlin", 300, 620, 3, 0.9, 3, shape="sword", body="#1F3F7A", belly="#D0DCF0", fin="#2D5AAE", pattern="bars", pat="#7FB0FF"),
        K(3009, FISH, "electriceel", 380, 720, 3, 0.9, 3, shape="eel", body="#3A5A40", belly="#F2D04B", fin="#2E4832", pattern="zigzag", pat="#F7E463"),
        K(3010, FISH, "frilledshark", 480, 850, 2, 0.8, 3, shape="shark", body="#6B5A4E", belly="#B8A898", fin="#54463C"),
        K(3011, FISH, "giantgrouper", 600, 1000, 2, 0.8, 4, shape="big", body="#4E5A3A", belly="#9AA47E", fin="#3C4630", pattern="dots", pat="#2E3622"),
        K(3012, FISH, "thunderfish", 750, 1180, 2, 0.7, 4, shape="torpedo", body="#243B6B", belly="#9BC4FF", fin="#F7E463", pattern="zigzag", pat="#F7E463"),
        K(3031, SEAFOOD, "mantisshrimp", 0, 200, 4, shape="shrimp", body="#2FA37A", belly="#F06A8A"),
        K(3032, SEAFOOD, "oyster", 80, 400, 4, shape="shell", body="#8A8F86", belly="#E8E6DC"),
        K(3033, SEAFOOD, "squid", 250, 700, 4, shape="squidsmall", body="#E9A08E", belly="#F8D6CC"),
        K(3034, SEAFOOD, "stormjelly", 500, 1100, 4, shape="jelly", body="#6FA8FF", belly="#E0EEFF"),
        K(3081, FISH, "thundershark", 340, 360, 1, 1.0, 1, shape="shark", body="#334A7A", belly="#C8D8F0", fin="#F7E463"),
        K(3082, FISH, "kraken", 640, 660, 1, 1.0, 1, shape="octopus", body="#5A2E6E", belly="#A86BC4"),
        K(3083, FISH, "stormwhale", 940, 960, 1, 1.0, 1, shape="whale", body="#3E4E66", belly="#C6D0DC"),
        K(3090, FISH, "thunderdragon", 1140, 1170, 1, 1.0, 2, shape="dragon", body="#3D6FE0", belly="#CFE0FF", fin="#F7E463"),
    ],
    3: [
        K(4001, FISH, "lanternfish", 0, 150, 10, shape="slim", body="#3A4660", belly="#8090B0", fin="#2A3448", pattern="glowdots", pat="#7FF0FF"),
        K(4002, FISH, "hatchetfish", 60, 300, 8, shape="hatchet", body="#AEB8C8", belly="#E8EEF6", fin="#8A96A8", pattern="glowdots", pat="#9FF5FF"),
        K(4003, FISH, "viperfish", 150, 450, 6, shape="slim", body="#26344E", belly="#4C5E80", fin="#1C2638", pattern="glowdots", pat="#6CF0C8", teeth=True),
        K(4004, FISH, "anglerfish", 250, 600, 5, shape="angler", body="#4A3A3A", belly="#6E5A58", fin="#3A2C2C"),
        K(4005, FISH, "gulpereel", 350, 750, 5, shape="gulper", body="#1E1E2A", belly="#3A3A52", fin="#14141E"),
        K(4006, FISH, "barreleye", 450, 900, 4, shape="oval", body="#4E5E6E", belly="#9AAAB8", fin="#3A4856", pattern="none", pat="#000000", dome=True),
        K(4007, FISH, "fangtooth", 600, 1100, 4, shape="big", body="#2E2628", belly="#4E4246", fin="#221C1E", pattern="none", pat="#000000", teeth=True),
        K(4008, FISH, "dragonfish", 750, 1300, 3, 0.9, 3, shape="eel", body="#161A26", belly="#2E3650", fin="#0E1018", pattern="glowdots", pat="#FF6AD5", teeth=True),
        K(4009, FISH, "blobfish", 900, 1450, 3, 0.9, 3, shape="blob", body="#E8A6A0", belly="#F6D0CC"),
        K(4010, FISH, "goblinshark", 1050, 1650, 2, 0.8, 3, shape="goblin", body="#D8A8A8", belly="#F0D6D6", fin="#C08E8E"),
        K(4011, FISH, "blackswallower", 1200, 1800, 2, 0.8, 4, shape="round", body="#1A1A22", belly="#3A3442", fin="#101016", pattern="none", pat="#000000", teeth=True),
        K(4012, FISH, "ghostshark", 1400, 1980, 2, 0.7, 4, shape="ghost", body="#C8D0DC", belly="#EEF2F8", fin="#A8B2C0"),
        K(4031, SEAFOOD, "giantisopod", 100, 600, 4, shape="isopod", body="#B8A89A", belly="#E0D6CC"),
        K(4032, SEAFOOD, "vampiresquid", 400, 1100, 4, shape="squidsmall", body="#7A1E2E", belly="#C24A5C"),
        K(4033, SEAFOOD, "deepredshrimp", 700, 1500, 4, shape="shrimp", body="#D22A2A", belly="#FF8A7A"),
        K(4034, SEAFOOD, "combjelly", 1100, 1950, 4, shape="jelly", body="#9AF0E8", belly="#F0FFFE"),
        K(4081, FISH, "abyssangler", 590, 610, 1, 1.0, 1, shape="angler", body="#3A2E4E", belly="#5E4E7A", fin="#2A2038"),
        K(4082, FISH, "colossalsquid", 1090, 1110, 1, 1.0, 1, shape="squid", body="#8E2E3E", belly="#D06A7A"),
        K(4083, FISH, "megalodon", 1590, 1610, 1, 1.0, 1, shape="shark", body="#3E4650", belly="#B8C0C8", fin="#2E343C", teeth=True),
        K(4090, FISH, "abyssdragon", 1900, 1960, 1, 1.0, 2, shape="dragon", body="#5A2E8E", belly="#C9A6FF", fin="#7FF0FF"),
    ],
}

# Gatekeepers stand still at the middle of their band; the dragon guards the bottom.
GATEKEEPER_BONUS = dict(hp=2.0, scales=3.0, star=4)
DRAGON_BONUS = dict(hp=3.5, scales=6.0, star=5)


def kind_numbers(area, k):
    """hp, scales, durability, size, star, cash, lin for one kind."""
    a = AREA[area]
    S, D = a["S"], a["depth"]
    t = ((k["minDepth"] + k["maxDepth"]) / 2) / D  # 0 at the surface, ~1 at the bottom
    hp = S * (1 + 30 * t ** 1.5)
    scales = S * 9 * math.exp(3.0 * t)
    dur = S * (1 + 11 * t)
    star = 1 + (t > 0.3) + (t > 0.65)
    size = 0.8 + 0.9 * t
    if k["rarity"] == 3:
        hp *= 1.3; scales *= 1.4; star += 1; size += 0.2
    if k["rarity"] == 4:
        hp *= 1.6; scales *= 1.8; star += 1; size += 0.4
    if k["rarity"] == 1:
        hp *= GATEKEEPER_BONUS["hp"]; scales *= GATEKEEPER_BONUS["scales"]; star = GATEKEEPER_BONUS["star"]; size = 2.4 + t
    if k["rarity"] == 2:
        hp *= DRAGON_BONUS["hp"]; scales *= DRAGON_BONUS["scales"]; star = DRAGON_BONUS["star"]; size = 3.6
    cash = 0
    lin = (0, 0, 0)
    ty = k["type"]
    if ty == SEAFOOD:
        cash = S * (5 + 70 * t)
        hp *= 0.6; scales = 0; dur = 0; size = 0.6 + 0.4 * t
    elif ty == FEST_ITEM:
        cash = {"glutinousrice": 1, "reedleaf": 2, "silkstring": 3}[k["icon"]]
        hp = 1; scales = 0; dur = 0; star = 0; size = 0.6
    elif ty == FEST_FISH:
        star = 0
    elif ty == CHEST:
        hp = S * (2 + 6 * t); scales = 0; dur = 0; star = 0; size = 0.9 if k["rarity"] == 3 else 1.1
        lin = (3, 6, 5) if k["rarity"] == 3 else (8, 12, 5)
    if area == 1 and ty in (FISH, FEST_FISH):
        # Dragon Gate: every scraped fish of the reef hides a few dragon scales.
        n = 1 + int(3 * t)
        lin = (n, n + 2, 1 if k["rarity"] == 0 else 2)
    if ty in (FISH, FEST_FISH):
        cash = scales  # base value shown in editors; fish pay through the meat they become
    return dict(hp=max(1, round(hp)), scales=round(scales), dur=round(dur), size=round(size, 2),
                star=int(star), cash=round(cash), lin=lin)


def nice(x):
    """Round a price to two or three significant figures that read well."""
    if x < 100:
        return int(round(x))
    e = 10 ** (int(math.log10(x)) - 1)
    if x >= 10000:
        e = 10 ** (int(math.log10(x)) - 2) * 5
    return int(round(x / e) * e)


# ---------------------------------------------------------------------------
# Upgrades.  Levels come in groups of five per id.
# ---------------------------------------------------------------------------
ROD_LEVELS, HOOK_LEVELS, MAT_LEVELS, KNIFE_LEVELS, SINKER_LEVELS, LIGHT_LEVELS = 30, 30, 15, 25, 20, 15

PRICE = dict(  # first price (times S) and growth per level
    rod=(45, 1.15), hook=(40, 1.15), mat=(60, 1.30), knife=(50, 1.16),
    sinker=(80, 1.20), light=(120, 1.20))


FIRST_KNIFE = 20  # times S; the first customer pays 30 S


def gid(level):
    return (level - 1) // 5 + 1


def upgrades(area):
    a = AREA[area]
    S = a["S"]
    L0, L1, v0, v1 = a["rod"]
    out = dict(rod=[], hook=[], mat=[], knife=[], sinker=[], light=[])
    for l in range(1, ROD_LEVELS + 1):
        f = (l - 1) / (ROD_LEVELS - 1)
        length = int(round((L0 + (L1 - L0) * f ** 0.75) / 5) * 5)
        speed = round(v0 + (v1 - v0) * f, 2)
        out["rod"].append(dict(level=l, id=gid(l), time=60 + l * 2, speed=speed, length=length,
                               price=nice(S * PRICE["rod"][0] * PRICE["rod"][1] ** (l - 1))))
    for l in range(1, HOOK_LEVELS + 1):
        dmg = S * (l + l * l // 28)
        out["hook"].append(dict(level=l, id=gid(l), damage=dmg,
                                price=nice(S * PRICE["hook"][0] * PRICE["hook"][1] ** (l - 1))))
    for l in range(1, MAT_LEVELS + 1):
        out["mat"].append(dict(level=l, id=gid(l), maxFishCount=3 + l,
                               price=nice(S * PRICE["mat"][0] * PRICE["mat"][1] ** (l - 1))))
    for l in range(1, KNIFE_LEVELS + 1):
        dmg = S * (l + l * l // 25)
        speed = int(2500 + 6500 * (l - 1) / (KNIFE_LEVELS - 1))
        price = nice(S * PRICE["knife"][0] * PRICE["knife"][1] ** (l - 1))
        if l == 1:
            # The tutorial presses the knife's upgrade button right after the first meal (coins > 10):
            # the first customer's pay must cover it, or the button would play an advertisement.
            price = nice(S * FIRST_KNIFE)
        out["knife"].append(dict(level=l, id=gid(l), speed=speed, damage=dmg, price=price))
    s0, s1 = a["sinker"]
    for l in range(1, SINKER_LEVELS + 1):
        depth = int(round((s0 + (s1 - s0) * (l - 1) / (SINKER_LEVELS - 1)) / 5) * 5)
        out["sinker"].append(dict(level=l, id=gid(l), depth=depth,
                                  price=nice(S * PRICE["sinker"][0] * PRICE["sinker"][1] ** (l - 1))))
    for l in range(1, LIGHT_LEVELS + 1):
        out["light"].append(dict(level=l, id=gid(l), range=3 + 0.5 * (l - 1),
                                 price=nice(S * PRICE["light"][0] * PRICE["light"][1] ** (l - 1))))
    return out


# ---------------------------------------------------------------------------
# Customers: (creature, type, degree, price per food unit, weight, endurance).
# degree and cash are scaled by S.  Type 2 customers need barnacles cleaned.
# ---------------------------------------------------------------------------
CUSTOMERS = {
    0: [("seal", 1, 20, 1.00, 10), ("pelican", 1, 30, 1.10, 10), ("otter", 1, 45, 1.20, 10),
        ("turtle", 2, 40, 1.20, 4, 2), ("penguin", 1, 60, 1.30, 10), ("seagull", 1, 80, 1.40, 9),
        ("walrus", 1, 110, 1.55, 9), ("whale", 2, 90, 1.50, 4, 4), ("dolphin", 1, 150, 1.70, 8),
        ("crabking", 1, 200, 1.90, 7)],
    1: [("seal", 1, 20, 1.00, 10), ("crane", 1, 30, 1.10, 10), ("otter", 1, 45, 1.20, 10),
        ("turtle", 2, 40, 1.20, 4, 2), ("carp", 1, 60, 1.30, 10), ("seagull", 1, 80, 1.40, 9),
        ("manatee", 1, 110, 1.55, 9), ("whale", 2, 90, 1.50, 4, 4), ("dolphin", 1, 150, 1.70, 8),
        ("dragonking", 1, 220, 2.00, 6)],
    2: [("walrus", 1, 20, 1.00, 10), ("albatross", 1, 30, 1.10, 10), ("seal", 1, 45, 1.20, 10),
        ("turtle", 2, 40, 1.20, 4, 2), ("penguin", 1, 60, 1.30, 10), ("pelican", 1, 80, 1.40, 9),
        ("narwhal", 1, 110, 1.55, 9), ("whale", 2, 90, 1.50, 4, 4), ("orca", 1, 150, 1.70, 8),
        ("stormbird", 1, 220, 2.00, 6), ("seaotterking", 1, 280, 2.20, 5)],
    3: [("seal", 1, 20, 1.00, 10), ("penguin", 1, 30, 1.10, 10), ("octopus", 1, 45, 1.20, 10),
        ("turtle", 2, 40, 1.20, 4, 2), ("glowfish", 1, 60, 1.30, 10), ("manatee", 1, 80, 1.40, 9),
        ("narwhal", 1, 110, 1.55, 9), ("whale", 2, 90, 1.50, 4, 4), ("anglerelder", 1, 150, 1.70, 8),
        ("seaserpent", 1, 220, 2.00, 6), ("abyssqueen", 1, 300, 2.30, 5)],
}


PAY = 1.5  # coins per unit of hunger, on top of each customer's own rate


def customers(area):
    S = AREA[area]["S"]
    rows = []
    for i, c in enumerate(CUSTOMERS[area], start=1):
        creature, ty, degree, ppu, weight = c[:5]
        endurance = c[5] * S if ty == 2 else 0
        lin = (1 + i // 3) if area == 1 else 0
        rows.append(dict(id=i, sortId=i, type=ty, creature=creature, name=f"cust_{creature}",
                         degree=degree * S, cash=nice(degree * S * ppu * PAY), weight=weight,
                         endurance=endurance, lin=lin))
    return rows


# ---------------------------------------------------------------------------
# Skins (shared by all areas).  unlockType: 1 free claim, 2 depth, 3 ad, 4 activity, 0 owned.
# ---------------------------------------------------------------------------
ROLES = [
    dict(id=0, key="fisherboy", unlock=0, cond=0, area=0, buff=0.0),
    dict(id=1, key="fishergirl", unlock=1, cond=0, area=0, buff=0.02),
    dict(id=2, key="oldcaptain", unlock=2, cond=150, area=0, buff=0.05),
    dict(id=3, key="diver", unlock=2, cond=400, area=1, buff=0.08),
    dict(id=4, key="pirate", unlock=3, cond=0, area=0, buff=0.06),
    dict(id=5, key="rower", unlock=4, cond=0, area=0, buff=0.10),
    dict(id=6, key="dragonprince", unlock=4, cond=0, area=1, buff=0.12),
    dict(id=7, key="stormchaser", unlock=2, cond=800, area=2, buff=0.12),
    dict(id=8, key="abyssexplorer", unlock=2, cond=1200, area=3, buff=0.15),
    dict(id=9, key="goldenangler", unlock=4, cond=0, area=0, buff=0.15),
]
SHIPS = [
    dict(id=0, key="sampan", unlock=0, cond=0, area=0, buff=0.0),
    dict(id=1, key="junk", unlock=2, cond=100, area=0, buff=0.03),
    dict(id=2, key="trawler", unlock=2, cond=300, area=1, buff=0.06),
    dict(id=3, key="yacht", unlock=3, cond=0, area=0, buff=0.05),
    dict(id=4, key="dragonboat", unlock=4, cond=0, area=0, buff=0.10),
    dict(id=5, key="goldendragonship", unlock=4, cond=0, area=1, buff=0.12),
    dict(id=6, key="thunderclipper", unlock=2, cond=700, area=2, buff=0.10),
    dict(id=7, key="abysssub", unlock=2, cond=1100, area=3, buff=0.15),
]

# Lock texts (no commas: the tables have no quoting).
UNLOCK_TEXT = {
    0: ("默认拥有", "Owned from the start"),
    1: ("免费领取", "Free to claim"),
    3: ("观看广告解锁", "Watch an ad to unlock"),
}
AREA_CN = [a["nameCN"] for a in AREA]
AREA_EN = [a["nameEN"] for a in AREA]
ACTIVITY_TEXT = {
    ("role", 5): ("端午活动兑换获得", "Trade festival materials during Dragon Boat"),
    ("role", 6): ("龙门活动奖励", "Reward of the Dragon Gate event"),
    ("role", 9): ("兑换码专属", "Redeem code exclusive"),
    ("ship", 4): ("集齐端午字卡领取", "Collect every Dragon Boat card"),
    ("ship", 5): ("龙门活动奖励", "Reward of the Dragon Gate event"),
}


def skin_texts(kind, s):
    if s["unlock"] == 2:
        return (f"在{AREA_CN[s['area']]}到达{{0}}米", f"Reach {{0}} m in {AREA_EN[s['area']]}")
    if s["unlock"] == 4:
        return ACTIVITY_TEXT[(kind, s["id"])]
    return UNLOCK_TEXT[s["unlock"]]


# Dragon Boat character cards (ids from 0) and Dragon Gate stages, set on the
# screen assets; listed here so the art and texts exist for them.
CARDS = [("dragonboat", 30), ("zongzi", 30), ("mugwort", 25), ("sachet", 15)]
# The Dragon Boat materials by their field in the save and the festival item they are caught as.
DUANWU_MATERIALS = [("sz", "silkstring"), ("zz", "reedleaf"), ("mi", "glutinousrice")]
# Exchange offers of the festival screen: string, leaves, rice, amount, limit, what it gives. The role skin
# costs 20 of each on top of these.
DUANWU_OFFERS = [(0, 0, 5, 5, 5, "bait"), (0, 5, 0, 600, 5, "money"), (3, 0, 0, 900, 3, "money"),
                 (0, 3, 3, 10, 3, "bait"), (4, 4, 0, 1500, 3, "money"), (2, 2, 2, 2500, 3, "money")]
DUANWU_ROLE, DUANWU_SHIP = 5, 4
LONGMEN_STAGES = [  # rewardType, xCount, yCount, linCast, gen
    ("money", 8, 6, 192, 3000), ("bait", 10, 8, 400, 30), ("role", 12, 9, 864, 6), ("ship", 14, 10, 1540, 5)]

# Star boxes: fractions of the area's total stars, rewards in coins (x S) and bait.
STAR_BOXES = [(0.08, 150, 5), (0.2, 500, 10), (0.35, 1500, 15), (0.55, 4000, 20), (0.75, 9000, 25), (1.0, 20000, 40)]
