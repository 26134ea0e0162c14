"""What the two Christmas-party levels (4 and 5) share: the party with its button, decorations, food,
radio and festive sound; the house's nursery with its baby button; the eight baby kinds."""

from . import art as A
from .build import LIB, inst, particle, pos, serving_button, sprite, write_json, write_text

BABY_KINDS = ("Kitty_Girl", "Kitty_Boy", "Bunny_Girl", "Bunny_Boy", "Fluffy_Girl", "Fluffy_Boy", "Pug_Girl", "Pug_Boy")


def write_babies():
    """The four kinds of the common library and four of the town's own: fluffy babies are cream
    bunny children, pug babies fawn kittens with dark paws."""
    own = {"fluffy_girl": ("BunnyChild", "#fff4e0", "#fff4e0", 3, "dress"),
           "fluffy_boy": ("BunnyChild", "#f3e7d3", "#f3e7d3", 4, "jumper"),
           "pug_girl": ("kitten", "#e2b98a", "#7a5a44", 3, "dress"),
           "pug_boy": ("kitten", "#d9ad7c", "#7a5a44", 5, "overalls")}
    for name, (species, fur, paws, costume, outfit) in own.items():
        kind, sex = name.split("_")
        write_json(f"templates/babies/{name}.json", {
            "template": LIB + f"characters/{species}", "name": f"baby_{name}",
            "components": [{"type": "Doll_Controller", "isShopDoll": True, "dollColour": fur, "currentCostume": costume}],
            "overrides": {
                "Feet": {"components": [{"type": "SpriteRenderer", "color": paws}]},
                "Body": {"components": [{"type": "SpriteRenderer", "color": fur}]},
                "Body/Outfit": {"components": [{"type": "SpriteRenderer", "sprite": LIB + f"art/outfits/outfit_{outfit}_stand_child.svg"}]},
                "Head": {"components": [{"type": "SpriteRenderer", "color": fur}]},
                "LeftArmGroup/LeftArm": {"components": [{"type": "SpriteRenderer", "color": paws}]},
                "RightArmGroup/RightArm": {"components": [{"type": "SpriteRenderer", "color": paws}]}}},
            f"A newborn {kind} baby ({sex}) that a house's baby button brings: a child character. It marks\n"
            "itself a shop character only so that its creation does not look for a drawer home; the generator\n"
            "gives it a free home and clears the mark. Written by scripts/make_town_levels.py.")


def baby_templates():
    common = {k: LIB + "characters/babies/" + k.lower() for k in BABY_KINDS[:4]}
    own = {k: "babies/" + k.lower() for k in BABY_KINDS[4:]}
    return {**common, **own}


def write_art():
    write_text("art/party/bunting.svg", A.bunting(7.4, ["#ef3b3b", "#f2cf5b", "#3f9a5b", "#5fa8e8"]))
    write_text("art/party/garland.svg", A.garland(7.4))
    write_text("art/party/balloons.svg", A.balloons(["#ef3b3b", "#f2cf5b", "#5fa8e8", "#ef9bb8"]))
    write_text("art/party/paper_star_gold.svg", A.paper_star("#f2cf5b"))
    write_text("art/party/paper_star_red.svg", A.paper_star("#ef3b3b"))
    write_text("art/party/snowflake.svg", A.snowflake())
    write_text("art/party/party_button.svg", A.button_picture("#ffffff", A.ICON_XMAS))
    write_text("art/party/baby_button.svg", A.button_picture("#fbe6ef", A.ICON_BABY))
    write_text("art/party/pet_button.svg", A.button_picture("#e3f5ea", A.ICON_PAW))
    write_text("art/party/long_table.svg", A.long_table(5.0, "#ffffff"))
    write_text("art/party/long_table_red.svg", A.long_table(5.0, "#f6c1c1"))
    write_text("art/party/crib.svg", A.crib())
    write_text("art/party/cot_mobile.svg", A.cot_mobile())
    write_text("art/party/changing_table.svg", A.changing_table())
    write_text("art/party/toy_chest.svg", A.toy_chest("#8fd3b0"))
    write_text("art/party/mantel.svg", A.fireplace_mantel())


def festive_sound():
    """A soft run of bells, C E G C' then a chord, 1.6 seconds."""
    import sys
    import os
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    sys.path.insert(0, here)
    import make_sounds as S
    out = S.silence(1.6)
    for i, f in enumerate((523.3, 659.3, 784.0, 1046.5)):
        S.mix(out, S.bell(f, 0.6), at=i * 0.16, gain=0.6)
    for f in (523.3, 659.3, 784.0):
        S.mix(out, S.bell(f, 0.9), at=0.7, gain=0.35)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "town", "sounds", "party")
    os.makedirs(path, exist_ok=True)
    S.write_wav(os.path.join(path, "festive_bells.wav"), S.level(out, 0.9))


