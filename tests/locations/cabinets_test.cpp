// Cabinets: opening by finger, staying open across scene loads through the
// registry, the flags the school and the haunted house share, the
// dispatchers' tables and the unlock buttons that hide themselves.
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/core/type_info.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_button.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Runs a whole game over the test pack. Scene 0 is the map, and a higher index is a level whose
// objects come from the JSON given to go(). The registry and the props are reached through static
// instances, so a flag or prop made on one visit is still there on the next one, until newGame()
// starts over.
class CabinetTest : public testing_support::GameTest {
  protected:
    void SetUp() override {
        // The base set-up goes first because newGame() then replaces whatever it left in `game`.
        GameTest::SetUp();
        newGame();
    }
    void TearDown() override {
        GameTest::TearDown();
        // The resolution is a static setting that outlives the game, so the 1280x720 from
        // newGame() has to be undone here or it would carry over into later tests.
        engine::Display::setResolution(engine::Display::defaultResolution);
    }

    /// A fresh run of the game: the test pack, with the map (the registry) loaded.
    void newGame() {
        // The old game is destroyed before the new one is built. Assigning alone would construct
        // the second Game while the first still existed, and both would meet at the same static
        // instances.
        game.reset();
        game = std::make_unique<engine::Game>();
        engine::Display::setResolution({1280, 720});
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(DH_SOURCE_DIR "/tests/locations/pack", errors));
        // A pack can load and still have collected content errors, so each one is turned into a
        // failure of its own.
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        // The map must come first: registry(), setFlags() and allProps() dereference instances
        // without checking them.
        go(0);
    }

    /// Loads scene `index` and, for a level, builds its objects (a camera plus `objects`).
    void go(int index, const std::string& objects = "") {
        ASSERT_TRUE(game->loadSceneNow(index));
        // A level gets a main camera because finger() converts world points through it, and an
        // Input_Controller because the unlock buttons are pressed by touch. Scene 0 is left as the
        // pack has it.
        if (index > 0)
            load(R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
                                  "components": [{"type": "Camera", "orthographicSize": 8}]},
                                 {"name": "Input", "components": [{"type": "Input_Controller"}]})" +
                 std::string(objects.empty() ? "" : ", ") + objects + "]}");
        // Two frames give the new components their first updates before a test looks at them or
        // touches them.
        frames(2);
    }

    GameObject* obj(const std::string& path) const { return game->find(path); }
    // A path that isn't found records a failure and then reads as inactive, so a test expecting
    // "inactive" cannot pass by a misspelt name. activeSelf() is the object's own switch, whatever
    // its parents are set to.
    bool active(const std::string& path) const {
        GameObject* o = obj(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    PERSISTENCE& registry() const { return *PERSISTENCE::instance; }
    // This is a reference to the live list, so entries added by a later press show up in it, while
    // an index taken earlier keeps its meaning only as long as nothing is removed.
    std::vector<engine::Ref<GameObject>>& allProps() const { return PERSIST_PROPS::instance->allProps; }

    /// The registry's bool fields that are true, by name.
    std::vector<std::string> setFlags() const {
        std::vector<std::string> out;
        // The walk uses the reflected field table, so a newly added flag is covered without
        // touching the tests. Lists are skipped because their address is not that of a single
        // bool. Comparing the whole result with one name proves both that this flag is set and
        // that no other is.
        for (const engine::FieldInfo& f : PERSISTENCE::staticType().fields)
            if (f.type.kind == engine::FieldKind::Bool && !f.isList &&
                *static_cast<bool*>(f.address(*PERSISTENCE::instance)))
                out.push_back(f.name);
        return out;
    }

    engine::SilentAudioBackend& audio() const { return *game->service<engine::AudioService>()->silent(); }
    // Counts since the last clearCalls(). Each comparison yields 0 or 1, which is added up.
    int plays() const {
        int n = 0;
        for (const engine::AudioCall& c : audio().calls())
            n += c.kind == engine::AudioCall::Kind::Play;
        return n;
    }

    /// A finger goes down at `from` and lifts at `to` (world points), one frame apart.
    void finger(engine::Vec2 from, engine::Vec2 to) {
        // Pointer events carry screen points, so a level with a main camera must be loaded before
        // this is called.
        const engine::Camera* camera = engine::Camera::main();
        engine::Input::pushEvent(
            {engine::PointerAction::Down, engine::PointerKey::touch(0), camera->worldToScreen(from)});
        // Down, move and up each get their own frame, and the same touch key joins them into one
        // gesture. Pushed together, they would all reach the game in a single frame.
        frames(1);
        engine::Input::pushEvent(
            {engine::PointerAction::Move, engine::PointerKey::touch(0), camera->worldToScreen(to)});
        frames(1);
        engine::Input::pushEvent(
            {engine::PointerAction::Up, engine::PointerKey::touch(0), camera->worldToScreen(to)});
        frames(1);
    }
    // Aims at the object's own position, so its collider has to cover that point. The object must
    // exist.
    void tap(const std::string& path) {
        const engine::Vec2 at(obj(path)->position());
        finger(at, at);
    }
};

/// A cabinet controller object named `name`: each of `parts` is a child of
/// that name referenced by the field of that name ("...Colliders..." and
/// "CostumeButton" start inactive); `extra` adds further fields.
std::string controller(const std::string& name, const std::string& type,
                       const std::vector<std::string>& parts, const std::string& extra = "") {
    // For the name "Tower" and the part "ShopWindow01" this adds the field "ShopWindow01":
    // "/Tower/ShopWindow01" and an active child "ShopWindow01". Fields begin with a comma because
    // they follow "mySE"; children are only separated by one.
    std::string fields, children;
    for (const std::string& p : parts) {
        // Shelves and the costume button start switched off so that a test can see the controller
        // switch them on.
        const bool inactive = p.find("Colliders") != std::string::npos || p == "CostumeButton";
        fields += R"(, ")" + p + R"(": "/)" + name + "/" + p + R"(")";
        children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + p + R"(", "active": )" +
                    (inactive ? "false" : "true") + "}";
    }
    // "mySE" points back at the controller's own object, which carries the AudioSource. `extra`
    // lands just before the brace that closes the controller component, so it may close that brace
    // itself and leave another component open in its place.
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", "mySE": "/)" + name +
           R"(")" + fields + extra +
           R"(}, {"type": "AudioSource", "clip": "sounds/chime.wav"}], "children": [)" + children + "]}";
}

