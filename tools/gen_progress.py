"""Screens of the progression loop (shop, skins, sea map, album, unlock announcements) and the skin
models they show. Called from gen_screens.py with its helpers; returns the prefabs the game scene holds.

Sections: shared pieces (pop-up frame, texts, buttons) · upgrade shop · skins (screen, dock and preview
models) · sea map and unlock announcements · album."""


def panel_frame(h, view, title_key, title, size, extra, close="Hide"):
    """A pop-up: dimmed backdrop (tap closes), the panel with a header, a title and a close button; both
    call the screen's `close`. The backdrop is the panel's sibling, not its parent: a tap on the panel
    (between its buttons) would otherwise reach the backdrop's button and close the screen."""
    call = "@%s:%s.%s" % (view, view, close)
    return h.node("Content", h.STRETCH, None, [
        h.node("Backdrop", h.STRETCH, [h.img(color="#00000099"), h.btn(call)]),
        h.node("Panel", h.R("center", (0, -10), size), [h.img("Image/ui/panel", sliced=True)], [
            h.node("Header", h.R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [h.img("Image/ui/panel_header", sliced=True, ray=False)]),
            h.node("Title", h.R("stretch-top", (0, 0), (-220, 100), (0.5, 1)),
                   [h.lab(title, 50, "#FFFFFF", bold=True), {"type": "LocalTxt", "key": title_key}]),
            h.node("Close", h.R("top-right", (-14, -6), (88, 88), (1, 1)), [h.img("Image/ui/btn_close"), h.btn(call)]),
        ] + extra),
    ], active=False)


def text(h, name, rect, value, size=36, color="#FFFFFF", align="MiddleCenter", key=None, active=True, **kw):
    comps = [h.lab(value, size, color, align, **kw)]
    if key: comps.append({"type": "LocalTxt", "key": key})
    return h.node(name, rect, comps, active=active)


def button(h, name, rect, sprite, call, caption, key=None, arg=None, size=38, children=()):
    return h.node(name, rect, [h.img(sprite, sliced=True), h.btn(call, arg)],
                  [text(h, "Text", h.STRETCH, caption, size, bold=True, key=key, bestFit=True, minSize=18)] + list(children))


# ---------------------------------------------------------------- upgrade shop
SHOP_TABS = [("Knife", "tab_knife", "Image/knife/dao_1"), ("Rod", "tab_rod", "Image/rod/yugan_1"),
             ("Hook", "tab_hook", "Image/hook/yugou_1"), ("HookMat", "tab_hookmat", "Image/hookMat/cailiao_1"),
             ("Sinker", "tab_sinker", "Image/sinker/yuzhui_1"), ("Light", "tab_light", "Image/light/zhaomin_1")]


