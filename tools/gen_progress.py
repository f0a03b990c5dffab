"""Screens of the progression loop (shop, skins, sea map, album, unlock announcements) and the skin
models they show. Called from gen_screens.py with its helpers; returns the prefabs the game scene holds."""


def panel_frame(h, view, title_key, title, size, extra):
    """A pop-up: dimmed backdrop (tap closes), the panel with a header, a title and a close button."""
    call = "@%s:%s.Hide" % (view, view)
    return h.node("Content", h.STRETCH, [h.img(color="#00000099"), h.btn(call)], [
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
        text(h, "Name", h.R("top", (130, -30), (620, 70), (0.5, 1)), "Wooden scraper", 48, "#FFE08A", bold=True, bestFit=True, minSize=24),
        text(h, "Att", h.R("top", (130, -110), (620, 120), (0.5, 1)), "Scraping power\n1", 36, "#FFFFFF"),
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
            ]),
            text(h, "Max", h.STRETCH, "Max level", 44, "#FFE08A", bold=True, key="maxlevel", active=False),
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


def build(h):
    return [shop(h)]
