"""The pieces every level of the town's salon, party room and winter party is made of: scene objects
as plain dicts, written out as readable JSON. World units; floor lines at y -6.4, -1.9 and 2.6."""

import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
PACK = os.path.join(REPO, "content", "town")
LIB = "@common/"

GROUND, FIRST, TOP = -6.4, -1.9, 2.6
CEILING = 7.1
STOREYS = (GROUND, FIRST, TOP)
# Floor numbers: storeys 12, 5, 2 (characters and props); their tables and counters 13, 6, 3
# (props only); beds 7 and 4 and the top-floor bed 1 ... characters only; sofas 14; gardens 8;
# wall shelves 0 and cabinet shelves -1 (props only); stairs 7 from the ground floor and 4 from
# the first (ordinary floors: the stairs stay inside the level, and the staircase numbers 51 to 56
# would carry a character left on them into the next level visited).
FLOOR_OF = {GROUND: 12, FIRST: 5, TOP: 2}
TABLE_OF = {GROUND: 13, FIRST: 6, TOP: 3}
BED_OF = {GROUND: 7, FIRST: 7, TOP: 4}
GARDEN = 8


def r(v):
    """Rounds a coordinate so that the files stay short and stable."""
    v = round(v, 3)
    return int(v) if v == int(v) else v


def pos(x, y, z=None):
    return [r(x), r(y)] if z is None else [r(x), r(y), r(z)]


def sprite(name, art, x, y, layer="Furniture", order=0, flip=False, children=None, z=None):
    c = {"type": "SpriteRenderer", "sprite": art, "sortingLayerName": layer, "sortingOrder": order}
    if flip:
        c["flipX"] = True
    o = {"name": name, "position": pos(x, y, z), "components": [c]}
    if children:
        o["children"] = children
    return o


def floor(name, x, y, width, number, kind="Both", prop_shelf=False, depth=None):
    """A floor marker: the object on its floor line, the trigger hanging below it."""
    h = depth if depth is not None else (1.6 if kind == "Both" and number in (12, 5, 2, 8) else 0.3)
    return {"name": name, "layer": "LayerPropFloor" if prop_shelf else "LayerFloor", "position": pos(x, y),
            "components": [{"type": "ENV_FloorCollider", "collidesWith": kind, "floorColliderLevel": number},
                           {"type": "BoxCollider2D", "size": [r(width), r(h)], "offset": [0, r(-h / 2)], "isTrigger": True}]}


def top(height, width, number, name="Top"):
    """A surface for props on a piece of furniture, `height` above its foot."""
    return floor(name, 0, height, width, number, kind="Prop")


def shelf_line(name, x, y, width, number=0):
    return floor(name, x, y, width, number, kind="Prop", prop_shelf=True, depth=0.2)


def staircase(name, x, y, art, rising_right=True, upper=False):
    """Nine steps of 0.333 by 0.5 over 3 units, numbered 7 (4 from the first floor)."""
    number = 4 if upper else 7
    steps = []
    for i in range(9):
        sx = -1.333 + i * 0.333
        steps.append(floor(f"Step{i + 1}", sx if rising_right else -sx, 0.52 + i * 0.5, 0.333, number,
                           kind="Doll", depth=0.4))
    return {"name": name, "position": pos(x, y),
            "components": [{"type": "SpriteRenderer", "sprite": art, "sortingLayerName": "Furniture", "sortingOrder": 2,
                            **({} if rising_right else {"flipX": True})}],
            "children": steps}


def inst(template, name, x, y, components=None, overrides=None, z=None, **extra):
    o = {"template": template, "name": name, "position": pos(x, y, z)}
    o.update(extra)
    if components:
        o["components"] = components
    if overrides:
        o["overrides"] = overrides
    return o


def chair(name, x, y, art=None, flip=False):
    comps = []
    if art or flip:
        c = {"type": "SpriteRenderer"}
        if art:
            c["sprite"] = art
        if flip:
            c["flipX"] = True
        comps.append(c)
    return inst(LIB + "fixtures/chair", name, x, y, components=comps or None,
                overrides={"Seat": {"components": [{"type": "ENV_Seat", "seatPosition": pos(x, y + 1.38)}]}})


def seat(name, lx, ly, world_x, world_y):
    """A seat on a sofa or bench: the trigger at (lx, ly) on it, the sitter's root 0.8 above."""
    return inst(LIB + "fixtures/seat", name, lx, ly,
                components=[{"type": "ENV_Seat", "seatPosition": pos(world_x, world_y + 0.8)}])


def sofa(name, x, y, art, width=2.4):
    """A sofa whose cushion is a floor for both (14) with two seats sunk into it."""
    sy = 0.41
    return sprite(name, art, x, y, order=0, children=[
        floor("Top", 0, 0.56, width - 0.4, 14, kind="Both", depth=0.3),
        seat("SeatLeft", -0.6, sy, x - 0.6, y + 0.26),
        seat("SeatRight", 0.6, sy, x + 0.6, y + 0.26)])


def bed(name, x, y, number, bed_number, sprite_art=None):
    o = inst(LIB + "fixtures/bed", name, x, y,
             overrides={"Top": {"components": [{"type": "ENV_FloorCollider", "floorColliderLevel": number}]},
                        "BedArea": {"components": [{"type": "ENV_Bed", "bedNumber": bed_number,
                                                    "bedPosition": pos(x - 0.3, y + 1.08)}]}})
    if sprite_art:
        o["components"] = [{"type": "SpriteRenderer", "sprite": sprite_art}]
    return o


def bin_(name, x, y):
    return inst(LIB + "fixtures/house_bin", name, x, y)


