// What a scene load does to the run-long characters and props: a small pack
// whose first scene holds the registry, the camera with a two-tab drawer, the
// character list with two characters and the prop list with three props;
// scenes 1 to 6 are empty levels. Loading a level runs the lists' rules.
#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "props/prop_controller.h"
#include "state/doll_persistence.h"
#include "state/persist_dolls.h"
#include "state/persistence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

// Builds the JSON of one character, level 1, to be joined into the Dolls list of firstScene. Tab
// and slot are bare names that get the /Camera/Drawer/ prefix here, so they must match children of
// the Drawer object there. The start point is written twice, as the position and as lastPosition,
// so the two agree until a test moves the character.
std::string doll(const std::string& name, float x, float y, const std::string& tab, const std::string& slot) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, -11], "components": [
      {"type": "Doll_Controller", "myRigidbody2D": ".", "currentLevel": 1,
       "myCharacterDrawerTab": "/Camera/Drawer/)" + tab + R"(", "myCharacterDrawerSlot": "/Camera/Drawer/)" + slot +
           R"("},
      {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 2]},
      {"type": "SortingGroup", "sortingLayerName": "Floor01"},
      {"type": "Doll_Persistence", "lastPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, -11], "lastSortingLayer": "Floor01"}],
     "children": [{"name": "Body", "components": [{"type": "Doll_Body"}]}]})";
}

// Builds the JSON of one prop at height 1. The level goes straight into propIsOnLevel, where 0
// means that no level was recorded yet.
std::string prop(const std::string& name, float x, int level) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 1, -12], "components": [
      {"type": "Prop_Controller", "propIsOnLevel": )" + std::to_string(level) + R"(},
      {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true},
      {"type": "SortingGroup", "sortingLayerName": "Floor01"}]})";
}

// Scene 0, the one that brings in everything the tests look at. The raw strings need the js
// delimiter because names such as "Tab (1)" contain a bracket followed by a quote, which would end
// a plain raw string early. Mum and Kit share Slot (1), each under a different tab, and the
// absolute paths here must match the object names.
std::string firstScene() {
    return R"js({"objects": [
  {"name": "Registry", "components": [{"type": "PERSISTENCE",
     "carSeatLocation01": [-6, -2], "carSeatLocation02": [-5, -2], "carSeatLocation05": [6, -2],
     "carSeatLocation06": [7, -2], "carSeatLocation07": [1, -3], "carSeatLocation08": [2, -3]}]},
  {"name": "Camera", "position": [0, 0, -100], "components": [{"type": "Camera"}, {"type": "Camera_Controller"}],
   "children": [{"name": "Drawer", "position": [0, -5.2, 0], "components": [{"type": "Character_Drawer"}], "children": [
     {"name": "Tab (1)", "position": [-8, -2], "components": [{"type": "UI_CharacterDrawer_Tab", "tabNumber": 1}]},
     {"name": "Tab (2)", "position": [-6, -2], "components": [{"type": "UI_CharacterDrawer_Tab", "tabNumber": 2}]},
     {"name": "Slot (1)", "position": [-3, 0], "components": [{"type": "UI_CharacterDrawer_Slot",
        "tab01Doll": "/Dolls/Mum", "tab02Doll": "/Dolls/Kit"}]}]}]},
  {"name": "Dolls", "components": [{"type": "PERSIST_DOLLS", "allDolls": ["/Dolls/Mum", "/Dolls/Kit"]}],
   "children": [)js" +
           doll("Mum", -4, 1, "Tab (1)", "Slot (1)") + ", " + doll("Kit", 4, 1, "Tab (2)", "Slot (1)") + R"js(]},
  {"name": "Props", "components": [{"type": "PERSIST_PROPS", "allProps": ["/Props/Cup", "/Props/Ball", "/Props/Book"]}],
   "children": [)js" +
           prop("Cup", -2, 1) + ", " + prop("Ball", 2, 2) + ", " + prop("Book", 3, 0) + R"js(]}
]})js";
}

