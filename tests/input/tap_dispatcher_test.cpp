// The tap dispatcher, driven by fingers through the drag controller: every
// flag reaches its handler (on the tappable itself, or on it or an ancestor
// where the table says so), the first flag set wins, a tappable with no
// handler or no flag absorbs the tap, and FixedTapable toggles on its own.
#include "characters/ui_character_drawer.h"
#include "engine/anim/animator.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "environment/env_appliances.h"
#include "environment/env_cycles.h"
#include "environment/env_dispensers.h"
#include "environment/env_doors.h"
#include "environment/env_effects.h"
#include "environment/env_lights.h"
#include "environment/env_paper_holders.h"
#include "environment/env_water_cooler.h"
#include "input/fixed_tapable.h"
#include "input/tap_controller.h"
#include "locations/hotel_atm.h"
#include "locations/xmas_holiday.h"
#include "props/location_props.h"
#include "props/prop_gifts.h"
#include "state/ui_scene_change.h"
#include "tests/support/game_fixture.h"

#include <functional>

namespace tap_test {
namespace {

using engine::Vec2;

// Drives taps end to end in a small Game built afresh from scene text. build() makes the camera,
// the drag controller and a pan surface, adds the test's objects and runs one frame. tap() then
// feeds touch events to the engine's input, where the drag controller passes them to the object
// under the finger. Tests read the outcome from the handler's state, from the references held by
// Tap_Controller, from the camera position or from the log. build() has to come first, because the
// other helpers dereference the game and the main camera unchecked.
class TapDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    void TearDown() override {
        // The display resolution is global and outlives the game, so it is put back for whatever
        // test runs next.
        game.reset();
        engine::Display::setResolution(engine::Display::defaultResolution);
    }
    /// A fresh game with the camera, the drag controller, a pan surface behind
    /// everything, and `objects` (scene text of objects, comma-separated).
    void build(const std::string& objects) {
        // Destroys the old game before the new one is constructed; the assignment below alone
        // would build the second while the first still lived. Clearing the log afterwards keeps
        // messages of the previous scene out of this one's checks.
        game.reset();
        engine::Log::clear();
        game = std::make_unique<engine::Game>();
        // With a half height of 8 units, 720 pixels cover 16 units, or 45 pixels per unit. The
        // view is then about 28.4 units wide, so taps at x = 5 are well on screen.
        engine::Display::setResolution({1280, 720});
        engine::PackSettings s;
        s.name = "taps";
        s.tags = {"MainCamera"};
        s.drawLayers = {"Background", "Furniture", "Selected"};
        s.physicsLayers[8] = "LayerTappable";
        s.physicsLayers[12] = "LayerDoll";
        s.physicsLayers[17] = "LayerProp";
        s.physicsLayers[21] = "LayerPanSurface";
        // Matches the frame time used by step(), so physics advances at the same pace as the
        // frames.
        s.fixedStep = 1.0f / 60.0f;
        s.cameraHalfHeight = 8;
        game->usePack(engine::Pack::fromSettings(s, DH_SOURCE_DIR "/content/common"));
        engine::ContentErrors errors;
        // The separating comma is added only when there are extra objects, since a trailing one
        // would break the JSON. The pan surface lies at z = 5, farther from the camera at z = -100
        // than the tappables at z = 0, and its 60 by 30 box is larger than the view.
        auto built = game->pack().buildSceneText(R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
             "components": [{"type": "Camera", "orthographicSize": 8}]},
            {"name": "Input", "components": [{"type": "Input_Controller", "LeftEdgeBoundary4x3": -20,
                                              "RightEdgeBoundary4x3": 20}]},
            {"name": "Pan", "layer": "LayerPanSurface", "position": [0, 0, 5],
             "components": [{"type": "BoxCollider2D", "size": [60, 30], "isTrigger": true}]})" +
                                                     (objects.empty() ? "" : ", " + objects) + "]}",
                                                 "test.json", errors);
        // Content errors fail the test without stopping it, so a misspelt component or field in a
        // scene string shows up here.
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        // The frame after adding the objects lets their components start, so the handler
        // references and any complaint in the log are there when build() returns.
        game->addObjects(std::move(built));
        step();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game->frame(1.0 / 60.0);
    }
    /// A finger goes down at the world point, (optionally drags across) and lifts.
    void tap(Vec2 at, Vec2 dragBy = {0, 0}) {
        // The finger is tracked in screen pixels from here on, so its path does not shift if the
        // camera pans during the gesture.
        Vec2 screen = engine::Camera::main()->worldToScreen(at);
        engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), screen});
        // Each event gets its own frame, so the controller sees the finger held before it moves or
        // lifts.
        step();
        if (dragBy != Vec2(0, 0)) {
            // Adds the difference of two projections made with the same camera. A drag by (-4, 0)
            // becomes 4 * 45 = 180 pixels to the left.
            screen += engine::Camera::main()->worldToScreen(at + dragBy) -
                      engine::Camera::main()->worldToScreen(at);
            engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(0), screen});
            step();
        }
        engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), screen});
        step();
    }
    engine::GameObject* obj(const std::string& path) { return game->find(path); }
    Tap_Controller& tc(const std::string& path) { return *obj(path)->getComponent<Tap_Controller>(); }

    std::unique_ptr<engine::Game> game;
};

