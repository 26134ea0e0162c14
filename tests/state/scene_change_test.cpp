// Scene changes: the loading curtain goes up and the audio pauses, the level
// loads half a second later and the next level's scene-change component takes
// the curtain down again; the car, the school staircase, the boat, the bonus
// level and the elevators each reach the level they should, and a change that
// cannot happen leaves the player where they were with the curtain down.
#include "engine/audio/audio.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "environment/env_doors.h"
#include "environment/env_elevator.h"
#include "input/camera_controller.h"
#include "input/tap_controller.h"
#include "state/persistence.h"
#include "state/ui_scene_change.h"
#include "state/ui_trip_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// Scene 0: the camera and the registry (run-long) with the curtain, the drawer
// button and the bonus-level button under it.
constexpr const char* kMap = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -100], "components": [{"type": "Camera"}, {"type": "Camera_Controller"}]},
  {"name": "Registry", "components": [{"type": "PERSISTENCE", "LoadingCurtain": "Curtain", "CDButton": "DrawerButton"}],
   "children": [
     {"name": "Curtain", "active": false},
     {"name": "DrawerButton"},
     {"name": "Bonus", "components": [
       {"type": "UIImage", "anchor": "TopRight", "size": [80, 80]},
       {"type": "UIButton", "target": ".", "operation": "TriggerSceneChange"},
       {"type": "BonusLevelButton", "myButton": ".", "myImage": ".",
        "bonusLevelSprite": "art/bonus.svg", "backButtonSprite": "art/back.svg"}]}]},
  {"name": "Entry", "components": [{"type": "UI_SceneChange"}]}
]})";

// Levels 1 to 4 are alike: the entry component, a few ways out and two elevators.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Entry", "components": [{"type": "UI_SceneChange"}]},
  {"name": "Stairs", "components": [{"type": "UI_SceneChange", "SceneIndex": 2}]},
  {"name": "Car", "components": [{"type": "UI_SceneChange", "SceneIndex": 2, "isCar": true, "carColour": "yellow"}]},
  {"name": "School", "components": [{"type": "UI_SceneChange_School"}]},
  {"name": "Boat", "components": [{"type": "UIButton"}, {"type": "UI_BoatButton", "myButton": "."}]},
  {"name": "Lift", "components": [
     {"type": "Animator", "controller": "anim/lift.controller.json"},
     {"type": "ENV_Elevator", "thisElevator": "direction", "myAnimator": ".", "UpButton": "Up", "DownButton": "Down"}],
   "children": [
     {"name": "Up", "components": [{"type": "UI_SceneChange", "SceneIndex": 3, "Elevator": "/Lift", "ButtonDirection": "up"}]},
     {"name": "Down", "components": [{"type": "UI_SceneChange", "SceneIndex": 1, "Elevator": "/Lift", "ButtonDirection": "down"}]}]},
  {"name": "NumberLift", "components": [
     {"type": "Animator", "controller": "anim/lift.controller.json"},
     {"type": "ENV_Elevator", "thisElevator": "numbers", "myAnimator": "."}],
   "children": [
     {"name": "Floor4", "components": [{"type": "UI_SceneChange", "SceneIndex": 1, "Elevator": "/NumberLift",
                                        "ElevatorTargetFloor": 4}]}]}
]})";

// The doors take 0.8 s to close, then the elevator hands over.
constexpr const char* kLift = R"({"parameters": [{"name": "Close", "type": "trigger"}], "defaultState": "Open",
  "states": [{"name": "Open"}, {"name": "Closing", "clip": "close"}],
  "transitions": [{"from": "Open", "to": "Closing", "conditions": [{"trigger": "Close"}]}],
  "clips": {"close": {"duration": 0.8, "events": [{"time": 0.8, "call": "ChangeScene"}]}}})";

// Both pictures of the bonus button are written from this one drawing, so the tests tell them
// apart by sprite path and not by looks.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";

