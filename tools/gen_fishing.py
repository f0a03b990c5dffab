"""The fishing content: hook prefabs, one swimmer prefab per fish-table row of every area, the result
screen, and each area's sea (the water column, walls with escape points, the dragon's cave, depth
lines, lightning in the thunder strait). Called from gen_screens.py, which writes the files."""
import csv, os, random, re

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ASSETS = os.path.join(HERE, "..", "assets")
AREAS = 4
DEPTH = 0.7            # world units per metre
HALF_WIDTH = 25        # the sea spans x from -25 to 25
HOOK_X = -5.6          # the hook point, at the water line by the boat
PPU_FISH = 200
# Swimmers are drawn larger than their table size so that they read well at the run's view size.
ICON_SCALE = 1.7


def _num(text):
    m = re.match(r"-?\d+(\.\d+)?", text)
    return float(m.group(0)) if m else 0.0


def fish_rows(area):
    path = os.path.join(SOURCE_ASSETS, "csv", str(area), "FishConfig_%d.csv" % area)
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    out = []
    for r in rows:
        out.append({"id": int(_num(r["id"])), "type": int(_num(r["type"])), "rarity": int(_num(r["rarity"])),
                    "star": int(_num(r["star"])), "size": _num(r["size"]), "icon": r["icon"],
                    "minDepth": int(_num(r["minDepth"])), "maxDepth": int(_num(r["maxDepth"]))})
    return out


def hook_ids():
    ids = set()
    for a in range(AREAS):
        with open(os.path.join(SOURCE_ASSETS, "csv", str(a), "HookConfig_%d.csv" % a), newline="") as f:
            ids |= {int(_num(r["id"])) for r in csv.DictReader(f)}
    return sorted(ids)


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(400)
    w = re.search(r'width="([\d.]+)"', head)
    h = re.search(r'height="([\d.]+)"', head)
    return float(w.group(1)), float(h.group(1))


def area_depth(area):
    return max(r["maxDepth"] for r in fish_rows(area))


# ---------------------------------------------------------------- hooks
def hook_prefab(hid):
    name = "hook_%d" % hid
    return {"name": name, "tag": "Hook", "layer": "Hook", "components": [
        {"type": "Hook", "hookCollider": "@:CircleCollider2D", "hookTrail": "@:TrailRenderer",
         "hookLine": "@:LineRenderer", "rayPoint": "@RayPoint", "audioSource": "@:AudioSource"},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.36 + 0.03 * hid, "offset": [0, -1.0]},
        {"type": "TrailRenderer", "time": 0.9, "startWidth": 0.22, "endWidth": 0.0, "minVertexDistance": 0.15,
         "startColor": "#FFFFFF99", "endColor": "#FFFFFF00", "sortingOrder": 29},
        {"type": "LineRenderer", "enabled": False, "startWidth": 0.05, "endWidth": 0.05,
         "startColor": "#F4F4F4", "endColor": "#F4F4F4", "sortingOrder": 29, "positions": [[0, 0, 0], [0, 0, 0]]},
        {"type": "AudioSource", "loop": True}],
        "children": [
            {"name": "Picture", "scale": 0.7,
             "components": [{"type": "SpriteRenderer", "sprite": "Image/hook/yugou_%d" % hid, "sortingOrder": 30}]},
            {"name": "RayPoint", "position": [0, -1.7, 0]},
        ]}


# ---------------------------------------------------------------- swimmers
def gatekeeper_place(area, row, index):
    x = [-12.0, 11.0, -4.0][index % 3] if row["rarity"] == 1 else dragon_x(area)
    mid = (row["minDepth"] + row["maxDepth"]) / 2.0
    return x, round(-DEPTH * mid - 5, 2)


def dragon_x(area):
    return [14.0, -15.0, 13.0, -14.0][area]


