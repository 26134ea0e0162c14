"""The pack's own prop kinds: their pictures and their templates. Each kind is a prop that rests
`offset` above the floor line it lands on (half its picture's height)."""

from . import art as A
from .build import LIB, write_json, write_text

# kind: (folder, picture, width px, height px, tag, extra components, level, note)
OWN = {}


def kind(name, folder, picture, tag=None, extra=None, level=3, note="", children=None):
    OWN[name] = dict(folder=folder, picture=picture, tag=tag, extra=extra or [], level=level, note=note,
                     children=children or [])


def size_of(svg_text):
    import re
    m = re.search(r'width="(\d+)" height="(\d+)"', svg_text)
    return int(m.group(1)), int(m.group(2))


def dye(colour):
    return [{"type": "Prop_Bottle", "isHairDye": True, "unitsInBottle": 0, "liquidColor": colour + "ff", "myAudioSource": "."}]


def dye_children(colour):
    return [{"name": "Dye", "components": [{"type": "SpriteRenderer", "sprite": "art/salon/props/dye_liquid.svg",
                                            "sortingOrder": 2, "color": colour + "ff"}]}]


def wig_component(accessory=None):
    c = {"type": "Prop_Hat", "isWig": True, "wigOffsetKitty": [0, 0.12], "wigOffsetBunny": [0, 0.12], "wigScaleKitty": 0.95,
         "wigScaleKitten": 0.8, "wigScaleBunny": 0.9, "wigScaleBunnyChild": 0.75, "wigOffsetWigStand": [0, 0.38],
         "wigScaleWigStand": 0.6}
    return [c]


# ---- the salon and the shop (level 3)
for c, hexc in (("pink", "#ff7fbf"), ("blue", "#6fb7ff"), ("green", "#7ad98b"), ("purple", "#b98ae8")):
    kind(f"hair_dye_{c}", "salon", A.dye_bottle_body(), tag="Bottle", extra=dye(hexc), children=dye_children(hexc),
         note=f"A bottle of {c} hair dye: touched to a wig that lies loose, it colours the hair.")
kind("comb_pink", "salon", A.comb("#ef9bb8"), note="A comb.")
kind("comb_blue", "salon", A.comb("#8cc0ea"), note="A comb.")
kind("hairbrush", "salon", A.hairbrush("#b98ae8"), note="A hairbrush.")
kind("hair_dryer", "salon", A.hair_dryer("#5fa8e8"), note="A hair dryer.")
kind("hair_dryer_pink", "salon", A.hair_dryer("#ef6fa8"), note="A pink hair dryer.")
kind("hand_mirror", "salon", A.hand_mirror("#f2cf5b"), note="A hand mirror.")
kind("nail_polish_red", "salon", A.nail_polish("#e8475f"), note="A bottle of red nail polish.")
kind("nail_polish_purple", "salon", A.nail_polish("#9b6ae0"), note="A bottle of purple nail polish.")
kind("nail_polish_mint", "salon", A.nail_polish("#5fd3a8"), note="A bottle of mint nail polish.")
kind("lipstick", "salon", A.lipstick("#e8475f"), note="A lipstick.")
kind("lipstick_pink", "salon", A.lipstick("#ef6fa8"), note="A pink lipstick.")
kind("curlers", "salon", A.curlers(), note="Three hair curlers.")
kind("hair_clip", "salon", A.hair_clip("#ef6fa8"), tag="Accessory", note="A bow hair clip.")
kind("spray_bottle", "salon", A.spray_bottle("#8cc0ea"), note="A water spray for wet hair.")
kind("towel_roll_mint", "salon", A.towel_roll("#a8e0c4"), note="A rolled salon towel.")
kind("towel_roll_peach", "salon", A.towel_roll("#f7b99a"), note="A rolled salon towel.")
kind("wig_bob", "salon", A.wig("#f5d76e", "bob"), tag="Hat", extra=wig_component(),
     note="A blonde bob wig: worn on a head, or on a wig stand; a hair-dye bottle recolours it.")