// Each test writes a small pack to disk, loads its map as scene 0 and then jumps to the level it
// needs. The camera and the registry, with the curtain and the drawer button under it, come from
// the map and last through level changes. References to them stay good for a whole test, while
// those to a level's objects must be looked up again after a load.
class SceneChange : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("dh_state_scene_change_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "anim");
        std::filesystem::create_directories(dir / "art");
        // The position in this list is the level number: 0 is the map, 1 to 4 are the same level
        // file, and 5 is the broken one. Since levels 1 to 4 look alike, the tests can tell them
        // apart only by the active scene index.
        std::ofstream(dir / "pack.json") << R"({"name": "t", "scenes": ["scenes/map.json", "scenes/level.json",
            "scenes/level.json", "scenes/level.json", "scenes/level.json", "scenes/broken.json"]})";
        std::ofstream(dir / "scenes/map.json") << kMap;
        std::ofstream(dir / "scenes/level.json") << kLevel;
        // The unknown component type makes this scene fail when it is loaded. Loading the pack
        // that lists it must still succeed, or no test of this fixture would get past its setup.
        std::ofstream(dir / "scenes/broken.json") << R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})";
        std::ofstream(dir / "anim/lift.controller.json") << kLift;
        std::ofstream(dir / "art/bonus.svg") << kSvg;
        std::ofstream(dir / "art/back.svg") << kSvg;
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(dir.string(), errors));
        ASSERT_TRUE(game->loadSceneNow(0));
        frame();
    }
    void TearDown() override {
        // The game goes before the folder it was loaded from.
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void frame() { game->frame(1.0 / 60.0); }
    // Steps the game in frames of a sixtieth of a second, so 0.6 seconds is about 36 frames. The
    // tests therefore check a little before and a little after a delay, not at its exact end.
    void wait(double seconds) { game->runFor(seconds, 1.0 / 60.0); }
    /// Arrives in `level` as the game would, its first frame done and the curtain down.
    void arriveIn(int level) {
        // Loads directly, without the curtain or its half second. A failed assertion here leaves
        // this helper only; the calling test goes on.
        ASSERT_TRUE(game->loadSceneNow(level));
        frame();
        ASSERT_FALSE(curtainUp());
    }
    void openDrawer() {
        camera().OpenCharacterDrawer();
        // A full second leaves the drawer time to finish opening before its state is checked.
        wait(1.0);
        ASSERT_TRUE(camera().drawerIsOpen);
    }
    // The path must name an object that carries a T: the expectation reports a wrong path but does
    // not end the call.
    template <class T> T& comp(const std::string& path) {
        engine::GameObject* o = game->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<T>();
    }
    // The curtain is inactive in the scene data, so this relies on find reaching inactive objects
    // too.
    bool curtainUp() { return game->find("Registry/Curtain")->activeSelf(); }
    bool drawerButtonShown() { return game->find("Registry/DrawerButton")->activeSelf(); }
    Camera_Controller& camera() { return *Camera_Controller::instance; }

    std::filesystem::path dir;
    std::unique_ptr<engine::Game> game;
};

TEST_F(SceneChange, TheCurtainCoversHalfASecondThenTheNextLevelTakesItDown) {
    arriveIn(1);
    // The drawer is opened first so that its closing can be seen when the change starts.
    openDrawer();
    comp<UI_SceneChange>("Stairs").ChangeScene();
    EXPECT_TRUE(curtainUp());
    EXPECT_TRUE(engine::Audio::isPaused());
    EXPECT_FALSE(camera().drawerIsOpen) << "the drawer closes at once behind the curtain";
    // Height 0 is the camera's place in the map's scene data. No frame has run since the press, so
    // the camera must be put back at once and not slide there.
    EXPECT_NEAR(camera().gameObject().position().y, 0.0f, 1e-4);

    wait(0.45);
    EXPECT_EQ(game->activeSceneIndex(), 1) << "still behind the curtain";
    // This press comes 0.45 seconds into the wait. If it started the delay anew, the load would
    // come at about 0.95 seconds and the check at 0.55 would still find level 1.
    comp<UI_SceneChange>("Stairs").ChangeScene(); // a second press changes nothing
    wait(0.1);
    EXPECT_EQ(game->activeSceneIndex(), 2);
    frame();
    EXPECT_FALSE(curtainUp());
    EXPECT_FALSE(engine::Audio::isPaused());
}

