"""Level 3: the salon and the shop, five bays of 8 units (x -16 to 24) on three storeys, with a garden
on each side. Ground floor: the shop (two cabinets), the boutique (costume rack), the salon's
reception, its styling chairs and its basins and nail table. First floor: the wig bar (salon
cabinet 1), the colour bar (cabinet 2), the beauty corner (cabinet 3), the nail bar and the staff
room. Top floor: the salon owner's flat (bedroom, bathroom, living room, kitchen, dining corner)."""

from . import art as A
from .build import (FIRST, GROUND, LIB, TOP, PropKinds, bed, bin_, chair, inst, placed, scene_change, shelf_line,
                    sofa, sprite, staircase, top, write_json, write_text)
from .fixtures import (cabinet, cabinet_contents, street_frame, write_cabinet_template, write_costume_rack,
                       write_walls)
from . import props as P

LEVEL = 3
LEFT, RIGHT = -16, 24
CAMERA_LEFT, CAMERA_RIGHT = -15, 23  # 4:3 limits: the view reaches the gardens' far ends
ENTRY = (-11, 0, -100)  # the garden the signpost from the last level stands in
STAIRS1_X, STAIRS2_X = 6.5, 21.0
CONTROLLER = "/SalonCabinets"

WALLS = {
    "wall_mint": ("#e3f5ea", "#cdebd9", "stripes"), "wall_peach": ("#fdebdc", "#f7d6bd", "panels"),
    "wall_rose": ("#fce6ee", "#f6cbdb", "dots"), "wall_lilac": ("#efe6fa", "#dccdf1", "stripes"),
    "wall_sky": ("#e2f0fc", "#c9e0f5", "tiles"), "wall_lemon": ("#fdf6d8", "#f3e6a9", "dots"),
    "wall_sage": ("#e9f1de", "#d4e3c2", "panels"), "wall_cream": ("#fbf3e6", "#efdfc6", "stripes"),
}
LAYOUT = [["wall_mint", "wall_lemon", "wall_peach", "wall_rose", "wall_sky"],
          ["wall_lilac", "wall_rose", "wall_peach", "wall_lemon", "wall_mint"],
          ["wall_sage", "wall_sky", "wall_cream", "wall_peach", "wall_lemon"]]


def kinds():
    k = PropKinds()
    k.common("sunglasses", "handbag", "hat_sun", "hat_top", "cap", "crown", "flower_vase", "book_red", "mug", "cushion",
             "shampoo", "soap", "wig_stand", "wig_curly", "perfume", "towel", "teacup", "teapot", "present", "teddy",
             "alarm_clock", "toothbrush", "rubber_duck", "book_blue", "book_green", "cactus", "glass_of_milk",
             "book_stack", "saucepan", "loaf", "apple", "plate", "cake_slice", "sandwich", "watering_can", "glasses_round",
             "outfit_dress")
    for name in P.OWN:
        k.add(name, P.template_of(name), P.offset_of(name))
    return k