def party(name, x, line, table_top, food, decorations, radio_path, button_at, note_level):
    """The party: the controller with its button standing on the wall over the table. `food` is
    the list of food templates; `decorations` the scene objects shown once the party is on."""
    bx, by = button_at
    return {"name": name, "position": pos(0, 0),
            "components": [
                {"type": "TOWN_PartyController", "xmasFood": food, "xmasDecorations": "Decorations", "myPE02": "Sparkles",
                 "mySE": ".", "myXmasSE": "Festive", "Radio": radio_path, "xmasButtonPaid": "PartyButton"},
                {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
            "children": [
                {"name": "Decorations", "active": False, "children": decorations},
                {"name": "Festive", "components": [{"type": "AudioSource", "clip": "sounds/party/festive_bells.wav", "volume": 0.8}]},
                {"name": "PartyButton", "layer": "LayerTappable", "position": pos(bx, by),
                 "components": [{"type": "SpriteRenderer", "sprite": "art/party/party_button.svg", "sortingLayerName": "Furniture",
                                 "sortingOrder": 8},
                                {"type": "CircleCollider2D", "radius": 0.68, "isTrigger": True},
                                {"type": "UI_CabinetUnlockButton", "target": "..", "operation": "GenerateParty"}]},
                particle("Sparkles", x, table_top + 0.6, "#ffd6f000")]}


def decorations(left, right, line, stars=True):
    """Bunting and a garland across each bay of the room, balloons at both ends, paper stars."""
    out = []
    b = left
    i = 0
    while b < right - 0.1:
        out.append(sprite(f"Bunting{i + 1}", "art/party/bunting.svg", b + 4, line + 4.4, layer="Furniture", order=3))
        out.append(sprite(f"Garland{i + 1}", "art/party/garland.svg", b + 4, line + 3.7, layer="Furniture", order=3))
        b += 8
        i += 1
    out.append(sprite("BalloonsLeft", "art/party/balloons.svg", left + 1.0, line + 1.6, layer="Furniture", order=3))
    out.append(sprite("BalloonsRight", "art/party/balloons.svg", right - 1.0, line + 1.6, layer="Furniture", order=3))
    if stars:
        for k, x in enumerate(range(int(left) + 2, int(right) - 1, 3)):
            out.append(sprite(f"Star{k + 1}", "art/party/paper_star_gold.svg" if k % 2 == 0 else "art/party/paper_star_red.svg",
                              x + 0.5, line + 3.1, layer="Furniture", order=3))
    return out


def food_templates(folder, items, x0, line, step, kinds, level):
    """Party food: each template at its own place on the table top (a party creates every template
    where it stands)."""
    from .build import floor_layer_name, TABLE_OF
    names = []
    number = TABLE_OF[line]
    for i, kind in enumerate(items):
        t = f"{folder}/{kind}"
        write_json(f"templates/{t}.json",
                   {"template": kinds.template(kind), "name": f"{folder.split('/')[-1]}_{kind}",
                    "position": pos(x0 + i * step, line + 0.92 + kinds.offset(kind)),
                    "components": [{"type": "Prop_Controller", "propIsOnLevel": level, "FloorLayer": number},
                                   {"type": "SortingGroup", "sortingLayerName": floor_layer_name(number)}]},
                   f"Party food of level {level}: laid on the party table when the party starts.\n"
                   "Written by scripts/make_town_levels.py.")
        names.append(t)
    return names


def nursery(name, crib_x, line, button_x, button_y):
    """The house's nursery: the crib, the marker a new baby falls from onto the floor beside it,
    and the baby button on the wall."""
    babies = baby_templates()
    ctl = {"type": "TOWN_BabyController", "babyPosition_House": "BabyPosition", "PE_House": "Sparkles", "mySE": "."}
    ctl.update(babies)
    return {"name": name, "position": pos(0, 0),
            "components": [ctl, {"type": "AudioSource", "clip": LIB + "sounds/magic_chime.wav", "volume": 0.8}],
            "children": [
                sprite("Crib", "art/party/crib.svg", crib_x, line, order=1),
                sprite("Mobile", "art/party/cot_mobile.svg", crib_x, line + 2.2, order=2),
                {"name": "BabyPosition", "position": pos(crib_x + 1.5, line + 1.3)},
                particle("Sparkles", crib_x + 1.5, line + 0.8, "#ffd6f000"),
                serving_button("BabyButton", button_x, button_y, "..", "GenerateBaby", "art/party/baby_button.svg", speed=10,
                               sound="sounds/tap.wav")]}