TEST_F(SceneChange, DrivingTheYellowCarStoresItsColourBeforeTheLoad) {
    arriveIn(1);
    comp<UI_SceneChange>("Stairs").ChangeScene();
    // Red is the colour before any car was driven; the stairs have no isCar in their scene data.
    EXPECT_EQ(camera().CarColour, paintColour::red) << "a button that is no car leaves the colour";
    wait(0.6);
    ASSERT_EQ(game->activeSceneIndex(), 2);
    // The car's SceneIndex is 2, the level already active, so this trip loads the same level
    // again. The index cannot show that a load took place; the colour must outlast it because it
    // is kept on the run-long camera.
    comp<UI_SceneChange>("Car").ChangeScene();
    EXPECT_EQ(camera().CarColour, paintColour::yellow);
    wait(0.6);
    EXPECT_EQ(game->activeSceneIndex(), 2);
    EXPECT_EQ(camera().CarColour, paintColour::yellow);
}

TEST_F(SceneChange, AChangeThatCannotHappenLeavesThePlayerWithTheCurtainDown) {
    arriveIn(1);
    UI_SceneChange& stairs = comp<UI_SceneChange>("Stairs");
    // The pack has scenes 0 to 5, so 9 is out of range. The change is refused during the call
    // itself, which is why the checks need no wait.
    stairs.SceneIndex = 9;
    stairs.ChangeScene();
    EXPECT_TRUE(engine::Log::contains("UI_SceneChange: there is no level 9"));
    EXPECT_FALSE(curtainUp());
    EXPECT_FALSE(engine::Audio::isPaused());

    // Level 5 is within range, so the change starts as usual and fails only when the load is tried
    // after half a second. Level 1 stays loaded, which keeps the stairs reference good for the
    // next press.
    stairs.SceneIndex = 5; // its scene data is broken
    stairs.ChangeScene();
    wait(0.6);
    EXPECT_EQ(game->activeSceneIndex(), 1);
    EXPECT_TRUE(engine::Log::contains("UI_SceneChange: level 5 did not load"));
    EXPECT_FALSE(curtainUp());
    EXPECT_FALSE(engine::Audio::isPaused());
    stairs.SceneIndex = 2;
    stairs.ChangeScene(); // and the button works again
    wait(0.6);
    EXPECT_EQ(game->activeSceneIndex(), 2);
}

TEST_F(SceneChange, TheSchoolStaircaseLeadsToLevelThreeFromOneAndTwoElseToOne) {
    // The staircase has no SceneIndex in the scene data; where it leads depends on the level it is
    // used in. From 2 it goes to 3, for example, and from 4 to 1.
    const struct {
        int from, to;
    } cases[] = {{1, 3}, {2, 3}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        arriveIn(c.from);
        comp<UI_SceneChange_School>("School").ChangeScene();
        EXPECT_TRUE(curtainUp());
        EXPECT_TRUE(engine::Audio::isPaused());
        wait(0.6);
        EXPECT_EQ(game->activeSceneIndex(), c.to);
        frame();
        EXPECT_FALSE(curtainUp());
    }
}

TEST_F(SceneChange, TheBoatSailsBackToLevelOneAfterASecondAndBringsTheDrawerButton) {
    arriveIn(3);
    // Hidden by hand, so that finding it shown after the trip proves the boat brought it back.
    game->find("Registry/DrawerButton")->setActive(false);
    comp<UI_BoatButton>("Boat").ReturnToHotel();
    EXPECT_FALSE(comp<engine::UIButton>("Boat").interactable);
    EXPECT_TRUE(curtainUp());
    // The two waits sit on either side of the one-second delay: at 0.9 seconds level 3 is still
    // active, at 1.1 the boat has arrived. The drawer button must not appear before the load.
    wait(0.9);
    EXPECT_EQ(game->activeSceneIndex(), 3);
    EXPECT_FALSE(drawerButtonShown());
    wait(0.2);
    EXPECT_EQ(game->activeSceneIndex(), 1);
    EXPECT_TRUE(drawerButtonShown());
}