def shop(h):
    V = "ShopView"
    P = "@ShopView/Content/Panel/"
    B = P + "Body/"
    tabs = []
    for i, (name, key, icon) in enumerate(SHOP_TABS):
        tabs.append(h.node("Tab" + name, h.R("top-left", (40 + i * 200, -116), (190, 96), (0, 1)),
                           [h.img("Image/ui/tab_off", sliced=True), h.btn("@ShopView:ShopView.ClickTab", i)], [
            h.node("Icon", h.R("left", (8, 0), (48, 48), (0, 0.5)), [h.img(icon, ray=False, preserveAspect=True)]),
            text(h, "Text", h.R("stretch", (26, 0), (-66, 0)), name, 30, bold=True, key=key, bestFit=True, minSize=16, wrap=False),
        ]))
    pips = [h.node("Pip%d" % i, h.R("left", (i * 64, 0), (52, 52), (0, 0.5)), [h.img("Image/ui/pip_off", ray=False)]) for i in range(5)]
    body = h.node("Body", h.R("stretch", (0, -70), (-80, -260)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF44")], [
        h.node("IconFrame", h.R("left", (250, 10), (300, 300)), None, [
            h.node("Icon", h.R("center", (0, 0), (170, 170)), [h.img("Image/knife/dao_1", ray=False, preserveAspect=True)], scale=1.5),
            h.node("Knife40m", h.R("center", (0, 0), (170, 170)), [h.img("Image/knife/dao_3", ray=False, preserveAspect=True, color="#FFE08A")],
                   active=False, scale=1.5),
        ]),
        text(h, "Name", h.R("top", (130, -30), (620, 70), (0.5, 1)), "Wooden scraper", 48, "#8A3D12", bold=True, bestFit=True, minSize=24),
        text(h, "Att", h.R("top", (130, -110), (620, 120), (0.5, 1)), "Scraping power\n1", 36, "#2B3A55"),
        h.node("Pips", h.R("top", (130, -250), (5 * 64 - 12, 52), (0.5, 1)), None, pips),
        h.node("Switch", h.R("top-right", (-30, -24), (180, 80), (1, 1)), None, [
            h.node("On", h.STRETCH, [h.img("Image/ui/switch_on"), h.btn("@ShopView:ShopController.ClickOnOff", 0)],
                   [text(h, "Text", h.R("stretch", (-40, 0), (-90, 0)), "On", 28, bold=True, key="on")], active=False),
            h.node("Off", h.STRETCH, [h.img("Image/ui/switch_off"), h.btn("@ShopView:ShopController.ClickOnOff", 1)],
                   [text(h, "Text", h.R("stretch", (40, 0), (-90, 0)), "Off", 28, bold=True, key="off")], active=False),
        ]),
        h.node("Unlocked", h.R("bottom", (130, 30), (620, 130), (0.5, 0)), None, [
            h.node("Upgrade", h.R("center", (0, -6), (380, 130)), [h.img("Image/ui/btn_green", sliced=True), h.btn("@ShopView/Content/Panel/Body:ShopContent.ClickUpgdate")], [
                text(h, "Text", h.R("top", (0, -26), (360, 50), (0.5, 1)), "Upgrade", 40, bold=True, key="upgrade"),
                h.node("Price", h.R("bottom", (0, 10), (360, 50), (0.5, 0)), None, [
                    h.node("Coin", h.R("center", (-60, 0), (44, 44)), [h.img("Image/prop/money", ray=False)]),
                    text(h, "Value", h.R("left", (150, 0), (200, 50), (0, 0.5)), "0", 36, "#FFF4C0", "MiddleLeft", bold=True),
                ]),
                h.node("Ad", h.R("top-right", (30, 30), (110, 60), (1, 1)), [h.img("Image/ui/badge_ad", ray=False)], active=False),
                # With the coins short the button plays an advertisement, and reads so in place of the price.
                text(h, "Watch", h.R("stretch", (0, 0), (-40, 0)), "Watch ad", 42, bold=True, key="watchad", bestFit=True,
                     minSize=18, active=False),
            ]),
            text(h, "Max", h.STRETCH, "Max level", 44, "#8A3D12", bold=True, key="maxlevel", active=False),
        ]),
        h.node("Locked", h.R("bottom", (130, 30), (620, 130), (0.5, 0)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
            h.node("Padlock", h.R("left", (30, 0), (80, 80), (0, 0.5)), [h.img("Image/ui/badge_lock", ray=False)]),
            text(h, "Text", h.R("stretch", (50, 0), (-140, 0)), "Unlocks at 0 m", 38, "#FFFFFF", bold=True, bestFit=True, minSize=20),
        ], active=False),
    ])
    content = {"type": "ShopContent", "icon": B + "IconFrame/Icon:Image", "knifeIcon_40m": B + "IconFrame/Knife40m",
               "progresses": [B + "Pips/Pip%d:Image" % i for i in range(5)], "progressIcons": ["Image/ui/pip_off", "Image/ui/pip_on"],
               "maxLabel": B + "Unlocked/Max", "attLabel": B + "Att:Label", "nameLabel": B + "Name:Label",
               "priceLabel": B + "Unlocked/Upgrade/Price/Value:Label", "lockLabel": B + "Locked/Text:Label",
               "upgradeButton": B + "Unlocked/Upgrade", "adGo": B + "Unlocked/Upgrade/Ad",
               "upgradeImage": B + "Unlocked/Upgrade:Image", "upgradeSprites": ["Image/ui/btn_green", "Image/ui/btn_blue"],
               "coinFace": B + "Unlocked/Upgrade/Text", "adFace": B + "Unlocked/Upgrade/Watch",
               "locked": B + "Locked", "unlocked": B + "Unlocked", "btnOn": B + "Switch/On", "btnOff": B + "Switch/Off"}
    body["components"].append(content)
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": V, "content": "@ShopView/Content", "anim": "@ShopView/Content/Panel",
         "tabButtons": [P + "Tab" + t[0] for t in SHOP_TABS], "tabIcons": [P + "Tab%s:Image" % t[0] for t in SHOP_TABS],
         "tabSprites": ["Image/ui/tab_off", "Image/ui/tab_on"], "shopContent": B[:-1] + ":ShopContent"},
        {"type": "ShopController", "m_View": "@ShopView:ShopView"},
    ], [panel_frame(h, V, "shoptitle", "Gear upgrades", (1300, 860), tabs + [body])])
    h.write("prefab/ui/ShopView.json", view)
    return "prefab/ui/ShopView"


