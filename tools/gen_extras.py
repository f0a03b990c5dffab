"""Settings, redeem codes and the small pop-ups of the game scene. Called from gen_screens.py with its
helpers; returns the prefabs the game scene holds.

The game scene holds these screens inline rather than as prefab references: the scene entry warms up
one referenced prefab per frame, and pop-ups that open later need no warming. The prefab files are
written as well, for the content check and the tests.

Sections: settings · redeem codes · small pop-ups · Dragon Gate · Dragon Boat · first-play guide."""
import gen_progress as GP


def emit(h, view):
    """Writes the screen's prefab and gives its node for the game scene."""
    h.write("prefab/ui/%s.json" % view["name"], view)
    return view

# Redeem codes shipped with the game: (name, reward type 1 role / 2 ship / 0 coins, SHA-256 of the code,
# skin id). Make a digest with `tidelorn codes hash CODE`; the codes themselves never go in here.
REDEEM_CODES = [
    ("sample role", 1, "4b552f423979ee292e583412cf408449a8f111672bbd16fec5f9f697703b3476", 2),
    ("sample ship", 2, "ce8a5b2f8fe9a381aa435b2114a2d2141a6ec176073ff3e58082afc52d526f68", 3),
]


# ---------------------------------------------------------------- settings
def switch_row(h, V, name, key, label, y, call):
    P = "@%s/Content/Panel/%s/" % (V, name)
    return h.node(name, h.R("top", (0, y), (700, 110), (0.5, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF66")], [
        GP.text(h, "Label", h.R("left", (40, 0), (360, 90), (0, 0.5)), label, 42, "#2B3A55", "MiddleLeft", key=key, bold=True),
        h.node("On", h.R("right", (-30, 0), (180, 80), (1, 0.5)), [h.img("Image/ui/switch_on"), h.btn("@%s:%s.%s" % (V, V, call), False)],
               [GP.text(h, "Text", h.R("stretch", (-40, 0), (-90, 0)), "On", 28, bold=True, key="on")]),
        h.node("Off", h.R("right", (-30, 0), (180, 80), (1, 0.5)), [h.img("Image/ui/switch_off"), h.btn("@%s:%s.%s" % (V, V, call), True)],
               [GP.text(h, "Text", h.R("stretch", (40, 0), (-90, 0)), "Off", 28, bold=True, key="off")], active=False),
    ]), [P[:-1] + "/On", P[:-1] + "/Off"]


def settings(h):
    V = "SettingView"
    P = "@SettingView/Content/Panel/"
    music, music_refs = switch_row(h, V, "Music", "music", "Music", -140, "ClickMusicSwitch")
    sound, sound_refs = switch_row(h, V, "Sound", "sound", "Sound", -270, "ClickSoundSwitch")
    call = "@SettingView:SettingView."
    # Along the panel's bottom: opening hides these unless the scene keeps them; kept, the panel grows
    # by their height (SettingView.FitExtras) so they sit inside it, above the dock.
    buttons = h.node("Extras", h.R("bottom", (0, 40), (760, 230), (0.5, 0)), None, [
        GP.button(h, "Kefu", h.R("top-left", (0, 0), (370, 100), (0, 1)), "Image/ui/btn_blue", call + "ClickService", "Support", key="service", size=34),
        GP.button(h, "Clear", h.R("top-right", (0, 0), (370, 100), (1, 1)), "Image/ui/btn_red", call + "ClickClear", "Delete saves", key="deletesaves", size=34),
        GP.button(h, "Exchange", h.R("bottom-left", (0, 0), (370, 100), (0, 0)), "Image/ui/btn_green", call + "ClickExchangeCode", "Redeem code", key="redeem", size=34),
        h.node("Language", h.R("bottom-right", (0, 0), (370, 100), (1, 0)), [
            h.img("Image/ui/btn_yellow", sliced=True),
            {"type": "Dropdown", "captionText": P + "Extras/Language/Label:Label", "fontSize": 32, "listSprite": "Image/ui/panel",
             "listColor": "#FFFFFF", "textColor": "#2B3A55", "selectedColor": "#BFE3FF"},
            {"type": "DropdownLanguage"}], [
            GP.text(h, "Label", h.R("stretch", (0, 0), (-30, 0)), "English", 34, "#FFFFFF", bold=True, bestFit=True, minSize=18)]),
    ])
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 22},
        {"type": V, "content": "@SettingView/Content", "anim": "@SettingView/Content/Panel",
         "musicSwitchs": music_refs, "soundSwitchs": sound_refs,
         "btnKefu": P + "Extras/Kefu", "btnClear": P + "Extras/Clear", "btnExchange": P + "Extras/Exchange", "btnLanguage": P + "Extras/Language"},
    ], [GP.panel_frame(h, V, "settings", "Settings", (900, 460), [music, sound, buttons])])
    return emit(h, view)


