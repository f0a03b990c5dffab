"""Settings, redeem codes and the small pop-ups of the game scene. Called from gen_screens.py with its
helpers; returns the prefabs the game scene holds.

The game scene holds these screens inline rather than as prefab references: the scene entry warms up
one referenced prefab per frame, and pop-ups that open later need no warming. The prefab files are
written as well, for the content check and the tests.

Sections: settings · redeem codes · small pop-ups · Dragon Gate · first-play guide."""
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
    # Below the panel: opening hides these unless the scene keeps them, and the panel stays small.
    buttons = h.node("Extras", h.R("bottom", (0, -20), (760, 230), (0.5, 1)), None, [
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
    view["children"][0]["children"][0]["children"][-1]["active"] = False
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
    toggle = h.node("Toggle", h.R("bottom-left", (50, 50), (300, 70), (0, 0)), [{"type": "Toggle", "graphic": P + "Toggle/Box/Check:Image"}], [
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
            GP.text(h, "Text", h.STRETCH, "Claim", 36, bold=True, bestFit=True, minSize=18),
            hand("Hand", h.R("bottom-right", (30, -40), (90, 90), (0.5, 0.5)))]),
        h.node("Progress", h.R("top", (0, -420), (420, 40), (0.5, 1)), [
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": P + "Side/Progress/Track/Fill:RectTransform"}], [
            h.node("Track", h.STRETCH, [h.img("Image/ui/bar_bg", sliced=True, ray=False)], [
                h.node("Fill", h.pad(6), [h.img("Image/ui/bar_fill", sliced=True, ray=False)])]),
            GP.text(h, "Value", h.STRETCH, "0%", 28, bold=True)]),
        h.node("Shoot", h.R("bottom", (0, 0), (340, 120), (0.5, 0)), [h.img("Image/ui/btn_green", sliced=True),
            # The Button only answers the release: without it the click would reach the backdrop and close.
            {"type": "HoldControl", "onPress": call + "Press"}, {"type": "Button"}], [
            GP.text(h, "Text", h.R("stretch", (0, 0), (-20, 0)), "Launch scales", 38, bold=True, bestFit=True, minSize=18),
            h.node("Gray", h.STRETCH, [h.img("Image/ui/btn_grey", sliced=True, ray=False, color="#FFFFFFCC")], active=False),
            hand("Hand", h.R("bottom-right", (30, -40), (90, 90), (0.5, 0.5)))]),
    ])
    counter = h.node("Scales", h.R("top-left", (130, -116), (240, 70), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
        h.node("Icon", h.R("left", (10, 0), (56, 56), (0, 0.5)), [h.img("Image/ui/badge_scales", ray=False, preserveAspect=True)]),
        GP.text(h, "Value", h.R("stretch", (34, 0), (-80, 0)), "0", 40, bold=True)])
    story = GP.text(h, "Story", h.R("bottom-left", (130, 16), (580, 56), (0, 0)), "", 28, "#2B3A55", wrap=True)
    extra = [counter, stage, right, story,
             arrow("Left", "Image/ui/arrow_left", 70, "ClickLeft"), arrow("Right", "Image/ui/arrow_right", 770, "ClickRight"),
             hand("HandNext", h.R("left", (800, -90), (90, 90), (0.5, 0.5)))]
    frame = GP.panel_frame(h, V, "longmentitle", "Dragon Gate", (1400, 880), extra)
    frame["children"][0]["children"][2]["components"][-1] = h.btn(call + "ClickClose")
    frame["components"][-1] = h.btn(call + "ClickClose")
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
    dims = [h.node(n, h.R("center", (0, 0), (0, 0)), [h.img(color="#0A142880")], active=False) for n in ("Top", "Bottom", "Left", "Right")]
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
         "descLow": [1 if t.startswith("ScrapeView/") else 0 for t, _, _, _ in TOURIST_STEPS]},
    ], [h.node("Content", h.STRETCH, None, [h.node("Dim", h.STRETCH, None, dims), h.node("Steps", h.STRETCH, None, steps), desc, hand],
               active=False)])
    return emit(h, view)


def build(h):
    return [settings(h), exchange(h)] + small_popups(h) + [long_men(h), tourist(h)]