TEST_F(SceneChange, TheBonusLevelAndBackSwapTheDrawerButtonAndThePicture) {
    arriveIn(2);
    openDrawer();
    // Button and component hang under the run-long registry, so both references hold across the
    // level changes below.
    BonusLevelButton& bonus = comp<BonusLevelButton>("Registry/Bonus");
    engine::UIButton& button = comp<engine::UIButton>("Registry/Bonus");
    bonus.TriggerSceneChange();
    EXPECT_FALSE(camera().drawerIsOpen);
    // One frame is enough for this load, unlike the half second behind the curtain that the other
    // ways out take.
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 4) << "the load comes first";
    EXPECT_FALSE(drawerButtonShown());
    EXPECT_EQ(comp<engine::UIImage>("Registry/Bonus").sprite.path(), "art/back.svg");
    EXPECT_FALSE(button.interactable);
    // With the frame above, this reaches about 2.92 seconds, just short of three; the next wait
    // takes it to about 3.12.
    wait(2.9);
    EXPECT_FALSE(button.interactable) << "three seconds before the next press";
    wait(0.2);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(curtainUp());

    // The way back leads from level 4 to level 1, although the bonus level was entered from level
    // 2.
    bonus.TriggerSceneChange();
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 1);
    EXPECT_TRUE(drawerButtonShown());
    EXPECT_EQ(comp<engine::UIImage>("Registry/Bonus").sprite.path(), "art/bonus.svg");
    // Lets the three-second lock on the button run out before it is pressed again on the map.
    wait(3.1);

    arriveIn(0); // on the map the button only shows the curtain for three seconds
    bonus.TriggerSceneChange();
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 0);
    EXPECT_TRUE(drawerButtonShown());
    wait(2.8);
    EXPECT_TRUE(curtainUp());
    wait(0.3);
    EXPECT_FALSE(curtainUp());
    EXPECT_TRUE(button.interactable);
}

TEST_F(SceneChange, AnElevatorRidesOnceItsDoorsHaveClosed) {
    arriveIn(2);
    comp<UI_SceneChange>("Lift/Up").ChangeSceneWithElevator();
    EXPECT_FALSE(curtainUp()) << "the doors close first";
    // The closing clip fires its event at 0.8 seconds, and only then do the curtain and its half
    // second begin. At 0.9 the curtain is up over level 2; the load follows at about 1.3, so level
    // 3 is active by 1.4.
    wait(0.9);
    EXPECT_EQ(comp<ENV_Elevator>("Lift").direction, UI_SceneChange::ElevatorDirection::up);
    EXPECT_TRUE(curtainUp());
    EXPECT_EQ(game->activeSceneIndex(), 2);
    wait(0.5);
    EXPECT_EQ(game->activeSceneIndex(), 3);

    // The lift is looked up afresh, as this one belongs to level 3. The single wait of 1.5 seconds
    // covers both the doors and the curtain.
    comp<UI_SceneChange>("Lift/Down").ChangeSceneWithElevator();
    wait(1.5);
    EXPECT_EQ(game->activeSceneIndex(), 1);

    // A numbered button goes to its own floor, whatever its SceneIndex held.
    UI_SceneChange& floor4 = comp<UI_SceneChange>("NumberLift/Floor4");
    // In the scene data this button has SceneIndex 1 and ElevatorTargetFloor 4. The ride starts in
    // level 1, so arriving in level 4 shows that the floor number was used.
    floor4.ChangeSceneWithElevator_FloorNumbers();
    wait(0.9);
    // Checked while the curtain is up and level 1 still loaded, because floor4 is an object of
    // that level.
    EXPECT_EQ(comp<ENV_Elevator>("NumberLift").NumberedButton.get(), &floor4);
    EXPECT_EQ(comp<ENV_Elevator>("NumberLift").targetFloor, 4);
    EXPECT_EQ(floor4.SceneIndex, 4);
    wait(0.5);
    EXPECT_EQ(game->activeSceneIndex(), 4);
}

