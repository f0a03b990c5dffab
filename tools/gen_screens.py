#!/usr/bin/env python3
"""Writes the game scene, the dock, the area scene objects and the main screens as prefab JSON."""
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_customers as GC
import gen_extras
import gen_ambience
import gen_fishing
import gen_moregames
import gen_platform
import gen_progress

ROOT = sys.argv[sys.argv.index("--assets") + 1] if "--assets" in sys.argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

def rebase(v, root):
    # References in a prefab start below its root node ("@Child/Path", "@:Type" for the root itself).
    if isinstance(v, dict): return {k: rebase(x, root) for k, x in v.items()}
    if isinstance(v, list): return [rebase(x, root) for x in v]
    if isinstance(v, str) and v.startswith("@" + root):
        rest = v[len(root) + 1:]
        return "@" + (rest[1:] if rest.startswith("/") else rest)
    return v

def write(rel, doc):
    if "name" in doc: doc = rebase(doc, doc["name"])
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")

# ---------------------------------------------------------------- UI helpers
def node(name, rect=None, comps=None, children=None, active=True, **kw):
    n = {"name": name}
    if not active: n["active"] = False
    n.update(kw)
    if rect is not None: n["rect"] = rect
    if comps: n["components"] = comps
    if children: n["children"] = children
    # A backdrop button that fills its parent only tints when pressed: shrinking it would pull the
    # screen's dimmed edge in under the finger.
    if rect is not None and rect.get("anchors") == "stretch" and rect.get("sizeDelta") == [0, 0]:
        for c in comps or []:
            if c.get("type") == "Button": c.setdefault("pressScale", 1)
    return n