# ---------------------------------------------------------------- redeem codes
def exchange(h):
    V = "ExchangeView"
    P = "@ExchangeView/Content/Panel/"
    call = "@ExchangeView:ExchangeView."
    field = h.node("InputPanel", h.R("center", (0, 40), (700, 120)), [h.img("Image/ui/panel_dark", sliced=True, color="#FFFFFFCC"),
        {"type": "InputField", "textComponent": P + "InputPanel/Text:Label", "placeholder": P + "InputPanel/Placeholder:Label", "characterLimit": 40}], [
        GP.text(h, "Placeholder", h.R("stretch", (0, 0), (-40, 0)), "Enter a code", 38, "#FFFFFF99", "MiddleLeft", key="redeemhint"),
        GP.text(h, "Text", h.R("stretch", (0, 0), (-40, 0)), "", 40, "#FFFFFF", "MiddleLeft", bold=True),
    ])
    got = h.node("GetPanel", h.R("center", (0, 40), (700, 300)), None, [
        GP.text(h, "Text", h.R("top", (0, 0), (700, 60), (0.5, 1)), "Redeemed!", 44, "#8A3D12", key="redeemgot", bold=True),
        h.node("Model", h.R("center", (0, -40), (560, 360)), None),
    ], active=False)
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 23},
        {"type": V, "content": "@ExchangeView/Content", "anim": "@ExchangeView/Content/Panel",
         "inputField": P + "InputPanel:InputField", "inputPanel": P + "InputPanel", "getPanel": P + "GetPanel",
         "getObjParent": P + "GetPanel/Model", "btnExchange": P + "Redeem", "btnSure": P + "Sure",
         "rewards": [{"name": n, "rewardType": t, "code": c, "rewardId": i} for n, t, c, i in REDEEM_CODES]},
    ], [GP.panel_frame(h, V, "redeem", "Redeem code", (900, 640), [
        field, got,
        GP.button(h, "Redeem", h.R("bottom", (0, 40), (360, 110), (0.5, 0)), "Image/ui/btn_green", call + "ClickExchange", "Redeem", key="redeemnow"),
        GP.button(h, "Sure", h.R("bottom", (0, 40), (360, 110), (0.5, 0)), "Image/ui/btn_green", call + "Hide", "OK", key="sure"),
    ])])
    panel = next(c for c in view["children"][0]["children"] if c["name"] == "Panel")
    panel["children"][-1]["active"] = False  # the OK button shows once a code is redeemed
    return emit(h, view)


# ---------------------------------------------------------------- small pop-ups
def popup(h, V, title_key, title, text_key, body, extra=(), fields=None, close="ClickClose", caption=("OK", "sure"), order=24):
    comp = {"type": V, "content": "@%s/Content" % V, "anim": "@%s/Content/Panel" % V}
    comp.update(fields or {})
    frame = GP.panel_frame(h, V, title_key, title, (860, 560), [
        GP.text(h, "Body", h.R("stretch", (0, 10), (-100, -260)), body, 38, "#2B3A55", key=text_key, wrap=True),
        GP.button(h, "Ok", h.R("bottom", (0, 36), (320, 100), (0.5, 0)), "Image/ui/btn_green", "@%s:%s.%s" % (V, V, close), caption[0], key=caption[1]),
    ] + list(extra))
    view = h.node(V, None, [{"type": "Canvas", "sortingOrder": order}, comp], [frame])
    return emit(h, view)