def art():
    write_walls("salon", WALLS)
    write_text("art/salon/floor_slab.svg", A.floor_slab(RIGHT - LEFT + 0.6, "#e9c9a3", "#c98f63"))
    write_text("art/salon/roof.svg", A.roof(RIGHT - LEFT + 1.4, "#e98b8b", "#c86a6a"))
    write_text("art/salon/side_wall.svg", A.side_wall())
    write_text("art/salon/sky.svg", A.sky(72, "#9fd3f5", "#e4f4fd"))
    write_text("art/salon/ground.svg", A.ground(72, "#8fd37a", "#c98f63"))
    write_text("art/salon/staircase.svg", A.staircase())
    write_text("art/salon/window.svg", A.window("#ffffff", "#bfe6f7"))
    write_text("art/salon/counter.svg", A.counter(2.4, "#f6a98b", "#fdebdc"))
    write_text("art/salon/counter_small.svg", A.counter(1.6, "#8cc0ea", "#e2f0fc"))
    write_text("art/salon/kitchen_counter.svg", A.counter(3.0, "#ffffff", "#a8e0c4"))
    write_text("art/salon/reception_desk.svg", A.reception_desk("#f6cbdb", "#ffffff"))
    write_text("art/salon/sofa.svg", A.sofa(2.4, "#b9a2e3", "#dccdf1"))
    write_text("art/salon/sofa_mint.svg", A.sofa(2.4, "#8fd3b0", "#cdebd9"))
    write_text("art/salon/table.svg", A.table(1.7, 0.92, "#f0c99f", "#a8714e"))
    write_text("art/salon/trolley.svg", A.table(1.0, 0.9, "#ffffff", "#b9b9c6"))
    write_text("art/salon/side_table.svg", A.table(0.7, 0.6, "#f0c99f", "#a8714e"))
    write_text("art/salon/coffee_table.svg", A.table(1.2, 0.5, "#f0c99f", "#a8714e"))
    write_text("art/salon/wall_shelf.svg", A.wall_shelf(1.6, "#f0c99f"))
    write_text("art/salon/mirror.svg", A.mirror("#f2cf5b"))
    write_text("art/salon/mirror_tall.svg", A.mirror("#ef9bb8"))
    write_text("art/salon/styling_chair.svg", A.styling_chair("#e8475f"))
    write_text("art/salon/wash_basin.svg", A.wash_basin())
    write_text("art/salon/hood_dryer.svg", A.hood_dryer("#b98ae8"))
    write_text("art/salon/plant.svg", A.plant("#f6a98b", "#5cc95a"))
    write_text("art/salon/rug.svg", A.rug("#f6cbdb", "#ffffff"))
    write_text("art/salon/wardrobe.svg", A.wardrobe("#dccdf1"))
    write_text("art/salon/bookcase.svg", A.bookcase(1.4, 2.0, "#c98f63", (0.13, 0.8, 1.4)))
    write_text("art/salon/fridge.svg", A.fridge())
    write_text("art/salon/stove.svg", A.stove())
    write_text("art/salon/sink_unit.svg", A.sink_unit())
    write_text("art/salon/bathtub.svg", A.bathtub())
    write_text("art/salon/signpost_party.svg", A.signpost_to("#f2cf5b", A.ICON_PARTY, True))
    write_text("art/salon/signpost_back.svg", A.signpost_to("#8fd3b0", A.ICON_HOUSE, False))
    covers = {"wigs": ("#ef9bb8", A.ICON_WIG), "dye": ("#b98ae8", A.ICON_DYE), "beauty": ("#f6a98b", A.ICON_LIPSTICK),
              "bags": ("#8cc0ea", A.ICON_BAG), "shoes": ("#8fd3b0", A.ICON_SHOE)}
    for n, (c, icon) in covers.items():
        write_text(f"art/salon/cabinet_cover_{n}.svg", A.cabinet_cover(c, icon))
    write_text("art/salon/sprites.json",
               '{\n  "default": {"pivot": [0.5, 0.0], "pixelsPerUnit": 100},\n'
               '  "floor_slab.svg": {"pivot": [0.5, 1.0]},\n  "ground.svg": {"pivot": [0.5, 1.0]},\n'
               '  "sky.svg": {"pivot": [0.5, 0.5]},\n  "window.svg": {"pivot": [0.5, 0.5]},\n'
               '  "mirror.svg": {"pivot": [0.5, 0.5]},\n  "mirror_tall.svg": {"pivot": [0.5, 0.5]},\n'
               '  "wall_shelf.svg": {"pivot": [0.5, 1.0]},\n  "garment_bag_pink.svg": {"pivot": [0.5, 1.0]},\n'
               '  "garment_bag_mint.svg": {"pivot": [0.5, 1.0]},\n  "garment_bag_sky.svg": {"pivot": [0.5, 1.0]},\n'
               '  "costume_button.svg": {"pivot": [0.5, 0.5]}\n}\n')
    write_text("art/salon/props/sprites.json", '{\n  "default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}\n}\n')


# Cabinets: (name, generator, x, storey line, cover, contents)
CABINETS = [
    ("SalonCabinet01", "GenerateSalon01", -14.6, FIRST, "wigs", ["wig_bob", "wig_bun", "wig_pink", "wig_curly", "hair_clip", "curlers"]),
    ("SalonCabinet02", "GenerateSalon02", -6.6, FIRST, "dye", ["hair_dye_pink", "hair_dye_blue", "hair_dye_green", "hair_dye_purple",
                                                              "spray_bottle", "comb_blue"]),
    ("SalonCabinet03", "GenerateSalon03", 1.4, FIRST, "beauty", ["lipstick", "lipstick_pink", "nail_polish_mint", "perfume",
                                                                "hand_mirror", "necklace_gold"]),
    ("ShopCabinet01", "GenerateShop01", -14.6, GROUND, "bags", ["handbag", "umbrella", "scarf_blue", "sunglasses", "hat_sun", "necklace"]),
    ("ShopCabinet02", "GenerateShop02", -12.6, GROUND, "shoes", ["shoes_red", "shoes_blue", "cap", "crown", "glasses_round", "scarf"]),
]