# ---------------------------------------------------------------- skins
ROLES = range(10)
SHIPS = range(8)


def skin_models(h):
    for i in ROLES:
        frames = ["Image/role/role_%d_walk1" % i, "Image/role/role_%d_walk2" % i]
        h.write("prefab/skin/skin_%d.json" % i, {"name": "skin_%d" % i, "components": [
            {"type": "SpriteRenderer", "sprite": "Image/role/role_%d_idle" % i, "sortingOrder": 10},
            # The walker plays these frames; the sequences only carry them.
            {"type": "SpriteAnim", "nowName": "idle", "anims": [
                {"name": "idle", "speed": 0, "sprites": ["Image/role/role_%d_idle" % i]},
                {"name": "walk", "speed": 0.15, "sprites": frames}]}]})
        h.write("prefab/skinUI/skinUI_%d.json" % i, h.node("skinUI_%d" % i, h.STRETCH,
                [h.img("Image/role/role_%d_idle" % i, ray=False, preserveAspect=True)]))
    for i in SHIPS:
        h.write("prefab/ship/ship_%d.json" % i, {"name": "ship_%d" % i, "components": [
            {"type": "SpriteRenderer", "sprite": "Image/ship/ship_%d" % i, "sortingOrder": 4}]})
        h.write("prefab/shipUI/shipUI_%d.json" % i, h.node("shipUI_%d" % i, h.STRETCH,
                [h.img("Image/ship/ship_%d" % i, ray=False, preserveAspect=True)]))


def skin_actions(h, call_prefix, y0):
    """Name, bonus, and the claim / advertisement / in-use / lock states of a role or ship, stacked."""
    return [
        text(h, "Name", h.R("top", (0, y0), (560, 64), (0.5, 1)), "Fisher boy", 46, "#8A3D12", bold=True, bestFit=True, minSize=24),
        text(h, "Buff", h.R("top", (0, y0 - 66), (560, 50), (0.5, 1)), "", 34, "#2C7A35", bold=True),
        h.node("Actions", h.R("bottom", (0, 24), (560, 120), (0.5, 0)), None, [
            button(h, "Get", h.R("center", (0, 0), (340, 110)), "Image/ui/btn_green", call_prefix + ".ClickGet", "Claim", size=42),
            button(h, "Ads", h.R("center", (0, 0), (340, 110)), "Image/ui/btn_blue", call_prefix + ".ClickAds", "Watch ad", key="watchad", size=38,
                   children=[h.node("Badge", h.R("top-right", (26, 26), (100, 54), (1, 1)), [h.img("Image/ui/badge_ad", ray=False)])]),
            h.node("InUse", h.R("center", (0, 0), (340, 100)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
                h.node("Mark", h.R("left", (20, 0), (70, 70), (0, 0.5)), [h.img("Image/ui/badge_inuse", ray=False)]),
                text(h, "Text", h.R("stretch", (40, 0), (-100, 0)), "In use", 40, "#9BE58B", bold=True, key="inuse")], active=False),
            text(h, "Lock", h.STRETCH, "", 34, "#2B3A55", bold=True, bestFit=True, minSize=20, active=False),
        ]),
    ]