// Gives each test its own game, started from scene 0 and run for one frame, so the changes a test
// makes to characters and props start from the same state.
class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        dir = std::filesystem::temp_directory_path() / "dh_state_scene_load";
        // Makes the pack folder and its scenes folder in one go; the file streams below create
        // files but no folders.
        std::filesystem::create_directories(dir / "scenes");
        // The place of a file in the scenes list is the number that loadSceneNow takes, so the
        // order matters. Each stream is a temporary that closes at the end of its statement, so
        // the text is on disk before loadPack reads it.
        std::ofstream(dir / "pack.json") << R"({"name": "t",
          "drawLayers": ["Floor01", "Floor03", "Floor23", "HiddenDoll", "CharacterDrawer", "Selected"],
          "scenes": ["scenes/0.json", "scenes/1.json", "scenes/2.json", "scenes/3.json", "scenes/4.json",
                     "scenes/5.json", "scenes/6.json"]})";
        std::ofstream(dir / "scenes/0.json") << firstScene();
        // Each level holds one bare object, so a character or prop found after loading it came
        // from scene 0.
        for (int level = 1; level <= 6; ++level)
            std::ofstream(dir / ("scenes/" + std::to_string(level) + ".json"))
                << R"({"objects": [{"name": "Level)" << level << R"("}]})";
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-loaded pack; TearDown still runs.
        ASSERT_TRUE(game->loadPack(dir.string(), errors));
        ASSERT_TRUE(game->loadSceneNow(0));
        game->frame(1.0 / 60.0);
    }
    void TearDown() override {
        // The game is destroyed before its folder, so its files exist for as long as it does.
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // Loads a level and runs one frame, so a test sees the state after both. A failed ASSERT
    // leaves only this helper, and the calling test goes on to its next line.
    void load(int level) {
        ASSERT_TRUE(game->loadSceneNow(level));
        game->frame(1.0 / 60.0);
    }
    /// A character by name wherever it is now (parked ones live under their slot).
    Doll_Controller& character(const std::string& name) {
        // Goes through the list's own entries and skips empty ones. A path would not do, since
        // parking changes the parent.
        for (auto& entry : PERSIST_DOLLS::instance->allDolls)
            if (entry && entry->name() == name) return *entry->getComponent<Doll_Controller>();
        throw std::runtime_error("no character " + name);
    }
    // A fixed path is enough for props, because they are hidden in place and stay under Props.
    Prop_Controller& propNamed(const std::string& name) {
        return *game->find("Props/" + name)->getComponent<Prop_Controller>();
    }
    // Hidden takes all three: zero scale, collider off and body not simulated. It is not the
    // opposite of shown, as a prop with only some of these is neither, so tests check both.
    static bool hidden(const Prop_Controller& p) {
        return p.gameObject().localScale() == engine::Vec3(0.0f) && !p.myBoxCollider2D->enabled() &&
               !p.myRigidbody2D->simulated;
    }
    static bool shown(const Prop_Controller& p) {
        return p.gameObject().localScale() == p.OriginalScale && p.myBoxCollider2D->enabled() &&
               p.myRigidbody2D->simulated;
    }
    // Needs the flag, the slot as parent and the drawer's layer together. A false result may mean
    // that just one is missing, so tests of a return also check the flag or parent directly.
    static bool parked(const Doll_Controller& d) {
        return d.overCharacterDrawer && d.gameObject().parent() == d.myCharacterDrawerSlot.get() &&
               d.mySortingGroup->sortingLayerName == "CharacterDrawer";
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Game> game;
};

TEST_F(SceneLoad, PropsShowInTheirOwnLevelAndHideInPlaceInTheOthers) {
    const engine::Vec3 ballAt = propNamed("Ball").gameObject().position();
    // The cases run in order on one game. Cup belongs to level 1 and Ball to level 2, so level 5
    // hides both, and the last case shows that Cup comes back after two loads in hiding.
    struct Case {
        int level;
        bool cupShown, cupHidden, ballShown, ballHidden;
    };
    // Book (level 0, never put down) is left alone everywhere.
    for (const Case& c : {Case{1, true, false, false, true}, Case{2, false, true, true, false},
                          Case{5, false, true, false, true}, Case{1, true, false, false, true}}) {
        load(c.level);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(shown(propNamed("Cup")), c.cupShown);
        EXPECT_EQ(hidden(propNamed("Cup")), c.cupHidden);
        EXPECT_EQ(shown(propNamed("Ball")), c.ballShown);
        EXPECT_EQ(hidden(propNamed("Ball")), c.ballHidden);
        EXPECT_TRUE(shown(propNamed("Book"))) << "a prop whose level was never recorded is left alone";
        EXPECT_EQ(propNamed("Ball").gameObject().position(), ballAt);
    }
    // Levels 6 and 7 change nothing: what level 1 hid stays hidden.
    load(6);
    // Under the rule for levels 1 to 5, Cup would now be hidden, as its level is 1 and not 6.
    EXPECT_TRUE(hidden(propNamed("Ball")));
    EXPECT_TRUE(shown(propNamed("Cup")));
}

// A prop in a paw travels; one a finger held is let go in its own level, since
// the next level's drag controller never hears that finger lift.
TEST_F(SceneLoad, CarriedPropsTravelWithTheirHolderAndAHeldOneIsLetGoInItsLevel) {
    Prop_Controller& ball = propNamed("Ball");
    ball.isChildedToDoll = true; // in a paw
    Prop_Controller& cup = propNamed("Cup");
    cup.isSelected = true; // a finger holds it through the load
    load(2);
    EXPECT_TRUE(shown(ball));
    EXPECT_FALSE(cup.isSelected);
    EXPECT_TRUE(hidden(cup));
    EXPECT_EQ(cup.propIsOnLevel, 1);
    // Comparing addresses shows that the load kept the same Cup and did not put a new one at its
    // path.
    EXPECT_EQ(game->find("Props/Cup")->getComponent<Prop_Controller>(), &cup);
}

TEST_F(SceneLoad, ACharacterLeftInItsLevelIsParkedElsewhereAndPutBackOnReturn) {
    Doll_Controller& mum = character("Mum");
    load(1);
    EXPECT_FALSE(parked(mum));
    // Position, lastPosition and lastSortingLayer are set by hand to values unlike those in the
    // JSON (-4, 1, -11 and Floor01), so the checks after the return can't pass on the starting
    // values.
    mum.gameObject().setPosition({-7, 2, -12});
    mum.myDollPersistence->lastPosition = {-7, 2, -12};
    mum.myDollPersistence->lastSortingLayer = "Floor03";
    mum.OriginalScale = {0.7f, 0.7f, 1.0f}; // a smaller character keeps its size
    load(2);
    EXPECT_TRUE(parked(mum));
    // The slot's scale of 0.8 replaces the character's own 0.7 while parked; OriginalScale brings
    // the 0.7 back.
    EXPECT_EQ(mum.gameObject().localScale(), engine::Vec3(0.8f, 0.8f, 1.0f));
    load(1);
    EXPECT_FALSE(mum.overCharacterDrawer);
    EXPECT_EQ(mum.gameObject().parent(), nullptr);
    EXPECT_EQ(mum.gameObject().position(), engine::Vec3(-7, 2, -12));
    EXPECT_EQ(mum.mySortingGroup->sortingLayerName, "Floor03");
    EXPECT_EQ(mum.gameObject().localScale(), engine::Vec3(0.7f, 0.7f, 1.0f));
    // The loads went 0, 1, 2, 1, so the last step is from 2 to 1.
    EXPECT_EQ(PERSIST_DOLLS::instance->lastScene, 2);
    EXPECT_EQ(PERSIST_DOLLS::instance->thisScene, 1);
}

TEST_F(SceneLoad, ACharacterThePlayerPutInTheDrawerStaysThere) {
    Doll_Controller& mum = character("Mum");
    mum.DollInCDOnSceneChange();
    // Set after the call, so the flag holds whatever the call does to it. Both loads go to Mum's
    // own level, which leaves isInCD as the difference between staying and coming back.
    mum.isInCD = true;
    load(1);
    EXPECT_TRUE(parked(mum));
    // One parked only because its level was left comes back.
    mum.isInCD = false;
    load(1);
    EXPECT_FALSE(mum.overCharacterDrawer);
}

TEST_F(SceneLoad, EveryCharacterIsParkedInLevelFiveAndLeftAloneOnTheMap) {
    // Mum's level is 1, so scene 0 is foreign to her as well, yet it does not park her.
    load(0);
    EXPECT_FALSE(parked(character("Mum")));
    load(5);
    EXPECT_TRUE(parked(character("Mum")));
    EXPECT_TRUE(parked(character("Kit")));
}

TEST_F(SceneLoad, CarPassengersArriveInTheirSeats) {
    struct Case {
        paintColour car;
        int seat, level;
        bool parks;
        engine::Vec2 at;
        int levelAfter;
    };
    // Seat 3 of the red car into level 1 lands on carSeatLocation01 (-6, -2), and seat 6 of the
    // yellow one on carSeatLocation06 (7, -2); both take level 1. Into level 2, red seat 2 parks
    // and red seat 8 lands on carSeatLocation08 (2, -3), and both keep level 3.
    for (const Case& c : {Case{paintColour::yellow, 6, 1, false, {7, -2}, 1},
                          Case{paintColour::red, 3, 1, false, {-6, -2}, 1},
                          Case{paintColour::red, 2, 2, true, {}, 3},
                          Case{paintColour::red, 8, 2, false, {2, -3}, 3}}) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " into level " + std::to_string(c.level));
        Doll_Controller& kit = character("Kit");
        // Undoes the case before, which may have left Kit parked under the slot or moved to level
        // 1. The point (0, 5, -3) is no seat, so a match below must come from the load.
        kit.gameObject().setParent(nullptr, true);
        kit.gameObject().setPosition({0, 5, -3});
        kit.overCharacterDrawer = false;
        kit.inCar = true;
        kit.carSeatNumber = c.seat;
        kit.currentLevel = 3;
        Camera_Controller::instance->CarColour = c.car;
        load(c.level);
        EXPECT_EQ(parked(kit), c.parks);
        if (!c.parks) { EXPECT_EQ(engine::Vec2(kit.gameObject().position()), c.at); }
        if (!c.parks) { EXPECT_EQ(kit.gameObject().position().z, 0.0f); }
        EXPECT_EQ(kit.currentLevel, c.levelAfter);
        EXPECT_EQ(kit.myDollPersistence->dollIsOnLevel, c.levelAfter);
    }
}