def swimmer(area, row, gate_index):
    t, rarity = row["type"], row["rarity"]
    art = os.path.join(SOURCE_ASSETS, "Image", "fish", str(area), str(t), row["icon"] + ".svg")
    w, h = svg_size(art)
    w, h = w / PPU_FISH * ICON_SCALE, h / PPU_FISH * ICON_SCALE
    picture = "Image/fish/%d/%d/%s" % (area, t, row["icon"])
    name = str(row["id"])
    base = {"spriteRenderer": "@Icon:SpriteRenderer", "fishCollider": "@:BoxCollider2D", "fishType": t}
    if rarity in (1, 2):
        x, y = gatekeeper_place(area, row, gate_index)
        mover = {"type": "FishGSL", "posX": x, "posY": y, "updown": True, "updownSpeed": 0.6 if rarity == 1 else 0.4}
    elif t in (1, 2):
        # Bigger and rarer kinds swim faster.
        mover = {"type": "FishMove", "speed": round(1.3 + 0.25 * row["star"] + 0.3 * row["size"], 2), "offset": 2.8}
    else:
        mover = {"type": "Debris", "speed": {3: 0.7, 4: 0.5, 5: 0.35}.get(t, 0.6)}
    mover.update(base)
    return {"name": name, "tag": "Fish", "layer": "Fish", "components": [
        mover,
        {"type": "BoxCollider2D", "isTrigger": True, "size": [round(w * 0.8, 3), round(h * 0.7, 3)]}],
        "children": [{"name": "Icon", "scale": ICON_SCALE, "components": [
            {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": 10 + (5 if rarity in (1, 2) else 0)}]}]}


# ---------------------------------------------------------------- result screen
def result_view(node, R, img, lab, btn, STRETCH, caption_key):
    RV = "@ResultView:ResultView."
    P = "@ResultView/Content/Panel/"
    ITEM = "Get/List/Item"
    item = node("Item", R("top-left", (0, 0), (200, 250), (0, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False),
        {"type": "ResultItem", "newTip": P + ITEM + "/New", "icon": P + ITEM + "/Icon:Image", "tNum": P + ITEM + "/Count:Label",
         "star": P + ITEM + "/Stars:Stars", "moneyLabel": P + ITEM + "/Price/Text:Label",
         "dScaleLabel": P + ITEM + "/Scales/Text:Label", "meatLabel": P + ITEM + "/Meat/Text:Label"}], [
        node("Icon", R("stretch", (0, 30), (-24, -100)), [img(ray=False, preserveAspect=True)]),
        node("Stars", R("top", (0, -8), (150, 30), (0.5, 1)), [
            {"type": "Stars", "stars": [P + ITEM + "/Stars/S%d:GrayscaleController" % i for i in range(5)]},
            {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": 4}],
            [node("S%d" % i, R("left", (0, 0), (30, 30)), [img("Image/ui/star_on", ray=False),
                  {"type": "GrayscaleController", "image": P + ITEM + "/Stars/S%d:Image" % i}]) for i in range(5)]),
        node("New", R("top-left", (-10, 10), (84, 44), (0, 1)), [img("Image/ui/badge_new", ray=False)], [
            node("Text", STRETCH, [lab("NEW", 24, "#FFFFFF", bold=True), {"type": "LocalTxt", "key": "new"}])], active=False),
        node("Count", R("bottom", (0, 40), (190, 44), (0.5, 0)), [lab("x1", 34, "#FFFFFF", bold=True)]),
        node("Price", R("bottom", (0, 4), (150, 38), (0.5, 0)), [img("Image/ui/badge_price", ray=False)], [
            node("Coin", R("left", (8, 0), (30, 30), (0, 0.5)), [img("Image/prop/money", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (16, 0), (-40, 0)), [lab("0", 28, "#FFE08A", bold=True)])], active=False),
        node("Scales", R("bottom", (0, 4), (150, 38), (0.5, 0)), [img("Image/ui/badge_scales", ray=False)], [
            node("Icon", R("left", (8, 0), (30, 30), (0, 0.5)), [img("Image/world/dragon_scale", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (16, 0), (-40, 0)), [lab("0", 26, "#FFFFFF", bold=True)])], active=False),
        # A fish: the meat one of them gives when scraped clean.
        node("Meat", R("bottom", (0, 4), (150, 38), (0.5, 0)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
            node("Icon", R("left", (8, 0), (30, 30), (0, 0.5)), [img("Image/prop/meat", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (16, 0), (-40, 0)), [lab("0", 28, "#FFD9D0", bold=True)])], active=False),
    ], active=False)
    panel = node("Panel", R("center", (0, 0), (1300, 760)), [img("Image/ui/panel", sliced=True)], [
        node("Header", R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [img("Image/ui/panel_header", sliced=True, ray=False)]),
        node("Title", R("stretch-top", (0, 0), (-200, 100), (0.5, 1)),
             [lab("This catch", 50, "#FFFFFF", bold=True), {"type": "LocalTxt", "key": "result"}]),
        # The depth's yellow needs a dark ground: on the cream panel it could hardly be read.
        node("Depth", R("top", (0, -112), (600, 64), (0.5, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
            node("Text", {"anchors": "stretch", "sizeDelta": [-32, 0]}, [lab("Best depth: 0 m", 38, "#FFFFFF", bold=True, bestFit=True, minSize=22)])]),
        node("Get", R("stretch", (0, -20), (-80, -320)), None, [
            node("List", STRETCH, [{"type": "GridLayoutGroup", "cellSize": [200, 250], "spacing": [18, 18],
                                    "padding": [10, 10, 10, 10], "childAlignment": 1}], [item])], active=False),
        node("No", R("stretch", (0, -20), (-80, -320)), None, [
            node("Text", STRETCH, [lab("Nothing on the hook this time", 44, "#5A3A1A", bold=True),
                                   {"type": "LocalTxt", "key": "nothingcaught"}])], active=False),
        # The coins the sea food brings and the meat the fish give, counted up as their entries appear;
        # the row centres whichever of the two shows.
        node("Totals", R("bottom", (0, 166), (720, 70), (0.5, 0)),
             [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4}], [
            node("Total", R("left", (0, 0), (340, 70), (0, 0.5)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
                node("Coin", R("left", (20, 0), (56, 56), (0, 0.5)), [img("Image/prop/money", ray=False, preserveAspect=True)]),
                node("Text", R("stretch", (36, 0), (-110, 0)), [lab("0", 44, "#FFE08A", bold=True)])], active=False),
            node("MeatTotal", R("left", (0, 0), (340, 70), (0, 0.5)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
                node("Icon", R("left", (20, 0), (56, 56), (0, 0.5)), [img("Image/prop/meat", ray=False, preserveAspect=True)]),
                node("Text", R("stretch", (36, 0), (-110, 0)), [lab("0", 44, "#FFD9D0", bold=True)])], active=False),
        ]),
        node("OK", R("bottom", (0, 40), (300, 110), (0.5, 0)), [img("Image/ui/btn_green", sliced=True), btn(RV + "ClickClose")], [
            node("Text", STRETCH, [lab("OK", 44, "#FFFFFF", bold=True), {"type": "LocalTxt", "key": "sure"}])], active=False),
    ])
    return node("ResultView", None, [
        {"type": "Canvas", "sortingOrder": 30},
        {"type": "ResultView", "content": "@ResultView/Content", "anim": "@ResultView/Content/Panel",
         "panelGet": P + "Get", "panelNo": P + "No", "item": P + ITEM + ":ResultItem", "btnOK": P + "OK",
         "tMaxDepth": P + "Depth/Text:Label", "totalObj": P + "Totals/Total", "tTotal": P + "Totals/Total/Text:Label",
         "meatObj": P + "Totals/MeatTotal", "tMeat": P + "Totals/MeatTotal/Text:Label"}],
        [node("Content", STRETCH, [img(color="#000000AA")], [panel], active=False)])


# ---------------------------------------------------------------- the sea of an area
SEA_SCALE_X = 100          # the water picture is 0.64 units wide
SEA_PICTURE_HEIGHT = 10.24


def water(area):
    # The area's water picture stretched from the surface to below its deepest kind.
    height = DEPTH * (area_depth(area) + 150)
    return {"name": "Sea", "position": [0, round(0.1 - height / 2, 2), 0],
            "scale": [SEA_SCALE_X, round(height / SEA_PICTURE_HEIGHT, 3), 1],
            "components": [{"type": "SpriteRenderer", "sprite": "Image/world/sea_%d" % area, "sortingOrder": -80}]}


# The rock art: 4 x 10 units, the rock filling x -2..1.4 (left wall; mirrored for the right one).
ROCK_REACH = 1.4
ROCK_WIDTH = 3.4


def wall(area, name, side, tip, depth, tall):
    """A rock from the sea's edge on `side` ('L' or 'R') reaching to x = tip, its middle at `depth` m."""
    edge = -HALF_WIDTH - 2 if side == "L" else HALF_WIDTH + 2
    width = abs(tip - edge)
    sx = width / ROCK_WIDTH
    sy = tall / 10.0
    # Node x so that the rock's reach lands on the tip.
    x = tip - ROCK_REACH * sx if side == "L" else tip + ROCK_REACH * sx
    y = -DEPTH * depth
    sign = 1 if side == "L" else -1
    # Escape points just off the tip, above and below the rock (local units of the scaled node).
    off = (ROCK_REACH + 0.8 / sx) * sign
    points = [{"name": "Up", "position": [round(off, 3), round(5 + 0.9 / sy, 3), 0]},
              {"name": "Down", "position": [round(off, 3), round(-5 - 0.9 / sy, 3), 0]}]
    return {"name": name, "tag": "Wall", "layer": "Wall", "position": [round(x, 3), round(y, 3), 0],
            "scale": [round(sx, 3), round(sy, 3), 1],
            "components": [
                {"type": "SpriteRenderer", "sprite": "Image/world/wall_%d_%s" % (area, "left" if side == "L" else "right"),
                 "sortingOrder": -20},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [ROCK_WIDTH, 9.2], "offset": [-0.3 * sign, 0]},
                {"type": "Wall", "points": ["@Scene_%d/Underwater/Walls/%s/Up" % (area, name), "@Scene_%d/Underwater/Walls/%s/Down" % (area, name)]}],
            "children": points}


def walls(area):
    """Rocks every 50-65 m below the first 40 m: from the left, from the right, or a strait between both.
    The hook falls at x = -5.6: a careless cast runs into the first reach, a steered one threads the gap."""
    rng = random.Random(1000 + area)
    out, depth, i = [], 45, 0
    bottom = area_depth(area) + 40
    while depth < bottom:
        kind = i % 3 if i else 0
        tall = rng.uniform(6.0, 8.5)
        if kind == 0:
            tip = rng.uniform(-3.0, 4.0)
            out.append(wall(area, "W%dL" % i, "L", tip, depth, tall))
        elif kind == 1:
            tip = rng.uniform(-9.0, -1.0)
            out.append(wall(area, "W%dR" % i, "R", tip, depth, tall))
        else:
            gap = rng.uniform(-11.0, 9.0)
            out.append(wall(area, "W%dL" % i, "L", gap - 3.6, depth, tall))
            out.append(wall(area, "W%dR" % i, "R", gap + 3.6, depth, tall))
        depth += rng.randint(50, 65)
        i += 1
    return out


def cave(area):
    rows = [r for r in fish_rows(area) if r["rarity"] == 2]
    if not rows:
        return []
    x, y = gatekeeper_place(area, rows[0], 0)
    # The cave closes the dragon in: a wall the hook's ray stops at, gone once all gatekeepers are caught.
    return [{"name": "longdong", "tag": "Wall", "layer": "Wall", "position": [x, y, 0], "scale": 1.3,
             "components": [{"type": "SpriteRenderer", "sprite": "Image/world/cave", "sortingOrder": 20},
                            {"type": "BoxCollider2D", "isTrigger": True, "size": [7.6, 5.6]},
                            {"type": "Wall", "points": ["@Scene_%d/Underwater/longdong/Up" % area]}],
             "children": [{"name": "Up", "position": [0, 4.0, 0]}]}]


def depth_lines(area):
    count = (area_depth(area) + 99) // 100
    lines = []
    for i in range(count):
        lines.append({"name": "L%d" % (i + 1), "components": [
            {"type": "SpriteRenderer", "sprite": "Image/world/depthline", "sortingOrder": -60, "color": "#FFFFFF55"}],
            "scale": [2.8, 1, 1], "children": [
                {"name": "Mark", "position": [-7.4, 0.5, 0], "scale": [1 / 2.8, 1, 1], "components": [
                    {"type": "TextMesh", "text": "%d m" % ((i + 1) * 100), "fontSize": 40, "color": "#FFFFFF88",
                     "bold": True, "sortingOrder": -59}]}]})
    return [{"name": "DepthLines", "components": [
        {"type": "DeapLines", "ratio": DEPTH * 100, "lines": ["@Scene_%d/Underwater/DepthLines/L%d" % (area, i + 1) for i in range(count)]}],
        "children": lines}]


def lightning(area):
    if area != 2:
        return []
    spots = [(-18, 4.8, 1.0), (-8, 5.4, 0.8), (3, 5.0, 1.1), (12, 5.6, 0.9), (21, 4.6, 1.0)]
    flashes = [{"name": "Flash%d" % i, "position": [x, y, 0], "scale": s, "active": False,
                "components": [{"type": "SpriteRenderer", "sprite": "Image/world/lightning", "sortingOrder": -88},
                               {"type": "LightningFlash"}]} for i, (x, y, s) in enumerate(spots)]
    return [{"name": "Lightning", "components": [
        {"type": "LeiDianCtr", "leidians": ["@Scene_2/Underwater/Lightning/Flash%d" % i for i in range(len(spots))]}],
        "children": flashes}]


def edges(area):
    """The sea's sides: the rocks reach only to x = +-27, so a hook steered flat would slip past their
    ends and sink out of view beside them. Two bars on the wall layer, from the surface to the sea's
    floor, stop the hook's ray at x = +-25 like any rock. Untagged and without escape points, so
    swimmers (which turn back at +-25 on their own) pay them no heed."""
    height = DEPTH * (area_depth(area) + 150) + 10
    out = []
    for name, sign in (("EdgeL", -1), ("EdgeR", 1)):
        out.append({"name": name, "layer": "Wall", "position": [sign * (HALF_WIDTH + 2), round(5 - height / 2, 2), 0],
                    "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [4, round(height, 2)]}]})
    return out


def sea(area):
    """The objects of an area's sea, under one node "Underwater" of the area object."""
    return {"name": "Underwater", "children": [
        {"name": "Walls", "children": walls(area) + edges(area)},
        *cave(area), *depth_lines(area), *lightning(area)]}


# ---------------------------------------------------------------- the game scene's fishing objects
def scene_roots():
    return [{"name": "Fishing", "components": [
        {"type": "FishingLogic", "player": "@Dock/Player", "playerCameraPos": "@Fishing/PlayerCameraPos",
         "cameraFollow": "@Main Camera:CameraFollow", "hookPoint": "@Fishing/HookPoint",
         "cameraWord": "@Main Camera:Camera", "deepLight": "@Main Camera/DeepLight:DarknessRenderer"},
        {"type": "FishManager", "fishParent": "@Fishing/FishParent"}],
        "children": [
            {"name": "HookPoint", "position": [HOOK_X, 0, 0]},
            {"name": "PlayerCameraPos", "position": [-0.8, 1.2, 0]},
            {"name": "FishParent"}]}]


def camera_parts():
    follow = {"type": "CameraFollow", "targetCamera": "@Main Camera:Camera", "speed": 6, "zPoint": -10,
              "left": -10.8, "right": 10.8}
    light = {"name": "DeepLight", "position": [0, 0, 5], "components": [
        {"type": "DarknessRenderer", "enabled": False, "size": [40, 40], "softness": 0.35, "sortingOrder": 50,
         "material": {"shader": "Darkness", "colors": {"_Color": "#00081400"}, "floats": {"_Radius": 0.1, "_CenterX": 0.5, "_CenterY": 0.5}}}]}
    return follow, light


def write_all(write, ui):
    for hid in hook_ids():
        write("prefab/hook/hook_%d.json" % hid, hook_prefab(hid))
    for a in range(AREAS):
        gate = 0
        for row in fish_rows(a):
            write("prefab/fishswim/%d/%d.json" % (a, row["id"]), swimmer(a, row, gate))
            if row["rarity"] == 1:
                gate += 1
    write("prefab/ui/ResultView.json", result_view(*ui))
