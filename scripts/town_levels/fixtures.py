"""Fixtures the three levels share: the street frame (sky, camera, building, floors, gardens), the
cabinet with its padlock, the costume rack."""

from . import art as A
from .build import (CEILING, FIRST, GARDEN, GROUND, LIB, STOREYS, TOP, floor, floor_layer_name, particle, pos, r, sprite,
                    write_json, write_text)

# Shelf lines of a cabinet, above its foot: bottom, middle and top shelf.
CABINET_SHELVES = (0.26, 0.9, 1.5)
CABINET_SLOTS = (-0.35, 0.35)


def write_cabinet_template():
    write_text("art/salon/cabinet.svg", A.cabinet_body("#f6d3df", "#fff6f9"))
    write_json("templates/salon/cabinet.json", {
        "name": "cabinet",
        "components": [{"type": "SpriteRenderer", "sprite": "art/salon/cabinet.svg", "sortingLayerName": "Furniture", "sortingOrder": 0}],
        "children": [
            {"name": "Top", "layer": "LayerFloor", "position": [0, 2.28],
             "components": [{"type": "ENV_FloorCollider", "collidesWith": "Prop", "floorColliderLevel": 13},
                            {"type": "BoxCollider2D", "size": [1.5, 0.3], "offset": [0, -0.15], "isTrigger": True}]},
            {"name": "Shelves", "active": False, "children": [
                {"name": n, "layer": "LayerPropFloor", "position": [0, y],
                 "components": [{"type": "ENV_FloorCollider", "collidesWith": "Prop", "floorColliderLevel": -1},
                                {"type": "BoxCollider2D", "size": [1.3, 0.2], "offset": [0, -0.1], "isTrigger": True}]}
                for n, y in zip(("Bottom", "Middle", "High"), CABINET_SHELVES)]},
            {"name": "Cover", "components": [{"type": "SpriteRenderer", "sprite": "art/salon/cabinet_cover_wigs.svg",
                                              "sortingLayerName": "Furniture", "sortingOrder": 5}]},
            {"name": "Padlock", "layer": "LayerTappable", "position": [0, 1.15],
             "components": [{"type": "SpriteRenderer", "sprite": LIB + "art/cabinets/padlock.svg", "sortingLayerName": "Furniture",
                             "sortingOrder": 6},
                            {"type": "BoxCollider2D", "size": [1.5, 2.2], "isTrigger": True},
                            {"type": "UI_CabinetUnlockButton"}]},
            particle("Sparkles", 0, 1.15),
        ]},
        "A closed cabinet, 1.6 wide and 2.3 tall, standing on a floor line at its pivot. Closed: the cover\n"
        "(its picture shows what waits inside) and the padlock, whose collider covers the whole front, so a\n"
        "tap anywhere on the cabinet opens it. Open: the cover is gone and the three shelves (0.26, 0.9 and\n"
        "1.5 above the foot, floor -1) take props. The top is a surface for props (floor 13 on the ground\n"
        "floor; instances upstairs set 6). Instances set the cover's picture and the padlock's target and\n"
        "operation. Written by scripts/make_town_levels.py.")


def cabinet(name, x, line, cover, controller, operation, top_floor):
    return {"template": "salon/cabinet", "name": name, "position": pos(x, line),
            "overrides": {"Cover": {"components": [{"type": "SpriteRenderer", "sprite": cover}]},
                          "Top": {"components": [{"type": "ENV_FloorCollider", "floorColliderLevel": top_floor}]},
                          "Padlock": {"components": [{"type": "UI_CabinetUnlockButton", "target": controller,
                                                      "operation": operation}]}}}


