"""Level 4: the party room and the house, five bays of 8 units (x -16 to 24) on three storeys under a
sunny sky. Ground floor: the community party room over two bays (Christmas tree, fireplace, the long
table, the radio on its sideboard, the party button), then the house's kitchen, living room and
playroom. First floor: bathroom, study, landing, the nursery (crib and baby button) and the
bedroom. Top floor: the attic's store room, craft corner, games room and roof balcony."""

from . import art as A
from . import party as PT
from . import props as P
from .build import (FIRST, GROUND, LIB, TOP, PropKinds, bed, bin_, chair, inst, placed, scene_change, shelf_line,
                    sofa, sprite, staircase, top, write_json, write_text)
from .fixtures import street_frame, write_walls

LEVEL = 4
LEFT, RIGHT = -16, 24
CAMERA_LEFT, CAMERA_RIGHT = -15, 23
ENTRY = (-11, 0, -100)  # the garden the signpost from the last level stands in
STAIRS1_X, STAIRS2_X = 6.5, -2.5
WALLS = {
    "party_wall_red": ("#fbe3df", "#f4c7bf", "stripes"), "party_wall_green": ("#e3f5ea", "#c6e8d2", "dots"),
    "house_wall_peach": ("#fdebdc", "#f7d6bd", "panels"), "house_wall_sky": ("#e2f0fc", "#c9e0f5", "stripes"),
    "house_wall_lemon": ("#fdf6d8", "#f3e6a9", "dots"), "house_wall_lilac": ("#efe6fa", "#dccdf1", "panels"),
    "house_wall_rose": ("#fce6ee", "#f6cbdb", "stripes"), "house_wall_tiles": ("#e2f0fc", "#ffffff", "tiles"),
    "attic_wall": ("#f4e6d4", "#e6d0b4", "panels"),
}
LAYOUT = [["party_wall_red", "party_wall_green", "house_wall_tiles", "house_wall_peach", "house_wall_lemon"],
          ["house_wall_tiles", "house_wall_sky", "house_wall_peach", "house_wall_rose", "house_wall_lilac"],
          ["attic_wall", "attic_wall", "house_wall_lemon", "attic_wall", "house_wall_sky"]]
FOOD = ["roast_chicken", "xmas_pudding", "cookie_plate", "mince_pie", "gingerbread", "candy_cane", "cocoa_mug"]


def kinds():
    k = PropKinds()
    k.common("teapot", "teacup", "plate", "cake", "apple", "banana", "orange", "loaf", "mug", "milk_carton", "saucepan",
             "frying_pan", "book_red", "book_blue", "book_green", "book_stack", "cushion", "teddy", "toy_blocks", "ball",
             "toy_car", "drum", "spinning_top", "toy_rocket", "baby_bottle", "rubber_duck", "soap", "toothbrush", "towel",
             "shampoo", "alarm_clock", "flower_vase", "present", "hat_party", "pillow", "glass_of_milk", "balloon", "lollipop")
    for name in P.OWN:
        k.add(name, P.template_of(name), P.offset_of(name))
    return k


