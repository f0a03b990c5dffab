"""The more-games panel: a portrait list and a landscape grid of the publisher's other games, each entry
with a picture, a name and a play button that may carry the advertisement marker. Called from
gen_screens.py with its helpers; returns the node the game scene holds.

The entries' "Anim" child is what the entrance moves (portrait: slides in from the left; landscape:
grows from nothing), so its background sits inside it and the layout groups only place the entries."""
import gen_progress as GP

V = "MoreGamePanel"
P = "@MoreGamePanel/Panel/"


def entry(h, portrait):
    """The template of one entry; the panel copies it for every game of the list. Its pivot is its centre:
    "Anim" arrives at the entry's local origin, which is the pivot."""
    call = P + ("Portrait" if portrait else "Landscape") + "/List/View/Content/"
    if portrait:
        rect, icon, name, play, name_size = (h.R("top", (0, 0), (640, 156)), h.R("left", (22, 0), (124, 124), (0, 0.5)),
                                             h.R("stretch", (-34, 0), (-412, -20)), h.R("right", (-24, 0), (190, 92), (1, 0.5)), 40)
        align = "MiddleLeft"
    else:
        rect, icon, name, play, name_size = (h.R("top", (0, 0), (272, 350)), h.R("top", (0, -20), (160, 160), (0.5, 1)),
                                             h.R("top", (0, -198), (250, 48), (0.5, 1)), h.R("bottom", (0, 14), (200, 82), (0.5, 0)), 32)
        align = "MiddleCenter"
    frame = h.R(*(("left", (16, 0), (140, 140), (0, 0.5)) if portrait else ("top", (0, -12), (176, 176), (0.5, 1))))
    return h.node("Item", rect, [{"type": "MoreGameItem"}], [
        h.node("Anim", h.STRETCH, [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFFAA")], [
            # Behind the picture, so an entry whose picture is still coming (or never comes) shows a frame.
            h.node("Frame", frame, [h.img("Image/ui/panel_hud", sliced=True, ray=False)]),
            h.node("Icon", icon, [{"type": "RawImage", "raycastTarget": False, "color": "#FFFFFF00"}]),
            GP.text(h, "Name", name, "Game", name_size, "#2B3A55", align, bold=True, bestFit=True, minSize=20),
            h.node("PlayButton", play, [h.img("Image/ui/btn_green", sliced=True), h.btn(call + "Item:MoreGameItem.ClickPlay") | {"pressScale": 0.95}], [
                # A little below the middle, clear of the button's shine.
                GP.text(h, "Text", h.R("stretch", (0, -6), (-20, -12)), "Play", 34, bold=True, key="moregamesplay", bestFit=True, minSize=18),
                h.node("Ad", h.R("top-right", (26, 26), (92, 50), (1, 1)), [h.img("Image/ui/badge_ad", ray=False, preserveAspect=True)]),
            ]),
        ]),
    ], active=False)


def layout(h, name, size, portrait):
    L = P + name + "/"
    if portrait:
        group = {"type": "VerticalLayoutGroup", "spacing": 16, "padding": [10, 10, 12, 12], "childAlignment": h.ANCHORS["UpperCenter"]}
    else:
        group = {"type": "GridLayoutGroup", "cellSize": [272, 350], "spacing": [22, 18], "padding": [10, 10, 10, 10],
                 "childAlignment": h.ANCHORS["UpperCenter"]}
    body = h.node("List", h.R("stretch", (0, -50), (-60, -160)), [h.img("Image/ui/panel_dark", sliced=True, ray=False, color="#FFFFFF44")], [
        # The mask keeps entries that slide in from the left inside the panel.
        h.node("View", h.pad(8), [h.img(color="#FFFFFF01"), {"type": "Mask", "showMaskGraphic": False},
                                  {"type": "ScrollRect", "content": L + "List/View/Content", "horizontal": False, "vertical": True}], [
            h.node("Content", h.R("stretch-top", (0, 0), (0, 0), (0.5, 1)),
                   [group, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [entry(h, portrait)])]),
        GP.text(h, "Loading", h.R("center", (0, 0), (600, 80)), "Loading…", 44, "#2B3A55", key="loading", bold=True, active=False),
        GP.text(h, "Empty", h.R("center", (0, 0), (size[0] - 160, 200)), "No games to show right now. Have a look later.", 38,
                "#2B3A55", key="moregamesempty", wrap=True, active=False),
    ])
    call = "@%s:%s.Hide" % (V, V)
    return h.node(name, h.R("center", (0, -10), size), [h.img("Image/ui/panel", sliced=True)], [
        h.node("Header", h.R("stretch-top", (0, 0), (0, 100), (0.5, 1)), [h.img("Image/ui/panel_header", sliced=True, ray=False)]),
        h.node("Title", h.R("stretch-top", (0, 0), (-220, 100), (0.5, 1)), [h.lab("More games", 50, "#FFFFFF", bold=True),
                                                                             {"type": "LocalTxt", "key": "moregames"}]),
        h.node("Close", h.R("top-right", (-14, -6), (88, 88), (1, 1)), [h.img("Image/ui/btn_close"), h.btn(call)]),
        body,
    ], active=portrait)


def build(h):
    portrait = layout(h, "Portrait", (760, 960), True)
    landscape = layout(h, "Landscape", (1320, 920), False)
    call = "@%s:%s.Hide" % (V, V)
    # A tap beside the panel closes it, one on the panel does not (the panel's image takes it).
    panel = h.node("Panel", h.STRETCH, [h.img(color="#00000099"), h.btn(call)], [portrait, landscape], active=False)
    view = h.node(V, None, [
        {"type": "Canvas", "sortingOrder": 25},
        {"type": V, "panel": "@MoreGamePanel/Panel", "content": "@MoreGamePanel/Panel",
         "portrait": P + "Portrait", "landscape": P + "Landscape",
         "item1": P + "Portrait/List/View/Content/Item", "item2": P + "Landscape/List/View/Content/Item",
         "loading1": P + "Portrait/List/Loading", "loading2": P + "Landscape/List/Loading",
         "empty1": P + "Portrait/List/Empty", "empty2": P + "Landscape/List/Empty",
         # This game's own id: it never recommends itself.
         "hideAppIDs": ["tidelorn"], "isPortrait": False, "animSpeed": 40},
    ], [panel])
    h.write("prefab/ui/%s.json" % V, view)
    return view


def area_button(h, a):
    """The dock's way in: a menu button on the area panel, shown once a list address is configured."""
    return h.node("MoreGame", h.R("right", (-190, 350), (124, 124), (1, 0.5)),
                  [h.img("Image/ui/menu_moregames"), h.btn("@Scene_%d:Area%d.ClickMoreGame" % (a, a))],
                  [h.caption("More games")], active=False)
