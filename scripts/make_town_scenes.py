#!/usr/bin/env python3
"""Writes the town's level 1 (the supermarket, the pet shop and the laundrette) and level 2 (the
restaurant, the chemist's and the house) into content/town: the two scene files, the templates of
the town's own props, and the persistent props of both levels in the map (the block between the
"levels 1 and 2" markers of scenes/map.json; the rest of the map is written by hand).

Every piece of furniture is placed by its foot on a storey's floor line, and every prop by its
floor line plus the floorOffset of its template, so that it stands where it will land.
Running it again rewrites the same files.

    python3 scripts/make_town_scenes.py
"""

import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")
TOWN = os.path.join(CONTENT, "town")
LIB = "@common/"

# Storeys: floor lines, and the floor numbers of the storey itself and of table tops on it.
GROUND, FIRST, TOP = -6.4, -1.9, 2.6
STOREY = {GROUND: (12, 13), FIRST: (5, 6), TOP: (2, 3)}
BED_FLOOR = {FIRST: 7, TOP: 4}
STREET = 8


def strip_comments(text):
    out, i, n, in_str = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_str:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_str = False
            i += 1
            continue
        if c == '"':
            in_str = True
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def load_template(name):
    """A template's JSON: one this script makes, or one of the town pack or the library."""
    if name in TEMPLATES:
        return TEMPLATES[name][1]
    if name.startswith(LIB):
        path = os.path.join(CONTENT, "common", "templates", name[len(LIB):] + ".json")
    else:
        path = os.path.join(TOWN, "templates", name + ".json")
    with open(path) as f:
        return json.loads(strip_comments(f.read()))


def floor_offset(name):
    t = load_template(name)
    for c in t.get("components", []):
        if c.get("type") == "Prop_Controller" and "floorOffset" in c:
            return c["floorOffset"]
    if "template" in t:
        return floor_offset(t["template"])
    return 0.0


def r(v):
    return round(v, 3)


def layer_name(floor):
    return {-1: "Shelves00", 0: "Shelves"}.get(floor, f"Floor{floor:02d}")


# ------------------------------------------------------------------ scene pieces

def sprite(name, art, x, y, layer="Furniture", order=0, flip=False, z=None):
    comp = {"type": "SpriteRenderer", "sprite": art, "sortingLayerName": layer, "sortingOrder": order}
    if flip:
        comp["flipX"] = True
    pos = [r(x), r(y)] if z is None else [r(x), r(y), z]
    return {"name": name, "position": pos, "components": [comp]}


def floor(name, x, y, width, number, both=True, thick=None, prop_floor=False):
    """A floor marker on its line; its trigger hangs below the line."""
    h = thick if thick is not None else (0.4 if number in (12, 5, 2, 8) else 0.3)
    return {"name": name, "layer": "LayerPropFloor" if prop_floor else "LayerFloor", "position": [r(x), r(y)],
            "components": [{"type": "ENV_FloorCollider", "collidesWith": "Both" if both else "Prop",
                            "floorColliderLevel": number},
                           {"type": "BoxCollider2D", "size": [r(width), h], "offset": [0, -r(h / 2)], "isTrigger": True}]}


def top(width, height, number, prop_floor=False):
    """The surface of a piece of furniture, `height` above its foot."""
    return floor("Top", 0, height, width, number, both=False, prop_floor=prop_floor)


def staircase(name, x, y, rising_right, lower):
    """Nine steps from one storey to the next, numbered 7 from the ground floor and 4 from the
    first: ordinary floors, since the stairs stay inside the level (the staircase numbers 51 to 56
    would carry a character left on them into the next level visited)."""
    numbers = (7, 7, 7) if lower else (4, 4, 4)
    steps = []
    for i in range(9):
        sx = (-1.333 + i * 0.333) * (1 if rising_right else -1)
        steps.append({"name": f"Step{i + 1}", "layer": "LayerFloor", "position": [r(sx), r(0.52 + 0.5 * i)],
                      "components": [{"type": "ENV_FloorCollider", "collidesWith": "Doll", "floorColliderLevel": numbers[i // 3]},
                                     {"type": "BoxCollider2D", "size": [0.333, 0.4], "offset": [0, -0.2], "isTrigger": True}]})
    o = sprite(name, "art/furniture/stairs.svg", x, y, order=2, flip=not rising_right)
    o["children"] = steps
    return o


def furniture(name, art, x, y, surface=None, shelves=(), flip=False, order=0, layer="Furniture"):
    """A piece of furniture at its foot; `surface` = (width, height, floor number) of its top,
    `shelves` = heights of prop shelves inside it (floor -1, like bookcase shelves)."""
    o = sprite(name, art, x, y, layer=layer, order=order, flip=flip)
    kids = []
    if surface:
        w, h, n = surface
        kids.append(top(w, h, n))
    for i, (w, h) in enumerate(shelves):
        s = floor(f"Shelf{i + 1}", 0, h, w, -1, both=False, prop_floor=True, thick=0.2)
        kids.append(s)
    if kids:
        o["children"] = kids
    return o


def wall_shelf(name, art, x, y, width):
    """A board on the wall at height y: a shelf for props (floor 0, on LayerPropFloor)."""
    o = sprite(name, art, x, y, order=1)
    o["children"] = [floor("Top", 0, 0, width, 0, both=False, prop_floor=True, thick=0.2)]
    return o


def lib(template, name, x, y, **extra):
    o = {"template": LIB + template, "name": name, "position": [r(x), r(y)]}
    o.update(extra)
    return o


def chair(name, x, y, flip=False):
    o = lib("fixtures/chair", name, x, y, overrides={"Seat": {"components": [{"type": "ENV_Seat", "seatPosition": [r(x), r(y + 1.38)]}]}})
    if flip:
        o["components"] = [{"type": "SpriteRenderer", "flipX": True}]
    return o


def bed(name, x, y, number, kids=False, flip=False):
    if kids:
        pos = [r(x - 0.05 if not flip else x + 0.05), r(y + 0.96)]
        o = lib("fixtures/kids_bed", name, x, y)
    else:
        pos = [r(x - 0.3 if not flip else x + 0.3), r(y + 1.08)]
        o = lib("fixtures/bed", name, x, y)
    bed_comp = {"type": "ENV_Bed", "bedNumber": number, "bedPosition": pos}
    if flip:
        bed_comp["thisBedDirection"] = "right"
        o["components"] = [{"type": "SpriteRenderer", "flipX": True}]
    o["overrides"] = {"BedArea": {"components": [bed_comp]},
                      "Top": {"components": [{"type": "ENV_FloorCollider", "floorColliderLevel": BED_FLOOR[y]}]}}
    return o


def sofa(name, art, x, y):
    """A three-unit sofa with two seats."""
    o = sprite(name, art, x, y, order=0)
    o["children"] = [{"template": LIB + "fixtures/seat", "name": f"Seat{i + 1}", "position": [dx, 0.45],
                      "components": [{"type": "ENV_Seat", "seatPosition": [r(x + dx), r(y + 1.25)]}]}
                     for i, dx in enumerate((-0.7, 0.7))]
    return o


def marker(name, x, y):
    return {"name": name, "position": [r(x), r(y), -9]}


SPARKLE = "@common/art/characters/sparkle.svg"


def sparkles(name, x, y, colour="#fff3a8ff"):
    return {"name": name, "position": [r(x), r(y)],
            "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.8, "rate": 0,
                            "burstTimes": [0], "burstCounts": [24], "lifetime": 0.9, "speed": 2.0, "direction": 90,
                            "spread": 180, "gravity": [0, -1.5], "startSize": 0.3, "endSize": 0.08,
                            "startColor": colour, "endColor": "#ffd6f000", "maxParticles": 48, "sprite": SPARKLE,
                            "sortingLayerName": "Selected", "sortingOrder": 10}]}


def badge(name, art, x, y, target, operation):
    """An in-scene button on a wall: a round picture a finger taps (LayerTappable)."""
    return {"name": name, "layer": "LayerTappable", "position": [r(x), r(y)], "scale": 1.5,
            "components": [{"type": "SpriteRenderer", "sprite": art, "sortingLayerName": "Furniture", "sortingOrder": 8},
                           {"type": "BoxCollider2D", "size": [0.9, 0.9], "isTrigger": True},
                           {"type": "UI_CabinetUnlockButton", "target": target, "operation": operation}]}