def skins(h):
    V = "SkinView"
    P = "@SkinView/Content/Panel/"
    B = P + "Body/"
    tabs = [h.node("Tab" + n, h.R("top-left", (40 + i * 240, -116), (230, 96), (0, 1)),
                   [h.img("Image/ui/tab_off", sliced=True), h.btn("@SkinView:SkinView.OnClickTable", i)],
                   [text(h, "Text", h.STRETCH, n, 34, bold=True, key=k)])
            for i, (n, k) in enumerate([("Role", "tab_role"), ("Ship", "tab_ship"), ("Knife", "tab_knife")])]
    R_ = B + "Role/"
    item = h.node("Item", h.R("top-left", (0, 0), (170, 170), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True),
        {"type": "RoleItemUI", "head": R_ + "Grid/Item/Head:Image", "selectObj": R_ + "Grid/Item/Select", "lockObj": R_ + "Grid/Item/Lock"},
        h.btn(R_ + "Grid/Item:RoleItemUI.ClickItem")], [
        h.node("Select", h.pad(-6), [h.img("Image/ui/panel", sliced=True, ray=False, color="#FFD34E")], active=False),
        h.node("Head", h.pad(14), [h.img("Image/head/head_0", ray=False, preserveAspect=True)]),
        h.node("Lock", h.R("bottom-right", (-6, 6), (56, 56), (1, 0)), [h.img("Image/ui/badge_lock", ray=False)]),
    ], active=False)
    role = h.node("Role", h.STRETCH, [{"type": "SkinRole", "skinItem": R_ + "Grid/Item:RoleItemUI",
        "btnGet": R_ + "Side/Actions/Get", "btnAds": R_ + "Side/Actions/Ads", "usedNow": R_ + "Side/Actions/InUse",
        "roleParent": R_ + "Side/Preview", "tName": R_ + "Side/Name:Label", "getLable": R_ + "Side/Actions/Get/Text:Label",
        "tLock": R_ + "Side/Actions/Lock:Label", "tBuff": R_ + "Side/Buff:Label"}], [
        h.node("Grid", h.R("left", (30, 0), (560, 560), (0, 0.5)),
               [{"type": "GridLayoutGroup", "cellSize": [170, 170], "spacing": [18, 18], "padding": [6, 6, 6, 6]}], [item]),
        h.node("Side", h.R("right", (-20, 0), (580, 580), (1, 0.5)), None, [
            h.node("Preview", h.R("top", (0, -150), (260, 260), (0.5, 1)), None),
        ] + skin_actions(h, R_[:-1] + ":SkinRole", -10)),
    ])
    S_ = B + "Ship/"
    ship = h.node("Ship", h.STRETCH, [{"type": "SkinShip", "btnGet": S_ + "Actions/Get", "btnAds": S_ + "Actions/Ads",
        "usedNow": S_ + "Actions/InUse", "btnLeft": S_ + "Left", "btnRight": S_ + "Right", "shipParent": S_ + "Window/Holder",
        "tName": S_ + "Name:Label", "getLable": S_ + "Actions/Get/Text:Label", "tLock": S_ + "Actions/Lock:Label", "tBuff": S_ + "Buff:Label"}], [
        h.node("Window", h.R("center", (0, 40), (760, 300)), [h.img(color="#FFFFFF01"), {"type": "Mask", "showMaskGraphic": False}], [
            h.node("Holder", h.STRETCH, None)]),
        h.node("Left", h.R("left", (30, 40), (110, 110), (0, 0.5)), [h.img("Image/ui/arrow_left"), h.btn(S_[:-1] + ":SkinShip.ClickLeft")]),
        h.node("Right", h.R("right", (-30, 40), (110, 110), (1, 0.5)), [h.img("Image/ui/arrow_right"), h.btn(S_[:-1] + ":SkinShip.ClickRight")]),
    ] + skin_actions(h, S_[:-1] + ":SkinShip", -10))
    K_ = B + "Knife/"
    def slot(name, x, size):
        return h.node(name, h.R("center", (x, 100), (size, size + 60)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
            h.node("Picture", h.R("top", (0, -14), (size - 50, size - 50), (0.5, 1)), [h.img("Image/knife/dao_1", ray=False, preserveAspect=True)]),
            text(h, "tName", h.R("bottom", (0, 10), (size, 54), (0.5, 0)), "???", 32, bold=True, bestFit=True, minSize=18),
        ])
    knife = h.node("Knife", h.STRETCH, [{"type": "SkinKnife", "btnUse": K_ + "Use", "usedNow": K_ + "InUse",
        "btnLeft": K_ + "Left", "btnRight": K_ + "Right", "knifeNow": K_ + "Now/Picture:Image",
        "KnifeLeft": K_ + "Prev/Picture:Image", "KnifeRight": K_ + "Next/Picture:Image",
        "tValue": K_ + "Value:Label", "tLock": K_ + "Lock:Label"}], [
        slot("Prev", -350, 200), slot("Next", 350, 200), slot("Now", 0, 280),
        h.node("Left", h.R("left", (20, 100), (100, 100), (0, 0.5)), [h.img("Image/ui/arrow_left"), h.btn(K_[:-1] + ":SkinKnife.ClickLeft")]),
        h.node("Right", h.R("right", (-20, 100), (100, 100), (1, 0.5)), [h.img("Image/ui/arrow_right"), h.btn(K_[:-1] + ":SkinKnife.ClickRight")]),
        text(h, "Value", h.R("bottom", (0, 150), (600, 50), (0.5, 0)), "Scraping power +1", 36, "#2B3A55", bold=True),
        button(h, "Use", h.R("bottom", (0, 24), (340, 110), (0.5, 0)), "Image/ui/btn_green", K_[:-1] + ":SkinKnife.ClickUse", "Use", key="use", size=42),
        h.node("InUse", h.R("bottom", (0, 30), (340, 100), (0.5, 0)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
            h.node("Mark", h.R("left", (20, 0), (70, 70), (0, 0.5)), [h.img("Image/ui/badge_inuse", ray=False)]),
            text(h, "Text", h.R("stretch", (40, 0), (-100, 0)), "In use", 40, "#9BE58B", bold=True, key="inuse")], active=False),
        text(h, "Lock", h.R("bottom", (0, 40), (500, 80), (0.5, 0)), "Locked", 40, "#2B3A55", bold=True, key="locked", active=False),
    ], active=False)
    body = h.node("Body", h.R("stretch", (0, -70), (-80, -260)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF44")],
                  [role, ship, knife])
    ship["active"] = False
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": V, "content": "@SkinView/Content", "anim": "@SkinView/Content/Panel",
         "skinRole": B + "Role:SkinRole", "skinShip": B + "Ship:SkinShip", "skinKnife": B + "Knife:SkinKnife",
         "btnSprite": ["Image/ui/tab_off", "Image/ui/tab_on"], "btnImage": [P + "Tab%s:Image" % n for n in ("Role", "Ship", "Knife")]},
    ], [panel_frame(h, V, "skintitle", "Skins", (1300, 860), tabs + [body])])
    # The dimmed backdrop and the close button close through ClickClose.
    h.write("prefab/ui/SkinView.json", view)
    skin_models(h)
    return "prefab/ui/SkinView"