def art():
    write_walls("party", WALLS)
    write_text("art/party/floor_slab.svg", A.floor_slab(RIGHT - LEFT + 0.6, "#f0c99f", "#b87a52"))
    write_text("art/party/roof.svg", A.roof(RIGHT - LEFT + 1.4, "#8cc0ea", "#5f9fd3"))
    write_text("art/party/side_wall.svg", A.side_wall())
    write_text("art/party/sky.svg", A.sky(72, "#8fcdf2", "#e9f6fd"))
    write_text("art/party/ground.svg", A.ground(72, "#8fd37a", "#b87a52"))
    write_text("art/party/staircase.svg", A.staircase())
    write_text("art/party/sideboard.svg", A.counter(1.6, "#c98f63", "#e6c3a0"))
    write_text("art/party/kitchen_counter.svg", A.counter(3.0, "#ffffff", "#f7d6bd"))
    write_text("art/party/table.svg", A.table(1.7, 0.92, "#f0c99f", "#a8714e"))
    write_text("art/party/desk.svg", A.table(1.7, 0.84, "#c9e0f5", "#8f8fa3"))
    write_text("art/party/coffee_table.svg", A.table(1.2, 0.5, "#f0c99f", "#a8714e"))
    write_text("art/party/sofa.svg", A.sofa(2.4, "#ef9bb8", "#fbd3e0"))
    write_text("art/party/bookcase.svg", A.bookcase(1.4, 2.0, "#c98f63", (0.13, 0.8, 1.4)))
    write_text("art/party/wall_shelf.svg", A.wall_shelf(1.6, "#f0c99f"))
    write_text("art/party/fridge.svg", A.fridge())
    write_text("art/party/stove.svg", A.stove())
    write_text("art/party/sink_unit.svg", A.sink_unit())
    write_text("art/party/bathtub.svg", A.bathtub())
    write_text("art/party/wardrobe.svg", A.wardrobe("#bfe8d4"))
    write_text("art/party/plant.svg", A.plant("#8cc0ea", "#5cc95a"))
    write_text("art/party/rug.svg", A.rug("#c9e0f5", "#ffffff"))
    write_text("art/party/sun.svg", A.svg(200, 200, [A.circle(100, 100, 70, "#ffd75e", 4)]
                                          + [f'<path d="M{100 + 88 * c:.0f},{100 + 88 * s:.0f} L{100 + 98 * c:.0f},{100 + 98 * s:.0f}" '
                                             f'stroke="#f2b33a" stroke-width="8" stroke-linecap="round"/>'
                                             for c, s in [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)]]))
    write_text("art/party/signpost_winter.svg", A.signpost_to("#c9e1f7", A.ICON_SNOW, True))
    write_text("art/party/signpost_salon.svg", A.signpost_to("#f6cbdb", A.ICON_SALON, False))
    write_text("art/party/sprites.json",
               '{\n  "default": {"pivot": [0.5, 0.0], "pixelsPerUnit": 100},\n'
               '  "floor_slab.svg": {"pivot": [0.5, 1.0]},\n  "ground.svg": {"pivot": [0.5, 1.0]},\n'
               '  "sky.svg": {"pivot": [0.5, 0.5]},\n  "sun.svg": {"pivot": [0.5, 0.5]},\n'
               '  "winter_sky.svg": {"pivot": [0.5, 0.5]},\n  "snow_ground.svg": {"pivot": [0.5, 1.0]},\n'
               '  "wall_shelf.svg": {"pivot": [0.5, 1.0]},\n  "bunting.svg": {"pivot": [0.5, 1.0]},\n'
               '  "garland.svg": {"pivot": [0.5, 1.0]},\n  "paper_star_gold.svg": {"pivot": [0.5, 0.5]},\n'
               '  "paper_star_red.svg": {"pivot": [0.5, 0.5]},\n  "snowflake.svg": {"pivot": [0.5, 0.5]},\n'
               '  "party_button.svg": {"pivot": [0.5, 0.5]},\n  "baby_button.svg": {"pivot": [0.5, 0.5]},\n'
               '  "pet_button.svg": {"pivot": [0.5, 0.5]},\n  "mantel.svg": {"pivot": [0.5, 1.0]}\n}\n')
    write_text("art/party/props/sprites.json", '{\n  "default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}\n}\n')