def particle(name, x, y, colour="#ffe27a00", layer="Props"):
    return {"name": name, "position": pos(x, y),
            "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1.0, "rate": 0,
                            "burstTimes": [0, 0.15], "burstCounts": [18, 10], "lifetime": 0.9, "speed": 2.2,
                            "direction": 90, "spread": 180, "gravity": [0, -1.2], "startSize": 0.3, "endSize": 0.08,
                            "startColor": "#ffffffff", "endColor": colour, "maxParticles": 60,
                            "sprite": LIB + "art/characters/sparkle.svg", "sortingLayerName": layer,
                            "sortingOrder": 10}]}


def scene_change(name, x, y, target, art):
    """A signpost in a garden: a tap walks to another level behind the loading curtain."""
    return inst(LIB + "doors/house_signpost", name, x, y,
                components=[{"type": "UI_SceneChange", "SceneIndex": target},
                            {"type": "SpriteRenderer", "sprite": art}])


def serving_button(name, x, y, target, operation, face_art, speed=10, sound="sounds/tap.wav"):
    """An in-scene generator button, 1.35 across (a tenth of the screen's height): the face calls
    `operation` on `target`, then hides behind its waiting picture for 100 / speed seconds."""
    return {"name": name, "position": pos(x, y),
            "components": [{"type": "UI_ServingButton", "target": target, "operation": operation, "myAudioSource": ".",
                            "UnclickedButton01": "Face", "RadialTimer01": "Waiting", "speed": speed},
                           {"type": "AudioSource", "clip": LIB + sound, "volume": 0.7}],
            "children": [
                {"name": "Face", "layer": "LayerTappable", "components": [
                    {"type": "SpriteRenderer", "sprite": face_art, "sortingLayerName": "Furniture", "sortingOrder": 8},
                    {"type": "CircleCollider2D", "radius": 0.68, "isTrigger": True},
                    {"type": "UI_CabinetUnlockButton", "target": "..", "operation": "ButtonPressed"}]},
                {"name": "Waiting", "active": False, "components": [
                    {"type": "SpriteRenderer", "sprite": face_art, "sortingLayerName": "Furniture", "sortingOrder": 8,
                     "color": "#ffffff66"}]}]}


def pan_and_camera(left, right, entry_note=""):
    """The pan surface behind everything, the drag controller with the level's 4:3 limits and the
    scene's camera collider."""
    span_left, span_right = left - 16, right + 16
    return [
        {"name": "PanSurface", "layer": "LayerPanSurface", "position": pos((span_left + span_right) / 2, -2),
         "components": [{"type": "BoxCollider2D", "size": [r(span_right - span_left), 22], "isTrigger": True}]},
        {"name": "UIManager", "components": [{"type": "Input_Controller", "xScreenMin": -19.4, "xScreenMax": 19.4,
                                              "yScreenMax": 5.8, "LeftEdgeBoundary4x3": left,
                                              "RightEdgeBoundary4x3": right}]},
        {"name": "CameraCollider", "layer": "IgnoreQueries", "position": [0, 0],
         "components": [{"type": "BoxCollider2D", "size": [24, 13.5], "isTrigger": True},
                        {"type": "CameraCollider", "myBoxCollider": "."}]},
    ]


# ---------------------------------------------------------------- props

_OFFSETS = {}


def common_offset(kind):
    """The floor offset of a prop kind of the common library (read from its template)."""
    if kind not in _OFFSETS:
        for lib in ("common", "sampler"):
            p = os.path.join(REPO, "content", lib, "templates", "props", kind + ".json")
            if os.path.exists(p):
                m = re.search(r'"floorOffset":\s*([-0-9.]+)', open(p).read())
                _OFFSETS[kind] = float(m.group(1)) if m else 0.0
                break
        else:
            raise SystemExit(f"no common prop template props/{kind}")
    return _OFFSETS[kind]


def floor_layer_name(n):
    return {-3: "HiddenShelves03", -2: "HiddenShelves02", -1: "Shelves00", 0: "Shelves"}.get(n, f"Floor{n:02d}")


class PropKinds:
    """Prop kinds a level uses: the common library's and this pack's own (name -> template, offset)."""

    def __init__(self):
        self.kinds = {}

    def add(self, kind, template, offset):
        self.kinds[kind] = (template, offset)

    def common(self, *kinds):
        for k in kinds:
            self.kinds[k] = (LIB + "props/" + k, common_offset(k))

    def template(self, kind):
        return self.kinds[kind][0]

    def offset(self, kind):
        return self.kinds[kind][1]


def placed(kinds, kind, name, x, line, number, level, top_level=False):
    """A prop resting on the floor line `line` (floor `number`) of `level`."""
    return {"template": kinds.template(kind), "name": name, "position": pos(x, line + kinds.offset(kind)),
            "components": [{"type": "Prop_Controller", "propIsOnLevel": level, "FloorLayer": number},
                           {"type": "SortingGroup", "sortingLayerName": floor_layer_name(number)}]}


# ---------------------------------------------------------------- writing

def dump(value, indent=0, width=118):
    """JSON that reads well: short objects and lists on one line, longer ones broken up."""
    one = json.dumps(value, ensure_ascii=False)
    if len(one) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, list):
        inner = [dump(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(pad + i for i in inner) + "\n" + " " * indent + "]"
    inner = [json.dumps(k) + ": " + dump(v, indent + 2 + len(json.dumps(k)) + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(pad + i for i in inner) + "\n" + " " * indent + "}"


def write_text(rel, text):
    p = os.path.join(PACK, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(text)


def write_json(rel, value, comment):
    lines = "".join(f"// {c}\n" for c in comment.strip().split("\n"))
    write_text(rel, lines + dump(value) + "\n")