kind("wig_bun", "salon", A.wig("#7a4a2f", "bun"), tag="Hat", extra=wig_component(),
     note="A brown wig with a bun: worn on a head, or on a wig stand; a hair-dye bottle recolours it.")
kind("wig_pink", "salon", A.wig("#ef9bb8", "bob"), tag="Hat", extra=wig_component(),
     note="A pink bob wig: worn on a head, or on a wig stand; a hair-dye bottle recolours it.")
kind("scarf", "salon", A.scarf("#ef6fa8", "#ffffff"), note="A striped scarf from the shop.")
kind("scarf_blue", "salon", A.scarf("#5fa8e8", "#f2cf5b"), note="A striped scarf from the shop.")
kind("shoes_red", "salon", A.shoes("#e8475f"), note="A pair of red shoes from the shop.")
kind("shoes_blue", "salon", A.shoes("#5fa8e8"), note="A pair of blue shoes from the shop.")
kind("umbrella", "salon", A.umbrella("#f2cf5b"), note="A yellow umbrella.")
kind("necklace", "salon", A.necklace("#ffffff"), note="A pearl necklace.")
kind("necklace_gold", "salon", A.necklace("#f2cf5b"), note="A golden bead necklace.")

# ---- the Christmas parties and the houses (levels 4 and 5)
kind("roast_chicken", "party", A.roast_chicken(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A roast chicken on its dish.")
kind("xmas_pudding", "party", A.pudding(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A Christmas pudding.")
kind("gingerbread", "party", A.gingerbread(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A gingerbread biscuit.")
kind("candy_cane", "party", A.candy_cane(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A candy cane.")
kind("cocoa_mug", "party", A.cocoa_mug("#ef3b3b"), level=4, note="A mug of hot cocoa with marshmallows.")
kind("cocoa_mug_green", "party", A.cocoa_mug("#3f9a5b"), level=4, note="A mug of hot cocoa with marshmallows.")
kind("cracker_red", "party", A.cracker("#ef3b3b"), level=4, note="A party cracker.")
kind("cracker_blue", "party", A.cracker("#5fa8e8"), level=4, note="A party cracker.")
kind("cookie_plate", "party", A.cookie_plate(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="Two biscuits on a plate.")
kind("yule_log", "party", A.yule_log(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A chocolate log cake.")
kind("trifle", "party", A.trifle(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A trifle in a glass bowl.")
kind("mince_pie", "party", A.mince_pie(), tag="Food", extra=[{"type": "Prop_Food"}], level=4, note="A little star-topped pie.")
kind("snow_globe", "party", A.snow_globe(), level=4, note="A snow globe.")
kind("toy_snowman", "party", A.toy_snowman(), level=4, note="A toy snowman.")
kind("bauble_red", "party", A.bauble("#ef3b3b"), level=4, note="A red tree bauble.")
kind("bauble_blue", "party", A.bauble("#5fa8e8"), level=4, note="A blue tree bauble.")
kind("bauble_gold", "party", A.bauble("#f2cf5b"), level=4, note="A golden tree bauble.")
kind("stocking", "party", A.stocking("#ef3b3b"), level=4, note="A Christmas stocking.")
kind("stocking_green", "party", A.stocking("#3f9a5b"), level=4, note="A Christmas stocking.")
kind("rattle", "party", A.rattle("#ef9bb8"), level=4, note="A baby's rattle.")
kind("rattle_blue", "party", A.rattle("#8cc0ea"), level=4, note="A baby's rattle.")
kind("baby_blanket", "party", A.baby_blanket("#f7d58b"), level=4, note="A folded baby blanket.")
kind("nappy", "party", A.nappy(), level=4, note="A clean nappy.")

# ---- the pet shop (level 5)
kind("pet_puppy", "petshop", A.pet_dog("#d9a05b"), level=5, note="A puppy from the pet shop.")
kind("pet_kitten", "petshop", A.pet_kitten("#9a9aa6"), level=5, note="A grey kitten from the pet shop.")
kind("pet_bunny", "petshop", A.pet_bunny("#ffffff"), level=5, note="A white bunny from the pet shop.")
kind("pet_hamster", "petshop", A.pet_hamster("#f2b872"), level=5, note="A hamster from the pet shop.")
kind("pet_goldfish", "petshop", A.pet_fishbowl(), level=5, note="A goldfish in its bowl.")
kind("pet_parrot", "petshop", A.pet_parrot(), level=5, note="A green parrot.")
kind("pet_puppy_black", "petshop", A.pet_dog("#5b5b6e"), level=5, note="A black puppy from the pet shop.")
kind("dog_bowl", "petshop", A.pet_bowl("#ef3b3b", "#c98146"), tag="Food", extra=[{"type": "Prop_Food"}], level=5, note="A bowl of pet biscuits.")
kind("cat_bowl", "petshop", A.pet_bowl("#5fa8e8", "#f2b872"), tag="Food", extra=[{"type": "Prop_Food"}], level=5, note="A bowl of kitten food.")
kind("seed_bag", "petshop", A.seed_bag("#a8e0c4"), level=5, note="A bag of seeds for birds and hamsters.")
kind("bone", "petshop", A.bone(), level=5, note="A chew bone.")
kind("pet_ball", "petshop", A.pet_toy_ball(), level=5, note="A pet's ball.")
kind("pet_cushion", "petshop", A.cushion_pet("#b98ae8"), level=5, note="A pet's cushion.")


def template_of(name):
    return f"{OWN[name]['folder']}/props/{name}"


def offset_of(name):
    w, h = size_of(OWN[name]["picture"])
    return round(h / 200.0, 3)


def write_all():
    """Every own kind: its picture under art/<folder>/props and its template under templates/<folder>/props."""
    write_text("art/salon/props/dye_liquid.svg", A.dye_liquid())
    for name, k in OWN.items():
        art = f"art/{k['folder']}/props/{name}.svg"
        write_text(art, k["picture"])
        w, h = size_of(k["picture"])
        half_w, half_h = w / 200.0, h / 200.0
        comps = [
            {"type": "Prop_Controller", "propIsOnLevel": k["level"], "floorOffset": round(half_h, 3), "scaleFrom": 1.0,
             "scaleTo": 1.1, "mySpriteRenderer": ".", "myRigidbody2D": ".", "xPosInPaw": 0.18, "yPosInPaw": -0.18},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 1.2},
            {"type": "BoxCollider2D", "size": [round(max(w / 100.0, 0.3), 3), round(max(h / 100.0, 0.3), 3)], "isTrigger": True},
            {"type": "AudioSource", "clip": LIB + "sounds/drop.wav", "volume": 0.8},
            {"type": "SortingGroup", "sortingLayerName": "Floor12"},
            {"type": "SpriteRenderer", "sprite": art, "sortingOrder": 1},
        ] + k["extra"]
        tpl = {"name": name, "layer": "LayerProp", "components": comps,
               "children": k["children"] + [{"name": "Foot", "layer": "LayerPropFoot", "position": [0, -round(half_h, 3)],
                                             "components": [{"type": "Prop_Foot"},
                                                            {"type": "BoxCollider2D", "size": [round(min(0.3, w / 200.0), 3), 0.3],
                                                             "offset": [0, -0.1], "isTrigger": True}]}]}
        if k["tag"]:
            tpl["tag"] = k["tag"]
            tpl = {"name": name, "tag": k["tag"], **{kk: vv for kk, vv in tpl.items() if kk not in ("name", "tag")}}
        write_json(f"templates/{template_of(name)}.json", tpl,
                   f"{k['note']} Rests {round(half_h, 3)} above the floor line it lands on.\n"
                   f"Written by scripts/make_town_levels.py.")