/// The house's shop: two cabinets, the second without shelves, with effects
/// and unlock buttons a finger can press.
const std::string kShop = R"({"name": "Shop", "components": [
  {"type": "TOWN_CabinetController_01", "mySE": "/Shop",
   "cabinetWindow01": "/Shop/Window01", "cabinetWindow02": "/Shop/Window02", "cabinetColliders01": "/Shop/Shelves01",
   "cabinetProps01": ["props/jar", "props/tin"], "cabinetProps02": ["props/box"],
   "myPE01": "/Shop/Sparkle01", "myPE02": "/Shop/Sparkle02",
   "supermarketPaidButton01": "/Shop/Button01", "supermarketPaidButton02": "/Shop/Button02"},
  {"type": "AudioSource", "clip": "sounds/chime.wav"}],
 "children": [
  {"name": "Window01"}, {"name": "Window02"}, {"name": "Shelves01", "active": false},
  {"name": "Sparkle01", "components": [{"type": "ParticleSystem", "looping": false}]},
  {"name": "Sparkle02", "components": [{"type": "ParticleSystem", "looping": false}]},
  {"name": "Button01", "layer": "LayerTappable", "position": [3, 0], "components": [
    {"type": "UI_CabinetUnlockButton", "target": "/Shop", "operation": "GenerateSupermarketShelves01"},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]},
  {"name": "Button02", "layer": "LayerTappable", "position": [6, 0], "components": [
    {"type": "UI_CabinetUnlockButton", "target": "/Shop", "operation": "GenerateSupermarketShelves02"},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]}]})";