TEST_F(SceneLoad, EscalatorRidersArriveOnTheMatchingFloor) {
    Doll_Controller& kit = character("Kit");
    // Set once for both rides: the test does not set the flags again before level 3.
    kit.isOnStaircase = kit.isOnEscalator = true;
    kit.gameObject().setPosition({1, 1, -20});
    load(2);
    // The distance checks x, y and z in one go, with a small tolerance for float arithmetic.
    EXPECT_NEAR(glm::distance(kit.gameObject().position(), engine::Vec3(6, 4.78f, -23)), 0.0f, 1e-5);
    EXPECT_EQ(kit.mySortingGroup->sortingLayerName, "Floor03");
    EXPECT_EQ(kit.myDollPersistence->dollIsOnLevel, 2);
    load(3);
    EXPECT_NEAR(kit.gameObject().position().y, 1.0f, 1e-5);
    EXPECT_EQ(kit.mySortingGroup->sortingLayerName, "Floor23");
    load(1);
    EXPECT_TRUE(parked(kit));
}

TEST_F(SceneLoad, AHeldCharacterIsLetGoAndParked) {
    Doll_Controller& mum = character("Mum");
    mum.isSelected = true;
    // A spot in mid-drag that is not written to lastPosition, unlike in the test of a character
    // left in its level.
    mum.gameObject().setPosition({2, 3, -3});
    load(2);
    EXPECT_FALSE(mum.isSelected);
    EXPECT_TRUE(parked(mum));
}

} // namespace