def R(anchors="center", pos=(0, 0), size=(100, 100), pivot=None):
    r = {"anchors": anchors, "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None: r["pivot"] = list(pivot)
    return r

STRETCH = {"anchors": "stretch", "sizeDelta": [0, 0]}
def pad(px, py=None):
    return {"anchors": "stretch", "sizeDelta": [-2 * px, -2 * (px if py is None else py)]}

def img(sprite=None, color=None, sliced=False, ray=True, **kw):
    c = {"type": "Image"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    if sliced: c["imageType"] = "Sliced"
    if not ray: c["raycastTarget"] = False
    c.update(kw)
    return c

# Text anchors by number: the world text and the UI read the same enumeration, by name only in the UI.
ANCHORS = {"UpperLeft": 0, "UpperCenter": 1, "UpperRight": 2, "MiddleLeft": 3, "MiddleCenter": 4, "MiddleRight": 5,
           "LowerLeft": 6, "LowerCenter": 7, "LowerRight": 8}

def lab(text, size=36, color="#FFFFFF", align="MiddleCenter", **kw):
    c = {"type": "Label", "text": text, "fontSize": size, "color": color, "alignment": ANCHORS[align]}
    c.update(kw)
    return c

def btn(call, arg=None):
    b = {"type": "Button"}
    b["onClick"] = [{"call": call, "arg": arg}] if arg is not None else call
    return b

# Language keys of the captions; the English text stays in the prefab as what shows before the tables load.
CAPTION_KEYS = {"Shop": "shop", "Skins": "skin", "Map": "map", "Album": "album", "Settings": "settings",
                "Bag": "bag", "Bait": "bait", "Bag +10": "doublebag", "Next": "nextone",
                "Festival": "duanwu", "Dragon Gate": "longmen", "More games": "moregames"}

def caption(text, y=6, size=26):
    comps = [lab(text, size, "#FFFFFF", bold=True, bestFit=True, minSize=16)]
    if text in CAPTION_KEYS:
        comps.append({"type": "LocalTxt", "key": CAPTION_KEYS[text]})
    # The text keeps clear of the pill's rounded ends: a long caption ("More games") shrinks to fit inside.
    return node("Caption", R("bottom", (0, y), (150, 38), (0.5, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)],
                [node("Text", pad(10, 0), comps)])

# The zoom slider of the scraping screens, on the right edge `y` above the middle: "+" on top, "-" below.
# P is the screen's content path ("@ScrapeView/Content/"), which the slider's own paths start from.
def zoom_slider(P, y):
    return node("Zoom", R("right", (-50, y), (70, 400), (1, 0.5)), [
        {"type": "Slider", "direction": "BottomToTop", "minValue": 0.6, "maxValue": 1.4, "value": 1,
         "fillRect": P + "Zoom/Track/Fill:RectTransform", "handleRect": P + "Zoom/Handle:RectTransform"}], [
        node("Track", R("stretch", (0, 0), (-40, 0)), [img("Image/ui/bar_bg", sliced=True)], [
            node("Fill", R("stretch", (0, 0), (-8, -8)), [img("Image/ui/bar_fill", sliced=True, ray=False)])]),
        node("Handle", R("bottom", (0, 0), (70, 70)), [img("Image/ui/pip_on", ray=False, preserveAspect=True)]),
        node("Plus", R("top", (0, 50), (70, 50), (0.5, 0)), [lab("+", 44, "#FFFFFF", bold=True)]),
        node("Minus", R("bottom", (0, -50), (70, 50), (0.5, 1)), [lab("-", 44, "#FFFFFF", bold=True)]),
    ])

MV = "@MainView:MainView."   # calls into the main screen from inside its prefab

# Every button that plays an advertisement wears the video badge and "Watch", on the advertisement blue.
def watch_face(size=30):
    return [node("Badge", R("left", (6, 0), (52, 52), (0, 0.5)), [img("Image/ui/badge_ad", ray=False)]),
            node("Text", R("stretch", (22, 0), (-72, 0)), [lab("Watch", size, "#FFFFFF", bold=True, bestFit=True, minSize=14),
                                                          {"type": "LocalTxt", "key": "watch"}])]

def watch_strip(rect):
    return node("Ad", rect, [img("Image/ui/btn_blue", sliced=True, ray=False)], watch_face(26))

# ---------------------------------------------------------------- main screen
def counter(name, icon, x, comp):
    return node(name, R("top-right", (x, -28), (222, 84), (1, 1)), [img("Image/ui/panel_hud", sliced=True, ray=False)], [
        node("Icon", R("left", (14, 0), (64, 64), (0, 0.5)), [img(icon, ray=False, preserveAspect=True)]),
        node("Value", R("stretch", (34, 0), (-88, 0)), [lab("0", 38, "#FFFFFF", bold=True, bestFit=True, minSize=22)]),
    ] + ([] if comp is None else []), ) | {"components": [img("Image/ui/panel_hud", sliced=True, ray=False), comp(name)]}

def money_item(mtype, fmt=False):
    return lambda name: {"type": "MoneyItem", "mType": mtype, "useformat": fmt, "numLabel": "@MainView/Content/MainPanel/Counters/%s/Value:Label" % name}
def money_max(mtype):
    return lambda name: {"type": "MoneyItemMax", "mType": mtype, "numLabel": "@MainView/Content/MainPanel/Counters/%s/Value:Label" % name}

def menu_button(name, icon, text, pos, anchors, pivot, call, arg=None):
    return node(name, R(anchors, pos, (124, 124), pivot), [img(icon), btn(MV + call, arg)], [caption(text)])

def hold(name, icon, pos, anchors, pivot, call, size=150):
    return node(name, R(anchors, pos, (size, size), pivot),
                [img(icon), {"type": "HoldControl", "onPress": MV + call, "pressScale": 0.92, "sounds": True}])

def debug_button(name, text, y, call):
    return node(name, R("left", (190, y), (230, 90), (0, 0.5)), [img("Image/ui/btn_orange", sliced=True), btn(MV + call)],
                [node("Text", STRETCH, [lab(text, 28, "#FFFFFF", bold=True)])])

main_panel = node("MainPanel", STRETCH, None, [
    node("DepthBadge", R("top-left", (28, -28), (420, 84), (0, 1)), [img("Image/ui/panel_hud", sliced=True, ray=False)], [
        node("Text", R("stretch", (0, 0), (-48, 0)), [lab("Best depth: 0 m", 36, "#FFFFFF", "MiddleLeft", bold=True, bestFit=True, minSize=20)])]),
    node("Counters", STRETCH, None, [
        counter("Coins", "Image/prop/money", -28, money_item(2, True)),
        counter("Bait", "Image/prop/bait", -262, money_item(3)),
        counter("Fish", "Image/ui/icon_fish", -496, money_max(1)),
        counter("Meat", "Image/prop/meat", -730, money_max(0)),
    ]),
    node("RightMenu", STRETCH, None, [
        menu_button("Shop", "Image/ui/menu_shop", "Shop", (-36, 350), "right", (1, 0.5), "ClickShop"),
        menu_button("Skin", "Image/ui/menu_skin", "Skins", (-36, 200), "right", (1, 0.5), "ClickSkin"),
        menu_button("Map", "Image/ui/menu_map", "Map", (-36, 50), "right", (1, 0.5), "ClickMap"),
        menu_button("Album", "Image/ui/menu_album", "Album", (-36, -100), "right", (1, 0.5), "ClickAlbum"),
        menu_button("Settings", "Image/ui/menu_settings", "Settings", (-36, -250), "right", (1, 0.5), "ClickSetting"),
    ]),
    node("LeftMenu", STRETCH, None, [
        menu_button("Bag", "Image/ui/menu_bag", "Bag", (36, 260), "left", (0, 0.5), "ClickInventory", 0),
        menu_button("BaitBtn", "Image/ui/menu_bait", "Bait", (36, 100), "left", (0, 0.5), "ClickBait"),
        node("DoubleBag", R("left", (36, -60), (124, 124), (0, 0.5)), [img("Image/ui/menu_doublebag"), btn(MV + "ClickDoubleBag")], [
            caption("Bag +10"),
            # A badge on the button's top-left corner, clear of the "+" at the top right and of the caption above.
            node("Count", R("top-left", (-14, -4), (76, 36), (0, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
                node("Text", STRETCH, [lab("0/4", 24, "#FFFFFF", bold=True)])]),
            # The button plays an advertisement: it says so on its face, in the advertisement blue.
            watch_strip(R("bottom", (0, 26), (140, 46), (0.5, 0.5)))]),
        menu_button("NextCustomer", "Image/ui/menu_nextcustomer", "Next", (36, -220), "left", (0, 0.5), "ClickNextCustomer"),
    ]),
    node("Debug", STRETCH, None, [
        debug_button("AddFish", "+ Fish", 290, "ClickAddFish"),
        debug_button("ClearFish", "Clear fish", 190, "ClickClearFish"),
        debug_button("ClearMeat", "Clear meat", 90, "ClickClearMeat"),
    ]),
    hold("WalkLeft", "Image/ui/arrow_left", (40, 40), "bottom-left", (0, 0), "PressPlayerLeft"),
    hold("WalkRight", "Image/ui/arrow_right", (220, 40), "bottom-left", (0, 0), "PressPlayerRight"),
    node("Action", R("bottom-right", (-330, 190), (230, 230), (0.5, 0.5)), [img("Image/ui/action_fish"), btn(MV + "ClickGoFishing")], [
        node("FeedWithAd", R("top", (0, 36), (190, 64), (0.5, 0)), [img("Image/ui/btn_blue", sliced=True), btn(MV + "ClickFeedWithAd")],
             watch_face(), active=False),
    ], scale=0),
    # After a first cast that came back empty, until the first catch: a word at the fishing spot.
    node("CastHint", R("bottom-right", (-350, 330), (320, 70), (0.5, 0)), [img("Image/ui/toast", sliced=True, ray=False)], [
        node("Text", STRETCH, [lab("Cast again!", 38, "#FFE08A", bold=True, bestFit=True, minSize=20),
                               {"type": "LocalTxt", "key": "castagain"}])], active=False),
    node("Version", R("bottom", (0, 8), (600, 36), (0.5, 0)), [lab("v0.1.0", 24, "#FFFFFFAA")]),
])
main_panel["children"].append(gen_platform.build(sys.modules[__name__]))

fish_panel = node("FishPanel", STRETCH, None, [
    node("Counters", R("top", (0, -24), (900, 150), (0.5, 1)), [img("Image/ui/panel_hud", sliced=True, ray=False), {"type": "CanvasGroup"}], [
        node("Depth", R("top", (0, -10), (860, 70), (0.5, 1)), [lab("0/0 m", 56, "#FFFFFF", bold=True)]),
        node("Catch", R("bottom-left", (30, 12), (400, 56), (0, 0)), [lab("0/0", 38, "#FFE08A", "MiddleLeft")]),
        node("Sinker", R("bottom-right", (-30, 12), (400, 56), (1, 0)), [lab("0/0 m", 38, "#BFE6FF", "MiddleRight")]),
    ]),
    node("SinkerTip", R("top", (0, -190), (700, 70), (0.5, 1)), [img("Image/ui/toast", sliced=True, ray=False), {"type": "CanvasGroup"}], [
        node("Text", STRETCH, [lab("0 m", 36)])], active=False),
    node("DeepTip", R("top", (0, -270), (900, 70), (0.5, 1)), [img("Image/ui/toast", sliced=True, ray=False)], [
        node("Text", STRETCH, [lab("It is dark down here! A better light shows more", 34, bestFit=True, minSize=20),
                               {"type": "LocalTxt", "key": "deeplighttip"}])], active=False),
    node("LeftAction", R("bottom-left", (40, 40), (180, 180), (0, 0)), [{"type": "HoldControl", "onPress": MV + "PressLeft", "sounds": True}, img(color="#00000001")], [
        node("Arrow", STRETCH, [img("Image/ui/arrow_left", ray=False)])]),
    node("RightAction", R("bottom-right", (-40, 40), (180, 180), (1, 0)), [{"type": "HoldControl", "onPress": MV + "PressRight", "sounds": True}, img(color="#00000001")], [
        node("Arrow", STRETCH, [img("Image/ui/arrow_right", ray=False)])]),
    node("MoveTip", R("bottom", (0, 250), (900, 60), (0.5, 0)), [lab("Hold the arrows to steer the hook", 34, "#FFFFFFCC"),
                                                                  {"type": "LocalTxt", "key": "movetip"}]),
    node("Stop", R("bottom", (0, 50), (280, 100), (0.5, 0)), [img("Image/ui/btn_red", sliced=True), btn(MV + "ClickStopFish")], [
        node("Text", STRETCH, [lab("Reel in", 40, bold=True), {"type": "LocalTxt", "key": "stopfishing"}])]),
    node("Gauge", R("right", (-60, 0), (40, 600), (1, 0.5)), [img("Image/ui/gauge", ray=False), {"type": "CanvasGroup"}], [
        node("Fill", pad(6), [img(color="#5BD0FF", ray=False, imageType="Filled", fillMethod="Vertical", fillOrigin=1, fillAmount=0)]),
        *[node("Mark%d" % i, R("top-left", (-10, -6 - 196 * (i + 1)), (140, 30), (1, 0.5)), [{"type": "CanvasGroup", "alpha": 0.5}], [
            node("Text", STRETCH, [lab("%d m" % round(35 * (i + 1) / 3), 24, "#FFFFFF", "MiddleRight")])]) for i in range(3)],
        # Where the hook is: a bright bar across the gauge, moved down with the fill.
        node("Marker", R("top", (0, -6), (64, 12), (0.5, 0.5)), [img(color="#FFE08A", ray=False)]),
    ]),
    node("BlockedTip", R("bottom", (0, 330), (700, 70), (0.5, 0)), [img("Image/ui/toast", sliced=True, ray=False)], [
        node("Text", STRETCH, [lab("Blocked \u2014 steer away", 36, "#FFE08A", bold=True, bestFit=True, minSize=20),
                               {"type": "LocalTxt", "key": "blockedtip"}])], active=False),
], active=False)

P = "@MainView/Content/"
main_view = node("MainView", None, [
    {"type": "Canvas", "sortingOrder": 10},
    {"type": "MainView", "content": "@MainView/Content",
     "mainPanel": P + "MainPanel", "fishPanel": P + "FishPanel",
     "leftAction": P + "FishPanel/LeftAction", "rightAction": P + "FishPanel/RightAction", "moveTip": P + "FishPanel/MoveTip",
     "action": P + "MainPanel/Action", "actionIcon": P + "MainPanel/Action:Image",
     "leftArrow": P + "FishPanel/LeftAction/Arrow:Image", "rightArrow": P + "FishPanel/RightAction/Arrow:Image",
     "tMaxDepth": P + "MainPanel/DepthBadge/Text:Label", "tMaxFish": P + "FishPanel/Counters/Catch:Label",
     "tDepth": P + "FishPanel/Counters/Depth:Label", "tSinker": P + "FishPanel/Counters/Sinker:Label",
     "tCapAdCount": P + "MainPanel/LeftMenu/DoubleBag/Count/Text:Label", "tSinkerTip": P + "FishPanel/SinkerTip/Text:Label",
     "tVersion": P + "MainPanel/Version:Label",
     "actions": ["", "Image/ui/action_fish", "Image/ui/action_scrape", "Image/ui/action_feed", "Image/ui/action_help"],
     "btnDoubleBag": P + "MainPanel/LeftMenu/DoubleBag", "feedWithAd": P + "MainPanel/Action/FeedWithAd",
     "deepTip": P + "FishPanel/DeepTip", "sinkerTip": P + "FishPanel/SinkerTip",
     "rightSlider": P + "FishPanel/Gauge/Fill:Image",
     "rightGroups": [P + "FishPanel/Gauge/Mark%d:CanvasGroup" % i for i in range(3)],
     "rightLabels": [P + "FishPanel/Gauge/Mark%d/Text:Label" % i for i in range(3)],
     "gaugeMarker": P + "FishPanel/Gauge/Marker", "blockedTip": P + "FishPanel/BlockedTip",
     "castHint": P + "MainPanel/CastHint",
     "surfaceGroups": [P + "FishPanel/%s:CanvasGroup" % n for n in ("Counters", "SinkerTip", "Gauge")],
     "debugButtons": [P + "MainPanel/Debug"]},
], [node("Content", STRETCH, None, [main_panel, fish_panel])])
GC.add_bait_clock(main_view, globals())
write("prefab/ui/MainView.json", main_view)

# ---------------------------------------------------------------- inventory
IV = "@InventoryView:InventoryView."
def entry(name, size):
    return node(name, R("top-left", (0, 0), size, (0, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False),
        {"type": "InventoryItem", "countLabel": "@%s/Count:Label" % name, "icon": "@%s/Icon:Image" % name}], [
        node("Icon", R("stretch", (0, 24), (-20, -64)), [img(ray=False, preserveAspect=True)]),
        node("Count", R("bottom", (0, 6), (size[0], 40), (0.5, 0)), [lab("X1", 30, "#FFFFFF", bold=True)]),
    ], active=False)

LEFT_ROW = "InventoryView/Content/Panel/Left/Scroll/Row"
left_item = entry("LeftItem", (150, 200))
left_item["components"][1] = {"type": "InventoryItem", "countLabel": "@%s/LeftItem/Count:Label" % LEFT_ROW,
                              "icon": "@%s/LeftItem/Icon:Image" % LEFT_ROW}
right_item = entry("RightItem", (140, 140))
right_item["components"][1] = {"type": "InventoryItem", "countLabel": "@InventoryView/Content/Panel/Right/RightItem/Count:Label",
                               "icon": "@InventoryView/Content/Panel/Right/RightItem/Icon:Image"}
def tab(name, text, key, x, call):
    return node(name, R("top-left", (x, -118), (220, 80), (0, 1)), [img("Image/ui/tab_on", sliced=True), btn(IV + call)], [
        node("Text", STRETCH, [lab(text, 34, "#FFFFFF", bold=True, bestFit=True, minSize=18), {"type": "LocalTxt", "key": key}])])
inventory = node("InventoryView", None, [
    {"type": "Canvas", "sortingOrder": 20},
    {"type": "InventoryView", "content": "@InventoryView/Content", "anim": "@InventoryView/Content/Panel",
     "leftItem": "@%s/LeftItem:InventoryItem" % LEFT_ROW, "minLeftWidth": 150,
     "rightItem": "@InventoryView/Content/Panel/Right/RightItem:InventoryItem",
     "titleLabel": "@InventoryView/Content/Panel/Title:Label",
     "tabFish": "@InventoryView/Content/Panel/TabFish:Image", "tabFood": "@InventoryView/Content/Panel/TabFood:Image",
     "tabOn": "Image/ui/tab_on", "tabOff": "Image/ui/tab_off", "leftSpacing": 10,
     "emptyTip": "@InventoryView/Content/Panel/Empty"}],
    # The dimmed backdrop closes the bag; it is the panel's sibling, so taps on the panel and its cards stay
    # in the bag. The panel fits a 4:3 window (1440 layout units wide).
    [node("Content", STRETCH, None, [
        node("Backdrop", STRETCH, [img(color="#00000099"), btn(IV + "Hide")]),
        node("Panel", R("center", (0, 0), (1360, 880)), [img("Image/ui/panel", sliced=True)], [
            node("Header", R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [img("Image/ui/panel_header", sliced=True, ray=False)]),
            node("Title", R("stretch-top", (0, 0), (-200, 100), (0.5, 1)), [lab("Fish", 50, "#FFFFFF", bold=True)]),
            node("Close", R("top-right", (-14, -6), (88, 88), (1, 1)), [img("Image/ui/btn_close"), btn(IV + "Hide")]),
            tab("TabFish", "Fish", "fish", 60, "ClickFish"),
            tab("TabFood", "Meat", "food", 300, "ClickFood"),
            # Fish stand side by side at their size; many kinds scroll sideways instead of shrinking.
            node("Left", R("stretch-top", (0, -220), (-120, 420), (0.5, 1)),
                 [img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF55")], [
                node("Scroll", pad(8), [img(color="#FFFFFF01"), {"type": "Mask", "showMaskGraphic": False},
                                        {"type": "ScrollRect", "content": "@" + LEFT_ROW, "horizontal": True, "vertical": False}], [
                    node("Row", R("stretch-left", (0, 0), (0, 0), (0, 0.5)),
                         [{"type": "HorizontalLayoutGroup", "spacing": 10, "padding": [8, 8, 8, 8], "childAlignment": ANCHORS["LowerLeft"]},
                          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
                         [left_item])])]),
            node("Right", R("stretch-bottom", (0, 40), (-120, 190), (0.5, 0)),
                 [img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF55"),
                  {"type": "GridLayoutGroup", "cellSize": [140, 140], "spacing": [12, 12], "padding": [20, 20, 24, 24]}],
                 [right_item]),
            node("Empty", R("stretch-top", (0, -220), (-120, 420), (0.5, 1)), [
                lab("Nothing in here yet", 44, "#5A3A1A", bold=True), {"type": "LocalTxt", "key": "bagempty"}], active=False),
        ]),
    ], active=False)])
write("prefab/ui/InventoryView.json", inventory)

# ---------------------------------------------------------------- dock (world)
def sprite(name, path, pos, order, scale=None, **kw):
    n = {"name": name, "position": list(pos), "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if scale is not None: n["scale"] = scale
    n.update(kw)
    return n

SPOTS = [("colliderFishing", "Image/world/spot_fishing", "Image/ui/action_fish", -4.6, 1),
         ("colliderScrape", "Image/world/spot_scrape", "Image/ui/action_scrape", 0.8, 2),
         ("colliderFeed", "Image/world/spot_feed", "Image/ui/action_feed", 6.2, 3)]
# Each spot: the trigger the walker enters, the marker on the deck, and a sign above the walker's head
# that is the spot's tap target (the walker's own collider never covers it).
def spot(n, art, icon, x, i):
    sign = {"name": "Sign", "position": [0, 2.3, 0], "components": [
        {"type": "SpriteRenderer", "sprite": icon, "sortingOrder": 12},
        {"type": "BoxCollider2D", "size": [3.0, 3.0]}, {"type": "SpotTap", "index": i}], "scale": 0.45}
    if i == 3:
        sign["children"] = [{"name": "FeedLabel", "position": [0, -1.35, 0], "scale": 2.2,
                             "components": [{"type": "TextMesh", "text": "Feed", "fontSize": 34, "color": "#16385C", "bold": True, "sortingOrder": 12}]}]
    return {"name": n, "position": [x, 1.0, 0],
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 1.6], "offset": [0, 0.8]},
                           {"type": "SpotTap", "index": i}],
            "children": [sprite("Marker", art, (0, 0.05, 0), 6, 0.8), sign]}
spots = [spot(*a) for a in SPOTS]
walk = ["Image/role/role_0_walk1", "Image/role/role_0_walk2"]
dock = {"name": "Dock", "children": [
    sprite("Deck", "Image/world/dock", (0.8, 1.0, 0), 5, 0.75),
    # Eight waves: wide enough for the run's view at either side of the sea while they drift.
    *[sprite("Wave%d" % i, "Image/world/wave", (-35.84 + 10.24 * i, -0.12, 0), 8) for i in range(8)],
    # The skin manager swaps the models under Boat and Player for the ship and role in use.
    # Far enough right that its stern stays clear of the left menu on a 4:3 screen.
    {"name": "Boat", "position": [-6.9, 0.0, 0], "scale": 0.8, "components": [gen_ambience.boat()],
     "children": [{"prefab": "prefab/ship/ship_0"}]},
    gen_ambience.shallows(),
    *spots,
    {"name": "Player", "position": [-4.6, 1.0, 0], "components": [gen_ambience.walker(),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 1.4], "offset": [0, 0.7]},
        {"type": "PlayerMove", "speed": 5, "feedIcon": "@Dock/colliderFeed/Sign:SpriteRenderer", "tFeed": "@Dock/colliderFeed/Sign/FeedLabel:TextMesh",
         "colliderFishing": "@Dock/colliderFishing", "colliderScrape": "@Dock/colliderScrape", "colliderFeed": "@Dock/colliderFeed",
         "roleIcon": "@Dock/Player/Figure:SpriteRenderer", "idleFrame": "Image/role/role_0_idle", "walkFrames": walk}],
     "children": [sprite("Figure", "Image/role/role_0_idle", (0, 0, 0), 10)]},
], "components": [{"type": "SkinManager", "shipParent": "@Dock/Boat", "roleParent": "@Dock/Player",
                   "playerMove": "@Dock/Player:PlayerMove", "currentShip": "@Dock/Boat/ship_0", "currentRole": "@Dock/Player/Figure"},
                  # The surface waves drift along the dock.
                  {"type": "WaveAnim", "speed": 0.2, "wrapWidth": 10.24, "items": ["@Dock/Wave%d" % i for i in range(8)]}]}