// The shipped town: the family house and the second house each have a door a
// finger opens and shuts, and the garden signpost and elevator lead from one
// to the other and back behind the curtain.
TEST(TownTrips, TheTwoHousesReachEachOtherBySignpostAndElevator) {
    engine::Log::setEcho(false);
    engine::Display::setResolution({1280, 720});
    engine::Game game;
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack("sampler", errors));
    ASSERT_TRUE(game.loadSceneNow(0));
    game.frame(1.0 / 60.0);
    auto wait = [&](double seconds) { game.runFor(seconds, 1.0 / 60.0); };
    auto curtainUp = [&] { return PERSISTENCE::instance->LoadingCurtain->activeSelf(); };
    auto fingerTap = [&](const std::string& path) {
        engine::GameObject* o = game.find(path);
        ASSERT_NE(o, nullptr) << path;
        // Aims one unit above the object's position, through the current camera, so the object
        // must be in view. Down and up go to the same point in separate frames, which makes the
        // touch a tap and not a drag.
        engine::Vec2 at = engine::Camera::main()->worldToScreen(engine::Vec2(o->position()) + engine::Vec2(0, 1));
        engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(1), at});
        game.frame(1.0 / 60.0);
        engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(1), at});
        game.frame(1.0 / 60.0);
    };
    auto tapFixture = [&](const std::string& path) {
        engine::GameObject* o = game.find(path);
        ASSERT_NE(o, nullptr) << path;
        // Calls the tap handler directly, so a fixture can be used wherever the camera happens to
        // look.
        o->getComponent<Tap_Controller>()->OnTap();
    };
    // This load is only requested here and takes effect as frames run, hence the wait before the
    // index is checked.
    game.loadScene(1);
    wait(0.1);
    ASSERT_EQ(game.activeSceneIndex(), 1);

    ENV_Door& hallDoor = *game.find("Doors/HallDoor")->getComponent<ENV_Door>();
    fingerTap("Doors/HallDoor");
    EXPECT_TRUE(hallDoor.doorOpen);
    fingerTap("Doors/HallDoor");
    EXPECT_FALSE(hallDoor.doorOpen);

    tapFixture("Doors/SignpostToHouse2");
    EXPECT_TRUE(curtainUp());
    wait(0.6);
    ASSERT_EQ(game.activeSceneIndex(), 2);
    EXPECT_FALSE(curtainUp());
    // Looked up after the trip, since this door belongs to level 2; hallDoor is not used again
    // once level 1 has been left.
    ENV_Door& landingDoor = *game.find("Doors/LandingDoor")->getComponent<ENV_Door>();
    fingerTap("Doors/LandingDoor");
    EXPECT_TRUE(landingDoor.doorOpen);

    tapFixture("Doors/ElevatorToHouse1/Button");
    // Longer than the 0.6 seconds given to the signpost, because the elevator's doors close before
    // the curtain's half second starts.
    wait(1.5);
    ASSERT_EQ(game.activeSceneIndex(), 1);
    EXPECT_FALSE(curtainUp());
    tapFixture("Doors/ElevatorToHouse2/Button");
    wait(1.5);
    EXPECT_EQ(game.activeSceneIndex(), 2);
    tapFixture("Doors/SignpostToHouse1");
    wait(0.6);
    EXPECT_EQ(game.activeSceneIndex(), 1);
    EXPECT_FALSE(engine::Audio::isPaused());
    // The resolution is shared by the whole process and outlives this game, so it is put back for
    // the tests that follow.
    engine::Display::setResolution(engine::Display::defaultResolution);
}

} // namespace