# ---------------------------------------------------------------- sea map and unlock announcements
# Island positions on the chart, left to right as the areas go deeper.
MAP_ENTRIES = [(-370, -110), (-130, 110), (130, -110), (370, 110)]


def sea_map(h):
    V = "MapView"
    P = "@MapView/Content/Panel/"
    C = P + "Chart/"
    entries = []
    for i, (x, y) in enumerate(MAP_ENTRIES):
        E = C + "Area%d/" % i
        entries.append(h.node("Area%d" % i, h.R("center", (x, y), (240, 240)), [
            {"type": "MapItem", "selectObj": E + "Select", "grayscaleController": E + "Island:GrayscaleController",
             "lockObj": E + "Lock", "txtName": E + "Name:Label", "exclamation": E + "New", "tutHand": E + "Hand"}], [
            h.node("Select", h.R("center", (0, 10), (230, 230)), [h.img("Image/ui/panel", sliced=True, ray=False, color="#FFD34E66")], active=False),
            h.node("Island", h.R("center", (0, 20), (210, 170)), [h.img("Image/ui/island_%d" % i, preserveAspect=True), h.btn(E + ":MapItem.ClickItem"),
                {"type": "GrayscaleController", "image": E + "Island:Image", "material": {"shader": "UI/Grey", "floats": {"_GrayScale": 0}}}]),
            h.node("Name", h.R("bottom", (0, -6), (300, 56), (0.5, 0)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
                text(h, "Text", h.pad(6, 2), "Coral Bay", 32, bold=True, bestFit=True, minSize=18)]),
            h.node("Lock", h.R("center", (0, 30), (80, 80)), [h.img("Image/ui/badge_lock", ray=False)], active=False),
            h.node("New", h.R("top-right", (-10, -10), (60, 60), (1, 1)), [h.img("Image/ui/badge_exclamation", ray=False)], active=False),
            h.node("Hand", h.R("center", (60, -30), (100, 100)), [h.img("Image/ui/hand", ray=False)], active=False),
        ]))
    # txtName is the label inside the name plate.
    for i, e in enumerate(entries):
        e["components"][0]["txtName"] = C + "Area%d/Name/Text:Label" % i
    chart = h.node("Chart", h.R("top", (0, -110), (1040, 585), (0.5, 1)), [h.img("Image/ui/map_bg", ray=False)],
                   entries + [h.node("Ship", h.R("center", (0, 0), (120, 90)), [h.img("Image/ui/map_ship", ray=False, preserveAspect=True)])])
    bar = h.node("Bar", h.R("stretch-bottom", (0, 26), (-80, 130), (0.5, 0)), None, [
        text(h, "Status", h.R("stretch", (-180, 0), (-420, 0)), "", 38, "#2B3A55", bold=True, bestFit=True, minSize=20),
        button(h, "Go", h.R("right", (0, 0), (320, 110), (1, 0.5)), "Image/ui/btn_green", "@MapView:MapView.ClickGo", "Set sail", key="go", size=42),
        button(h, "Ads", h.R("right", (0, 0), (320, 110), (1, 0.5)), "Image/ui/btn_blue", "@MapView:MapView.ClickAds", "Unlock with ad", key="unlockbyad", size=36,
               children=[h.node("Badge", h.R("top-right", (26, 26), (100, 54), (1, 1)), [h.img("Image/ui/badge_ad", ray=False)])]),
    ])
    bar["children"][1]["active"] = False
    bar["children"][2]["active"] = False
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": V, "content": "@MapView/Content", "anim": "@MapView/Content/Panel",
         "items": [C + "Area%d:MapItem" % i for i in range(len(MAP_ENTRIES))],
         "btnAds": P + "Bar/Ads", "btnGo": P + "Bar/Go", "txtLock": P + "Bar/Status:Label", "ship": C + "Ship"},
    ], [panel_frame(h, V, "maptitle", "Sea map", (1300, 860), [chart, bar])])
    h.write("prefab/ui/MapView.json", view)
    return "prefab/ui/MapView"