def small_popups(h):
    P = "@Notice/Content/Panel/"
    toggle = h.node("Toggle", h.R("bottom-left", (50, 50), (300, 70), (0, 0)), [{"type": "Toggle", "graphic": P + "Toggle/Box/Check:Image",
                                                                           "targetGraphic": P + "Toggle/Box:Image", "pressScale": 0.95}], [
        h.node("Box", h.R("left", (0, 0), (60, 60), (0, 0.5)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
            h.node("Check", h.pad(10), [h.img("Image/ui/star_on", ray=False)])]),
        GP.text(h, "Label", h.R("stretch", (40, 0), (-80, 0)), "Do not show again", 28, "#2B3A55", "MiddleLeft", key="nomoreshow"),
    ])
    return [
        popup(h, "Notice", "notice", "Notice", "noticetext", "Welcome to the harbour!", [toggle],
              {"toggle": P + "Toggle:Toggle", "btnText": P + "Ok/Text:Label"}),
        popup(h, "AttentionView", "follow", "Follow us", "followtext", "Follow us to hear about festivals first."),
        popup(h, "ShareView", "share", "Share", "sharetext", "Share your best moment with friends!", close="ClickShare",
              caption=("Share", "share")),
    ]




# ---------------------------------------------------------------- Dragon Gate
STAGE_TEXTS = [("The carp leaps the first gate. Coins rain on the harbour!", "鲤鱼跃过第一道龙门，港口下起了金币雨！"),
               ("Second gate! The sea gives bait to the brave.", "第二道龙门！大海把鱼饵送给勇敢的人。"),
               ("Third gate! A new friend joins you on the dock.", "第三道龙门！新的伙伴来到码头。"),
               ("The carp becomes a dragon. A dragon boat is yours!", "鲤鱼化龙，龙舟归你了！")]
LONGMEN_TYPES = {"money": 0, "bait": 1, "role": 2, "ship": 3}