def cabinets(k):
    ctl = {"type": "TOWN_CabinetController_03", "mySE": "."}
    children = []
    for i, (name, gen, x, line, cover, items) in enumerate(CABINETS):
        n = i + 1
        contents = cabinet_contents("salon/cabinets", name.lower(), x, line, k, items, LEVEL)
        ctl[f"cabinetWindow{n:02d}"] = f"{name}/Cover"
        ctl[f"cabinetColliders{n:02d}"] = f"{name}/Shelves"
        ctl[f"cabinetProps{n:02d}"] = contents
        ctl[f"myPE{n:02d}"] = f"{name}/Sparkles"
        button = ("SalonCabinetPaidButton%02d" % n) if n <= 3 else ("ShopCabinetPaidButton%02d" % (n - 3))
        ctl[button] = f"{name}/Padlock"
        children.append(cabinet(name, x, line, f"art/salon/cabinet_cover_{cover}.svg", CONTROLLER, gen,
                                13 if line == GROUND else 6))
    return {"name": "SalonCabinets", "components": [ctl, {"type": "AudioSource", "clip": LIB + "sounds/cabinets/cabinet_open.wav",
                                                         "volume": 0.9}],
            "children": children}


def outfits():
    """The six outfits of the town's catalogue, folded for the cubbies (children's at 0.9)."""
    names = []
    for kind, index, child in (("dress", 0, False), ("jumper", 1, False), ("overalls", 2, False), ("dress", 3, True),
                               ("jumper", 4, True), ("overalls", 5, True)):
        name = f"shop_{kind}" + ("_child" if child else "")
        prop = {"type": "Prop_Controller", "propIsOnLevel": LEVEL, "FloorLayer": -1}
        tpl = {"template": LIB + f"props/outfit_{kind}", "name": name}
        if child:
            tpl["scale"] = 0.9
            prop.update({"floorOffset": 0.198, "scaleFrom": 0.9, "scaleTo": 1.0})
        tpl["components"] = [prop, {"type": "SortingGroup", "sortingLayerName": "Shelves00"},
                             {"type": "Prop_Costume", "costumeOutfitIndex": index}]
        write_json(f"templates/salon/outfits/{name}.json", tpl,
                   f"From the shop's costume rack on level 3: outfit {index} of the town's catalogue, folded in a cubby.\n"
                   "Written by scripts/make_town_levels.py.")
        names.append(f"salon/outfits/{name}")
    return names + [names[0]]  # the last entry is never drawn


