"""The mini-game platforms' own panels on the main screen: BiliBili's desktop-shortcut and side-bar gifts,
TikTok's feed gift and screen recorder. Called from gen_screens.py with its helpers; gives the node that
sits in the main panel, so the entries hide with the rest of the dock's HUD during a cast.

Each platform's group carries PlatformOnly and is switched off on every other platform (and in the phone
release). The entries stand in a second column beside the left menu; the pop-ups draw above the other
screens through their own canvas."""
import gen_progress as GP

ROOT = "@MainView/Content/MainPanel/Platform/"
COLUMN_X = 184
ROWS = (-60, -220)


def entry(h, name, icon, text, key, row, comps=()):
    """A round entry of the left column with its caption."""
    cap = h.node("Caption", h.R("bottom", (0, 6), (150, 38), (0.5, 1)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)],
                 [GP.text(h, "Text", h.STRETCH, text, 26, bold=True, key=key, bestFit=True, minSize=16)])
    return h.node(name, h.R("left", (COLUMN_X, ROWS[row]), (124, 124), (0, 0.5)), [h.img(icon)] + list(comps), [cap])


def popup(h, path, view, title_key, title, body_key, body, extra):
    """The pop-up of a gift: dimmed backdrop and close button (both close it), title, text and its own parts."""
    close = "%s:%s.ClickClose" % (path, view)
    return h.node("Content", h.STRETCH, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 24}], [
        # The backdrop is the panel's sibling, so taps on the panel keep it open.
        h.node("Backdrop", h.STRETCH, [h.img(color="#00000099"), h.btn(close)]),
        h.node("Panel", h.R("center", (0, -10), (900, 600)), [h.img("Image/ui/panel", sliced=True)], [
            h.node("Header", h.R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [h.img("Image/ui/panel_header", sliced=True, ray=False)]),
            h.node("Title", h.R("stretch-top", (0, 0), (-220, 100), (0.5, 1)),
                   [h.lab(title, 50, "#FFFFFF", bold=True), {"type": "LocalTxt", "key": title_key}]),
            h.node("Close", h.R("top-right", (-14, -6), (88, 88), (1, 1)), [h.img("Image/ui/btn_close"), h.btn(close)]),
            GP.text(h, "Body", h.R("top", (0, -130), (780, 150), (0.5, 1)), body, 36, "#2B3A55", key=body_key, wrap=True),
        ] + extra),
    ], active=False)


def coins(h, value, label_active=True):
    """The reward line: a coin and the amount."""
    return h.node("Reward", h.R("center", (0, -40), (360, 90)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)], [
        h.node("Icon", h.R("left", (16, 0), (64, 64), (0, 0.5)), [h.img("Image/prop/money", ray=False, preserveAspect=True)]),
        GP.text(h, "Value", h.R("stretch", (40, 0), (-100, 0)), value, 44, "#FFE08A", bold=True),
    ])


def action(h, name, sprite, text, key):
    """A button of a pop-up's bottom row; the view connects it, so it names no call of its own."""
    return h.node(name, h.R("bottom", (0, 40), (400, 110), (0.5, 0)), [h.img(sprite, sliced=True), {"type": "Button"}],
                  [GP.text(h, "Text", h.STRETCH, text, 38, bold=True, key=key, bestFit=True, minSize=18)])


def claimed(h):
    return h.node("Claimed", h.R("bottom", (0, 40), (700, 110), (0.5, 0)), [h.img("Image/ui/panel_dark", sliced=True, ray=False)],
                  [GP.text(h, "Text", h.STRETCH, "Claimed today. Come back tomorrow!", 34, key="claimedtoday", bestFit=True, minSize=18)],
                  active=False)