/// A tappable object at (0, 0) named "Tappable", with extra JSON for its components.
std::string tappable(const std::string& components, const std::string& name = "Tappable") {
    // The box is centred on the object and reaches one unit each way: a tap at (0.5, -0.5) hits an
    // object at the origin, one at (3.5, 0.5) does not.
    return R"({"name": ")" + name + R"(", "layer": "LayerTappable", "components": [
        {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, )" +
           components + "]}";
}

// One flag of Tap_Controller with the component type it needs. Both strings go into the scene text
// and into the expected log message, so they must match the registered names exactly.
struct Row {
    const char* flag;
    const char* handler;
    bool parent; ///< looked up on the object or its nearest ancestor that has one
    // Returns the matching reference as the common base type, which lets one table cover members
    // of many different types.
    std::function<engine::Component*(Tap_Controller&)> ref;
};

// Every flag of the table with its handler and lookup.
#define REF(member) [](Tap_Controller& t) -> engine::Component* { return t.member.get(); }
// Several rows may read the same member, as the three UI_SceneChange flags do. That works because
// each scene built from a row sets just that row's flag.
const Row kRows[] = {
    {"triggerAnimation", "ENV_TriggerAnimation", false, REF(myAnimation)},
    {"triggerLamp", "ENV_Lamp", false, REF(myLamp)},
    {"triggerBin", "ENV_Bin", false, REF(myBin)},
    {"triggerDoor", "ENV_Door", true, REF(myDoor)},
    {"triggerHob", "ENV_Hob_Burners", false, REF(myHobBurners)},
    {"triggerTab", "UI_CharacterDrawer_Tab", false, REF(myTab)},
    {"triggerWindow", "ENV_Window", false, REF(myWindow)},
    {"triggerSE", "ENV_SE", false, REF(mySE)},
    {"triggerDoubleDoor", "ENV_DoubleDoor", true, REF(myDoubleDoor)},
    {"triggerBathtub", "ENV_Bathtub", true, REF(myBathtub)},
    {"triggerToiletPaper", "ENV_ToiletRollHolder", true, REF(myToiletRollHolder)},
    {"triggerOpenBag", "Prop_ShoppingBag", true, REF(myShoppingBag)},
    {"triggerXmasTree", "ENV_XmasTree", false, REF(myXmasTree)},
    {"triggerFireplace", "ENV_Fireplace", false, REF(myFireplace)},
    {"triggerRadio", "ENV_Radio", false, REF(myRadio)},
    {"triggerXmasPresent", "XMAS_Present", false, REF(myXmasPresent)},
    {"triggerXmasServingDish", "XMAS_Dinner_CoveredDish", false, REF(myXmasServingDish)},
    {"triggerStaircaseButton", "UI_SceneChange", false, REF(mySceneChange)},
    {"triggerElevator", "UI_SceneChange", false, REF(mySceneChange)},
    {"triggerElevatorWithNumber", "UI_SceneChange", false, REF(mySceneChange)},
    {"triggerATM", "HOTEL_Ad_ATM", false, REF(myATM)},
    {"triggerPE", "ENV_TriggerPE", false, REF(myPE)},
    {"triggerTicketMachine", "ENV_TicketMachine", false, REF(myTicketMachine)},
    {"triggerNumberCounter", "ENV_NumberCounter", false, REF(myNumberCounter)},
    {"triggerSlidingDoors", "ENV_SlidingDoors", true, REF(mySlidingDoors)},
    {"triggerPrinter", "ENV_Printer", false, REF(myPrinter)},
    {"triggerGrill", "ENV_Grill", false, REF(myGrill)},
    {"triggerDuckMachine", "ENV_DuckMachine", false, REF(myDuckMachine)},
    {"triggerBowlingLane", "ENV_BowlingLane", false, REF(myBowlingLane)},
    {"triggerLoopedSpriteSwap", "ENV_Looper", false, REF(myLooper)},
    {"triggerAlternateGO", "ENV_Walternate", false, REF(myWalternate)},
    {"triggerSuitcase", "Prop_Suitcase", true, REF(mySuitcase)},
    {"triggerWaterCooler", "ENV_WaterCooler", true, REF(myWaterCooler)},
    {"triggerScales", "ENV_LuggageScales", false, REF(myScales)},
    {"triggerPresent", "Prop_Present", true, REF(myPresent)},
    {"triggerPlant", "ENV_GrowingPlant", false, REF(myPlant)},
};
#undef REF