def furniture():
    G, F, T = GROUND, FIRST, TOP
    f = []
    # ground floor: shop, boutique, reception, styling, basins and nails
    f.append(sprite("ShopCounter", "art/salon/counter.svg", -9.8, G, children=[top(1.0, 2.3, 13)]))
    f.append(sprite("ShopShelf", "art/salon/wall_shelf.svg", -9.8, G + 2.6, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("BoutiqueMirror", "art/salon/mirror_tall.svg", -2.4, G + 1.9, order=1))
    f.append(sprite("BoutiqueShelf", "art/salon/wall_shelf.svg", -0.9, G + 2.4, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(bin_("BoutiqueBin", -7.5, G))
    f.append(sprite("ReceptionDesk", "art/salon/reception_desk.svg", 1.3, G, children=[top(1.15, 2.1, 13)]))
    f.append(sofa("WaitingSofa", 3.6, G, "art/salon/sofa.svg"))
    f.append(sprite("ReceptionPlant", "art/salon/plant.svg", -0.4, G, order=1))
    f.append(staircase("StairsUp", STAIRS1_X, G, "art/salon/staircase.svg"))
    for i, x in enumerate((9.8, 13.2)):
        f.append(sprite(f"StylingMirror{i + 1}", "art/salon/mirror.svg", x, G + 2.6, order=1))
        f.append(chair(f"StylingChair{i + 1}", x, G, art="art/salon/styling_chair.svg"))
    f.append(sprite("StylingTrolley", "art/salon/trolley.svg", 11.5, G, children=[top(0.9, 0.9, 13)]))
    f.append(sprite("StylingShelf", "art/salon/wall_shelf.svg", 11.5, G + 2.9, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("HoodDryer", "art/salon/hood_dryer.svg", 15.1, G, order=1))
    for i, x in enumerate((17.2, 18.6)):
        f.append(sprite(f"WashBasin{i + 1}", "art/salon/wash_basin.svg", x, G, order=1, children=[top(1.0, 0.9, 13)]))
    f.append(sprite("TowelShelf", "art/salon/wall_shelf.svg", 17.9, G + 2.6, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("NailTable", "art/salon/table.svg", 21.8, G, children=[top(0.92, 1.6, 13)]))
    f.append(chair("NailChairLeft", 20.6, G))
    f.append(chair("NailChairRight", 23.0, G, flip=True))
    f.append(bin_("SalonBin", 16.2, G))
    f.append(inst(LIB + "fixtures/window", "ReceptionWindow", 2.0, G + 3.2))
    # first floor: wig bar, colour bar, beauty corner, nail bar, staff room
    f.append(sprite("WigTable", "art/salon/table.svg", -11.5, F, children=[top(0.92, 1.6, 6)]))
    f.append(sprite("WigMirror", "art/salon/mirror.svg", -11.5, F + 2.7, order=1))
    f.append(sprite("WigShelf", "art/salon/wall_shelf.svg", -9.3, F + 2.4, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("ColourCounter", "art/salon/counter.svg", -3.6, F, children=[top(1.0, 2.3, 6)]))
    f.append(chair("ColourChair", -1.3, F, art="art/salon/styling_chair.svg", flip=True))
    f.append(sprite("DressingTable", "art/salon/table.svg", 3.4, F, children=[top(0.92, 1.6, 6)]))
    f.append(sprite("DressingMirror", "art/salon/mirror_tall.svg", 3.4, F + 2.5, order=1))
    f.append(chair("DressingChair", 4.5, F, flip=True))
    f.append(sprite("NailBarTable", "art/salon/table.svg", 11.0, F, children=[top(0.92, 1.6, 6)]))
    f.append(chair("NailBarChairLeft", 9.8, F))
    f.append(chair("NailBarChairRight", 12.2, F, flip=True))
    f.append(sprite("NailBarShelf", "art/salon/wall_shelf.svg", 11.0, F + 2.6, children=[shelf_line("Top", 0, -0.03, 1.5)]))
    f.append(sprite("NailBarPlant", "art/salon/plant.svg", 14.6, F, order=1))
    f.append(sprite("StaffFridge", "art/salon/fridge.svg", 16.6, F, order=1))
    f.append(sprite("StaffCounter", "art/salon/counter_small.svg", 18.3, F, children=[top(1.0, 1.5, 6)]))
    f.append(staircase("StairsUpTop", STAIRS2_X, F, "art/salon/staircase.svg", upper=True))
    f.append(bin_("StaffBin", 23.3, F))
    # top floor: the owner's flat
    f.append(bed("Bed", -13.2, T, 4, 7))
    f.append(sprite("BedsideTable", "art/salon/side_table.svg", -11.4, T, children=[top(0.6, 0.6, 3)]))
    f.append(sprite("Wardrobe", "art/salon/wardrobe.svg", -9.3, T, children=[top(2.26, 1.3, 3)]))
    f.append(inst(LIB + "fixtures/lamp", "BedroomLamp", -15.3, T))
    f.append(inst(LIB + "fixtures/window", "BedroomWindow", -10.6, T + 1.5))
    f.append(sprite("Bathtub", "art/salon/bathtub.svg", -6.3, T, order=1))
    f.append(inst(LIB + "fixtures/toilet", "Toilet", -3.9, T))
    f.append(sprite("BathroomSink", "art/salon/sink_unit.svg", -1.9, T, children=[top(1.0, 1.0, 3)]))
    f.append(sprite("LivingRug", "art/salon/rug.svg", 2.2, T - 0.02, order=-1))
    f.append(sprite("CoffeeTable", "art/salon/coffee_table.svg", 0.9, T, children=[top(0.5, 1.1, 3)]))
    f.append(sofa("LivingSofa", 3.2, T, "art/salon/sofa_mint.svg"))
    f.append(sprite("Bookcase", "art/salon/bookcase.svg", 6.6, T, children=[
        top(1.96, 1.3, 3), shelf_line("Shelf1", 0, 0.8, 1.2, -1), shelf_line("Shelf2", 0, 1.4, 1.2, -1),
        shelf_line("Bottom", 0, 0.13, 1.2, -1)]))
    f.append(sprite("KitchenCounter", "art/salon/kitchen_counter.svg", 10.0, T, children=[top(1.0, 2.9, 3)]))
    f.append(sprite("Stove", "art/salon/stove.svg", 12.2, T, order=1))
    f.append(sprite("Fridge", "art/salon/fridge.svg", 13.4, T, order=1))
    f.append(inst(LIB + "fixtures/window", "KitchenWindow", 10.0, T + 3.0))
    f.append(sprite("DiningTable", "art/salon/table.svg", 17.6, T, children=[top(0.92, 1.6, 3)]))
    f.append(chair("DiningChairLeft", 16.4, T))
    f.append(chair("DiningChairRight", 18.8, T, flip=True))
    f.append(sprite("TerracePlant", "art/salon/plant.svg", 23.4, T, order=1))
    return f


def props(k):
    G, F, T = GROUND, FIRST, TOP
    L = LEVEL
    out = []

    def put(kind, name, x, line, number):
        out.append(placed(k, kind, "salon_" + name, x, line, number, L))

    # ground floor
    put("sunglasses", "shop_sunglasses", -10.5, G + 1.0, 13)
    put("necklace", "shop_necklace", -9.9, G + 1.0, 13)
    put("handbag", "shop_handbag", -9.1, G + 1.0, 13)
    put("hat_sun", "shop_hat_sun", -10.3, G + 2.57, 0)
    put("hat_top", "shop_hat_top", -9.4, G + 2.57, 0)
    put("umbrella", "shop_umbrella", -11.2, G, 12)
    put("shoes_blue", "boutique_shoes", -7.0, G, 12)
    put("scarf", "boutique_scarf", -1.3, G + 2.37, 0)
    put("crown", "boutique_crown", -0.5, G + 2.37, 0)
    put("flower_vase", "reception_vase", 0.6, G + 1.15, 13)
    put("book_red", "reception_book", 1.5, G + 1.15, 13)
    put("mug", "reception_mug", 2.0, G + 1.15, 13)
    put("cushion", "waiting_cushion", 2.9, G + 0.56, 14)
    put("comb_pink", "styling_comb", 11.2, G + 0.9, 13)
    put("hairbrush", "styling_brush", 11.8, G + 0.9, 13)
    put("spray_bottle", "styling_spray", 11.1, G + 2.87, 0)
    put("hair_dryer", "styling_dryer", 11.9, G + 2.87, 0)
    put("shampoo", "basin_shampoo", 17.2, G + 1.0, 13)
    put("soap", "basin_soap", 18.6, G + 1.0, 13)
    put("nail_polish_red", "nail_polish_red", 21.4, G + 0.92, 13)
    put("nail_polish_purple", "nail_polish_purple", 22.2, G + 0.92, 13)
    put("towel_roll_mint", "towel_mint", 17.6, G + 2.57, 0)
    put("towel_roll_peach", "towel_peach", 18.4, G + 2.57, 0)
    # first floor
    put("wig_stand", "wig_stand_left", -12.0, F + 0.92, 6)
    put("wig_stand", "wig_stand_right", -11.0, F + 0.92, 6)
    put("perfume", "wig_bar_perfume", -9.7, F + 2.37, 0)
    put("comb_blue", "wig_bar_comb", -9.0, F + 2.37, 0)
    put("hair_dye_blue", "colour_dye_blue", -4.3, F + 1.0, 6)
    put("curlers", "colour_curlers", -3.6, F + 1.0, 6)
    put("towel", "colour_towel", -2.9, F + 1.0, 6)
    put("lipstick", "dressing_lipstick", 2.9, F + 0.92, 6)
    put("hand_mirror", "dressing_mirror", 3.4, F + 0.92, 6)
    put("nail_polish_mint", "dressing_polish", 3.9, F + 0.92, 6)
    put("teacup", "nail_bar_teacup", 10.6, F + 0.92, 6)
    put("hair_clip", "nail_bar_clip", 11.4, F + 0.92, 6)
    put("nail_polish_purple", "nail_bar_polish_purple", 10.5, F + 2.57, 0)
    put("nail_polish_mint", "nail_bar_polish_mint", 11.0, F + 2.57, 0)
    put("nail_polish_red", "nail_bar_polish_red", 11.5, F + 2.57, 0)
    put("teapot", "staff_teapot", 17.9, F + 1.0, 6)
    put("mug", "staff_mug", 18.7, F + 1.0, 6)
    put("hair_dryer_pink", "staff_dryer", 15.6, F, 5)
    # top floor
    put("alarm_clock", "bedroom_clock", -11.4, T + 0.6, 3)
    put("teddy", "bedroom_teddy", -10.6, T, 2)
    put("present", "bedroom_present", -8.35, T, 2)
    put("rubber_duck", "bathroom_duck", -5.0, T, 2)
    put("toothbrush", "bathroom_toothbrush", -2.2, T + 1.0, 3)
    put("soap", "bathroom_soap", -1.6, T + 1.0, 3)
    put("glass_of_milk", "living_milk", 0.6, T + 0.5, 3)
    put("book_stack", "living_books", 1.2, T + 0.5, 3)
    put("cushion", "living_cushion", 2.5, T + 0.56, 14)
    put("book_blue", "bookcase_book_blue", 6.3, T + 0.8, -1)
    put("book_green", "bookcase_book_green", 6.8, T + 1.4, -1)
    put("cactus", "bookcase_cactus", 6.85, T + 0.8, -1)
    put("saucepan", "kitchen_saucepan", 9.2, T + 1.0, 3)
    put("loaf", "kitchen_loaf", 10.0, T + 1.0, 3)
    put("apple", "kitchen_apple", 10.8, T + 1.0, 3)
    put("plate", "dining_plate", 17.1, T + 0.92, 3)
    put("cake_slice", "dining_cake", 17.7, T + 0.92, 3)
    put("sandwich", "dining_sandwich", 18.2, T + 0.92, 3)
    put("watering_can", "terrace_watering_can", 22.9, T, 2)
    return out


def scene(k):
    objs = street_frame("salon", LEFT, RIGHT, (CAMERA_LEFT, CAMERA_RIGHT), (STAIRS1_X, STAIRS2_X), LAYOUT)
    objs.append({"name": "Furniture", "children": furniture()})
    objs.append(cabinets(k))
    objs.append(inst("salon/costume_rack", "CostumeRack", -4.6, GROUND))
    objs.append({"name": "Garden", "children": [
        sprite("PlantLeft", "art/salon/plant.svg", -21.5, GROUND, order=1),
        sprite("PlantRight", "art/salon/plant.svg", 29.5, GROUND, order=1),
        scene_change("SignpostBack", -18.6, GROUND, 2, "art/salon/signpost_back.svg"),
        scene_change("SignpostToParty", 26.8, GROUND, 4, "art/salon/signpost_party.svg")]})
    return objs


def build():
    art()
    write_cabinet_template()
    k = kinds()
    write_costume_rack("salon", LEVEL, outfits())
    write_json("scenes/salon.json", {"objects": scene(k)},
               "Level 3: the salon and the shop, five bays of 8 units from x -16 to 24 on three storeys, with a garden\n"
               "on each side. Ground floor: the shop's two cabinets and counter, the boutique with the costume rack,\n"
               "the salon's reception, styling chairs, basins and nail table. First floor: the wig bar, the colour\n"
               "bar and the beauty corner (the three salon cabinets), the nail bar and the staff room. Top floor:\n"
               "the salon owner's flat. The props lying here are persistent props of level 3, created with the map.\n"
               "Floor numbers: storeys 12, 5, 2; tables and counters 13, 6, 3 (props only); the sofas 14; the bed 4;\n"
               "gardens 8; wall shelves 0 and cabinet and bookcase shelves -1; stairs 54 to 56 and 51 to 53.\n"
               "Written by scripts/make_town_levels.py; edit the script, not this file.")
    return props(k)