def daily_gift(h, name, view, row, entry_icon, entry_text, entry_key, title_key, title, body_key, body, reward,
               way_in, way_in_field, fields=None):
    """A once-a-day gift: its entry, and a pop-up with the reward, the platform's way in, the claim and the
    claimed-today marker. `way_in` is (node name, caption, key) of the button the view connects to `way_in_field`."""
    P = ROOT + "BiliBili/" + name
    way_name, way_text, way_key = way_in
    content = popup(h, P, view, title_key, title, body_key, body,
                    [coins(h, reward), action(h, way_name, "Image/ui/btn_blue", way_text, way_key),
                     action(h, "Claim", "Image/ui/btn_green", "Claim", "getreward"), claimed(h)])
    comp = {"type": view, "content": P + "/Content", "anim": P + "/Content/Panel", "giftBtn": P + "/GiftBtn:Button",
            "claimBtn": P + "/Content/Panel/Claim:Button", way_in_field: P + "/Content/Panel/%s:Button" % way_name,
            "claimed": P + "/Content/Panel/Claimed"}
    comp.update({k: P + v for k, v in (fields or {}).items()})
    return h.node(name, h.STRETCH, [comp], [
        entry(h, "GiftBtn", entry_icon, entry_text, entry_key, row, [{"type": "Button"}]), content])


def shortcut_gift(h):
    return daily_gift(h, "ShortcutGift", "BiliBiliAddShortCut", 0, "Image/ui/menu_shortcut", "Desktop", "shortcutbtn",
                      "shortcutgift", "Desktop gift", "shortcutgifttext",
                      "Add the game to your desktop and open it from there for coins: 5000 the first time, 1000 every day after.",
                      "5000 / 1000", ("AddShortcut", "Add to desktop", "addshortcut"), "addShortCutBtn")


def side_bar_gift(h):
    return daily_gift(h, "SideBarGift", "BiliBiliSiderBar", 1, "Image/ui/menu_sidebar", "Side bar", "sidebarbtn",
                      "sidebargift", "Side bar gift", "sidebargifttext", "Open the game from the side bar once a day to claim coins.",
                      "5000", ("OpenSideBar", "Go to the side bar", "opensidebar"), "openTTSideBarBtn",
                      {"rewardText": "/Content/Panel/Reward/Value:Label"})


def feed_gift(h):
    V, P = "TTRequestFeedView", ROOT + "TikTok/FeedGift"
    content = popup(h, P, V, "feedgift", "Subscription gift", "feedgifttext", "Subscribe to the game's news and claim 10000 coins, once.",
                    [coins(h, "10000"), action(h, "Subscribe", "Image/ui/btn_blue", "Subscribe", "subscribe"),
                     action(h, "Claim", "Image/ui/btn_green", "Claim", "getreward")])
    return h.node("FeedGift", h.STRETCH, [
        {"type": V, "content": P + "/Content", "anim": P + "/Content/Panel", "openBtn": P + "/OpenBtn:Button",
         "subscribeBtn": P + "/Content/Panel/Subscribe:Button", "claimBtn": P + "/Content/Panel/Claim:Button"}], [
        entry(h, "OpenBtn", "Image/ui/menu_feed", "Subscribe", "feedbtn", 0, [{"type": "Button"}]), content])


def recorder(h):
    P = ROOT + "TikTok/Recorder"
    btn = entry(h, "BtnRecord", "Image/ui/menu_record", "Record", None, 1, [h.btn(P + ":TikTokRecorder.ClickRecord")])
    return h.node("Recorder", h.STRETCH, [
        {"type": "TikTokRecorder", "btnRecord": P + "/BtnRecord:Button", "recordIcon": P + "/BtnRecord:Image",
         "recordSprites": ["Image/ui/menu_record", "Image/ui/menu_recording"], "recordLabel": P + "/BtnRecord/Caption/Text:Label",
         "m_MaxRecordTime": 30, "m_IsRecordAudio": True}], [btn])


def build(h):
    return h.node("Platform", h.STRETCH, None, [
        h.node("BiliBili", h.STRETCH, [{"type": "PlatformOnly", "platformName": "BiliBili"}], [shortcut_gift(h), side_bar_gift(h)]),
        h.node("TikTok", h.STRETCH, [{"type": "PlatformOnly", "platformName": "TikTok"}], [feed_gift(h), recorder(h)]),
    ])