def padlock(x, y, target, operation, w, h):
    """The padlock badge on a closed cabinet; its collider covers the cabinet's front."""
    return {"name": "Padlock", "layer": "LayerTappable", "position": [r(x), r(y)],
            "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)], "isTrigger": True},
                           {"type": "UI_CabinetUnlockButton", "target": target, "operation": operation}],
            "children": [{"name": "Picture", "scale": 2.0, "components": [
                {"type": "SpriteRenderer", "sprite": LIB + "art/cabinets/padlock.svg", "sortingLayerName": "Furniture", "sortingOrder": 9}]}]}


def screen_button(name, component, face_art, slot, speed, sound=LIB + "sounds/magic_chime.wav"):
    """A generator button in the screen's top row, counted from the right (slot 0 is the corner)."""
    offset = [-64 - 104 * slot, -64]
    comp = dict(component)
    comp.update({"myButton": "Face1", "myAudioSource": ".", "UnclickedButton01": "Face1", "RadialTimer01": "Timer1",
                 "LoadingBar01": "Timer1/Bar", "speed": speed})
    op = "TriggerWashingMachine" if comp["type"] == "TOWN_Purchased_WashingMachine" else "ButtonPressed"
    return {"name": name, "components": [comp, {"type": "AudioSource", "clip": sound, "volume": 0.8}],
            "children": [
                {"name": "Face1", "components": [
                    {"type": "UIImage", "anchor": "TopRight", "offset": offset, "size": [88, 88], "sprite": face_art},
                    {"type": "UIButton", "target": "..", "operation": op}]},
                {"name": "Timer1", "active": False, "components": [
                    {"type": "UIImage", "anchor": "TopRight", "offset": offset, "size": [88, 88], "sprite": "art/ui/radial_back.svg"}],
                 "children": [{"name": "Bar", "components": [
                     {"type": "UIImage", "anchor": "Center", "size": [88, 88], "sprite": "art/ui/radial_fill.svg",
                      "fillMethod": "Radial360", "fillOrigin": "Top", "fillClockwise": True, "fillAmount": 0,
                      "raycastTarget": False}]}]}]}


# ------------------------------------------------------------------ the town's own templates

TEMPLATES = {}