write("prefab/dock/Dock.json", dock)

# ---------------------------------------------------------------- area scene objects
AREA_TYPES = ["Area0", "Area1", "Area2", "Area3"]
for a in range(4):
    A = "@Scene_%d/AreaPanel/" % a
    panel_children = [
        node("MapGo", R("right", (-190, 10), (124, 124), (1, 0.5)), [img("Image/ui/menu_map"), btn("@Scene_%d:Area0.ClickMap" % a)], [caption("Go!")], active=False),
        # The Dragon Boat entry, shown until the festival's end date; top middle, above the dock's spot signs
        # and clear of both side menus at every width.
        node("DuanWu", R("top", (0, -130), (124, 124), (0.5, 1)), [img("Image/ui/menu_duanwu"), btn("@Scene_%d:Area0.ClickDuanWu" % a)],
             [caption("Festival")], active=False),
    ] if a == 0 else []
    if a == 1:
        # The Dragon Gate entry with the scales held; the hand points at it when a shot is ready.
        panel_children = [
            node("LongMen", R("top", (0, -130), (124, 124), (0.5, 1)), [img("Image/ui/menu_longmen"), btn("@Scene_1:Area1.ClickLongMen")], [
                caption("Dragon Gate") | {"rect": R("bottom", (0, 6), (180, 38), (0.5, 1))},
                node("Scales", R("top-left", (-14, -4), (96, 36), (0, 1)), [img("Image/ui/panel_dark", sliced=True, ray=False)], [
                    node("Icon", R("left", (4, 0), (28, 28), (0, 0.5)), [img("Image/world/dragon_scale", ray=False, preserveAspect=True)]),
                    node("Text", R("stretch", (14, 0), (-32, 0)), [lab("0", 24, "#FFE08A", bold=True, bestFit=True, minSize=14)])]),
                node("Hand", R("bottom-left", (-30, -20), (80, 80), (0.5, 0.5)), [img("Image/ui/hand", ray=False, preserveAspect=True)], active=False)])]
    panel_children.append(gen_moregames.area_button(sys.modules[__name__], a))
    comp = {"type": AREA_TYPES[a], ("tMoreGame" if a == 0 else "btnMoreGame"): A + "MoreGame"}
    if a == 0:
        comp["mapBtnGo"] = A + "MapGo"
        comp["btnDuanWu"] = A + "DuanWu"
    if a == 1:
        comp.update({"btnLongMen": A + "LongMen", "tLonglin": A + "LongMen/Scales/Text:Label", "handObj": A + "LongMen/Hand"})
    world = [
        {"name": "Sky", "position": [0, 3.6, 0], "scale": [100, 1.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "Image/world/sky_%d" % a, "sortingOrder": -100}]},
        gen_fishing.water(a),
        gen_ambience.with_motion(sprite("Cloud1", "Image/world/cloud_dark" if a == 2 else "Image/world/cloud", (-5.5, 4.6, 0), -90, 1.0), gen_ambience.cloud(0.12, 0.0)),
        gen_ambience.with_motion(sprite("Cloud2", "Image/world/cloud_dark" if a == 2 else "Image/world/cloud", (4.2, 4.9, 0), -90, 0.7), gen_ambience.cloud(0.08, 0.5)),
        sprite("Rock1", "Image/world/rock_%d_1" % a, (-3.0, -3.6, 0), -70, 0.9),
        sprite("Coral1", "Image/world/coral_%d_2" % a, (3.5, -3.5, 0), -70, 0.9),
    ]
    doc = {"name": "Scene_%d" % a, "components": [comp], "children": world + [gen_fishing.sea(a)] + [
        node("AreaPanel", None, [{"type": "Canvas", "sortingOrder": 11}], panel_children)]}
    write("areas/Scene_%d.json" % a, doc)