def long_men(h):
    import design as D
    V = "ActivityLongMenView"
    P = "@%s/Content/Panel/" % V
    G = P + "Stage/Grid/"
    call = "@%s:%s." % (V, V)
    stages = [{"name": "stage %d" % i, "rewardType": LONGMEN_TYPES[t], "xCount": x, "yCount": y, "linCast": c, "gen": g,
               "title": "Image/activity/longmen/title_%d" % i, "titleEN": "Image/activity/longmen/title_%d" % i,
               "back": "Image/activity/longmen/stage_%d" % i, "linScale": 1,
               "showTxt": STAGE_TEXTS[i][0], "showTxtCN": STAGE_TEXTS[i][1]}
              for i, (t, x, y, c, g) in enumerate(D.LONGMEN_STAGES)]
    arrow = lambda name, icon, x, fn: h.node(name, h.R("left", (x, 0), (90, 90), (0.5, 0.5)), [h.img(icon), h.btn(call + fn)])
    hand = lambda name, rect: h.node(name, rect, [h.img("Image/ui/hand", ray=False, preserveAspect=True)], active=False)
    stage = h.node("Stage", h.R("left", (130, -30), (580, 580), (0, 0.5)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
        h.node("Def", h.pad(10), [h.img("Image/activity/longmen/stage_0", ray=False, color="#4A5A70")]),
        h.node("Grid", h.pad(10), [h.img("Image/activity/longmen/stage_0", ray=False, color="#FFFFFF00")], [
            h.node("Lin", h.R("top-left", (0, 0), (40, 40), (0, 1)), [{"type": "RawImage", "raycastTarget": False}], active=False),
            # Flying scales start here, beside the shoot button (in the grid's own coordinates).
            h.node("Start", h.R("top-left", (860, -500), (10, 10), (0, 1))),
        ]),
    ])
    right = h.node("Side", h.R("right", (-40, -30), (520, 640), (1, 0.5)), None, [
        h.node("StageTitle", h.R("top", (0, -10), (460, 100), (0.5, 1)), [h.img("Image/activity/longmen/title_0", ray=False, preserveAspect=True)]),
        h.node("Model", h.R("top", (0, -220), (300, 200), (0.5, 0.5))),
        h.node("Get", h.R("top", (0, -300), (300, 96), (0.5, 1)), [h.img("Image/ui/btn_yellow", sliced=True), h.btn(call + "ClickGet")], [
            h.node("Gray", h.STRETCH, [h.img("Image/ui/btn_grey", sliced=True, ray=False)], active=False),
            GP.text(h, "Text", {"anchors": "stretch", "anchoredPosition": [0, -7], "sizeDelta": [-16, -14]}, "Claim", 36, bold=True,
                    bestFit=True, minSize=18),
            hand("Hand", h.R("bottom-right", (30, -40), (90, 90), (0.5, 0.5)))]),
        h.node("Progress", h.R("top", (0, -420), (420, 40), (0.5, 1)), [
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": P + "Side/Progress/Track/Fill:RectTransform"}], [
            h.node("Track", h.STRETCH, [h.img("Image/ui/bar_bg", sliced=True, ray=False)], [
                h.node("Fill", h.pad(6), [h.img("Image/ui/bar_fill", sliced=True, ray=False)])]),
            # A dark badge under the figure: white on the pale green fill alone was hard to read.
            h.node("ValueBack", h.R("center", (0, 0), (104, 34)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFFE6")]),
            GP.text(h, "Value", h.STRETCH, "0%", 28, bold=True)]),
        h.node("Shoot", h.R("bottom", (0, 0), (340, 120), (0.5, 0)), [h.img("Image/ui/btn_green", sliced=True),
            # The Button only answers the release: without it the click would reach the backdrop and close.
            {"type": "HoldControl", "onPress": call + "Press"}, {"type": "Button"}], [
            GP.text(h, "Text", h.R("stretch", (0, 0), (-20, 0)), "Launch scales", 38, bold=True, bestFit=True, minSize=18),
            h.node("Gray", h.STRETCH, [h.img("Image/ui/btn_grey", sliced=True, ray=False, color="#FFFFFFCC")], active=False),
            hand("Hand", h.R("bottom-right", (30, -40), (90, 90), (0.5, 0.5)))]),
    ])
    counter = h.node("Scales", h.R("top-left", (130, -116), (240, 70), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
        h.node("Icon", h.R("left", (10, 0), (56, 56), (0, 0.5)), [h.img("Image/world/dragon_scale", ray=False, preserveAspect=True)]),
        GP.text(h, "Value", h.R("stretch", (34, 0), (-80, 0)), "0", 40, bold=True)])
    story = GP.text(h, "Story", h.R("bottom-left", (130, 16), (580, 56), (0, 0)), "", 28, "#2B3A55", wrap=True)
    extra = [counter, stage, right, story,
             arrow("Left", "Image/ui/arrow_left", 70, "ClickLeft"), arrow("Right", "Image/ui/arrow_right", 770, "ClickRight"),
             hand("HandNext", h.R("left", (800, -90), (90, 90), (0.5, 0.5)))]
    frame = GP.panel_frame(h, V, "longmentitle", "Dragon Gate", (1400, 880), extra, close="ClickClose")
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 21},
        {"type": V, "content": "@%s/Content" % V, "anim": "@%s/Content/Panel" % V, "rewardCfg": stages,
         "title": P + "Side/StageTitle:Image", "animDef": P + "Stage/Def:Image", "animGrid": P + "Stage/Grid:Image",
         "pressImage": P + "Side/Shoot:Image", "linParent": P + "Stage/Grid", "modelParent": P + "Side/Model",
         "animStart": G + "Start", "lin": G + "Lin", "btnLeft": P + "Left", "btnRight": P + "Right",
         "handNext": P + "HandNext", "handGet": P + "Side/Get/Hand", "handShoot": P + "Side/Shoot/Hand",
         "progress": P + "Side/Progress:Slider", "tTotal": P + "Scales/Value:Label", "tProgress": P + "Side/Progress/Value:Label",
         "tShoot": P + "Side/Shoot/Text:Label", "tGet": P + "Side/Get/Text:Label", "tTxt": P + "Story:Label",
         "btnShoot": P + "Side/Shoot", "shootGray": P + "Side/Shoot/Gray", "getGray": P + "Side/Get/Gray", "btnGet": P + "Side/Get:Button"},
    ], [frame])
    return emit(h, view)