def own_prop(name, art, size, offset, level, tag=None, scale=None, base=None, comment=""):
    """A prop of the town's own: art, collider size, floorOffset (its pivot above the floor line)."""
    if base:
        t = {"template": base, "name": os.path.basename(name),
             "components": [{"type": "Prop_Controller", "propIsOnLevel": level}]}
        if art:
            t["components"].append({"type": "SpriteRenderer", "sprite": art})
    else:
        t = {"name": os.path.basename(name), "layer": "LayerProp",
             "components": [
                 {"type": "Prop_Controller", "propIsOnLevel": level, "floorOffset": offset, "scaleFrom": scale or 1.0,
                  "scaleTo": r((scale or 1.0) * 1.1), "mySpriteRenderer": ".", "myRigidbody2D": ".",
                  "xPosInPaw": 0.18, "yPosInPaw": -0.18},
                 {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 1.2},
                 {"type": "BoxCollider2D", "size": size, "isTrigger": True},
                 {"type": "AudioSource", "clip": LIB + "sounds/drop.wav", "volume": 0.8},
                 {"type": "SortingGroup", "sortingLayerName": "Floor12"},
                 {"type": "SpriteRenderer", "sprite": art}],
             "children": [{"name": "Foot", "layer": "LayerPropFoot", "position": [0, -r(offset)],
                           "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "offset": [0, -0.1], "isTrigger": True}]}]}
        if scale:
            t["scale"] = scale
        if tag:
            t["tag"] = tag
    TEMPLATES[name] = (comment, t)
    return name


def placed(template_name, name, x, y_line, floor_number, level, z=None):
    """A prop template standing on floor `floor_number` whose line is at y_line."""
    y = y_line + floor_offset(template_name)
    o = {"template": template_name, "name": name, "position": [r(x), r(y)] if z is None else [r(x), r(y), z],
         "components": [{"type": "Prop_Controller", "propIsOnLevel": level, "FloorLayer": floor_number},
                        {"type": "SortingGroup", "sortingLayerName": layer_name(floor_number)}]}
    return o


def placed_template(name, base, x, y_line, floor_number, level, comment):
    """A template that is a copy of `base` standing at its own place (what generators create)."""
    t = placed(base, os.path.basename(name), x, y_line, floor_number, level, z=-9)
    TEMPLATES[name] = (comment, t)
    return name


def write_templates():
    for name, (comment, t) in TEMPLATES.items():
        path = os.path.join(TOWN, "templates", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            if comment:
                f.write("".join(f"// {line}\n" for line in comment.split("\n")))
            f.write(dumps(t) + "\n")


def dumps(o, indent=0):
    """Compact JSON: small objects on one line, bigger ones spread out."""
    flat = json.dumps(o)
    if len(flat) + indent <= 118:
        return flat
    pad = " " * (indent + 2)
    if isinstance(o, dict):
        items = [f'{pad}{json.dumps(k)}: {dumps(v, indent + 2)}' for k, v in o.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(o, list):
        items = [pad + dumps(v, indent + 2) for v in o]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return flat


# ------------------------------------------------------------------ a level's frame

def level_frame(left, right, rooms, roof_y=7.1):
    """Sky and pavement, and for each building its walls, floor slabs, side walls and roof.
    rooms: list of (name, x0, width, [ground, first, top wall arts], floor art, roof art); a name
    must not be the name of another top-level object of the level (the shop's own fixtures, say)."""
    objs = []
    mid = (left + right) / 2
    sky = sprite("Outside", f"art/rooms/outside_{int(right - left + 2)}.svg", mid, GROUND - 2, layer="Background", order=-10)
    objs.append(sky)
    for name, x0, w, walls, floor_art, roof_art in rooms:
        cx = x0 + w / 2
        b = {"name": name, "children": []}
        for storey, art in zip((GROUND, FIRST, TOP), walls):
            b["children"].append(sprite(f"Wall{int(storey * 10)}".replace("-", "m"), art, cx, storey, layer="Background", order=0))
            b["children"].append(sprite(f"Slab{int(storey * 10)}".replace("-", "m"), floor_art, cx, storey, layer="Background", order=2))
        b["children"].append(sprite("Ceiling", floor_art, cx, roof_y, layer="Background", order=2))
        b["children"].append(sprite("Roof", roof_art, cx, roof_y - 0.1, layer="Background", order=3))
        b["children"].append(sprite("SideLeft", "art/rooms/side_wall.svg", x0, GROUND - 0.4, layer="Background", order=4))
        b["children"].append(sprite("SideRight", "art/rooms/side_wall.svg", x0 + w, GROUND - 0.4, layer="Background", order=4))
        objs.append(b)
    return objs


def storey_floors(prefix, x0, x1, storey, gaps):
    """The floor markers of one storey from x0 to x1, leaving `gaps` (stair wells) open."""
    number = STOREY[storey][0]
    out, start = [], x0
    for i, (g0, g1) in enumerate(sorted(gaps) + [(x1, x1)]):
        if g0 > start:
            out.append(floor(f"{prefix}{i + 1}", (start + g0) / 2, storey, g0 - start, number))
        start = g1
    return out


def stair_pair(name, sx):
    """The stairs of a building: up from the ground floor rising right at sx, then up from the
    first floor rising left at sx + 4. Returns the objects and the wells to leave open."""
    objs = [staircase(f"{name}StairsUp", sx, GROUND, True, True), staircase(f"{name}StairsUpTop", sx + 4, FIRST, False, False)]
    return objs, {FIRST: (sx - 2, sx + 1.5), TOP: (sx + 2.5, sx + 6)}


def scene_plumbing(left_world, right_world, left4x3, right4x3):
    """What every level has: the scene change, the drag controller, the pan surface, the camera collider."""
    mid = (left_world + right_world) / 2
    return [
        {"name": "SceneEntry", "components": [{"type": "UI_SceneChange"}]},
        {"name": "PanSurface", "layer": "LayerPanSurface", "position": [r(mid), 0],
         "components": [{"type": "BoxCollider2D", "size": [r(right_world - left_world), 16], "isTrigger": True}]},
        {"name": "UIManager", "components": [{"type": "Input_Controller", "xScreenMin": r(left_world + 1.5),
                                              "xScreenMax": r(right_world - 1.5), "yScreenMax": 5.8,
                                              "LeftEdgeBoundary4x3": left4x3, "RightEdgeBoundary4x3": right4x3}]},
        {"name": "CameraCollider", "layer": "IgnoreQueries", "position": [0, 0],
         "components": [{"type": "BoxCollider2D", "size": [24, 13.5], "isTrigger": True},
                        {"type": "CameraCollider", "myBoxCollider": "."}]},
    ]


# ------------------------------------------------------------------ level 1

PERSISTENT = {1: [], 2: []}  # persistent props of each level, for the map


def stock(level, template, name, x, y_line, floor_number):
    PERSISTENT[level].append(placed(template, name, x, y_line, floor_number, level))


def row(level, templates, prefix, x0, dx, y_line, floor_number):
    for i, t in enumerate(templates):
        stock(level, t, f"{prefix}_{i + 1}_{os.path.basename(t)}", x0 + i * dx, y_line, floor_number)


def level1():
    L = 1
    objs = scene_plumbing(-25.5, 76.5, -15.4, 66.6)
    objs += level_frame(-25.5, 76.5, [
        ("Supermarket", -18, 36, ["art/rooms/wall_supermarket_ground.svg", "art/rooms/wall_supermarket_first.svg",
                                  "art/rooms/wall_supermarket_top.svg"], "art/rooms/floor_36.svg", "art/rooms/roof_36.svg"),
        ("PetShopWalls", 18, 24, ["art/rooms/wall_pet_shop_ground.svg", "art/rooms/wall_pet_shop_first.svg",
                             "art/rooms/wall_pet_shop_top.svg"], "art/rooms/floor_24.svg", "art/rooms/roof_24.svg"),
        ("LaundretteWalls", 42, 28, ["art/rooms/wall_laundrette_ground.svg", "art/rooms/wall_laundrette_first.svg",
                                "art/rooms/wall_laundrette_top.svg"], "art/rooms/floor_28b.svg", "art/rooms/roof_28b.svg"),
    ])
    stairs, wells = [], {FIRST: [], TOP: []}
    for name, sx in (("Supermarket", -14), ("PetShop", 21), ("Laundrette", 45)):
        o, w = stair_pair(name, sx)
        stairs += o
        for k in w:
            wells[k].append(w[k])
    floors = {"name": "Floors", "children": [
        floor("StreetLeft", -21.75, GROUND, 7.5, STREET), floor("StreetRight", 73.25, GROUND, 6.5, STREET)]}
    floors["children"] += storey_floors("Ground", -18, 70, GROUND, [])
    floors["children"] += storey_floors("First", -18, 70, FIRST, wells[FIRST])
    floors["children"] += storey_floors("Top", -18, 70, TOP, wells[TOP])
    objs.append(floors)

    f = {"name": "Furniture", "children": list(stairs)}
    add = f["children"].append
    G, F1, T = GROUND, FIRST, TOP

    # --- the street on the left: the trolley bay (a trolley from the map), a tree, a bin
    add(sprite("StreetTree", "art/furniture/tree.svg", -22.6, G, layer="Background", order=6))
    add(lib("fixtures/bin", "StreetBin", -23.6, G))
    add(furniture("StreetPlant", "art/furniture/plant.svg", -19.0, G))

    # --- supermarket, ground floor: the bag table, fruit, shelf cabinet 1, the checkout, bakery,
    # the fridge (cabinet 2) and drinks
    add(furniture("BagTable", "art/furniture/folding_table.svg", -10.5, G, surface=(2.4, 1.0, 13)))
    add(furniture("FruitStand", "art/furniture/fruit_stand.svg", -7, G, surface=(2.6, 0.82, 13)))
    add(furniture("Checkout", "art/furniture/checkout.svg", 1.6, G, surface=(3.0, 1.0, 13)))
    add(sprite("Till", "art/furniture/till.svg", 2.6, G + 1.0, order=3))
    add(furniture("BakeryShelf", "art/furniture/gondola_3_peach.svg", 6, G, surface=(2.8, 2.2, 13), shelves=[(2.6, 0.65), (2.6, 1.25)]))
    add(furniture("DrinksShelf", "art/furniture/gondola_3.svg", 14.5, G, surface=(2.8, 2.2, 13), shelves=[(2.6, 0.65), (2.6, 1.25)]))
    add(lib("fixtures/bin", "MarketBin", 16.9, G))
    row(L, [LIB + "props/apple", LIB + "props/pear", LIB + "props/orange", LIB + "props/banana"], "fruit", -8.1, 0.7, G + 0.82, 13)
    row(L, [LIB + "props/loaf", LIB + "props/cupcake", LIB + "props/cake_slice"], "bakery", 5.1, 0.85, G + 0.65, -1)
    row(L, [LIB + "props/sandwich", LIB + "props/pizza_slice", LIB + "props/lollipop"], "bakery_top", 5.1, 0.85, G + 1.25, -1)
    row(L, [LIB + "props/juice_bottle", LIB + "props/water_bottle", LIB + "props/lemonade_bottle"], "drinks", 13.6, 0.85, G + 0.65, -1)
    row(L, [LIB + "props/milk_carton", LIB + "props/glass_of_milk", LIB + "props/juice_bottle"], "drinks_top", 13.6, 0.85, G + 1.25, -1)
    stock(L, LIB + "props/basket", "market_basket", -8.6, G, 12)

    # cabinet 1: a shelf unit behind a roller shutter; cabinet 2: the fridge behind frosted glass
    cab = {"name": "SupermarketCabinets", "components": [
        {"type": "TOWN_CabinetController_01", "mySE": ".",
         "cabinetWindow01": "ShelfCabinet/Shutter", "cabinetColliders01": "ShelfCabinet/Shelves",
         "cabinetProps01": [], "myPE01": "ShelfCabinet/Sparkles", "supermarketPaidButton01": "ShelfCabinet/Padlock",
         "cabinetWindow02": "Fridge/Door", "cabinetProps02": [], "myPE02": "Fridge/Sparkles",
         "supermarketPaidButton02": "Fridge/Padlock"},
        {"type": "AudioSource", "clip": LIB + "sounds/cabinets/cabinet_open.wav", "volume": 0.9}],
        "children": []}
    sc_x = -3.0
    shelf_cab = furniture("ShelfCabinet", "art/furniture/gondola_3.svg", sc_x, G, surface=(2.8, 2.2, 13))
    shelf_cab["children"] += [
        {"name": "Shelves", "active": False, "children": [
            floor("Shelf1", 0, 0.65, 2.6, -1, both=False, prop_floor=True, thick=0.2),
            floor("Shelf2", 0, 1.25, 2.6, -1, both=False, prop_floor=True, thick=0.2)]},
        sprite("Shutter", "art/furniture/shutter_cabinet.svg", 0, 0.0, order=5),
        padlock(0, 1.1, "../..", "GenerateSupermarketShelves01", 2.8, 2.1),
        sparkles("Sparkles", 0, 1.1, "#ffffffff")]
    cab["children"].append(shelf_cab)
    for i, t in enumerate(["cheese", "egg", "carrot", "grapes"]):
        cab["components"][0]["cabinetProps01"].append(placed_template(
            f"supermarket/shelf_cabinet_{t}", LIB + f"props/{t}", sc_x - 1.05 + i * 0.7, G + 0.65, -1, L,
            "Stock on the lower shelf of the supermarket's shelf cabinet (level 1), once the padlock opens it."))
    for i, t in enumerate(["teapot", "mug", "bowl"]):
        cab["components"][0]["cabinetProps01"].append(placed_template(
            f"supermarket/shelf_cabinet_{t}", LIB + f"props/{t}", sc_x - 0.9 + i * 0.9, G + 1.25, -1, L,
            "Stock on the upper shelf of the supermarket's shelf cabinet (level 1), once the padlock opens it."))
    fr_x = 10.5
    fridge = furniture("Fridge", "art/furniture/fridge.svg", fr_x, G, surface=(2.2, 2.2, 13), shelves=[(2.0, 0.25), (2.0, 0.85), (2.0, 1.45)])
    fridge["children"] += [sprite("Door", "art/furniture/fridge_door.svg", 0, 0, order=5),
                           padlock(0, 1.1, "../..", "GenerateSupermarketShelves02", 2.2, 2.1),
                           sparkles("Sparkles", 0, 1.1, "#e8f6ffff")]
    cab["children"].append(fridge)
    for i, t in enumerate(["ice_cream", "milk_carton", "cheese"]):
        cab["components"][0]["cabinetProps02"].append(placed_template(
            f"supermarket/fridge_{t}", LIB + f"props/{t}", fr_x - 0.7 + i * 0.7, G + 0.85, -1, L,
            "In the supermarket's fridge (level 1), once the padlock opens it."))
    for i, t in enumerate(["juice_bottle", "water_bottle"]):
        cab["components"][0]["cabinetProps02"].append(placed_template(
            f"supermarket/fridge_{t}", LIB + f"props/{t}", fr_x - 0.45 + i * 0.9, G + 1.45, -1, L,
            "In the supermarket's fridge (level 1), once the padlock opens it."))
    objs.append(cab)

    # shopping bags on the checkout, backpacks on the bag table (the screen's top-row buttons)
    bag = own_prop("supermarket/shopping_bag", None, None, None, L, base=LIB + "props/parcels/grocery_bag",
                   comment="The supermarket's bag of shopping (level 1): the shopping-bags button puts two on the\n"
                           "checkout; the first touch picks it up, the next lets out four groceries.")
    gens = {"name": "SupermarketGenerators", "children": [
        {"name": "ShoppingBagsController", "components": [
            {"type": "TOWN_ShoppingBagsController", "ShoppingBag": bag, "LuggagePositionsShop": ["Bag1", "Bag2"],
             "PEShop": "Sparkles", "mySE": "."},
            {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
         "children": [marker("Bag1", 0.7, G + 1.0 + floor_offset(bag)), marker("Bag2", 1.6, G + 1.0 + floor_offset(bag)), sparkles("Sparkles", 1.2, G + 1.6)]},
        screen_button("ShoppingBagsButton", {"type": "TOWN_Purchased_ShoppingBags", "myController": "../ShoppingBagsController"},
                      "art/ui/button_shopping_bags.svg", 0, 10)]}
    packs = []
    for colour in ("blue", "pink", "green", "yellow", "purple", "red", "orange"):
        packs.append(own_prop(f"supermarket/backpack_{colour}", f"art/props/backpack_{colour}.svg", [0.55, 0.65], 0.33, L,
                              comment="A backpack from the supermarket's bag table (level 1), brought by the backpack button."))
    gens["children"] += [
        {"name": "BackpackController", "components": [
            {"type": "TOWN_BagsController", "casesList": packs, "LuggagePositionsShop": ["Pack1", "Pack2"],
             "PEShop": "Sparkles", "mySE": "."},
            {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
         "children": [marker("Pack1", -11.1, G + 1.0 + floor_offset(packs[0])), marker("Pack2", -9.9, G + 1.0 + floor_offset(packs[0])), sparkles("Sparkles", -10.5, G + 1.6)]},
        screen_button("BackpackButton", {"type": "TOWN_Purchased_Backpack", "myController": "../BackpackController"},
                      "art/ui/button_backpack.svg", 1, 10)]
    objs.append(gens)

    # --- supermarket, first floor: the café (left) and household goods (right)
    for i, x in enumerate((-5.5, -1.0)):
        add(furniture(f"CafeTable{i + 1}", "art/furniture/cafe_table.svg", x, F1, surface=(1.3, 0.9, 6)))
        add(chair(f"CafeChair{i + 1}L", x - 1.2, F1))
        add(chair(f"CafeChair{i + 1}R", x + 1.2, F1, flip=True))
    add(furniture("CafeCounter", "art/furniture/bar_counter.svg", 3.6, F1, surface=(3.4, 1.0, 6)))
    add(furniture("HouseholdShelf1", "art/furniture/gondola_3.svg", 8.0, F1, surface=(2.8, 2.2, 6), shelves=[(2.6, 0.65), (2.6, 1.25)]))
    add(furniture("HouseholdShelf2", "art/furniture/gondola_3_peach.svg", 11.8, F1, surface=(2.8, 2.2, 6), shelves=[(2.6, 0.65), (2.6, 1.25)]))
    add(furniture("ToyShelf", "art/furniture/gondola_2.svg", 15.6, F1, surface=(2.2, 1.6, 6), shelves=[(2.0, 0.65)]))
    stock(L, LIB + "props/teacup", "cafe_teacup", -5.8, F1 + 0.9, 6)
    stock(L, LIB + "props/cupcake", "cafe_cupcake", -5.2, F1 + 0.9, 6)
    stock(L, LIB + "props/mug", "cafe_mug", -1.3, F1 + 0.9, 6)
    stock(L, LIB + "props/cake_slice", "cafe_cake_slice", -0.7, F1 + 0.9, 6)
    row(L, [LIB + "props/teapot", LIB + "props/plate", LIB + "props/glass"], "cafe_counter", 2.6, 0.9, F1 + 1.0, 6)
    row(L, [LIB + "props/soap", LIB + "props/shampoo", LIB + "props/toothbrush"], "household", 7.1, 0.85, F1 + 0.65, -1)
    row(L, [LIB + "props/toilet_roll", LIB + "props/towel", LIB + "props/perfume"], "household_top", 7.1, 0.85, F1 + 1.25, -1)
    row(L, [LIB + "props/saucepan", LIB + "props/frying_pan"], "kitchenware", 11.1, 1.3, F1 + 0.65, -1)
    row(L, [LIB + "props/kitchen_roll", LIB + "props/flower_vase", LIB + "props/alarm_clock"], "household_right", 10.9, 0.85, F1 + 1.25, -1)
    row(L, [LIB + "props/ball", LIB + "props/toy_car", LIB + "props/spinning_top"], "toys", 14.9, 0.7, F1 + 0.65, -1)
    row(L, [LIB + "props/teddy", LIB + "props/toy_rocket"], "toys_top", 15.1, 1.0, F1 + 1.6, 6)

    # --- supermarket, top floor: the shopkeeper's flat (bedroom left, kitchen right)
    add(furniture("FlatPlant", "art/furniture/plant.svg", -16.5, T))
    add(bed("FlatBed", -5.5, T, 1))
    add(lib("fixtures/lamp", "FlatLamp", -3.4, T))
    add(wall_shelf("FlatShelf", "art/furniture/shelf_board_3.svg", -1.0, T + 1.3, 2.8))
    add(furniture("FlatKitchen", "art/furniture/kitchen_unit_3.svg", 4.0, T, surface=(3.0, 1.0, 3)))
    add(furniture("FlatTable", "art/furniture/dining_table.svg", 9.5, T, surface=(2.1, 0.9, 3)))
    add(chair("FlatChairL", 8.0, T))
    add(chair("FlatChairR", 11.0, T, flip=True))
    add(sofa("FlatSofa", "art/furniture/sofa_rose.svg", 15.0, T))
    stock(L, LIB + "props/book_red", "flat_book_red", -1.8, T + 1.3, 0)
    stock(L, LIB + "props/book_blue", "flat_book_blue", -1.3, T + 1.3, 0)
    stock(L, LIB + "props/cactus", "flat_cactus", -0.3, T + 1.3, 0)
    stock(L, LIB + "props/saucepan", "flat_saucepan", 3.3, T + 1.0, 3)
    stock(L, LIB + "props/egg", "flat_egg", 4.4, T + 1.0, 3)
    stock(L, LIB + "props/bowl", "flat_bowl", 9.1, T + 0.9, 3)
    stock(L, LIB + "props/sandwich", "flat_sandwich", 9.9, T + 0.9, 3)
    stock(L, LIB + "props/cushion", "flat_cushion", 13.4, T, 2)

    # --- pet shop, ground floor: the counter with the pet button, cages, baskets and the fish tank
    add(furniture("PetCounter", "art/furniture/pet_counter.svg", 25.5, G, surface=(2.4, 1.0, 13)))
    for i, x in enumerate((29.2, 31.2)):
        add(sprite(f"PetCage{i + 1}", "art/furniture/pet_cage.svg", x, G, order=1))
    for i, (x, art) in enumerate(((33.6, "pet_basket_bed.svg"), (35.6, "pet_basket_bed_blue.svg"))):
        add(sprite(f"PetBasket{i + 1}", f"art/furniture/{art}", x, G, order=1))
    add(furniture("FishTankTable", "art/furniture/dining_table.svg", 38.8, G, surface=(2.1, 0.9, 13)))
    add(sprite("FishTank", "art/furniture/fish_tank.svg", 38.8, G + 0.9, order=2))
    add(wall_shelf("PetFoodShelf", "art/furniture/shelf_board_3.svg", 25.5, G + 2.6, 2.8))
    stock(L, "pet_shop/pet_food_box", "pet_food_box", 24.5, G + 2.6, 0)
    stock(L, "pet_shop/fish_food", "pet_fish_food", 25.3, G + 2.6, 0)
    stock(L, "pet_shop/seed_bag", "pet_seed_bag", 26.2, G + 2.6, 0)
    stock(L, "pet_shop/pet_lead", "pet_lead", 24.8, G + 1.0, 13)

    pets = [own_prop(f"pet_shop/pet_{k}", f"art/props/pet_{k}.svg", [0.7, 0.7], 0.35, L, scale=1.0,
                     comment=f"A pet from the pet shop (level 1), brought in turn by the pet button: the {k}.")
            for k in ("puppy", "kitty", "bunny", "hamster", "parrot", "tortoise")]
    pet_food = [placed_template("pet_shop/new_bone", "pet_shop/bone", 28.2, G, 12, L, "Put out with every new pet: a bone on the pet shop's floor."),
                placed_template("pet_shop/new_kibble", "pet_shop/pet_bowl_kibble", 32.2, G, 12, L, "Put out with every new pet: a bowl of kibble."),
                placed_template("pet_shop/new_water", "pet_shop/pet_bowl_water", 34.6, G, 12, L, "Put out with every new pet: a bowl of water.")]
    pet_markers = [(x, y + floor_offset(pets[0])) for x, y in ((29.2, G), (31.2, G), (33.6, G), (35.6, G), (38.1, G + 0.9), (39.5, G + 0.9))]
    pet_ctl = {"name": "PetShop", "components": [
        {"type": "Town_PetController", "Pets": pets, "PetPositions": [f"Place{i + 1}" for i in range(len(pet_markers))],
         "PetFood": pet_food, "PEShop": "Sparkles", "mySE": "."},
        {"type": "AudioSource", "clip": LIB + "sounds/magic_chime.wav", "volume": 0.8}],
        "children": [marker(f"Place{i + 1}", x, y) for i, (x, y) in enumerate(pet_markers)]
        + [sparkles("Sparkles", 33.5, G + 1.2), badge("PetButton", "art/ui/badge_pet.svg", 25.5, G + 1.7, "..", "GeneratePet")]}
    objs.append(pet_ctl)

    # --- pet shop, first floor: the grooming room; top floor: the flat's bedroom
    add(furniture("GroomingTable", "art/furniture/grooming_table.svg", 28.8, F1, surface=(1.7, 1.0, 6)))
    add(furniture("PetToyShelf", "art/furniture/gondola_2.svg", 33.5, F1, surface=(2.2, 1.6, 6), shelves=[(2.0, 0.65)]))
    add(sprite("PetBasketUp", "art/furniture/pet_basket_bed.svg", 37.0, F1, order=1))
    add(chair("GroomingChair", 30.8, F1, flip=True))
    add(furniture("PetPlant", "art/furniture/plant.svg", 40.5, F1))
    stock(L, LIB + "props/towel", "grooming_towel", 28.4, F1 + 1.0, 6)
    stock(L, LIB + "props/shampoo", "grooming_shampoo", 29.2, F1 + 1.0, 6)
    stock(L, "pet_shop/bone", "pet_bone_shelf", 32.9, F1 + 0.65, -1)
    stock(L, "pet_shop/mouse_toy", "pet_mouse_toy", 34.1, F1 + 0.65, -1)
    stock(L, LIB + "props/ball", "pet_ball", 33.5, F1 + 1.6, 6)
    add(bed("PetFlatBed", 30.0, T, 2))
    add(bed("PetFlatKidsBed", 35.0, T, 3, kids=True))
    add(lib("fixtures/lamp", "PetFlatLamp", 37.6, T))
    stock(L, LIB + "props/teddy", "pet_flat_teddy", 39.5, T, 2)
    stock(L, LIB + "props/toy_blocks", "pet_flat_blocks", 41.0, T, 2)

    # --- laundrette, ground floor: the washing machine with its button, dryers, the folding table
    wm_x = 49.5
    add(furniture("DryerLeft", "art/furniture/dryer.svg", 51.3, G))
    add(furniture("DryerRight", "art/furniture/dryer_mint.svg", 52.8, G))
    add(furniture("FoldingTable", "art/furniture/folding_table.svg", 57.0, G, surface=(2.4, 1.0, 13)))
    add(sprite("LaundryBasket1", "art/furniture/laundry_basket.svg", 60.0, G, order=1))
    add(sofa("LaundretteBench", "art/furniture/sofa_mint.svg", 64.5, G))
    add(furniture("LaundrettePlant", "art/furniture/plant.svg", 67.2, G))
    add(lib("fixtures/bin", "LaundretteBin", 68.8, G))
    # the street on the right, where car passengers arrive
    add(sprite("StreetTreeRight", "art/furniture/tree.svg", 71.2, G, layer="Background", order=6))
    add(sprite("StreetLamp", "art/furniture/street_lamp.svg", 74.6, G, layer="Background", order=6))
    washer = {"template": LIB + "containers/washing_machine", "name": "WashingMachine", "position": [wm_x, G],
              "overrides": {"Drum": {"components": [{"type": "MACHINE_Container", "slotOffset": [r(wm_x - 58.8), r(G + 13.81)]}]}}}
    outfits = []
    for k in ("dress", "jumper", "overalls"):
        outfits.append(own_prop(f"laundrette/clean_{k}", None, None, None, L, base=LIB + f"props/outfit_{k}",
                                comment=f"A clean {k} from the laundrette's washing machine (level 1)."))
    for index, k in ((3, "dress"), (4, "jumper"), (5, "overalls")):
        outfits.append(own_prop(f"laundrette/clean_{k}_child", None, None, None, L, base=LIB + f"props/outfit_{k}",
                                comment=f"A clean child's {k} (outfit {index}) from the laundrette's washing machine (level 1).\n"
                                        "Folded, it looks like the grown-ups' one and lies at the same height."))
        TEMPLATES[outfits[-1]][1]["components"].append({"type": "Prop_Costume", "costumeOutfitIndex": index})
    outfits.append(outfits[0])
    wash = {"name": "Laundrette", "children": [
        washer,
        {"name": "WashingMachineController", "components": [
            {"type": "TOWN_WashingMachineController", "costumesList": outfits,
             "costumeLocations": ["Clean1", "Clean2", "Clean3"], "PEShop": "Sparkles", "mySE": "."},
            {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
         "children": [marker(f"Clean{i + 1}", x, G + 1.0 + floor_offset(outfits[0])) for i, x in enumerate((56.2, 57.0, 57.8))]
         + [sparkles("Sparkles", 57.0, G + 1.6)]},
        screen_button("WashingButton", {"type": "TOWN_Purchased_WashingMachine", "myController": "../WashingMachineController",
                                        "MyWashingMachineDoor": "../WashingMachine/Door"},
                      "art/ui/button_washing.svg", 2, 5)]}
    objs.append(wash)

    # --- laundrette, first floor: the linen room; top floor: the sitting room
    add(furniture("LinenShelf", "art/furniture/gondola_3_peach.svg", 53.0, F1, surface=(2.8, 2.2, 6), shelves=[(2.6, 0.65), (2.6, 1.25)]))
    add(furniture("IroningBoard", "art/furniture/ironing_board.svg", 57.0, F1))
    add(sprite("LaundryBasket2", "art/furniture/laundry_basket.svg", 60.0, F1, order=1))
    add(lib("fixtures/bin", "LinenBin", 62.5, F1))
    add(furniture("TowelShelf", "art/furniture/gondola_2.svg", 66.5, F1, surface=(2.2, 1.6, 6), shelves=[(2.0, 0.65)]))
    row(L, [LIB + "props/towel", LIB + "props/pillow", LIB + "props/towel"], "linen", 52.1, 0.9, F1 + 0.65, -1)
    row(L, [LIB + "props/soap", LIB + "props/shampoo", LIB + "props/perfume"], "linen_top", 52.1, 0.9, F1 + 1.25, -1)
    stock(L, LIB + "props/hat_sun", "linen_hat", 53.0, F1 + 2.2, 6)
    row(L, [LIB + "props/towel", LIB + "props/rubber_duck", LIB + "props/toilet_paper"], "towel_shelf", 65.8, 0.7, F1 + 0.65, -1)
    stock(L, LIB + "props/cap", "towel_shelf_cap", 66.5, F1 + 1.6, 6)
    add(sofa("SittingSofa", "art/furniture/sofa_rose.svg", 54.0, T))
    add(lib("fixtures/lamp", "SittingLamp", 56.4, T))
    add(furniture("SittingTable", "art/furniture/cafe_table.svg", 59.0, T, surface=(1.3, 0.9, 3)))
    add(furniture("SittingPlant", "art/furniture/plant.svg", 62.6, T))
    add(furniture("SittingDesk", "art/furniture/dining_table.svg", 66.0, T, surface=(2.1, 0.9, 3)))
    add(chair("SittingChair", 67.8, T, flip=True))
    stock(L, LIB + "props/teacup", "sitting_teacup", 58.7, T + 0.9, 3)
    stock(L, LIB + "props/book_green", "sitting_book", 59.3, T + 0.9, 3)
    stock(L, LIB + "props/handbag", "sitting_handbag", 61.2, T, 2)
    stock(L, LIB + "props/book_stack", "sitting_books", 65.5, T + 0.9, 3)
    stock(L, LIB + "props/glasses_round", "sitting_glasses", 66.4, T + 0.9, 3)

    objs.insert(4, f)
    return objs


# ------------------------------------------------------------------ level 2

def level2():
    L = 2
    objs = scene_plumbing(-25.5, 62.5, -15.7, 52.08)
    objs += level_frame(-25.5, 62.5, [
        ("Restaurant", -18, 28, ["art/rooms/wall_restaurant_ground.svg", "art/rooms/wall_restaurant_first.svg",
                                 "art/rooms/wall_restaurant_top.svg"], "art/rooms/floor_28.svg", "art/rooms/roof_28.svg"),
        ("Chemist", 10, 14, ["art/rooms/wall_chemist_ground.svg", "art/rooms/wall_chemist_first.svg",
                             "art/rooms/wall_chemist_top.svg"], "art/rooms/floor_14.svg", "art/rooms/roof_14.svg"),
        ("House", 24, 20, ["art/rooms/wall_house_ground.svg", "art/rooms/wall_house_first.svg",
                           "art/rooms/wall_house_top.svg"], "art/rooms/floor_20.svg", "art/rooms/roof_20.svg"),
    ])
    stairs, wells = [], {FIRST: [], TOP: []}
    for name, sx in (("Restaurant", -14), ("Chemist", 13), ("House", 27)):
        o, w = stair_pair(name, sx)
        stairs += o
        for k in w:
            wells[k].append(w[k])
    floors = {"name": "Floors", "children": [
        floor("StreetLeft", -21.75, GROUND, 7.5, STREET), floor("Garden", 53.25, GROUND, 18.5, STREET)]}
    floors["children"] += storey_floors("Ground", -18, 44, GROUND, [])
    floors["children"] += storey_floors("First", -18, 44, FIRST, wells[FIRST])
    floors["children"] += storey_floors("Top", -18, 44, TOP, wells[TOP])
    objs.append(floors)
    f = {"name": "Furniture", "children": list(stairs)}
    add = f["children"].append
    G, F1, T = GROUND, FIRST, TOP

    add(lib("fixtures/bin", "StreetBin", -23.7, G))
    add(furniture("StreetPlant", "art/furniture/plant.svg", -19.0, G))
    add(sofa("StreetBench", "art/furniture/sofa_mint.svg", -21.4, G))

    # --- restaurant, ground floor: the dining room with two party tables, the bar with the radio,
    # the kitchen on the right
    tables = (-9.5, -4.0)
    for i, x in enumerate(tables):
        add(furniture(f"PartyTable{i + 1}", "art/furniture/party_table.svg", x, G, surface=(2.5, 0.9, 13)))
        add(chair(f"PartyChair{i + 1}L", x - 1.9, G))
        add(chair(f"PartyChair{i + 1}R", x + 1.9, G, flip=True))
    add(furniture("Bar", "art/furniture/bar_counter.svg", 1.5, G, surface=(3.4, 1.0, 13)))
    add(furniture("Oven", "art/furniture/oven_range.svg", 5.5, G, surface=(1.5, 1.28, 13)))
    add(wall_shelf("KitchenShelf", "art/furniture/shelf_board_2.svg", 8.0, G + 2.2, 1.8))
    stock(L, LIB + "props/plate", "dining_plate_1", -10.2, G + 0.9, 13)
    stock(L, LIB + "props/glass", "dining_glass_1", -8.8, G + 0.9, 13)
    stock(L, LIB + "props/plate", "dining_plate_2", -4.7, G + 0.9, 13)
    stock(L, LIB + "props/glass", "dining_glass_2", -3.3, G + 0.9, 13)
    # Along the bar, left to right, each clear of the next: nothing stands behind the radio at
    # its right end, where it would hide and take the taps meant for the radio.
    row(L, [LIB + "props/mug", LIB + "props/teapot", LIB + "props/glass_of_milk"], "bar", 0.1, 0.7, G + 1.0, 13)
    stock(L, LIB + "props/frying_pan", "kitchen_pan", 5.5, G + 1.28, 13)
    stock(L, LIB + "props/pizza_slice", "bar_pizza", 2.05, G + 1.0, 13)
    row(L, [LIB + "props/saucepan", LIB + "props/bowl"], "kitchen_shelf", 7.6, 0.8, G + 2.2, 0)

    party_food = [
        placed_template("restaurant/party_cake", "restaurant/birthday_cake", -9.5, G + 0.9, 13, L,
                        "The birthday cake on the first party table, brought by the party button (level 2)."),
        placed_template("restaurant/party_jelly", "restaurant/jelly", -10.6, G + 0.9, 13, L,
                        "A jelly on the first party table, brought by the party button (level 2)."),
        placed_template("restaurant/party_sausage_rolls", "restaurant/sausage_rolls", -4.0, G + 0.9, 13, L,
                        "Sausage rolls on the second party table, brought by the party button (level 2)."),
        placed_template("restaurant/party_lemonade", "restaurant/lemonade_jug", -5.0, G + 0.9, 13, L,
                        "A jug of lemonade on the second party table, brought by the party button (level 2)."),
        placed_template("restaurant/party_table_popper", "restaurant/party_popper", -3.0, G + 0.9, 13, L,
                        "A party popper on the second party table, brought by the party button (level 2)."),
        placed_template("restaurant/party_hat", LIB + "props/hat_party", -8.4, G + 0.9, 13, L,
                        "A party hat on the first party table, brought by the party button (level 2)."),
    ]
    party = {"name": "Party", "components": [
        {"type": "TOWN_PartyController", "xmasFood": party_food, "xmasDecorations": "Decorations", "myPE02": "Sparkles",
         "xmasButtonPaid": "PartyButton", "Radio": "/Furniture/BarRadio", "mySE": "."},
        {"type": "AudioSource", "clip": LIB + "sounds/magic_chime.wav", "volume": 0.8}],
        "children": [
            {"name": "Decorations", "active": False, "children": [
                sprite("Bunting", "art/furniture/bunting_8.svg", -6.8, FIRST - 0.05, order=6),
                sprite("BalloonsLeft", "art/furniture/balloons.svg", -11.4, G + 2.2, order=6),
                sprite("BalloonsRight", "art/furniture/balloons.svg", -0.9, G + 2.4, order=6)]},
            sparkles("Sparkles", -6.8, G + 1.8, "#ffc6d9ff"),
            badge("PartyButton", "art/ui/badge_party.svg", -6.8, G + 2.5, "..", "GenerateParty")]}
    objs.append(party)
    add(lib("fixtures/radio", "BarRadio", 2.75, G + 1.0))

    # --- restaurant, first floor: the family room; top floor: the staff bedroom
    add(sofa("RestaurantSofa", "art/furniture/sofa_rose.svg", -5.8, F1))
    add(furniture("RestaurantSideTable", "art/furniture/cafe_table.svg", -3.0, F1, surface=(1.3, 0.9, 6)))
    add(furniture("RestaurantToyShelf", "art/furniture/gondola_2.svg", 0.8, F1, surface=(2.2, 1.6, 6), shelves=[(2.0, 0.65)]))
    add(lib("fixtures/lamp", "RestaurantLamp", 3.0, F1))
    add(furniture("RestaurantPlant", "art/furniture/plant.svg", 7.5, F1))
    stock(L, LIB + "props/book_stack", "family_books", -3.3, F1 + 0.9, 6)
    stock(L, LIB + "props/alarm_clock", "family_clock", -2.7, F1 + 0.9, 6)
    row(L, [LIB + "props/drum", LIB + "props/toy_blocks", LIB + "props/balloon"], "family_toys", 0.1, 0.7, F1 + 0.65, -1)
    stock(L, LIB + "props/present", "family_present", 0.8, F1 + 1.6, 6)
    add(furniture("StaffPlant", "art/furniture/plant.svg", -16.5, T))
    add(bed("StaffBed", -5.5, T, 4))
    add(lib("fixtures/lamp", "StaffLamp", -3.3, T))
    add(furniture("StaffDesk", "art/furniture/dining_table.svg", 0.0, T, surface=(2.1, 0.9, 3)))
    add(chair("StaffChair", 1.6, T, flip=True))
    add(wall_shelf("StaffShelf", "art/furniture/shelf_board_3.svg", 5.0, T + 1.3, 2.8))
    stock(L, LIB + "props/book_red", "staff_book", -0.4, T + 0.9, 3)
    stock(L, LIB + "props/mug", "staff_mug", 0.4, T + 0.9, 3)
    row(L, [LIB + "props/hat_top", LIB + "props/crown", LIB + "props/sunglasses"], "staff_shelf", 4.2, 0.8, T + 1.3, 0)

    # --- the chemist's, ground floor: the medicine cabinet and its counter
    hosp_x = 18.0
    hosp = {"name": "ChemistCabinet", "components": [
        {"type": "TOWN_CabinetController_02", "mySE": ".", "cabinetWindow01": "MedicineCabinet/Cover",
         "cabinetColliders01": "MedicineCabinet/Shelves", "cabinetProps01": [], "myPE01": "MedicineCabinet/Sparkles",
         "hospitalPaidButton": "MedicineCabinet/Padlock"},
        {"type": "AudioSource", "clip": LIB + "sounds/cabinets/cabinet_open.wav", "volume": 0.9}], "children": []}
    mc = furniture("MedicineCabinet", "art/furniture/medicine_cabinet.svg", hosp_x, G, surface=(1.9, 2.4, 13))
    mc["children"] += [
        {"name": "Shelves", "active": False, "children": [
            floor("Shelf1", 0, 0.05 + 0.0, 1.7, -1, both=False, prop_floor=True, thick=0.2),
            floor("Shelf2", 0, 0.85, 1.7, -1, both=False, prop_floor=True, thick=0.2),
            floor("Shelf3", 0, 1.45, 1.7, -1, both=False, prop_floor=True, thick=0.2)]},
        sprite("Cover", "art/furniture/medicine_cabinet_cover.svg", 0, 0, order=5),
        padlock(0, 1.2, "../..", "GenerateHospitalShelves01", 1.9, 2.3),
        sparkles("Sparkles", 0, 1.2, "#ffffffff")]
    hosp["children"].append(mc)
    for i, t in enumerate(["plaster_box", "medicine_pink", "medicine_blue"]):
        hosp["components"][0]["cabinetProps01"].append(placed_template(
            f"chemist/cabinet_{t}", f"chemist/{t}", hosp_x - 0.55 + i * 0.55, G + 0.85, -1, L,
            "In the chemist's medicine cabinet (level 2), once the padlock opens it."))
    for i, t in enumerate(["thermometer", "tissue_box"]):
        hosp["components"][0]["cabinetProps01"].append(placed_template(
            f"chemist/cabinet_{t}", f"chemist/{t}", hosp_x - 0.4 + i * 0.8, G + 1.45, -1, L,
            "In the chemist's medicine cabinet (level 2), once the padlock opens it."))
    objs.append(hosp)
    add(furniture("ChemistCounter", "art/furniture/checkout.svg", 21.5, G, surface=(3.0, 1.0, 13)))
    stock(L, LIB + "props/soap", "chemist_soap", 20.6, G + 1.0, 13)
    stock(L, LIB + "props/toothbrush", "chemist_toothbrush", 21.4, G + 1.0, 13)
    stock(L, "chemist/plaster_box", "chemist_plasters", 22.3, G + 1.0, 13)
    # first floor: the waiting room; top floor: the store room
    add(furniture("ChemistPlant", "art/furniture/plant.svg", 11.2, F1))
    for i, x in enumerate((19.8, 21.4)):
        add(chair(f"WaitingChair{i + 1}", x, F1))
    add(furniture("WaitingPlant", "art/furniture/plant.svg", 23.0, F1))
    stock(L, LIB + "props/book_green", "waiting_book", 22.2, F1, 5)
    add(furniture("StoreShelf", "art/furniture/gondola_2.svg", 21.5, T, surface=(2.2, 1.6, 3), shelves=[(2.0, 0.65)]))
    row(L, ["chemist/medicine_pink", "chemist/tissue_box", LIB + "props/toilet_roll"], "store", 20.8, 0.7, T + 0.65, -1)
    stock(L, LIB + "props/towel", "store_towel", 21.5, T + 1.6, 3)

    # --- the house: kitchen and living room downstairs, the nursery (the baby button) and the
    # bedroom upstairs
    add(furniture("HouseKitchen", "art/furniture/kitchen_unit_3.svg", 31.5, G, surface=(3.0, 1.0, 13)))
    add(furniture("HouseTable", "art/furniture/dining_table.svg", 35.8, G, surface=(2.1, 0.9, 13)))
    add(chair("HouseChairL", 34.3, G))
    add(chair("HouseChairR", 37.3, G, flip=True))
    add(sofa("HouseSofa", "art/furniture/sofa_mint.svg", 41.3, G))
    stock(L, LIB + "props/teapot", "house_teapot", 30.8, G + 1.0, 13)
    stock(L, LIB + "props/loaf", "house_loaf", 32.2, G + 1.0, 13)
    stock(L, LIB + "props/apple", "house_apple", 35.3, G + 0.9, 13)
    stock(L, LIB + "props/baby_bottle", "house_baby_bottle", 36.2, G + 0.9, 13)
    stock(L, LIB + "props/milk_carton", "house_milk", 30.0, G + 1.0, 13)
    stock(L, LIB + "props/cushion", "house_cushion", 40.6, G, 12)
    cot_x = 35.0
    add(sprite("Cot", "art/furniture/cot.svg", cot_x, F1, order=1))
    add(lib("fixtures/lamp", "NurseryLamp", 38.6, F1))
    add(furniture("NurseryShelf", "art/furniture/gondola_2.svg", 41.5, F1, surface=(2.2, 1.6, 6), shelves=[(2.0, 0.65)]))
    row(L, [LIB + "props/rubber_duck", LIB + "props/teddy", LIB + "props/baby_bottle"], "nursery", 40.8, 0.7, F1 + 0.65, -1)
    stock(L, LIB + "props/toy_car", "nursery_toy_car", 33.6, F1, 5)
    baby_kinds = {"Kitty_Girl": LIB + "characters/babies/kitty_girl", "Kitty_Boy": LIB + "characters/babies/kitty_boy",
                  "Bunny_Girl": LIB + "characters/babies/bunny_girl", "Bunny_Boy": LIB + "characters/babies/bunny_boy",
                  "Fluffy_Girl": "babies/fluffy_girl", "Fluffy_Boy": "babies/fluffy_boy",
                  "Pug_Girl": "babies/pug_girl", "Pug_Boy": "babies/pug_boy"}
    baby = {"name": "Nursery", "components": [dict({"type": "TOWN_BabyController", "babyPosition_House": "BabyPlace",
                                                    "PE_House": "Sparkles", "mySE": "."}, **baby_kinds),
                                              {"type": "AudioSource", "clip": LIB + "sounds/magic_chime.wav", "volume": 0.8}],
            "children": [marker("BabyPlace", cot_x + 1.8, F1 + 0.9), sparkles("Sparkles", cot_x + 1.8, F1 + 1.2),
                         badge("BabyButton", "art/ui/badge_baby.svg", cot_x, F1 + 2.4, "..", "GenerateBaby")]}
    objs.append(baby)
    add(bed("HouseBed", 35.5, T, 5))
    add(bed("HouseKidsBed", 40.0, T, 6, kids=True))
    add(lib("fixtures/lamp", "BedroomLamp", 42.8, T))
    stock(L, LIB + "props/pillow", "bedroom_pillow", 37.6, T, 2)
    stock(L, LIB + "props/book_blue", "bedroom_book", 43.4, T, 2)

    # the garden on the right: a hedge, trees, a bench, plants, the food button's picnic table
    add(sprite("GardenHedge", "art/rooms/hedge_18.svg", 53.4, G, layer="Background", order=5))
    add(sprite("GardenTree1", "art/furniture/tree.svg", 50.5, G, layer="Background", order=6))
    add(sprite("GardenTree2", "art/furniture/tree.svg", 59.8, G, layer="Background", order=6))
    add(sprite("GardenLamp", "art/furniture/street_lamp.svg", 61.6, G, layer="Background", order=6))
    add(sofa("GardenBench", "art/furniture/sofa_mint.svg", 48.0, G))
    add(furniture("PicnicTable", "art/furniture/dining_table.svg", 53.0, G, surface=(2.1, 0.9, 13)))
    add(furniture("GardenPlant1", "art/furniture/plant.svg", 56.5, G))
    add(furniture("GardenPlant2", "art/furniture/plant.svg", 45.5, G))
    add(lib("fixtures/bin", "GardenBin", 58.5, G))
    stock(L, LIB + "props/watering_can", "garden_watering_can", 55.5, G, STREET)
    stock(L, LIB + "props/ball", "garden_ball", 50.0, G, STREET)
    stock(L, LIB + "props/hat_sun", "garden_sun_hat", 46.7, G, STREET)
    stock(L, LIB + "props/sunglasses", "garden_sunglasses", 51.6, G, STREET)
    stock(L, LIB + "props/flowers_in_pot", "garden_flowers", 57.5, G, STREET)
    food = [placed_template("restaurant/picnic_sandwich", LIB + "props/sandwich", 52.3, G + 0.9, 13, L,
                            "A sandwich on the garden's picnic table, brought by the food button (level 2)."),
            placed_template("restaurant/picnic_pizza", LIB + "props/pizza_slice", 53.0, G + 0.9, 13, L,
                            "A slice of pizza on the garden's picnic table, brought by the food button (level 2)."),
            placed_template("restaurant/picnic_ice_cream", LIB + "props/ice_cream", 53.7, G + 0.9, 13, L,
                            "An ice cream on the garden's picnic table, brought by the food button (level 2).")]
    objs.append({"name": "Picnic", "children": [
        {"name": "FoodController", "components": [
            {"type": "TOWN_FoodController", "Food": food, "myPE01": "Sparkles", "mySE": "."},
            {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
         "children": [sparkles("Sparkles", 53.0, G + 1.5)]},
        screen_button("FoodButton", {"type": "TOWN_Purchased_Food", "myController": "../FoodController"},
                      "art/ui/button_food.svg", 0, 10)]})
    objs.insert(4, f)
    return objs


def own_templates():
    """The town's own props that the levels place or generators copy."""
    for k, size, off in (("bone", [0.8, 0.4], 0.2), ("pet_bowl_kibble", [0.7, 0.38], 0.19), ("pet_bowl_water", [0.7, 0.38], 0.19),
                         ("pet_food_box", [0.56, 0.66], 0.33), ("fish_food", [0.56, 0.66], 0.33), ("seed_bag", [0.6, 0.66], 0.33),
                         ("mouse_toy", [0.6, 0.48], 0.24), ("pet_lead", [0.64, 0.48], 0.24)):
        own_prop(f"pet_shop/{k}", f"art/props/{k}.svg", size, off, 1, comment=f"A prop of the pet shop (level 1): {k.replace('_', ' ')}.")
    for k, size, off in (("plaster_box", [0.7, 0.5], 0.25), ("medicine_pink", [0.56, 0.66], 0.33), ("medicine_blue", [0.56, 0.66], 0.33),
                         ("thermometer", [0.76, 0.36], 0.18), ("tissue_box", [0.7, 0.58], 0.29)):
        own_prop(f"chemist/{k}", f"art/props/{k}.svg", size, off, 2, comment=f"A prop of the chemist's (level 2): {k.replace('_', ' ')}.")
    for k, size, off, tag in (("birthday_cake", [0.9, 0.9], 0.46, "Food"), ("jelly", [0.8, 0.62], 0.31, "Food"),
                              ("sausage_rolls", [0.8, 0.58], 0.25, "Food"), ("lemonade_jug", [0.7, 0.7], 0.35, None),
                              ("party_popper", [0.6, 0.6], 0.3, None)):
        art = "art/props/party_cake.svg" if k == "birthday_cake" else f"art/props/{k}.svg"
        own_prop(f"restaurant/{k}", art, size, off, 2, tag=tag, comment=f"Party food of the restaurant (level 2): {k.replace('_', ' ')}.")


def write_scene(path, header, objs):
    with open(path, "w") as f:
        f.write("".join(f"// {line}\n" for line in header.split("\n")))
        f.write('{\n  "objects": [\n')
        f.write(",\n".join("    " + dumps(o, 4) for o in objs))
        f.write("\n  ]\n}\n")


def write_map_block():
    """The persistent props of levels 1 and 2 in the map, between the markers."""
    path = os.path.join(TOWN, "scenes", "map.json")
    with open(path) as f:
        text = f.read()
    props = PERSISTENT[1] + PERSISTENT[2]
    names = [o["name"] for o in props]
    assert len(names) == len(set(names)), "prop names repeat"
    refs = "".join(f'            "/PERSIST_PROPS/{n}",\n' for n in names)
    kids = "".join("        " + dumps(o, 8) + ",\n" for o in props)
    begin, end = "// levels 1 and 2: begin (scripts/make_town_scenes.py)\n", "// levels 1 and 2: end\n"
    parts = re.split(r"( *// levels 1 and 2: begin \(scripts/make_town_scenes.py\)\n.*? *// levels 1 and 2: end\n)", text, flags=re.S)
    assert len(parts) == 5, "map.json needs two marked blocks (allProps, then the children of PERSIST_PROPS)"
    parts[1] = "            " + begin + refs + "            " + end
    parts[3] = "        " + begin + kids + "        " + end
    with open(path, "w") as f:
        f.write("".join(parts))


def main():
    own_templates()
    one = level1()
    two = level2()
    write_templates()
    write_scene(os.path.join(TOWN, "scenes", "supermarket.json"),
                "Level 1: the supermarket, the pet shop and the laundrette, side by side on one street\n"
                "(written by scripts/make_town_scenes.py; the props standing in it are the map's).", one)
    write_scene(os.path.join(TOWN, "scenes", "restaurant.json"),
                "Level 2: the restaurant, the chemist's, the house and its garden, side by side on one street\n"
                "(written by scripts/make_town_scenes.py; the props standing in it are the map's).", two)
    write_map_block()
    print(len(PERSISTENT[1]), "props on level 1,", len(PERSISTENT[2]), "on level 2,", len(TEMPLATES), "templates")


if __name__ == "__main__":
    main()
