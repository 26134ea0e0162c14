"""Level 5: the winter party, a snowy evening street of five bays of 8 units (x -16 to 24) on three
storeys. Ground floor: the winter party hall over two bays (tree, fireplace, long table, radio,
party button), then the pet shop over two bays (pens, fish tank, shelves, the counter with the pet
button) and its store room. First and top floors: the house over the shops: nursery (baby button),
bedroom, bathroom, kitchen, sitting room and a snowy roof terrace.

This level keeps its own props: every prop lying here is an object of this scene with
propIsOnLevel 5 (not a persistent prop of the map), at the top of the scene so that it lands on
the floors. On entry the persistent props are hidden and every character is parked in the drawer."""

from . import art as A
from . import party as PT
from . import props as P
from .build import (FIRST, GROUND, LIB, TOP, PropKinds, bed, bin_, chair, inst, particle, placed, pos, scene_change,
                    serving_button, shelf_line, sofa, sprite, staircase, top, write_json, write_text)
from .fixtures import street_frame, write_walls

LEVEL = 5
LEFT, RIGHT = -16, 24
CAMERA_LEFT, CAMERA_RIGHT = -15, 23
ENTRY = (-11, 0, -100)  # the garden the signpost from the last level stands in
STAIRS1_X, STAIRS2_X = 17.5, 22.0
WALLS = {
    "winter_wall_blue": ("#dfeaf8", "#ffffff", "snow"), "winter_wall_red": ("#f8dede", "#ffffff", "snow"),
    "petshop_wall": ("#e3f5ea", "#c6e8d2", "dots"), "petshop_wall_yellow": ("#fdf6d8", "#f3e6a9", "stripes"),
    "winter_wall_lilac": ("#efe6fa", "#dccdf1", "panels"), "winter_wall_peach": ("#fdebdc", "#f7d6bd", "stripes"),
    "winter_wall_tiles": ("#e2f0fc", "#ffffff", "tiles"), "winter_wall_cream": ("#fbf3e6", "#efdfc6", "dots"),
}
LAYOUT = [["winter_wall_red", "winter_wall_blue", "petshop_wall", "petshop_wall_yellow", "winter_wall_cream"],
          ["winter_wall_lilac", "winter_wall_peach", "winter_wall_tiles", "winter_wall_cream", "winter_wall_lilac"],
          ["winter_wall_peach", "winter_wall_blue", "winter_wall_cream", "winter_wall_tiles", "winter_wall_blue"]]
FOOD = ["yule_log", "trifle", "mince_pie", "gingerbread", "cookie_plate", "cocoa_mug_green", "candy_cane"]
PETS = ["pet_puppy", "pet_kitten", "pet_bunny", "pet_hamster", "pet_goldfish", "pet_parrot", "pet_puppy_black"]
PET_FOOD = ["dog_bowl", "cat_bowl", "seed_bag"]


def kinds():
    k = PropKinds()
    k.common("teapot", "teacup", "plate", "cake", "apple", "pear", "orange", "mug", "milk_carton", "saucepan", "book_red",
             "book_blue", "book_stack", "cushion", "teddy", "toy_blocks", "ball", "baby_bottle", "rubber_duck", "soap",
             "toothbrush", "towel", "alarm_clock", "flower_vase", "present", "hat_party", "pillow", "carrot", "glass")
    for name in P.OWN:
        k.add(name, P.template_of(name), P.offset_of(name))
    return k


def art():
    write_walls("party", WALLS)
    write_text("art/party/winter_sky.svg", A.sky(72, "#33407a", "#8c9ad0", snow=True))
    write_text("art/party/snow_ground.svg", A.ground(72, "#ffffff", "#b9c6dc", snow=True))
    write_text("art/party/winter_roof.svg", A.roof(RIGHT - LEFT + 1.4, "#ffffff", "#c9e1f7"))
    write_text("art/petshop/shelf_unit.svg", A.shop_shelf_unit("#8fd3b0"))
    write_text("art/petshop/pen.svg", A.pet_pen())
    write_text("art/petshop/fish_tank.svg", A.fish_tank())
    write_text("art/petshop/counter.svg", A.counter(2.4, "#f2cf5b", "#fdf6d8"))
    write_text("art/petshop/sprites.json", '{\n  "default": {"pivot": [0.5, 0.0], "pixelsPerUnit": 100}\n}\n')
    write_text("art/petshop/props/sprites.json", '{\n  "default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}\n}\n')
    write_text("art/party/signpost_home.svg", A.signpost_to("#8fd3b0", A.ICON_HOUSE, True))
    write_text("art/party/signpost_party.svg", A.signpost_to("#f2cf5b", A.ICON_PARTY, False))