UNLOCKS = [("light", "unlocklight", "Image/light/zhaomin_1", "MainView/Content/MainPanel/RightMenu/Shop"),
           ("sinker", "unlocksinker", "Image/sinker/yuzhui_1", "MainView/Content/MainPanel/RightMenu/Shop"),
           ("map", "unlockmap", "Image/ui/menu_map", "Scene_0/AreaPanel/MapGo")]


def unlock_view(h):
    V = "UnlockView"
    items = []
    for name, key, icon, target in UNLOCKS:
        items.append(h.node(name, h.R("center", (0, 0), (300, 300)), [
            h.img("Image/ui/panel", sliced=True, ray=False),
            {"type": "UnlockItem", "name": name, "item": "@UnlockView/Content/%s" % name, "targetPath": target}], [
            h.node("Icon", h.R("top", (0, -20), (180, 180), (0.5, 1)), [h.img(icon, ray=False, preserveAspect=True)]),
            text(h, "Text", h.R("bottom", (0, 16), (280, 70), (0.5, 0)), name, 34, "#8A3D12", bold=True, key=key, bestFit=True, minSize=18),
        ], active=False))
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 30},
        {"type": V, "content": "@UnlockView/Content", "unlocks": ["@UnlockView/Content/%s:UnlockItem" % u[0] for u in UNLOCKS]},
    ], [h.node("Content", h.STRETCH, None, items, active=False)])
    h.write("prefab/ui/UnlockView.json", view)
    return "prefab/ui/UnlockView"


# ---------------------------------------------------------------- album
GREY = {"shader": "UI/Grey", "floats": {"_GrayScale": 0}}