# ---------------------------------------------------------------- first-play guide
# Per step: the control the hand points at, the picture in the hint box, whether a tap anywhere goes on
# (the step only explains) and whether the rest of the screen dims. The step's text key is "tourist<i>".
TOURIST_STEPS = [
    ("MainView/Content/MainPanel/Action", "Image/ui/action_fish", False, True),
    ("MainView/Content/FishPanel/Counters/Depth", "Image/hook/yugou_1", True, True),
    ("MainView/Content/FishPanel/RightAction", "Image/ui/arrow_right", True, True),
    ("MainView/Content/MainPanel/Action", "Image/ui/action_scrape", False, True),
    ("ScrapeView/Content/Area", "Image/knife/dao_1", True, False),
    ("ScrapeView/Content/Close", "Image/prop/meat", False, False),
    ("MainView/Content/MainPanel/Action", "Image/ui/action_feed", False, True),
    ("MainView/Content/MainPanel/Counters/Coins", "Image/prop/money", True, True),
    ("MainView/Content/MainPanel/RightMenu/Shop", "Image/ui/menu_shop", False, True),
    # Step 9's control is the knife's upgrade button; the guide finds it through the shop's content.
    ("ShopView/Content/Panel/Body/Unlocked/Upgrade", "Image/knife/dao_2", False, True),
    ("ShopView/Content/Panel/Body/Att", "Image/ui/star_on", True, True),
]


def tourist(h):
    V = "TouristView"
    C = "@%s/Content/" % V
    call = "@%s:%s." % (V, V)
    steps = []
    for i, (_, _, anywhere, _) in enumerate(TOURIST_STEPS):
        rect = h.STRETCH if anywhere else h.R("center", (0, 0), (200, 200))
        kids = [h.node("Button", rect, [h.img(color="#FFFFFF01"), h.btn(call + "ClickStep%d" % (i + 1))])]
        if anywhere:
            kids.append(h.node("Tap", h.R("center", (0, 0), (520, 60)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
                GP.text(h, "Text", h.STRETCH, "Tap anywhere to go on", 32, "#FFFFFF", key="touristtap", bold=True, bestFit=True, minSize=18)]))
        steps.append(h.node("Step%d" % i, h.STRETCH, None, kids, active=False))
    # Taps on the dimmed screen reach nothing below; the hand beckons instead.
    dim_btn = dict(h.btn(call + "ClickDimmed"), pressScale=1)
    dims = [h.node(n, h.R("center", (0, 0), (0, 0)), [h.img(color="#0A142880"), dim_btn], active=False)
            for n in ("Top", "Bottom", "Left", "Right")]
    desc = h.node("Desc", h.R("center", (0, 0), (820, 230)), [h.img("Image/ui/panel", sliced=True, ray=False)], [
        h.node("Picture", h.R("left", (30, 0), (160, 160), (0, 0.5)), [h.img("Image/ui/action_fish", ray=False, preserveAspect=True)]),
        GP.text(h, "Text", h.R("stretch", (95, 0), (-250, -30)), "", 34, "#2B3A55", "MiddleLeft", bold=True, wrap=True,
                bestFit=True, minSize=20),
    ], active=False)
    # The hand's pivot is its fingertip, so placing it on a control points at the control.
    pivot = (0.46, 0.92)
    hand = h.node("Hand", h.R("center", (0, 0), (130, 130), pivot), None, [
        h.node("Anim", h.R("stretch", (0, 0), (0, 0), pivot), [h.img("Image/ui/hand", ray=False, preserveAspect=True)])], active=False)
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 40},
        {"type": V, "content": "@%s/Content" % V, "desc": C + "Desc:RectTransform", "hand": C + "Hand:RectTransform",
         "handAnim": C + "Hand/Anim:RectTransform", "descText": C + "Desc/Text:Label", "descPicture": C + "Desc/Picture:Image",
         "steps": [C + "Steps/Step%d" % i for i in range(len(TOURIST_STEPS))],
         "dims": [C + "Dim/%s:RectTransform" % n for n in ("Top", "Bottom", "Left", "Right")],
         "targets": [t for t, _, _, _ in TOURIST_STEPS], "texts": ["tourist%d" % i for i in range(len(TOURIST_STEPS))],
         "pictures": [p for _, p, _, _ in TOURIST_STEPS],
         "tapAnywhere": [1 if a else 0 for _, _, a, _ in TOURIST_STEPS], "dim": [1 if d else 0 for _, _, _, d in TOURIST_STEPS],
         # On the scraping station the hint stays low, clear of the fish.
         "descLow": [1 if t.startswith("ScrapeView/") else 0 for t, _, _, _ in TOURIST_STEPS],
         # What the hint box never covers: the dock's "Feed" sign and the scraping station's own tip.
         "keepClear": ["Dock/colliderFeed/Sign", "ScrapeView/Content/Tip"]},
    ], [h.node("Content", h.STRETCH, None, [h.node("Dim", h.STRETCH, None, dims), h.node("Steps", h.STRETCH, None, steps), desc, hand],
               active=False)])
    return emit(h, view)