def furniture():
    G, F, T = GROUND, FIRST, TOP
    f = []
    # ground floor: the winter party hall (x -16 to 0)
    f.append(inst(LIB + "fixtures/xmas_tree", "XmasTree", -14.4, G))
    f.append(inst(LIB + "fixtures/fireplace", "Fireplace", -11.6, G))
    f.append(sprite("Mantel", "art/party/mantel.svg", -11.6, G + 2.0, children=[shelf_line("Top", 0, 0, 2.0)]))
    f.append(sprite("PartyTable", "art/party/long_table_red.svg", -6.6, G, children=[top(0.92, 4.9, 13)]))
    f.append(chair("PartyChairLeft", -9.7, G))
    f.append(chair("PartyChairRight", -3.5, G, flip=True))
    f.append(sprite("Sideboard", "art/party/sideboard.svg", -1.2, G, children=[top(1.0, 1.5, 13)]))
    f.append(inst(LIB + "fixtures/radio", "Radio", -1.4, G + 1.0))
    # the pet shop (x 0 to 16) and its store room
    f.append(sprite("FishTank", "art/petshop/fish_tank.svg", 1.6, G, order=1))
    f.append(sprite("ShelfUnitLeft", "art/petshop/shelf_unit.svg", 4.6, G, children=[
        top(2.4, 2.2, 13), shelf_line("Shelf1", 0, 0.9, 2.2, -1), shelf_line("Shelf2", 0, 1.7, 2.2, -1)]))
    f.append(sprite("PenLeft", "art/petshop/pen.svg", 7.8, G, order=1))
    f.append(sprite("PenRight", "art/petshop/pen.svg", 10.4, G, order=1))
    f.append(sprite("PetCounter", "art/petshop/counter.svg", 13.6, G, children=[top(1.0, 2.3, 13)]))
    f.append(sprite("ShelfUnitRight", "art/petshop/shelf_unit.svg", 21.0, G, children=[
        top(2.4, 2.2, 13), shelf_line("Shelf1", 0, 0.9, 2.2, -1), shelf_line("Shelf2", 0, 1.7, 2.2, -1)]))
    f.append(staircase("StairsUp", STAIRS1_X, G, "art/party/staircase.svg"))
    f.append(bin_("ShopBin", 23.3, G))
    # first floor: nursery, bedroom, bathroom, kitchen
    f.append(sprite("ChangingTable", "art/party/changing_table.svg", -14.6, F, children=[top(1.1, 1.2, 6)]))
    f.append(sprite("NurseryShelf", "art/party/wall_shelf.svg", -10.0, F + 2.4, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(bed("Bed", -4.2, F, 7, 9))
    f.append(sprite("Wardrobe", "art/party/wardrobe.svg", -1.4, F, children=[top(2.26, 1.3, 6)]))
    f.append(inst(LIB + "fixtures/lamp", "BedroomLamp", -6.6, F))
    f.append(sprite("Bathtub", "art/party/bathtub.svg", 2.2, F, order=1))
    f.append(inst(LIB + "fixtures/toilet", "Toilet", 4.6, F))
    f.append(sprite("BathroomSink", "art/party/sink_unit.svg", 6.4, F, children=[top(1.0, 1.0, 6)]))
    f.append(sprite("KitchenCounter", "art/party/kitchen_counter.svg", 10.2, F, children=[top(1.0, 2.9, 6)]))
    f.append(sprite("Stove", "art/party/stove.svg", 12.3, F, order=1))
    f.append(sprite("Fridge", "art/party/fridge.svg", 13.5, F, order=1))
    f.append(sprite("KitchenTable", "art/party/table.svg", 15.0, F, children=[top(0.92, 1.6, 6)]))
    f.append(staircase("StairsUpTop", STAIRS2_X, F, "art/party/staircase.svg", upper=True))
    # top floor: sitting room, playroom, roof terrace
    f.append(sofa("Sofa", -12.0, T, "art/party/sofa.svg"))
    f.append(sprite("CoffeeTable", "art/party/coffee_table.svg", -9.4, T, children=[top(0.5, 1.1, 3)]))
    f.append(sprite("Bookcase", "art/party/bookcase.svg", -6.8, T, children=[
        top(1.96, 1.3, 3), shelf_line("Shelf1", 0, 0.8, 1.2, -1), shelf_line("Shelf2", 0, 1.4, 1.2, -1),
        shelf_line("Bottom", 0, 0.13, 1.2, -1)]))
    f.append(inst(LIB + "fixtures/lamp", "SittingLamp", -15.2, T))
    f.append(sprite("PlayRug", "art/party/rug.svg", 1.0, T - 0.02, order=-1))
    f.append(sprite("ToyChest", "art/party/toy_chest.svg", -1.6, T, children=[top(0.7, 1.1, 3)]))
    f.append(sprite("PlayTable", "art/party/table.svg", 2.6, T, children=[top(0.92, 1.6, 3)]))
    f.append(chair("PlayChair", 3.9, T, flip=True))
    f.append(inst(LIB + "fixtures/lamp", "PlayroomLamp", 9.6, T))
    f.append(sprite("TerracePlant", "art/party/plant.svg", 13.4, T, order=1))
    f.append(bin_("TerraceBin", 15.2, T))
    return f


def props(k):
    G, F, T = GROUND, FIRST, TOP
    out = []

    def put(kind, name, x, line, number):
        out.append(placed(k, kind, "winter_" + name, x, line, number, LEVEL))

    put("stocking", "stocking_red", -12.2, G + 2.0, 0)
    put("stocking_green", "stocking_green", -11.0, G + 2.0, 0)
    put("present", "present", -13.1, G, 12)
    put("bauble_blue", "bauble_blue", -15.4, G, 12)
    put("bauble_red", "bauble_red", -12.8, G, 12)
    put("cracker_red", "cracker_red", -8.6, G + 0.92, 13)
    put("hat_party", "hat", -4.6, G + 0.92, 13)
    put("snow_globe", "snow_globe", -0.8, G + 1.0, 13)
    put("toy_snowman", "snowman", -2.6, G, 12)
    put("bone", "bone", 4.0, G + 0.9, -1)
    put("pet_ball", "ball", 5.0, G + 0.9, -1)
    put("seed_bag", "seed_bag", 4.2, G + 1.7, -1)
    put("carrot", "carrot", 5.0, G + 1.7, -1)
    put("pet_cushion", "cushion", 21.0, G + 0.9, -1)
    put("dog_bowl", "dog_bowl", 20.6, G + 1.7, -1)
    put("cat_bowl", "cat_bowl", 21.4, G + 1.7, -1)
    put("teddy", "teddy", 19.6, G, 12)
    put("baby_bottle", "baby_bottle", -14.9, F + 1.1, 6)
    put("nappy", "nappy", -14.3, F + 1.1, 6)
    put("rattle", "rattle", -10.4, F + 2.37, 0)
    put("rattle_blue", "rattle_blue", -9.6, F + 2.37, 0)
    put("baby_blanket", "blanket", -8.2, F, 5)
    put("pillow", "pillow", -1.4, F + 2.26, 6)
    put("alarm_clock", "clock", -2.6, F, 5)
    put("rubber_duck", "duck", 1.0, F, 5)
    put("soap", "soap", 6.1, F + 1.0, 6)
    put("toothbrush", "toothbrush", 6.7, F + 1.0, 6)
    put("teapot", "teapot", 9.4, F + 1.0, 6)
    put("mug", "mug", 10.2, F + 1.0, 6)
    put("saucepan", "saucepan", 11.0, F + 1.0, 6)
    put("plate", "plate", 14.6, F + 0.92, 6)
    put("pear", "pear", 15.4, F + 0.92, 6)
    put("cushion", "sofa_cushion", -12.6, T + 0.56, 14)
    put("cocoa_mug", "cocoa", -9.6, T + 0.5, 3)
    put("book_stack", "books", -9.1, T + 0.5, 3)
    put("book_red", "book_red", -7.0, T + 0.8, -1)
    put("book_blue", "book_blue", -6.6, T + 1.4, -1)
    put("flower_vase", "vase", -5.4, T, 2)
    put("toy_blocks", "blocks", -1.6, T + 0.7, 3)
    put("ball", "toy_ball", 0.6, T, 2)
    put("orange", "orange", 2.2, T + 0.92, 3)
    put("glass", "glass", 3.0, T + 0.92, 3)
    put("gingerbread", "gingerbread", 12.0, T, 2)
    return out


def pet_shop(k):
    """The pet shop's controller: the pet button on the counter's wall, one marker per pet (in the
    pens and on the floor in front of them) and the pet food, which stands on the counter."""
    food = []
    for i, kind in enumerate(PET_FOOD):
        t = f"petshop/food/{kind}"
        write_json(f"templates/{t}.json",
                   {"template": k.template(kind), "name": f"petshop_{kind}",
                    "position": pos(12.8 + 0.7 * i, GROUND + 1.0 + k.offset(kind)),
                    "components": [{"type": "Prop_Controller", "propIsOnLevel": LEVEL, "FloorLayer": 13},
                                   {"type": "SortingGroup", "sortingLayerName": "Floor13"}]},
                   "Pet food of level 5: the pet button puts it on the pet shop's counter with every new pet.\n"
                   "Written by scripts/make_town_levels.py.")
        food.append(t)
    pets = []
    for kind in PETS:
        t = f"petshop/pets/{kind}"
        write_json(f"templates/{t}.json",
                   {"template": k.template(kind), "name": kind,
                    "components": [{"type": "Prop_Controller", "propIsOnLevel": LEVEL},
                                   {"type": "Rigidbody2D", "bodyType": "Dynamic"}]},
                   "A pet of level 5 that the pet button brings; it falls from its marker onto the shop's floor.\n"
                   "Written by scripts/make_town_levels.py.")
        pets.append(t)
    spots = [7.0, 8.0, 9.0, 9.9, 10.8, 11.6, 6.2]
    markers = [{"name": f"PetPosition{i + 1:02d}", "position": pos(x, GROUND + 1.2)} for i, x in enumerate(spots)]
    return {"name": "PetShop", "position": [0, 0],
            "components": [
                {"type": "Town_PetController", "Pets": pets, "PetPositions": [m["name"] for m in markers], "PetFood": food,
                 "PEShop": "Sparkles", "mySE": "."},
                {"type": "AudioSource", "clip": LIB + "sounds/sparkle.wav", "volume": 0.8}],
            "children": markers + [particle("Sparkles", 9.0, GROUND + 0.8, "#c6f5d200"),
                                   serving_button("PetButton", 13.6, GROUND + 2.6, "..", "GeneratePet", "art/party/pet_button.svg",
                                                  speed=10)]}


def scene(k):
    food = PT.food_templates("party/winter_food", FOOD, -8.4, GROUND, 0.6, k, LEVEL)
    objs = street_frame("party", LEFT, RIGHT, (CAMERA_LEFT, CAMERA_RIGHT), (STAIRS1_X, STAIRS2_X), LAYOUT,
                        sky="winter_sky.svg", ground="snow_ground.svg", roof="winter_roof.svg")
    objs.append({"name": "Furniture", "children": furniture()})
    deco = PT.decorations(-16, 0, GROUND, stars=False) + [
        sprite(f"Snowflake{i + 1}", "art/party/snowflake.svg", x, GROUND + 3.1, layer="Furniture", order=3)
        for i, x in enumerate((-14.5, -11.5, -8.5, -5.5, -2.5))]
    objs.append(PT.party("WinterParty", -6.6, GROUND, GROUND + 0.92, food, deco, "/Furniture/Radio", (-6.6, GROUND + 2.6), LEVEL))
    objs.append(PT.nursery("Nursery", -11.8, FIRST, -8.6, FIRST + 1.8))
    objs.append(pet_shop(k))
    objs.append({"name": "Garden", "children": [
        sprite("TreeLeft", "art/party/plant.svg", -21.5, GROUND, order=1),
        scene_change("SignpostToParty", -18.6, GROUND, 4, "art/party/signpost_party.svg"),
        scene_change("SignpostHome", 26.8, GROUND, 1, "art/party/signpost_home.svg")]})
    objs += props(k)
    return objs


def build():
    art()
    k = kinds()
    write_json("scenes/winter_party.json", {"objects": scene(k)},
               "Level 5: the winter party, a snowy evening street of five bays of 8 units from x -16 to 24. Ground\n"
               "floor: the winter party hall (x -16 to 0: tree, fireplace, long table, radio; the button on the wall\n"
               "over the table starts the party for the run), the pet shop (pens, fish tank, shelves, the counter\n"
               "with the pet button) and its store room. First floor: the nursery with its baby button, the\n"
               "bedroom, bathroom and kitchen. Top floor: sitting room, playroom and roof terrace.\n"
               "This level keeps its own props: each prop lying here is an object of this scene with propIsOnLevel 5,\n"
               "at the top of the scene so that it lands on the floors, and what the party and the pet shop bring\n"
               "stays here too; none of it is persistent. Persistent props are hidden and characters parked on entry.\n"
               "Floor numbers as on level 3. Written by scripts/make_town_levels.py; edit the script, not this file.")
