"""The feeding spot's content: one customer prefab per customer row and area, the thrown food, the
flying coin, the customer manager's scene object and the coin reward and bait screens.

Called from gen_screens.py, which hands over its prefab helpers (`node`, `R`, `img`, `lab`, ...).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design as D  # noqa: E402

# Customers that fly in and away; everyone else comes up out of the water on its rock.
SKY = {"pelican", "seagull", "crane", "albatross", "stormbird"}

# Where the customer waits: on a rock in the water beside the pier, left of the feeding spot (the right
# menu covers the water past the pier's end on wide screens, the action button the water below it).
CUSTOMER_AT = [3.7, -1.25, 0]
# The player's side of the throw: in front of the walker at the feeding spot.
START_FEED = [5.8, 1.9, 0]


def customer(area, c):
    sky = c["creature"] in SKY
    clean = f"Image/customer/{area}/customer_{c['id']}"
    look = clean + "_barnacle" if c["type"] == 2 else clean
    name = "Customer_%d" % c["id"]
    comp = {"type": "Customer", "cFrom": 0 if sky else 1,
            "feedPos": "@%s/Body/FeedPos" % name, "customer": "@%s/Body" % name, "rock": "@%s/Rock" % name,
            "autoCome": "customerCome_sky" if sky else "cutomerCome",
            "autoLeave": "WalkAwayFly" if sky else "WalkAwaySplash",
            "textName": "@%s/Name:TextMesh" % name, "progress": "@%s/Bar/Fill:SpriteRenderer" % name,
            "effect": "@%s/Body/Effect" % name, "figure": "@%s/Body/Figure:SpriteRenderer" % name,
            "idleFrame": look, "eatFrame": clean + "_eat" if c["type"] != 2 else look, "happyFrame": clean + "_happy"}
    return {"name": name, "components": [comp], "children": [
        {"name": "Rock", "components": [{"type": "SpriteRenderer", "sprite": "Image/world/customer_rock_%d" % area,
                                         "sortingOrder": 9}]},
        {"name": "Body", "children": [
            {"name": "Figure", "components": [{"type": "SpriteRenderer", "sprite": look, "sortingOrder": 10}]},
            {"name": "FeedPos", "position": [-0.45, 1.0, 0]},
            {"name": "Effect", "active": False, "position": [-0.6, 1.3, 0], "scale": 0.5, "children": [
                {"name": "Bit%d" % i, "position": [x, y, 0], "scale": s,
                 "components": [{"type": "SpriteRenderer", "sprite": "Image/world/bubble", "sortingOrder": 11}]}
                for i, (x, y, s) in enumerate([(-0.4, 0.3, 0.8), (0.3, 0.6, 0.6), (0.0, -0.2, 0.5)])]},
        ]},
        # Name and hunger bar float clear above the pier's planks, below the feeding spot's label.
        {"name": "Name", "position": [0, 3.0, 0], "components": [
            {"type": "TextMesh", "text": "", "fontSize": 34, "color": "#16385C", "bold": True, "sortingOrder": 13}]},
        {"name": "Bar", "position": [0, 2.6, 0], "children": [
            {"name": "Back", "scale": [1.7, 0.3, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "Image/ui/bar_bg", "drawMode": 1, "size": [1, 1], "sortingOrder": 11}]},
            {"name": "Fill", "scale": [1.7, 0.3, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "Image/ui/bar_fill", "drawMode": 1, "size": [1, 1], "sortingOrder": 12}]},
        ]},
    ]}


def food(n):
    return {"name": "food_%d" % n, "scale": 0.5,
            "components": [{"type": "SpriteRenderer", "sprite": "Image/world/food_%d" % n, "sortingOrder": 14}]}


def write_prefabs(h):
    """Writes the customers, the food and the screens with gen_screens.py's helpers `h`."""
    write = h["write"]
    for area in range(D.AREAS):
        for c in D.customers(area):
            write("prefab/customer/%d/%d.json" % (area, c["id"]), customer(area, c))
    for n in range(1, 6):
        write("prefab/other/food_%d.json" % n, food(n))
    for area in range(D.AREAS):
        for c in D.customers(area):
            if c["type"] == 2:
                write("prefab/barnacle/%d/barnacle_%d.json" % (area, c["id"]), barnacle_model(area, c))
    write("prefab/ui/HelpView.json", help_view(h))
    write("prefab/ui/CoinRewardView.json", coin_reward_view(h))
    write("prefab/ui/BaitView.json", bait_view(h))