GC.write_prefabs(globals())

# ---------------------------------------------------------------- the game scene
sounds = ["HookSplashIn", "HookSplashOut", "FishHit", "ReelingDrop", "Walk", "Bell", "Meat", "Coin", "Perfect", "PopOff", "Crack",
          "scrape_1", "knife_1", "ShopOpen", "UIClick", "Worldmap", "Thunder", "cutomerCome", "customerEat", "WalkAwaySplash",
          "customerCome_sky", "WalkAwayFly", "Tap", "Catch", "Bump", "CountUp"]
ratios = {"Walk": 0.6, "Thunder": 0.9, "UIClick": 0.8}
scene = {"roots": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [-0.8, 1.2, -10],
     "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#8FD3F4"}, {"type": "AudioListener"},
                    {"type": "DockCameraFit", "baseSize": 5.4, "minWidth": 15.8, "uiMargin": 340, "easeSpeed": 3},
                    gen_fishing.camera_parts()[0]],
     "children": [gen_fishing.camera_parts()[1]]},
    {"name": "EventSystem", "components": []},
    {"name": "GameSystems", "components": [
        {"type": "GameCheck"}, {"type": "GameStatus"},
        {"type": "SoundManager", "musics": [{"name": "bgm", "clips": [{"clip": "sound/music/AboveWater", "ratio": 0.7},
                                                                       {"clip": "sound/music/UnderWater", "ratio": 0.7}]}],
         "sounds": [{"name": "sfx", "clips": [{"clip": "sound/sfx/" + s, "ratio": ratios.get(s, 1.0)} for s in sounds]}]}]},
    {"prefab": "prefab/dock/Dock"},
    {"prefab": "prefab/ui/MainView"},
    {"prefab": "prefab/ui/InventoryView"},
    {"prefab": "prefab/ui/ScrapeView"},
    {"prefab": "prefab/ui/LoadingView"},
    GC.customers_root(),
    {"prefab": "prefab/ui/HelpView"},
    {"prefab": "prefab/ui/CoinRewardView"},
    {"prefab": "prefab/ui/BaitView"},
    {"prefab": "prefab/ui/ResultView"},
    *gen_fishing.scene_roots(),
] + [{"prefab": p} for p in gen_progress.build(sys.modules[__name__])]
  + gen_extras.build(sys.modules[__name__])
  + [gen_moregames.build(sys.modules[__name__])]}
scene["roots"] = [r for r in scene["roots"] if r.get("name") != "EventSystem"]
scene["roots"].insert(3, {"name": "PoolManager", "components": [{"type": "PoolManager"}]})
write("scenes/VavivudAzori.json", scene)
gen_fishing.write_all(write, (node, R, img, lab, btn, STRETCH, None))

import gen_scrape  # noqa: E402
gen_scrape.main(sys.modules[__name__], write)
print("written")