# ---------------------------------------------------------------- Dragon Boat
GREY = {"shader": "UI/Grey", "floats": {"_GrayScale": 1}}
MATERIAL_NAMES = {"sz": ("String", "mat_sz"), "zz": ("Leaves", "mat_zz"), "mi": ("Rice", "mat_mi")}


def low_text(button):
    """A short button's caption sits a little low, clear of the gloss along the button's top."""
    button["children"][0]["rect"] = {"anchors": "stretch", "anchoredPosition": [0, -7], "sizeDelta": [-16, -14]}
    return button


def duan_wu_offer(h, base, i):
    """One exchange offer: the costs (string + leaves + rice, the unused ones hidden), what it gives, the button."""
    O = base + "Offer%d/" % i
    part = lambda name, field: h.node(name, h.R("left", (0, 0), (76, 50)), None, [
        h.node("Icon", h.R("left", (0, 0), (42, 42), (0, 0.5)), [h.img("Image/activity/duanwu/material_" + field, ray=False, preserveAspect=True)]),
        GP.text(h, "Count", h.R("left", (42, 0), (36, 44), (0, 0.5)), "x0", 28, "#2B3A55", "MiddleLeft", bold=True, bestFit=True, minSize=14, wrap=False)])
    plus = lambda name: h.node(name, h.R("left", (0, 0), (18, 18)), None,
                               [h.node("Icon", h.STRETCH, [h.img("Image/activity/duanwu/plus", ray=False)])])
    costs = h.node("Costs", h.R("top", (0, -10), (264, 50), (0.5, 1)), [
        {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": h.ANCHORS["MiddleCenter"]}],
        [part("Part1", "sz"), plus("Add1"), part("Part2", "zz"), plus("Add2"), part("Part3", "mi")])
    result = h.node("Result", h.R("top", (0, -58), (244, 50), (0.5, 1)), None, [
        h.node("Arrow", h.R("left", (20, 0), (40, 40), (0, 0.5)), [h.img("Image/activity/duanwu/arrow", ray=False)]),
        h.node("Icon", h.R("left", (70, 0), (52, 52), (0, 0.5)), [h.img("Image/prop/money", ray=False, preserveAspect=True)]),
        GP.text(h, "Count", h.R("left", (126, 0), (110, 52), (0, 0.5)), "x0", 34, "#8A3D12", "MiddleLeft", bold=True, bestFit=True, minSize=18, wrap=False)])
    button = low_text(GP.button(h, "Button", h.R("bottom", (0, 34), (210, 88), (0.5, 0)), "Image/ui/btn_green",
                       O[:-1] + ":DuiHuanChild.ClickButton", "Trade", size=32))
    tip = GP.text(h, "Tip", h.R("bottom", (0, 4), (230, 30), (0.5, 0)), "", 24, "#2B3A55", bold=True, bestFit=True, minSize=14)
    comp = {"type": "DuiHuanChild", "part1": O + "Costs/Part1", "part2": O + "Costs/Part2", "part3": O + "Costs/Part3",
            "addIcon1": O + "Costs/Add1", "addIcon2": O + "Costs/Add2",
            "labels": [O + "Costs/Part1/Count:Label", O + "Costs/Part2/Count:Label", O + "Costs/Part3/Count:Label", O + "Result/Count:Label"],
            "resultIcon": O + "Result/Icon:Image", "btnImage": O + "Button:Image", "btnLabel": O + "Button/Text:Label",
            "btnTip": O + "Tip:Label", "btnSp": ["Image/ui/btn_green", "Image/ui/btn_grey"]}
    return h.node("Offer%d" % i, h.R("top-left", (0, 0), (268, 236), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF88"), comp],
                  [costs, result, button, tip])


def duan_wu(h):
    import design as D
    V = "ActivityDuanWuView"
    P = "@%s/Content/Panel/" % V
    B = P + "Body/"
    X, J = B + "Duihuan/", B + "Jizi/"
    call = "@%s:%s." % (V, V)
    tabs = [h.node("Tab" + n, h.R("top-left", (40 + i * 240, -116), (230, 96), (0, 1)),
                   [h.img("Image/ui/tab_off", sliced=True), h.btn(call + "OnClickTable", i)],
                   [GP.text(h, "Text", h.STRETCH, n, 34, bold=True, key=k)])
            for i, (n, k) in enumerate([("Trade", "tab_exchange"), ("Cards", "tab_cards")])]
    countdown = GP.text(h, "TimeOut", h.R("top-right", (-60, -112), (420, 100), (1, 1)), "", 30, "#8A3D12", "MiddleRight", bold=True)

    # Exchange tab: the materials held, the festival role for 20 of each, the offers.
    def held(i, field):
        name, key = MATERIAL_NAMES[field]
        return h.node("Mat_" + field, h.R("top-left", (20 + i * 250, -14), (236, 76), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
            h.node("Icon", h.R("left", (8, 0), (64, 64), (0, 0.5)), [h.img("Image/activity/duanwu/material_" + field, ray=False, preserveAspect=True)]),
            GP.text(h, "Name", h.R("left", (76, 14), (150, 34), (0, 0.5)), name, 24, "#FFFFFF", "MiddleLeft", key=key, bestFit=True, minSize=14, wrap=False),
            GP.text(h, "Value", h.R("left", (76, -16), (150, 40), (0, 0.5)), "0", 34, "#FFE08A", "MiddleLeft", bold=True)])
    role_cost = h.node("Cost", h.R("top", (0, -290), (320, 50), (0.5, 1)), [
        {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": h.ANCHORS["MiddleCenter"]}], [
        h.node("Part_" + f, h.R("left", (0, 0), (96, 50)), None, [
            h.node("Icon", h.R("left", (0, 0), (44, 44), (0, 0.5)), [h.img("Image/activity/duanwu/material_" + f, ray=False, preserveAspect=True)]),
            GP.text(h, "Count", h.R("left", (44, 0), (52, 44), (0, 0.5)), "x%d" % 20, 28, "#2B3A55", "MiddleLeft", bold=True, wrap=False)])
        for f in ("sz", "zz", "mi")])
    role = h.node("Role", h.R("top-left", (20, -104), (330, 486), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF88")], [
        GP.text(h, "Title", h.R("top", (0, -10), (310, 50), (0.5, 1)), "Festival outfit", 34, "#8A3D12", key="festivalrole", bold=True, bestFit=True, minSize=18),
        h.node("Figure", h.R("top", (0, -64), (180, 220), (0.5, 1)), [h.img("Image/role/role_%d_idle" % D.DUANWU_ROLE, ray=False, preserveAspect=True)]),
        role_cost,
        low_text(GP.button(h, "Get", h.R("bottom", (0, 46), (260, 92), (0.5, 0)), "Image/ui/btn_yellow", call + "ClickGetRole", "Trade", size=34)),
        GP.text(h, "Count", h.R("bottom", (0, 8), (300, 34), (0.5, 0)), "", 26, "#2B3A55", bold=True)])
    offers = h.node("Offers", h.R("top-right", (-20, -104), (836, 486), (1, 1)), [
        {"type": "GridLayoutGroup", "cellSize": [268, 236], "spacing": [16, 14]}],
        [duan_wu_offer(h, X + "Offers/", i) for i in range(len(D.DUANWU_OFFERS))])
    duihuan = h.node("Duihuan", h.STRETCH, None, [held(i, f) for i, (f, _) in enumerate(D.DUANWU_MATERIALS)] + [role, offers])

    # Card tab: the cards of the set, the ship for all of them.
    cards = [h.node("Card%d" % i, h.R("left", (30 + i * 206, 20), (180, 252), (0, 0.5)), [
        h.img("Image/activity/duanwu/fishText_%d" % i, ray=False, preserveAspect=True),
        {"type": "GrayscaleController", "image": J + "Card%d:Image" % i, "material": GREY}], [
        GP.text(h, "Name", h.R("bottom", (0, -56), (200, 48), (0.5, 0)), D.CARDS[i][0].capitalize(), 32, "#2B3A55", key="zika_%d" % i, bold=True)])
        for i in range(len(D.CARDS))]
    strip = h.node("Set", h.R("top", (0, -300), (260, 70), (0.5, 1)), None, [
        h.node("Card%d" % i, h.R("left", (8 + i * 64, 0), (50, 70), (0, 0.5)), [
            h.img("Image/activity/duanwu/fishText_%d" % i, ray=False, preserveAspect=True),
            {"type": "GrayscaleController", "image": J + "Ship/Set/Card%d:Image" % i, "material": GREY}])
        for i in range(len(D.CARDS))])
    ship = h.node("Ship", h.R("right", (-20, 0), (330, 560), (1, 0.5)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF88")], [
        GP.text(h, "Title", h.R("top", (0, -10), (310, 50), (0.5, 1)), "Festival boat", 34, "#8A3D12", key="festivalship", bold=True, bestFit=True, minSize=18),
        h.node("Picture", h.R("top", (0, -70), (300, 210), (0.5, 1)), [h.img("Image/ship/ship_%d" % D.DUANWU_SHIP, ray=False, preserveAspect=True)]),
        strip,
        GP.text(h, "Hint", h.R("top", (0, -376), (310, 60), (0.5, 1)), "Collect every card", 26, "#2B3A55", key="collectcards", wrap=True),
        low_text(GP.button(h, "Get", h.R("bottom", (0, 30), (260, 92), (0.5, 0)), "Image/ui/btn_yellow", call + "ClickGetShip", "Claim", size=34))])
    jizi = h.node("Jizi", h.STRETCH, None, cards + [ship], active=False)

    body = h.node("Body", h.R("stretch", (0, -70), (-80, -260)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF44")], [duihuan, jizi])
    frame = GP.panel_frame(h, V, "duanwutitle", "Dragon Boat Festival", (1300, 860), tabs + [countdown, body],
                           close="ClickClose")
    offers_cfg = [{"sz": sz, "zz": zz, "mi": mi, "add": add, "limit": limit, "propType": 102 if kind == "bait" else 101}
                  for sz, zz, mi, add, limit, kind in D.DUANWU_OFFERS]
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 21},
        {"type": V, "content": "@%s/Content" % V, "anim": "@%s/Content/Panel" % V,
         "duihuan": B + "Duihuan", "jizi": B + "Jizi", "btnSprite": ["Image/ui/tab_off", "Image/ui/tab_on"],
         "btnImage": [P + "TabTrade:Image", P + "TabCards:Image"], "duihuanCfg": offers_cfg,
         "shipID": D.DUANWU_SHIP, "roleId": D.DUANWU_ROLE,
         "duiHuanChild": [X + "Offers/Offer%d:DuiHuanChild" % i for i in range(len(D.DUANWU_OFFERS))],
         "tsz": X + "Mat_sz/Value:Label", "tzz": X + "Mat_zz/Value:Label", "tmi": X + "Mat_mi/Value:Label",
         "tRoleCount": X + "Role/Count:Label", "tTimeOut": P + "TimeOut:Label",
         "jiziImage": [J + "Card%d:GrayscaleController" % i for i in range(len(D.CARDS))],
         "jiziImage2": [J + "Ship/Set/Card%d:GrayscaleController" % i for i in range(len(D.CARDS))],
         "btnGetShip": J + "Ship/Get:Button", "btnGetRole": X + "Role/Get:Button",
         "btnGetSprite": ["Image/ui/btn_yellow", "Image/ui/btn_grey"]},
    ], [frame])
    return emit(h, view)


def build(h):
    return [settings(h), exchange(h)] + small_popups(h) + [long_men(h), duan_wu(h), tourist(h)]
