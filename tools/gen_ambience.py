"""Ambient life of the dock: what moves while the player stands still (AmbientMotion, stepping at
AMBIENT_STEPS per second so an idle dock redraws at that rate). Called from gen_screens.py."""

AMBIENT_STEPS = 10


def motion(**fields):
    m = {"type": "AmbientMotion", "stepsPerSecond": AMBIENT_STEPS}
    m.update(fields)
    return m


def with_motion(node, m):
    node["components"].append(m)
    return node


def cloud(speed, phase):
    # Clouds drift right and come round again past the dock's widest view.
    return motion(velocity=[speed, 0], range=[-16, 0, 16, 0], bob=[0, 0.04], period=9, phase=phase)


def boat():
    return motion(bob=[0, 0.05], tilt=1.2, period=3.2)


def walker():
    return motion(breathe=0.02, period=2.6)


# A few small fish in the shallows (x from, x to, depth, speed, picture, scale, phase).
FISH = [(-9, 8, -1.6, 0.55, "Image/fish/0/1/sardine", 1.4, 0.0),
        (-8, 7, -2.5, -0.4, "Image/fish/0/1/clownfish", 1.2, 0.3),
        (-9, 8, -3.2, 0.3, "Image/fish/0/1/bluetang", 1.3, 0.6)]
# Bubbles rising from the sea floor to just under the surface (x, start depth, speed, phase).
BUBBLES = [(-5.8, -3.6, 0.5, 0.0), (-5.6, -2.4, 0.45, 0.5), (2.6, -3.2, 0.55, 0.2), (5.2, -3.8, 0.4, 0.7)]


def shallows():
    """The node under the dock holding the ambient fish and bubbles."""
    kids = []
    for i, (x0, x1, y, v, pic, scale, phase) in enumerate(FISH):
        name = "Fish%d" % i
        kids.append({"name": name, "position": [x0 + (x1 - x0) * phase, y, 0], "scale": scale, "components": [
            {"type": "SpriteRenderer", "sprite": pic, "sortingOrder": -60, "color": "#FFFFFFB8"},
            motion(velocity=[v, 0], range=[x0, 0, x1, 0], bounce=True, bob=[0, 0.08], period=2.4, phase=phase,
                   facing="@Dock/Shallows/%s:SpriteRenderer" % name)]})
    for i, (x, y, v, phase) in enumerate(BUBBLES):
        kids.append({"name": "Bubble%d" % i, "position": [x, y, 0], "scale": 0.6, "components": [
            {"type": "SpriteRenderer", "sprite": "Image/world/bubble", "sortingOrder": -60},
            motion(velocity=[0, v], range=[0, -4.0, 0, -0.4], bob=[0.06, 0], period=1.6, phase=phase)]})
    return {"name": "Shallows", "children": kids}