# Where the barnacles grow on each help customer's picture (200 px view box, y down): centre and radii.
BARNACLE_PATCH = {"turtle": (100, 134, 66, 32), "whale": (104, 124, 70, 40)}
BARNACLE_CELL = 0.62   # world units; the barnacle picture is 0.64 units wide
PICTURE_H = 8.0        # the barnacle screen's customer pictures are 800 px tall at 100 px per unit


def barnacle_model(area, c):
    """The customer eight units tall with a grid of barnacle tiles over its patch of shell or skin."""
    cx, cy, rx, ry = BARNACLE_PATCH.get(c["creature"], (100, 130, 60, 36))
    k = PICTURE_H / 200.0
    ox, oy, ax, ay = (cx - 100) * k, (100 - cy) * k, rx * k, ry * k
    cells = []
    n = int(ax / BARNACLE_CELL) + 1
    m = int(ay / BARNACLE_CELL) + 1
    for j in range(-m - 1, m + 1):
        for i in range(-n - 1, n + 1):
            x = (i + 0.5) * BARNACLE_CELL
            y = (j + 0.5) * BARNACLE_CELL
            if ((x - ox) / ax) ** 2 + ((y - oy) / ay) ** 2 <= 1:
                cells.append({"x": i, "y": j, "tile": "tiles/scrape/barnacle"})
    return {"name": "barnacle_%d" % c["id"], "components": [
        {"type": "ScrapeItem", "cameraSize": 5.2, "offsetY": 0.3, "scale": "@Visual",
         "fishScalesTilemap": "@Visual/Grid:FishScalesTilemap"}], "children": [{"name": "Visual", "children": [
            {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": "Image/barnacle/%d/barnacle_%d" % (area, c["id"]),
                                             "sortingOrder": 0}]},
            {"name": "Grid", "components": [
                {"type": "Tilemap", "cellSize": [BARNACLE_CELL, BARNACLE_CELL, 0], "cells": cells},
                {"type": "TilemapRenderer", "sortingOrder": 5},
                {"type": "FishScalesTilemap", "fishType": 1, "randRotation": True, "colorVariationRange": 0.08}]}]}]}