TEST_F(CabinetTest, AFingerOpensACabinetOnceAndItStaysOpenAfterTheMap) {
    go(1, kShop);
    ASSERT_TRUE(active("Shop/Window01"));
    ASSERT_FALSE(active("Shop/Shelves01"));
    // Sounds from loading the level must not count towards the single play expected below.
    audio().clearCalls();

    // The tap covers the whole chain: the finger hits the button's collider at (3, 0), and the
    // button calls the operation named in its JSON on its target, the shop.
    tap("Shop/Button01");

    EXPECT_FALSE(active("Shop/Window01"));
    EXPECT_TRUE(active("Shop/Shelves01"));
    EXPECT_FALSE(active("Shop/Button01"));
    // The second cabinet is checked as well, since both belong to one controller and a mixed-up
    // reference would open the wrong one.
    EXPECT_TRUE(active("Shop/Window02"));
    EXPECT_TRUE(active("Shop/Button02"));
    EXPECT_TRUE(obj("Shop/Sparkle01")->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(obj("Shop/Sparkle02")->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(setFlags(), std::vector<std::string>{"T01_SupermarketIsOpen_01"});

    // The contents, in list order, at their templates' places, listed and under the props' parent.
    ASSERT_EQ(allProps().size(), 3u);
    // The list already held one entry before the tap. The two templates make it 3, so the contents
    // start at index 1.
    GameObject* jar = allProps()[1].get();
    GameObject* tin = allProps()[2].get();
    ASSERT_TRUE(jar && tin);
    EXPECT_EQ(jar->name(), "jar");
    EXPECT_EQ(tin->name(), "tin");
    EXPECT_EQ(jar->parent(), &PERSIST_PROPS::instance->gameObject());
    EXPECT_EQ(engine::Vec2(jar->position()), engine::Vec2(1, 2));
    EXPECT_EQ(engine::Vec2(tin->position()), engine::Vec2(1.5f, 2));
    EXPECT_NEAR(jar->eulerAngles().z, 10.0f, 1e-3);

    // The player leaves the jar elsewhere, goes to the map and comes back.
    jar->setPosition({4, -3, 0});
    go(0);
    // go() would run two frames before the first check, and the cover has to be gone with none
    // run. The camera and the input object can be left out because no finger is used on this
    // visit.
    ASSERT_TRUE(game->loadSceneNow(1));
    load("{\"objects\": [" + kShop + "]}");
    EXPECT_FALSE(active("Shop/Window01")) << "open already in the frame the level loads in";
    // Cleared after the load, so the count of 0 below covers the two frames in which the
    // controller could still replay its opening.
    audio().clearCalls();
    frames(2);

    EXPECT_FALSE(active("Shop/Window01"));
    EXPECT_TRUE(active("Shop/Shelves01"));
    EXPECT_FALSE(active("Shop/Button01"));
    EXPECT_TRUE(active("Shop/Window02"));
    // Restoring an open cabinet is silent: neither the effect nor the sound belongs to a later
    // visit.
    EXPECT_FALSE(obj("Shop/Sparkle01")->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(plays(), 0);
    ASSERT_EQ(allProps().size(), 3u) << "no second copy of the contents";
    // The same pointer, not merely the same name, shows that the jar itself outlived two scene
    // loads. It keeps the place the player gave it and does not return to its template's (1, 2).
    ASSERT_EQ(allProps()[1].get(), jar);
    EXPECT_EQ(engine::Vec2(jar->position()), engine::Vec2(4, -3));
}

TEST_F(CabinetTest, ASecondCallOfAGeneratorCreatesTheContentsAgain) {
    // The second cabinet has no shelves to switch on.
    go(1, kShop);
    GameObject& shop = *obj("Shop");
    // The operation is called directly, past the button, which would have hidden itself after the
    // first press. A generator does not check whether its cabinet is already open.
    EXPECT_TRUE(engine::callOperation(shop, "GenerateSupermarketShelves02"));
    EXPECT_TRUE(engine::callOperation(shop, "GenerateSupermarketShelves02"));
    EXPECT_FALSE(active("Shop/Window02"));
    EXPECT_FALSE(active("Shop/Shelves01"));
    // One earlier entry plus one box per call: 1 + 2 = 3.
    ASSERT_EQ(allProps().size(), 3u);
    EXPECT_EQ(allProps()[1]->name(), "box");
    EXPECT_EQ(allProps()[2]->name(), "box");
    EXPECT_EQ(setFlags(), std::vector<std::string>{"T01_SupermarketIsOpen_02"});
}

TEST_F(CabinetTest, AFingerThatSlidesOffTheButtonOpensNothing) {
    go(1, kShop);
    // The collider is one unit wide and high, so it reaches half a unit from (3, 0). The finger
    // goes down inside it and lifts three units above, which must not count as a press.
    finger({3, 0}, {3, 3});
    EXPECT_TRUE(active("Shop/Window01"));
    EXPECT_TRUE(active("Shop/Button01"));
    EXPECT_TRUE(setFlags().empty());
}

TEST_F(CabinetTest, TheHauntedHouseAndTheSchoolShareTheirCabinetFlags) {
    struct Row {
        int level;
        const char *halloween, *generator, *flag, *school, *schoolCover;
    };
    // Each row ties a haunted house generator to the flag it sets and to the school cover that
    // reads this flag. The pairs can't be derived from the names: GenerateLabCabinet opens the
    // canteen, while LabCabinetIsOpen is set by GeneratePantryCabinet.
    const Row rows[] = {
        {2, "HALLOWEEN_CabinetController_Downstairs", "GenerateWitchCabinet01", "TrophyCabinetIsOpen",
         "SCHOOL_CabinetController_GroundFloor", "TrophyCabinetWindow"},
        {2, "HALLOWEEN_CabinetController_Downstairs", "GenerateWitchCabinet02", "SportEquipmentCabinetIsOpen",
         "SCHOOL_CabinetController_GroundFloor", "SportsEquipmentCabinetWindow"},
        {2, "HALLOWEEN_CabinetController_Downstairs", "GenerateLabCabinet", "CanteenIsOpen",
         "SCHOOL_CabinetController_GroundFloor", "CanteenWindow"},
        {1, "HALLOWEEN_CabinetController_Upstairs", "GenerateBathroomCabinet", "SanCabinetIsOpen",
         "SCHOOL_CabinetController_TopFloor", "SanCabinetWindow"},
        {1, "HALLOWEEN_CabinetController_Upstairs", "GeneratePantryCabinet", "LabCabinetIsOpen",
         "SCHOOL_CabinetController_TopFloor", "LabCabinetWindow"},
    };
    // Both part lists run in threes: cover, shelves, paid button. The loop below relies on this
    // order.
    const std::vector<std::string> groundFloor = {"TrophyCabinetWindow",
                                                  "TrophyCabinetColliders",
                                                  "TrophyCabinetPaidButton",
                                                  "SportsEquipmentCabinetWindow",
                                                  "SportsEquipmentCabinetColliders",
                                                  "SportsEquipmentCabinetPaidButton",
                                                  "CanteenWindow",
                                                  "CanteenColliders",
                                                  "CanteenPaidButton"};
    const std::vector<std::string> topFloor = {"SanCabinetWindow",     "SanCabinetColliders",
                                               "SanCabinetPaidButton", "LabCabinetWindow",
                                               "LabCabinetColliders",  "LabCabinetPaidButton"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.generator);
        // Flags stay set for the life of a game, so without a new one the second row would find
        // two of them.
        newGame();
        // The haunted controller is given no covers, shelves or buttons, so its generator also has
        // to cope with references that are not set.
        go(r.level, controller("Haunted", r.halloween, {}));
        EXPECT_TRUE(engine::callOperation(*obj("Haunted"), r.generator));
        EXPECT_EQ(setFlags(), std::vector<std::string>{r.flag});

        const std::string school = r.school;
        const std::vector<std::string>& parts = school.ends_with("GroundFloor") ? groundFloor : topFloor;
        // The game stays the same and only the scene is loaded again, so the school can know about
        // the cabinet through the registry alone.
        go(r.level, controller("School", r.school, parts));
        // Exactly the matching cabinet shows open: its cover and button hidden, its shelves on.
        for (size_t i = 0; i < parts.size(); i += 3) {
            // For GenerateLabCabinet the cover is "CanteenWindow" at index 6: parts 6 and 8 must
            // be hidden and part 7 on, while the threes at 0 and 3 still look closed.
            const bool open = parts[i] == r.schoolCover;
            EXPECT_EQ(active("School/" + parts[i]), !open) << parts[i];
            EXPECT_EQ(active("School/" + parts[i + 1]), open) << parts[i + 1];
            EXPECT_EQ(active("School/" + parts[i + 2]), !open) << parts[i + 2];
        }
    }
}

TEST_F(CabinetTest, DispatchersOpenTheCabinetOfTheLevelAndNumber) {
    struct Row {
        const char* dispatcher;
        int level, button;
        const char* flag; // nullptr: only the press sound
    };
    // The level selects the controller and the button number the cabinet. The town's level 2 opens
    // the same shop for button 1 and button 7, so the number makes no difference there. Rows with
    // nullptr cover numbers or levels that open nothing.
    const Row rows[] = {
        {"TOWN_Purchased_Cabinet", 1, 1, "I01_DivingEquipmentIsOpen"},
        {"TOWN_Purchased_Cabinet", 1, 2, "I01_SchoolCanteenIsOpen"},
        {"TOWN_Purchased_Cabinet", 1, 3, nullptr},
        {"TOWN_Purchased_Cabinet", 2, 1, "I02_ShopIsOpen"},
        {"TOWN_Purchased_Cabinet", 2, 7, "I02_ShopIsOpen"},
        {"TOWN_Purchased_Cabinet", 3, 1, nullptr},
        {"AIRPORT_Purchased_Cabinet", 2, 1, nullptr},
        {"AIRPORT_Purchased_Cabinet", 2, 2, "A02_PharmacyIsOpen"},
        {"AIRPORT_Purchased_Cabinet", 2, 3, "A02_CoffeeShopIsOpen"},
        {"AIRPORT_Purchased_Cabinet", 3, 1, "A03_CoffeeShopIsOpen"},
        {"AIRPORT_Purchased_Cabinet", 3, 4, "A03_DutyFreeIsOpen_02"},
        {"AIRPORT_Purchased_Cabinet", 3, 6, "A03_PlaneCabinetIsOpen"},
        {"AIRPORT_Purchased_Cabinet", 3, 7, nullptr},
        {"HALLOWEEN_Purchased_Cabinet", 1, 2, "LabCabinetIsOpen"},
        {"HALLOWEEN_Purchased_Cabinet", 1, 3, nullptr},
        {"HALLOWEEN_Purchased_Cabinet", 2, 1, "TrophyCabinetIsOpen"},
        {"HALLOWEEN_Purchased_Cabinet", 2, 3, "CanteenIsOpen"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.dispatcher) + " level " + std::to_string(r.level) + " button " +
                     std::to_string(r.button));
        // One game per row, so that the flag list holds only what this row's press has set.
        newGame();
        const std::string type = r.dispatcher;
        std::string first, second, fields;
        // Both controllers are wired up in each case, so a dispatcher that picks the wrong level
        // sets the other controller's flag and the row fails.
        if (type == "TOWN_Purchased_Cabinet") {
            first = controller("A", "ISLAND_CabinetController_01", {});
            second = controller("B", "ISLAND_CabinetController_02", {});
            fields = R"("myCabinetController01": "/A", "myCabinetController02": "/B")";
        } else if (type == "AIRPORT_Purchased_Cabinet") {
            first = controller("A", "AIRPORT_CabinetController_02", {});
            second = controller("B", "AIRPORT_CabinetController_03", {});
            fields = R"("myCabinetController02": "/A", "myCabinetController03": "/B")";
        } else {
            first = controller("A", "HALLOWEEN_CabinetController_Upstairs", {});
            second = controller("B", "HALLOWEEN_CabinetController_Downstairs", {});
            fields = R"("myCabinetControllerTOP": "/A", "myCabinetControllerGROUND": "/B")";
        }
        // The dispatcher's object is its own sound source, button and animator. The button is
        // loaded as not interactable, so finding it usable afterwards proves that the dispatcher
        // switched it on.
        go(r.level,
           first + ", " + second + R"(, {"name": "Dispatcher", "components": [{"type": ")" + type +
               R"(", "myAudioSource": "/Dispatcher", "myButton": "/Dispatcher", "myAnimator": "/Dispatcher", )" +
               fields + R"(}, {"type": "AudioSource", "clip": "sounds/chime.wav"},
                        {"type": "UIButton", "interactable": false},
                        {"type": "Animator", "controller": "anim/reveal.controller.json"}]})");
        GameObject& dispatcher = *obj("Dispatcher");
        EXPECT_TRUE(dispatcher.getComponent<engine::UIButton>()->interactable);
        EXPECT_EQ(dispatcher.getComponent<engine::Animator>()->currentState(), "Shown");
        // Dropping the calls made while loading leaves the press sound and, if a cabinet opens,
        // its opening sound.
        audio().clearCalls();

        EXPECT_TRUE(engine::callOperation(dispatcher, "ButtonPressed", r.button));

        EXPECT_EQ(setFlags(), r.flag ? std::vector<std::string>{r.flag} : std::vector<std::string>{});
        EXPECT_EQ(plays(), r.flag ? 2 : 1) << "the press sound, and the opening sound when a cabinet opened";
    }
}