def furniture():
    G, F, T = GROUND, FIRST, TOP
    f = []
    # ground floor: the party room (x -16 to 0), the kitchen, the living room, the playroom
    f.append(inst(LIB + "fixtures/xmas_tree", "XmasTree", -14.4, G))
    f.append(inst(LIB + "fixtures/fireplace", "Fireplace", -11.6, G))
    f.append(sprite("Mantel", "art/party/mantel.svg", -11.6, G + 2.0, children=[shelf_line("Top", 0, 0, 2.0)]))
    f.append(sprite("PartyTable", "art/party/long_table.svg", -6.6, G, children=[top(0.92, 4.9, 13)]))
    f.append(chair("PartyChairLeft", -9.7, G))
    f.append(chair("PartyChairRight", -3.5, G, flip=True))
    f.append(sprite("Sideboard", "art/party/sideboard.svg", -1.2, G, children=[top(1.0, 1.5, 13)]))
    f.append(inst(LIB + "fixtures/radio", "Radio", -1.4, G + 1.0))
    f.append(sprite("KitchenCounter", "art/party/kitchen_counter.svg", 1.6, G, children=[top(1.0, 2.9, 13)]))
    f.append(sprite("Stove", "art/party/stove.svg", 3.6, G, order=1))
    f.append(sprite("Fridge", "art/party/fridge.svg", 4.55, G, order=1))
    f.append(staircase("StairsUp", STAIRS1_X, G, "art/party/staircase.svg"))
    f.append(sofa("Sofa", 10.0, G, "art/party/sofa.svg"))
    f.append(sprite("CoffeeTable", "art/party/coffee_table.svg", 12.4, G, children=[top(0.5, 1.1, 13)]))
    f.append(sprite("Bookcase", "art/party/bookcase.svg", 14.6, G, children=[
        top(1.96, 1.3, 13), shelf_line("Shelf1", 0, 0.8, 1.2, -1), shelf_line("Shelf2", 0, 1.4, 1.2, -1),
        shelf_line("Bottom", 0, 0.13, 1.2, -1)]))
    f.append(inst(LIB + "fixtures/lamp", "LivingLamp", 15.7, G))
    f.append(inst(LIB + "fixtures/window", "LivingWindow", 11.0, G + 3.1))
    f.append(sprite("PlayRug", "art/party/rug.svg", 19.5, G - 0.02, order=-1))
    f.append(sprite("ToyChest", "art/party/toy_chest.svg", 17.4, G, children=[top(0.7, 1.1, 13)]))
    f.append(sprite("PlayTable", "art/party/table.svg", 20.6, G, children=[top(0.92, 1.6, 13)]))
    f.append(chair("PlayChair", 22.4, G, flip=True))
    f.append(bin_("KitchenBin", 0.5, G))
    # first floor: bathroom, study, landing, nursery, bedroom
    f.append(sprite("Bathtub", "art/party/bathtub.svg", -13.6, F, order=1))
    f.append(inst(LIB + "fixtures/toilet", "Toilet", -11.2, F))
    f.append(sprite("BathroomSink", "art/party/sink_unit.svg", -9.4, F, children=[top(1.0, 1.0, 6)]))
    f.append(sprite("Desk", "art/party/desk.svg", -6.2, F, children=[top(0.84, 1.6, 6)]))
    f.append(chair("DeskChair", -4.9, F, flip=True))
    f.append(sprite("StudyShelf", "art/party/wall_shelf.svg", -6.2, F + 2.6, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(staircase("StairsUpTop", STAIRS2_X, F, "art/party/staircase.svg", upper=True))
    f.append(sprite("LandingPlant", "art/party/plant.svg", 1.2, F, order=1))
    f.append(sprite("LandingShelf", "art/party/wall_shelf.svg", 3.6, F + 2.3, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("ChangingTable", "art/party/changing_table.svg", 9.2, F, children=[top(1.1, 1.2, 6)]))
    f.append(bed("Bed", 19.4, F, 7, 8))
    f.append(sprite("Wardrobe", "art/party/wardrobe.svg", 22.6, F, children=[top(2.26, 1.3, 6)]))
    f.append(inst(LIB + "fixtures/lamp", "BedroomLamp", 16.8, F))
    # top floor: the attic
    f.append(sprite("AtticShelf", "art/party/bookcase.svg", -13.8, T, children=[
        top(1.96, 1.3, 3), shelf_line("Shelf1", 0, 0.8, 1.2, -1), shelf_line("Shelf2", 0, 1.4, 1.2, -1),
        shelf_line("Bottom", 0, 0.13, 1.2, -1)]))
    f.append(sprite("AtticChest", "art/party/toy_chest.svg", -11.0, T, children=[top(0.7, 1.1, 3)]))
    f.append(sprite("CraftTable", "art/party/table.svg", -7.2, T, children=[top(0.92, 1.6, 3)]))
    f.append(chair("CraftChair", -5.8, T, flip=True))
    f.append(sprite("GamesRug", "art/party/rug.svg", 4.0, T - 0.02, order=-1))
    f.append(sprite("GamesTable", "art/party/table.svg", 6.0, T, children=[top(0.92, 1.6, 3)]))
    f.append(chair("GamesChairLeft", 4.8, T))
    f.append(chair("GamesChairRight", 7.2, T, flip=True))
    f.append(sofa("AtticSofa", 11.6, T, "art/party/sofa.svg"))
    f.append(inst(LIB + "fixtures/window", "AtticWindow", 14.6, T + 2.9))
    f.append(sprite("BalconyPlantLeft", "art/party/plant.svg", 18.0, T, order=1))
    f.append(sprite("BalconyPlantRight", "art/party/plant.svg", 22.8, T, order=1))
    f.append(bin_("AtticBin", 1.0, T))
    return f


def props(k):
    G, F, T = GROUND, FIRST, TOP
    out = []

    def put(kind, name, x, line, number):
        out.append(placed(k, kind, "party_" + name, x, line, number, LEVEL))

    put("stocking", "stocking_red", -12.2, G + 2.0, 0)
    put("stocking_green", "stocking_green", -11.0, G + 2.0, 0)
    put("present", "present", -13.2, G, 12)
    put("bauble_red", "bauble_red", -15.4, G, 12)
    put("bauble_gold", "bauble_gold", -12.9, G, 12)
    put("cracker_red", "cracker_red", -8.6, G + 0.92, 13)
    put("cracker_blue", "cracker_blue", -4.6, G + 0.92, 13)
    put("hat_party", "hat", -9.0, G + 0.92, 13)
    put("snow_globe", "snow_globe", -0.8, G + 1.0, 13)
    put("teapot", "teapot", 0.6, G + 1.0, 13)
    put("mug", "mug", 1.3, G + 1.0, 13)
    put("loaf", "loaf", 2.0, G + 1.0, 13)
    put("apple", "apple", 2.7, G + 1.0, 13)
    put("cushion", "cushion", 9.4, G + 0.56, 14)
    put("book_stack", "book_stack", 12.2, G + 0.5, 13)
    put("glass_of_milk", "milk", 12.7, G + 0.5, 13)
    put("book_red", "book_red", 14.4, G + 0.8, -1)
    put("book_blue", "book_blue", 14.8, G + 1.4, -1)
    put("flower_vase", "vase", 14.6, G + 1.96, 13)
    put("toy_blocks", "blocks", 17.4, G + 0.7, 13)
    put("ball", "ball", 18.8, G, 12)
    put("toy_car", "toy_car", 19.9, G, 12)
    put("drum", "drum", 20.3, G + 0.92, 13)
    put("spinning_top", "spinning_top", 21.0, G + 0.92, 13)
    put("toy_snowman", "snowman", 23.2, G, 12)
    put("rubber_duck", "duck", -13.0, F, 5)
    put("soap", "soap", -9.7, F + 1.0, 6)
    put("toothbrush", "toothbrush", -9.1, F + 1.0, 6)
    put("book_green", "book_green", -6.7, F + 0.84, 6)
    put("alarm_clock", "clock", -5.8, F + 0.84, 6)
    put("bauble_blue", "bauble_blue", -6.6, F + 2.57, 0)
    put("candy_cane", "candy_cane", -5.8, F + 2.57, 0)
    put("baby_bottle", "baby_bottle", 3.2, F + 2.27, 0)
    put("rattle", "rattle", 4.0, F + 2.27, 0)
    put("nappy", "nappy", 8.9, F + 1.1, 6)
    put("baby_blanket", "blanket", 9.6, F + 1.1, 6)
    put("rattle_blue", "rattle_blue", 14.6, F, 5)
    put("teddy", "teddy", 16.0, F, 5)
    put("pillow", "pillow", 22.6, F + 2.26, 6)
    put("toy_rocket", "rocket", -14.0, T + 0.8, -1)
    put("present", "attic_present", -11.0, T + 0.7, 3)
    put("lollipop", "lollipop", -7.6, T + 0.92, 3)
    put("cocoa_mug_green", "cocoa", -6.8, T + 0.92, 3)
    put("orange", "orange", 5.6, T + 0.92, 3)
    put("banana", "banana", 6.4, T + 0.92, 3)
    put("cushion", "attic_cushion", 12.2, T + 0.56, 14)
    put("teacup", "balcony_teacup", 20.4, T, 2)
    return out


def scene(k):
    food = PT.food_templates("party/food", FOOD, -8.4, GROUND, 0.6, k, LEVEL)
    sun = {"name": "SunSky", "components": [{"type": "ENV_Sun", "Sun": "Sun"}],
           "children": [sprite("Sun", "art/party/sun.svg", -20.0, 5.0, layer="Background", order=-9)]}
    objs = street_frame("party", LEFT, RIGHT, (CAMERA_LEFT, CAMERA_RIGHT), (STAIRS1_X, STAIRS2_X), LAYOUT,
                        behind=[sun])
    objs.append({"name": "Furniture", "children": furniture()})
    objs.append(PT.party("ChristmasParty", -6.6, GROUND, GROUND + 0.92, food, PT.decorations(-16, 0, GROUND),
                         "/Furniture/Radio", (-6.6, GROUND + 2.6), LEVEL))
    objs.append(PT.nursery("Nursery", 12.0, FIRST, 14.6, FIRST + 2.3))
    objs.append({"name": "Garden", "children": [
        sprite("PlantLeft", "art/party/plant.svg", -21.5, GROUND, order=1),
        sprite("PlantRight", "art/party/plant.svg", 29.5, GROUND, order=1),
        scene_change("SignpostToSalon", -18.6, GROUND, 3, "art/party/signpost_salon.svg"),
        scene_change("SignpostToWinter", 26.8, GROUND, 5, "art/party/signpost_winter.svg")]})
    return objs


def build():
    art()
    PT.write_art()
    PT.write_babies()
    PT.festive_sound()
    k = kinds()
    write_json("scenes/party_room.json", {"objects": scene(k)},
               "Level 4: the party room and the house, five bays of 8 units from x -16 to 24 on three storeys under\n"
               "a sunny sky (ENV_Sun shows its Sun on this level only). Ground floor: the party room (x -16 to 0)\n"
               "with the Christmas tree, the fireplace, the long table and the radio; its button on the wall over\n"
               "the table starts the Christmas party for the run. Then the kitchen, the living room and the\n"
               "playroom. First floor: bathroom, study, landing, the nursery (the crib and its baby button) and\n"
               "the bedroom. Top floor: the attic. The props lying here are persistent props of level 4, created\n"
               "with the map. Floor numbers as on level 3. Written by scripts/make_town_levels.py; edit the\n"
               "script, not this file.")
    return props(k)