// Each flag finds its handler on the tappable; the flags marked parent also on
// the nearest ancestor that has one (a grandparent here, past a parent without),
// the others not there.
TEST_F(TapDispatch, EveryFlagFindsItsHandlerWhereTheTableSays) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.flag);
        std::string flag = std::string(R"({"type": "Tap_Controller", ")") + r.flag + "\": true}";
        std::string handler = std::string(R"({"type": ")") + r.handler + "\"}";
        // First scene: handler and flag on the same object, which has to work for each row
        // whatever its parent value.
        build(tappable(flag + ", " + handler));
        engine::Component* found = r.ref(tc("Tappable"));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->typeInfo().name, r.handler);
        EXPECT_EQ(&found->gameObject(), obj("Tappable"));

        // Second scene: the handler sits two levels up and Part has none, so a lookup that stopped
        // at the direct parent would fail the parent rows.
        build(R"({"name": "Fixture", "components": [)" + handler + R"(], "children": [
                   {"name": "Part", "children": [)" +
              tappable(flag) + "]}]}");
        found = r.ref(tc("Fixture/Part/Tappable"));
        if (r.parent) {
            ASSERT_NE(found, nullptr) << "looked up above the tappable";
            EXPECT_EQ(&found->gameObject(), obj("Fixture"));
            EXPECT_FALSE(engine::Log::contains("there is no"));
        } else {
            EXPECT_EQ(found, nullptr) << "looked up on the tappable only";
            // The message has to name the full object path, the flag and the handler type. build()
            // cleared the log, so it can only come from this scene.
            EXPECT_TRUE(engine::Log::contains(std::string("Tap_Controller on Fixture/Part/Tappable: ") +
                                              r.flag + " is set but there is no " + r.handler + " to tap"));
        }
        engine::Log::clear();
        tap({0, 0}); // a tap through a missing or pending handler changes nothing and breaks nothing
    }
}

// The fixtures this work builds answer a finger's tap through the dispatcher.
TEST_F(TapDispatch, AFingerTapReachesTheFixture) {
    // The lamp's box spans x from -1 to 1 and the spout's from 4 to 6, so no tap can hit both. The
    // spout has only the Tap_Controller; the cooler component is on its parent.
    build(
        tappable(R"({"type": "Tap_Controller", "triggerLamp": true}, {"type": "ENV_Lamp"})", "Lamp") + ", " +
        R"({"name": "Cooler", "position": [5, 0], "components": [{"type": "ENV_WaterCooler", "remainingCups": 4,
              "leftCup": "Cup", "rightCup": "Cup"}], "children": [{"name": "Cup"}, )" +
        tappable(R"({"type": "Tap_Controller", "triggerWaterCooler": true})", "Spout") + "]}");
    auto& lamp = *obj("Lamp")->getComponent<ENV_Lamp>();
    // The lamp starts off and flips with each tap, so the three taps give on, off, on.
    tap({0, 0});
    EXPECT_TRUE(lamp.lampOn);
    tap({0.5f, -0.5f});
    EXPECT_FALSE(lamp.lampOn);
    // The finger ends at (3.5, 0.5), outside the box. What counts is where it went down.
    tap({0.5f, 0.5f}, {3, 0}); // the finger wanders off before lifting: still a tap
    EXPECT_TRUE(lamp.lampOn);
    EXPECT_FLOAT_EQ(engine::Camera::main()->gameObject().position().x, 0.0f) << "no pan behind the fixture";
    tap({5, 0});
    // One tap takes the count from 4 to 2.
    EXPECT_EQ(obj("Cooler")->getComponent<ENV_WaterCooler>()->remainingCups, 2) << "through the spout";
}