TEST_F(CabinetTest, TheTowerShopRevealsItsCostumeButtonAtOpeningAndOnEveryLaterVisit) {
    // The dispenser's animator sits on the controller's own object here.
    const std::string tower = controller(
        "Tower", "TOWER_CabinetController_03",
        {"ShopWindow01", "ShopColliders01", "ShopWindow02", "ShopColliders02", "CostumeButton"},
        R"(, "CostumeAnimator": "/Tower"}, {"type": "Animator", "controller": "anim/reveal.controller.json")");
    // Both halves are needed: the button switched on and the animator in "Shown".
    auto revealed = [&] {
        return active("Tower/CostumeButton") &&
               obj("Tower")->getComponent<engine::Animator>()->currentState() == "Shown";
    };
    go(3, tower);
    EXPECT_FALSE(revealed());
    // Cabinet 2 goes first. Once cabinet 1 has revealed the costumes they stay revealed, and
    // opening cabinet 2 afterwards would prove nothing.
    EXPECT_TRUE(engine::callOperation(*obj("Tower"), "GenerateShop02"));
    frames(1);
    EXPECT_FALSE(revealed()) << "only shop cabinet 1 has the costumes";
    EXPECT_TRUE(engine::callOperation(*obj("Tower"), "GenerateShop01"));
    frames(1);
    EXPECT_TRUE(revealed());
    EXPECT_FALSE(active("Tower/ShopWindow01"));
    EXPECT_TRUE(active("Tower/ShopColliders01"));

    // No operation is called on this second visit, so what shows as open can only come from the
    // registry.
    go(0);
    go(3, tower);
    EXPECT_TRUE(revealed());
    EXPECT_FALSE(active("Tower/ShopWindow02"));
}