def help_view(h):
    node, R, img, lab, btn, STRETCH = h["node"], h["R"], h["img"], h["lab"], h["btn"], h["STRETCH"]
    HV = "@HelpView:HelpView."
    P = "@HelpView/Content/"
    slider = h["zoom_slider"](P, 0)
    content = node("Content", STRETCH, None, [
        node("Area", STRETCH, [img(color="#00000001"), {"type": "HoldControl", "onPress": HV + "PressArea"}]),
        node("Top", R("top", (0, -20), (760, 150), (0.5, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
            node("Name", R("stretch-top", (0, -10), (-40, 60), (0.5, 1)), [lab("Customer", 40, "#FFFFFF", bold=True, bestFit=True, minSize=20)]),
            node("Barnacle", R("bottom", (0, 10), (700, 72), (0.5, 0)), [lab("Barnacles cleaned:0.0%", 48, "#FFE08A", bold=True,
                                                                              bestFit=True, minSize=20)]),
        ]),
        node("Close", R("top-right", (-24, -24), (110, 110), (1, 1)), [img("Image/ui/btn_close"), btn(HV + "ClickClose")]),
        slider,
        node("Done", R("bottom-right", (-40, 60), (300, 110), (1, 0)), [img("Image/ui/btn_green", sliced=True), btn(HV + "ClickClose")], [
            node("Text", STRETCH, [lab("Done", 42, "#FFFFFF", bold=True, bestFit=True, minSize=20), {"type": "LocalTxt", "key": "completed"}])]),
        node("Tip", R("bottom", (0, 60), (900, 90), (0.5, 0)), [img("Image/ui/toast", sliced=True, ray=False)], [
            node("Hand", R("left", (10, 0), (80, 80), (0, 0.5)), [img("Image/ui/hand", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (40, 0), (-120, 0)), [lab("Swipe left to right to scrape off barnacles", 34, "#FFFFFF", bestFit=True, minSize=18),
                                                           {"type": "LocalTxt", "key": "helptip"}])], active=False),
        node("Perfect", R("center", (50, 0), (600, 200)), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
            node("Text", STRETCH, [lab("Perfect", 120, "#FFD54A", bold=True), {"type": "LocalTxt", "key": "perfect"}])], active=False),
    ], active=False)
    return node("HelpView", None, [
        {"type": "Canvas", "sortingOrder": 12},
        {"type": "HelpView", "content": "@HelpView/Content", "slider": P + "Zoom:Slider",
         "textName": P + "Top/Name:Label", "textBarnacle": P + "Top/Barnacle:Label", "TipObj": P + "Tip",
         "perfect": P + "Perfect:CanvasGroup"}], [content])


def customers_root():
    """The customer manager with its customer holder, the throw's start and the coin it flies."""
    return {"name": "Customers", "components": [
        {"type": "CustomerManager", "customerParent": "@Customers/CustomerParent", "startFeed": "@Customers/StartFeed",
         "moneyTemplate": "@Customers/Coin"}], "children": [
        {"name": "CustomerParent", "position": CUSTOMER_AT},
        {"name": "StartFeed", "position": START_FEED},
        {"name": "Coin", "active": False, "scale": 0.45,
         "components": [{"type": "SpriteRenderer", "sprite": "Image/world/coin", "sortingOrder": 14}]},
    ]}


def coin_reward_view(h):
    node, R, img, lab, btn, STRETCH = h["node"], h["R"], h["img"], h["lab"], h["btn"], h["STRETCH"]
    CV = "@CoinRewardView:CoinRewardView."
    P = "@CoinRewardView/Content/Panel/"

    def scales(name, y):
        return node(name, R("center", (0, y), (220, 60)), None, [
            node("Icon", R("left", (0, 0), (56, 56), (0, 0.5)), [img("Image/world/dragon_scale", ray=False, preserveAspect=True)]),
            node("Text", R("stretch", (34, 0), (-68, 0)), [lab("0", 38, "#FFFFFF", "MiddleLeft", bold=True)]),
        ], active=False)

    def button(name, x, sprite, call, key, text, tail, size=(360, 200)):
        # The amounts sit on a dark plate so white digits and the yellow "x3" read on any button colour.
        return node(name, R("bottom", (x, 60), size, (0.5, 0)), [img(sprite, sliced=True), btn(CV + call)], [
            node("Plate", R("stretch-top", (0, -14), (-28, 126), (0.5, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)]),
            node("Coin", R("center", (-90, 50), (64, 64)), [img("Image/prop/money", ray=False, preserveAspect=True)]),
            node("Amount", R("center", (50, 50), (200, 70)), [lab("0", 44, "#FFFFFF", "MiddleLeft", bold=True, richText=True)]),
            scales("Scales", -10),
            node("Text", R("bottom", (0, 8), (330, 50), (0.5, 0)), [lab(text, 34, "#FFFFFF", bold=True, bestFit=True, minSize=18),
                                                                     {"type": "LocalTxt", "key": key}]),
        ] + tail)

    return node("CoinRewardView", None, [
        {"type": "Canvas", "sortingOrder": 30},
        {"type": "CoinRewardView", "content": "@CoinRewardView/Content", "anim": "@CoinRewardView/Content/Panel",
         "coinNumText": P + "Get/Amount:Label", "coinNumTextX3": P + "GetX3/Amount:Label",
         "linNumText": P + "Get/Scales/Text:Label", "linNumTextX3": P + "GetX3/Scales/Text:Label",
         "linObj_1": P + "Get/Scales", "linObj_x3": P + "GetX3/Scales"}],
        [node("Content", STRETCH, [img(color="#00000099")], [
            node("Panel", R("center", (0, 0), (940, 620)), [img("Image/ui/panel", sliced=True)], [
                node("Header", R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [img("Image/ui/panel_header", sliced=True, ray=False)]),
                node("Title", R("stretch-top", (0, 0), (-200, 100), (0.5, 1)), [lab("Paid!", 50, "#FFFFFF", bold=True),
                                                                                {"type": "LocalTxt", "key": "customerpaid"}]),
                node("Coins", R("center", (0, 90), (240, 240)), [img("Image/prop/money", ray=False, preserveAspect=True)]),
                button("Get", -210, "Image/ui/btn_green", "GetRewardClick", "getreward", "Claim", []),
                # The tripled claim plays an advertisement: smaller than the plain claim, in the advertisement
                # blue, with the video badge and "Watch" on a tab above it.
                button("GetX3", 210, "Image/ui/btn_blue", "GetRewardX3Click", "triplereward", "Claim x3", [
                    node("Ad", R("top", (0, 6), (170, 54), (0.5, 0)), [img("Image/ui/btn_blue", sliced=True, ray=False)], [
                        node("Badge", R("left", (6, 0), (48, 48), (0, 0.5)), [img("Image/ui/badge_ad", ray=False)]),
                        node("Text", R("stretch", (24, 0), (-60, 0)), [lab("Watch", 28, "#FFFFFF", bold=True, bestFit=True, minSize=14),
                                                                      {"type": "LocalTxt", "key": "watch"}])])],
                       size=(320, 176)),
            ]),
        ], active=False)])


def bait_view(h):
    node, R, img, lab, btn, STRETCH = h["node"], h["R"], h["img"], h["lab"], h["btn"], h["STRETCH"]
    BV = "@BaitView:BaitView."
    P = "@BaitView/Content/Panel/"
    GREY = {"shader": "UI/Grey", "floats": {"_GrayScale": 1}}

    def step(i, text):
        # One step of the day: its picture greys out until the step is reached.
        x = (-300, 0, 300)[i]
        return node("Step%d" % (i + 1), R("center", (x, 40), (220, 220)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
            node("Icon", R("center", (0, 20), (140, 140)),
                 [img("Image/prop/bait", ray=False, preserveAspect=True),
                  {"type": "GrayscaleController", "image": P + "Steps/Step%d/Icon:Image" % (i + 1), "material": GREY}]),
            node("Text", R("bottom", (0, 8), (210, 56), (0.5, 0)),
                 [lab(text, 38, "#FFFFFF", bold=True, bestFit=True, minSize=18)] +
                 ([{"type": "LocalTxt", "key": "unlimited"}] if i == 2 else [])),
        ])

    grey = lambda i: [P + "Steps/Step%d/Icon:GrayscaleController" % i]
    return node("BaitView", None, [
        {"type": "Canvas", "sortingOrder": 30},
        {"type": "BaitView", "content": "@BaitView/Content", "anim": "@BaitView/Content/Panel",
         "fill": P + "Bar/Fill:Image", "btnConform": P + "Watch",
         "part1": grey(1), "part2": grey(2), "part3": grey(3)}],
        [node("Content", STRETCH, [img(color="#00000099"), btn(BV + "ClickClose")], [
            node("Panel", R("center", (0, 0), (1100, 760)), [img("Image/ui/panel", sliced=True)], [
                node("Header", R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [img("Image/ui/panel_header", sliced=True, ray=False)]),
                node("Title", R("stretch-top", (0, 0), (-200, 100), (0.5, 1)), [lab("Bait supply", 50, "#FFFFFF", bold=True),
                                                                                {"type": "LocalTxt", "key": "baittitle"}]),
                node("Close", R("top-right", (-14, -6), (88, 88), (1, 1)), [img("Image/ui/btn_close"), btn(BV + "ClickClose")]),
                node("Desc", R("stretch-top", (0, -120), (-120, 70), (0.5, 1)), [
                    lab("Watch ads for bait: +10 then +20 then unlimited today", 32, "#6B4A2B", bestFit=True, minSize=18),
                    {"type": "LocalTxt", "key": "baitdesc"}]),
                node("Steps", STRETCH, None, [step(0, "+10"), step(1, "+20"), step(2, "Unlimited")]),
                node("Bar", R("center", (0, -140), (820, 44)), [img("Image/ui/bar_bg", sliced=True, ray=False)], [
                    node("Fill", h["pad"](6), [img("Image/ui/bar_fill", ray=False, imageType="Filled", fillMethod="Horizontal",
                                                   fillOrigin=0, fillAmount=0)])]),
                node("Watch", R("bottom", (0, 50), (380, 120), (0.5, 0)), [img("Image/ui/btn_blue", sliced=True), btn(BV + "ClickConform")], [
                    node("Ad", R("left", (24, 0), (90, 50), (0, 0.5)), [img("Image/ui/badge_ad", ray=False)]),
                    node("Text", R("stretch", (50, 0), (-130, 0)), [lab("Watch ad", 40, "#FFFFFF", bold=True, bestFit=True, minSize=18),
                                                                   {"type": "LocalTxt", "key": "watchad"}])]),
            ]),
        ], active=False)])


def add_bait_clock(main_view, h):
    """The bait clock on the main screen: a countdown badge under the bait counter."""
    node, R, img, lab, STRETCH = h["node"], h["R"], h["img"], h["lab"], h["STRETCH"]
    panel = next(c for c in main_view["children"][0]["children"] if c["name"] == "MainPanel")
    counters = next(c for c in panel["children"] if c["name"] == "Counters")
    bait = next(c for c in counters["children"] if c["name"] == "Bait")
    # "Unlimited" on an unlimited day: one line, shrunk to fit, rather than broken over two.
    value = next(c for c in bait["children"] if c["name"] == "Value")
    value["components"][0].update(wrap=False, minSize=16)
    bait["children"].append(node("Recover", R("bottom", (0, -6), (200, 44), (0.5, 1)),
                                 [img("Image/ui/panel_dark", sliced=True, ray=False)],
                                 [node("Text", STRETCH, [lab("30分00秒", 28, "#BFE6FF", bold=True)])], active=False))
    main_view["components"].append({"type": "BaitRecover",
                                    "tRecover": "@MainView/Content/MainPanel/Counters/Bait/Recover/Text:Label"})