def cabinet_contents(folder, cabinet_name, x, line, kinds, items, level):
    """The templates a cabinet releases: two props on each shelf, bottom shelf first, each at its
    place on the shelf (a cabinet creates copies at the template's own position)."""
    names = []
    for i, kind in enumerate(items):
        shelf = CABINET_SHELVES[i // 2]
        sx = x + CABINET_SLOTS[i % 2]
        tname = f"{cabinet_name}_{kind}"
        tpl = {"template": kinds.template(kind), "name": tname, "position": pos(sx, line + shelf + kinds.offset(kind), -9),
               "components": [{"type": "Prop_Controller", "propIsOnLevel": level, "FloorLayer": -1},
                              {"type": "SortingGroup", "sortingLayerName": floor_layer_name(-1)}]}
        write_json(f"templates/{folder}/{tname}.json", tpl,
                   f"Released by the {cabinet_name.replace('_', ' ')} when it opens, onto its shelf: a prop of level {level}.\n"
                   "Written by scripts/make_town_levels.py.")
        names.append(f"{folder}/{tname}")
    return names


def building_shell(prefix, left, right, walls, slab_art, roof_art, side_art):
    """Back walls (one per 8-unit bay and storey, from `walls` [storey][bay]), the floor slabs, the
    ceiling slab, the roof and the two side walls."""
    objs = []
    bays = int((right - left) / 8)
    for s, line in enumerate(STOREYS):
        for b in range(bays):
            objs.append(sprite(f"{prefix}Wall{s}{b}", walls[s][b], left + 4 + 8 * b, line, layer="Background", order=0))
    mid = (left + right) / 2
    for s, line in enumerate(STOREYS + (CEILING,)):
        objs.append(sprite(f"{prefix}Slab{s}", slab_art, mid, line, layer="Background", order=2))
    objs.append(sprite(f"{prefix}Roof", roof_art, mid, CEILING, layer="Background", order=1))
    objs.append(sprite(f"{prefix}SideLeft", side_art, left - 0.15, GROUND - 0.35, layer="Background", order=3))
    objs.append(sprite(f"{prefix}SideRight", side_art, right + 0.15, GROUND - 0.35, layer="Background", order=3))
    return objs


def street_frame(folder, left, right, camera, stairs, layout, sky="sky.svg", ground="ground.svg", roof="roof.svg",
                 behind=()):
    """What every street level of the town starts with, back to front: the sky, the pan surface and the
    camera, the ground, the building of five bays (`layout` names the walls in art/`folder`, [storey][bay]),
    the storeys' floors with holes for the two staircases at `stairs` (ground to first, first to top) and a
    16-unit garden floor on each side. `behind` are objects drawn between the sky and the pan surface."""
    from .build import pan_and_camera
    art = f"art/{folder}/"
    objs = [sprite("Sky", art + sky, 4, 1.5, layer="Background", order=-10), *behind]
    objs += pan_and_camera(*camera)
    objs.append(sprite("Ground", art + ground, 4, GROUND, layer="Background", order=-5))
    objs.append({"name": "Building", "children": building_shell(
        "", left, right, [[f"{art}{w}.svg" for w in row] for row in layout], art + "floor_slab.svg", art + roof,
        art + "side_wall.svg")})
    holes = {FIRST: [(stairs[0] - 1.5, stairs[0] + 1.3)], TOP: [(stairs[1] - 1.5, stairs[1] + 1.3)]}
    objs.append({"name": "Floors", "children": storey_floors(left, right, holes) + [
        floor("GardenLeft", (left - 16 + left) / 2, GROUND, 16, GARDEN),
        floor("GardenRight", (right + right + 16) / 2, GROUND, 16, GARDEN)]})
    return objs


def write_walls(folder, walls):
    """The back-wall pictures of a level: `walls` maps a name to (base, accent, pattern)."""
    for name, (base, accent, pattern) in walls.items():
        write_text(f"art/{folder}/{name}.svg", A.wall(base, accent, pattern))


def storey_floors(left, right, holes):
    """Floor markers of the three storeys, split around the stairwells: `holes` maps a storey line
    to the (from, to) x ranges where the stairs come up through it."""
    from .build import FLOOR_OF
    out = []
    for line in STOREYS:
        spans = [(left, right)]
        for a, b in holes.get(line, []):
            new = []
            for s, e in spans:
                if b <= s or a >= e:
                    new.append((s, e))
                    continue
                if s < a:
                    new.append((s, a))
                if b < e:
                    new.append((b, e))
            spans = new
        for i, (s, e) in enumerate(spans):
            out.append(floor(f"Storey{FLOOR_OF[line]:02d}_{i + 1}", (s + e) / 2, line, e - s, FLOOR_OF[line]))
    return out


def write_costume_rack(folder, level, outfits):
    """The shop's costume rack: a rail of three garment bags over three cubbies, and its button."""
    write_text(f"art/{folder}/garment_rail.svg", A.garment_rail())
    for c, colour in (("pink", "#f6c1d4"), ("mint", "#bfe8d4"), ("sky", "#c9e1f7")):
        write_text(f"art/{folder}/garment_bag_{c}.svg", A.garment_bag(colour))
    write_text(f"art/{folder}/cubbies.svg", A.bookcase(1.7, 2.25, "#f7d58b", (0.21, 0.96, 1.71)))
    write_text(f"art/{folder}/costume_button.svg", A.button_picture("#ffffff", A.ICON_HANGER))
    write_json(f"templates/{folder}/costume_rack.json", {
        "name": "costume_rack",
        "components": [
            {"type": "TOWN_CostumeController", "mySE": ".", "costumeListShop": outfits,
             "garmentBagsShop": ["Cubby1", "Cubby2", "Cubby3"], "PEShop": "Sparkles"},
            {"type": "AudioSource", "clip": LIB + "sounds/magic_chime.wav", "volume": 0.8}],
        "children": [
            {"name": "Rail", "position": [-1.1, 0], "components": [{"type": "SpriteRenderer", "sprite": f"art/{folder}/garment_rail.svg",
                                                                    "sortingLayerName": "Furniture", "sortingOrder": 0}],
             "children": [{"name": f"Bag{i + 1}", "position": [r(-0.65 + 0.65 * i), 1.1],
                           "components": [{"type": "SpriteRenderer", "sprite": f"art/{folder}/garment_bag_{c}.svg",
                                           "sortingLayerName": "Furniture", "sortingOrder": 1}]}
                          for i, c in enumerate(("pink", "mint", "sky"))]},
            {"name": "Cubbies", "position": [1.0, 0], "components": [{"type": "SpriteRenderer", "sprite": f"art/{folder}/cubbies.svg",
                                                                       "sortingLayerName": "Furniture", "sortingOrder": 0}],
             "children": [{"name": n, "layer": "LayerPropFloor", "position": [0, y],
                           "components": [{"type": "ENV_FloorCollider", "collidesWith": "Prop", "floorColliderLevel": -1},
                                          {"type": "BoxCollider2D", "size": [1.4, 0.2], "offset": [0, -0.1], "isTrigger": True}]}
                          for n, y in (("Top", 1.71), ("Middle", 0.96), ("Bottom", 0.21))]},
            {"name": "Cubby1", "position": [1.0, 1.95, -9]},
            {"name": "Cubby2", "position": [1.0, 1.2, -9]},
            {"name": "Cubby3", "position": [1.0, 0.45, -9]},
            {"name": "Button", "position": [-1.1, 3.05],
             "components": [{"type": "TOWN_Purchased_Costume", "myCostumeController": "..", "myAudioSource": ".",
                             "UnclickedButton01": "Face", "RadialTimer01": "Waiting", "speed": 5},
                            {"type": "AudioSource", "clip": LIB + "sounds/tap.wav", "volume": 0.7}],
             "children": [
                 {"name": "Face", "layer": "LayerTappable", "components": [
                     {"type": "SpriteRenderer", "sprite": f"art/{folder}/costume_button.svg", "sortingLayerName": "Furniture", "sortingOrder": 8},
                     {"type": "CircleCollider2D", "radius": 0.68, "isTrigger": True},
                     {"type": "UI_CabinetUnlockButton", "target": "..", "operation": "ButtonPressed"}]},
                 {"name": "Waiting", "active": False, "components": [
                     {"type": "SpriteRenderer", "sprite": f"art/{folder}/costume_button.svg", "sortingLayerName": "Furniture",
                      "sortingOrder": 8, "color": "#ffffff66"}]}]},
            particle("Sparkles", 1.0, 1.2, "#ffb3c700"),
        ]},
        "The shop's costume rack, 4.2 wide and 2.5 tall, standing on a floor line at its pivot: the rail of\n"
        "garment bags on the left, three cubbies on the right. The hanger button over the rail lays three\n"
        "outfits in the cubbies (top to bottom), never one of the last five it gave; the cubbies are\n"
        "surfaces for props (floor -1), so an outfit can go back. After a press the button rests faded\n"
        "for 20 seconds. The list's last entry is never drawn: all six outfits of the catalogue come round.\n"
        "Written by scripts/make_town_levels.py.")