TEST_F(CabinetTest, AnUnlockButtonHidesItselfWhenItsControllerHoldsNone) {
    // The mall controller gets no paid button among its fields, so nothing but the button itself
    // can hide it. The padlock is a separate object next to the mall, not a child of it.
    const std::string mall =
        controller("Mall", "MALL_CabinetController_03", {"TableWindow", "TableColliders"},
                   R"(, "TableProps": ["props/jar"])") +
        R"(, {"name": "Padlock", "layer": "LayerTappable", "position": [-4, 1], "components": [
              {"type": "UI_CabinetUnlockButton", "target": "/Mall", "operation": "GenerateHouseCabinet"},
              {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]})";
    go(1, mall);
    tap("Padlock");
    EXPECT_FALSE(active("Mall/TableWindow"));
    EXPECT_FALSE(active("Padlock"));
    // One earlier entry plus the jar.
    EXPECT_EQ(allProps().size(), 2u);

    go(0);
    // The JSON builds the padlock active again, so it has to hide itself anew from the remembered
    // state. The count stays at 2 because reopening does not create the contents a second time.
    go(1, mall);
    EXPECT_FALSE(active("Padlock"));
    EXPECT_FALSE(active("Mall/TableWindow"));
    EXPECT_TRUE(active("Mall/TableColliders"));
    EXPECT_EQ(allProps().size(), 2u);
}

} // namespace