def stars(h, base, size=30, count=5):
    """A Stars row under `base` (a reference path ending in the row's node)."""
    return h.node("Stars", h.R("bottom", (0, 8), (count * (size + 4), size), (0.5, 0)),
                  [{"type": "Stars", "stars": [base + "/S%d:GrayscaleController" % i for i in range(count)]},
                   {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": h.ANCHORS["MiddleCenter"]}],
                  [h.node("S%d" % i, h.R("left", (0, 0), (size, size)), [h.img("Image/ui/star_on", ray=False),
                   {"type": "GrayscaleController", "image": base + "/S%d:Image" % i, "material": GREY}]) for i in range(count)])


def album(h):
    V = "AlbumView"
    P = "@AlbumView/Content/Panel/"
    G = P + "List/View/Grid/"
    tabs = [h.node("Tab" + n, h.R("top-left", (40 + i * 230, -116), (220, 96), (0, 1)),
                   [h.img("Image/ui/tab_off", sliced=True), h.btn("@AlbumView:AlbumView.ClickType", i + 1)],
                   [text(h, "Text", h.STRETCH, n, 32, bold=True, key=k, bestFit=True, minSize=16)])
            for i, (n, k) in enumerate([("Fish", "tab_fish"), ("Other", "tab_other"), ("Seafood", "tab_seafood"), ("Perfect", "tab_perfect")])]
    entry = h.node("Item", h.R("top-left", (0, 0), (180, 210), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True),
        {"type": "AlbumItem", "icon": G + "Item/Icon:Image", "star": G + "Item/Stars:Stars", "unkonwn": "Image/ui/unknown"},
        h.btn(G + "Item:AlbumItem.ClickShow")], [
        h.node("Icon", h.R("top", (0, -12), (160, 140), (0.5, 1)), [h.img("Image/ui/unknown", ray=False, preserveAspect=True)]),
        stars(h, G + "Item/Stars"),
    ], active=False)
    bar = h.node("Progress", h.R("top", (60, -236), (880, 40), (0.5, 1)), [h.img("Image/ui/bar_bg", sliced=True, ray=False)], [
        h.node("Fill", h.pad(6), [h.img("Image/ui/bar_fill", ray=False, imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        h.node("Box", h.R("center", (0, -20), (84, 84)), [h.img("Image/ui/box_closed", preserveAspect=True), {"type": "Button"},
            {"type": "GrayscaleController", "image": P + "Progress/Box:Image", "material": GREY}], [
            text(h, "text", h.R("bottom", (0, -30), (90, 36), (0.5, 0)), "0", 28, "#2B3A55", bold=True)], active=False),
    ])
    star_count = h.node("StarCount", h.R("top-left", (40, -218), (180, 76), (0, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
        h.node("Icon", h.R("left", (10, 0), (56, 56), (0, 0.5)), [h.img("Image/ui/star_on", ray=False)]),
        text(h, "Value", h.R("stretch", (34, 0), (-80, 0)), "0", 40, bold=True)])
    # The mask sits inside the panel's rounded border, so entries scrolled out vanish at its inner edge.
    grid = h.node("List", h.R("stretch-bottom", (0, 24), (-80, 480), (0.5, 0)),
                  [h.img("Image/ui/panel_dark", sliced=True, color="#FFFFFF44")], [
        h.node("View", h.pad(8), [h.img(color="#FFFFFF01"), {"type": "Mask", "showMaskGraphic": False},
                                  {"type": "ScrollRect", "content": P + "List/View/Grid", "horizontal": False, "vertical": True}], [
            h.node("Grid", h.R("stretch-top", (0, 0), (0, 0), (0.5, 1)),
                   [{"type": "GridLayoutGroup", "cellSize": [180, 210], "spacing": [14, 16], "padding": [12, 12, 12, 12]},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [entry])])])
    B = "@AlbumView/Content/PropBox/"
    prop_box = h.node("PropBox", h.STRETCH, [h.img(color="#00000001"), h.btn("@AlbumView/Content/PropBox:AlbumPropBox.ClickClose"),
        {"type": "AlbumPropBox", "pos": B + "Pos", "grid": B + "Pos/Grid", "item": B + "Pos/Grid/Item",
         "itemIcon": B + "Pos/Grid/Item/Icon:Image", "itemText": B + "Pos/Grid/Item/Text:Label"}], [
        h.node("Pos", h.R("center", (0, 0), (10, 10)), None, [
            h.node("Grid", h.R("bottom", (0, 60), (300, 150), (0.5, 0)), [h.img("Image/ui/panel", sliced=True, ray=False),
                {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": [16, 16, 16, 16], "childAlignment": h.ANCHORS["MiddleCenter"]}], [
                h.node("Item", h.R("left", (0, 0), (120, 118)), None, [
                    h.node("Icon", h.R("top", (0, 0), (80, 80), (0.5, 1)), [h.img("Image/prop/money", ray=False, preserveAspect=True)]),
                    text(h, "Text", h.R("bottom", (0, 0), (120, 36), (0.5, 0)), "0", 30, "#8A3D12", bold=True)], active=False)])])], active=False)
    S = "@AlbumView/Content/PropShow/"
    prop_show = h.node("PropShow", h.STRETCH, [h.img(color="#00000066"), h.btn("@AlbumView/Content/PropShow:AlbumPropShow.ClickClose"),
        {"type": "AlbumPropShow", "mes": S + "Card", "fishIcon": S + "Card/Icon:Image", "tMes": S + "Card/Depth:Label",
         "tName": S + "Card/Name:Label", "star": S + "Card/Stars:Stars", "unknown": "Image/ui/unknown", "coinLabel": S + "Card/Coin/Value:Label"}], [
        h.node("Card", h.R("center", (0, 0), (500, 420)), [h.img("Image/ui/panel", sliced=True)], [
            text(h, "Name", h.R("top", (0, -20), (460, 60), (0.5, 1)), "", 44, "#8A3D12", bold=True, bestFit=True, minSize=20),
            h.node("Icon", h.R("stretch", (0, 10), (-60, -200)), [h.img("Image/ui/unknown", ray=False, preserveAspect=True)]),
            h.node("Stars", h.R("bottom", (0, 96), (5 * 44, 40), (0.5, 0)),
                   [{"type": "Stars", "stars": [S + "Card/Stars/S%d:GrayscaleController" % i for i in range(5)]},
                    {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": h.ANCHORS["MiddleCenter"]}],
                   [h.node("S%d" % i, h.R("left", (0, 0), (40, 40)), [h.img("Image/ui/star_on", ray=False),
                    {"type": "GrayscaleController", "image": S + "Card/Stars/S%d:Image" % i, "material": GREY}]) for i in range(5)]),
            text(h, "Depth", h.R("bottom", (0, 50), (460, 44), (0.5, 0)), "Found at: 0~0 m", 32, "#2B3A55"),
            h.node("Coin", h.R("bottom", (0, 10), (200, 40), (0.5, 0)), None, [
                h.node("Icon", h.R("left", (0, 0), (40, 40), (0, 0.5)), [h.img("Image/prop/money", ray=False)]),
                text(h, "Value", h.R("stretch", (24, 0), (-50, 0)), "0", 32, "#8A3D12", "MiddleLeft", bold=True)], active=False),
        ])], active=False)
    content = panel_frame(h, V, "albumtitle", "Sea album", (1300, 860), tabs + [star_count, bar, grid],
                          close="ClickClose")
    content["children"] += [prop_box, prop_show]
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": V, "content": "@AlbumView/Content", "anim": "@AlbumView/Content/Panel",
         "progressStar": P + "Progress/Fill:Image", "tStarNum": P + "StarCount/Value:Label", "item": G + "Item:AlbumItem",
         "albumPropBox": "@AlbumView/Content/PropBox:AlbumPropBox", "albumPropShow": "@AlbumView/Content/PropShow:AlbumPropShow",
         "boxParent": P + "Progress", "boxItem": P + "Progress/Box",
         "btnTypes": [P + "Tab%s:Image" % n for n in ("Fish", "Other", "Seafood", "Perfect")],
         "spBoxs": ["Image/ui/box_closed", "Image/ui/box_open"], "spSelect": ["Image/ui/tab_off", "Image/ui/tab_on"]},
    ], [content])
    # The backdrop and the close button go through ClickClose (it also asks for the interstitial).
    h.write("prefab/ui/AlbumView.json", view)
    return "prefab/ui/AlbumView"


def build(h):
    return [shop(h), skins(h), sea_map(h), unlock_view(h), album(h)]