TEST_F(TapDispatch, TheFirstFlagInTheTableWins) {
    // All three handlers are present, so an empty myDoor or myWindow means the lookup stopped at
    // the lamp, not that there was nothing to find.
    build(tappable(
        R"({"type": "Tap_Controller", "triggerLamp": true, "triggerDoor": true, "triggerWindow": true},
                     {"type": "ENV_Lamp"}, {"type": "ENV_Door"}, {"type": "ENV_Window"})"));
    Tap_Controller& t = tc("Tappable");
    EXPECT_TRUE(t.myLamp);
    EXPECT_FALSE(t.myDoor) << "only the first flag's handler is looked up";
    EXPECT_FALSE(t.myWindow);
    tap({0, 0});
    EXPECT_TRUE(obj("Tappable")->getComponent<ENV_Lamp>()->lampOn);
    // The scene text does not set windowOpen, so this expects its default to be unchanged after
    // the tap.
    EXPECT_TRUE(obj("Tappable")->getComponent<ENV_Window>()->windowOpen) << "the window is left alone";
}

// A toilet-roll tappable, and one with no flag at all, hold the finger and do
// nothing: the background behind them does not pan.
TEST_F(TapDispatch, ATappableWithoutAnOperationAbsorbsTheTap) {
    // Neither case sets triggerLamp. The lamp next to the Tap_Controller is a witness that would
    // light up if the tap went to a handler nobody asked for.
    for (const char* components :
         {R"({"type": "Tap_Controller", "triggerToiletPaper": true}, {"type": "ENV_ToiletRollHolder"},
                                     {"type": "ENV_Lamp"})",
          R"({"type": "Tap_Controller"}, {"type": "ENV_Lamp"})"}) {
        SCOPED_TRACE(components);
        build(tappable(components));
        tap({0, 0}, {-4, 0});
        EXPECT_FLOAT_EQ(engine::Camera::main()->gameObject().position().x, 0.0f);
        EXPECT_FALSE(obj("Tappable")->getComponent<ENV_Lamp>()->lampOn);
        EXPECT_FALSE(engine::Log::contains("Tap_Controller")) << "nothing to report";
    }
    // The same drag on the background pans it.
    build("");
    // The control for the zero checks above: a finger moving 4 units left pulls the surface along,
    // so the camera ends 4 units to the right.
    tap({0, 0}, {-4, 0});
    EXPECT_NEAR(engine::Camera::main()->gameObject().position().x, 4.0f, 1e-3f);
}

TEST_F(TapDispatch, AFixedTapableFiresActivateThenDeactivate) {
    build(tappable(R"({"type": "SpriteRenderer"},
                     {"type": "Animator", "controller": "anim/fixtures/curtain.controller.json"},
                     {"type": "FixedTapable", "myAnimator": "."})",
                   "Curtain"));
    auto& ft = *obj("Curtain")->getComponent<FixedTapable>();
    auto& anim = *obj("Curtain")->getComponent<engine::Animator>();
    // The third tap repeats the first expectation, which shows that the toggle keeps alternating
    // after a full cycle.
    for (auto [active, state] :
         {std::pair{true, "Shut"}, std::pair{false, "Open"}, std::pair{true, "Shut"}}) {
        tap({0, 0});
        EXPECT_EQ(ft.FT_active, active);
        EXPECT_EQ(anim.currentState(), state);
    }
}

} // namespace
} // namespace tap_test
