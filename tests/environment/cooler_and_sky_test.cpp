// The water cooler's cups joining the persistent props, the sun that follows
// the level, and the star that blinks by itself.
#include "engine/anim/animator.h"
#include "environment/env_sky.h"
#include "environment/env_water_cooler.h"
#include "state/persist_props.h"
#include "tests/environment/fixture_scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fixture_tests {
namespace {

using engine::Vec3;

class WaterCooler : public FixtureTest {};

// With 3 cups left the cooler pours twice (3, then 1) and then stops; every
// pour makes two cups that persist like every other prop.
TEST_F(WaterCooler, PoursTwoCupsATapUntilItRunsDry) {
    // Old gives the list one entry beforehand, so the poured cups land at indexes 1 and 2. The
    // cooler stands at x = 10 and the left pattern is turned by 20, which lets the checks below
    // tell world position from local position and a reset rotation from a copied one.
    load(R"({"objects": [
        {"name": "Run", "components": [{"type": "PERSISTENCE", "PropsParent": "Props"},
                                       {"type": "PERSIST_PROPS", "allProps": ["Props/Old"]}],
         "children": [{"name": "Props", "children": [{"name": "Old"}]}]},
        {"name": "Office", "position": [10, 0], "children": [
          {"name": "Cooler", "components": [{"type": "ENV_WaterCooler", "remainingCups": 3,
                                             "leftCup": "LeftCup", "rightCup": "RightCup"}],
           "children": [{"name": "LeftCup", "active": false, "position": [-0.5, 1, -12], "rotation": 20},
                        {"name": "RightCup", "active": false, "position": [0.5, 1, -12]}]}]}]})");
    frames(1);
    auto& cooler = comp<ENV_WaterCooler>("Office/Cooler");
    // This refers to the registry's live list, so later size checks see cups added after this
    // line.
    auto& list = PERSIST_PROPS::instance->allProps;
    engine::GameObject* props = obj("Run/Props");

    // The count drops by the two cups of one pour: 3 - 2 = 1.
    tap("Office/Cooler", "DispenseWater");
    EXPECT_EQ(cooler.remainingCups, 1);
    ASSERT_TRUE(cooler.newLeftCup && cooler.newRightCup);
    // Kept as plain pointers because the second pour replaces newLeftCup, and the test then
    // compares the new copy with this one.
    engine::GameObject* left = cooler.newLeftCup.get();
    engine::GameObject* right = cooler.newRightCup.get();
    // World positions: 10 - 0.5 = 9.5 for the left cup and 10 + 0.5 = 10.5 for the right one.
    EXPECT_EQ(left->position(), Vec3(9.5f, 1, -12));
    EXPECT_EQ(right->position(), Vec3(10.5f, 1, -12));
    EXPECT_NEAR(left->eulerAngles().z, 0.0f, 1e-3f) << "no rotation";
    EXPECT_TRUE(left->activeSelf()) << "the left cup is poured visible";
    EXPECT_FALSE(right->activeSelf()) << "the right cup keeps its pattern's state";
    EXPECT_EQ(left->parent(), props);
    EXPECT_EQ(right->parent(), props);
    EXPECT_TRUE(left->isPersistent());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].get(), left);
    EXPECT_EQ(list[2].get(), right);

    // Switching the pattern on shows that the right copy takes its active state at the moment of
    // pouring.
    obj("Office/Cooler/RightCup")->setActive(true);
    // One cup left is still enough for a full pour of two, so the count goes from 1 to -1 and the
    // list from 3 to 5.
    tap("Office/Cooler", "DispenseWater");
    EXPECT_EQ(cooler.remainingCups, -1);
    EXPECT_TRUE(cooler.newRightCup->activeSelf());
    EXPECT_NE(cooler.newLeftCup.get(), left) << "the newest copies";
    EXPECT_EQ(list.size(), 5u);

    tap("Office/Cooler", "DispenseWater");
    EXPECT_EQ(cooler.remainingCups, -1);
    EXPECT_EQ(list.size(), 5u) << "dry";
    // Old plus two pours of two cups makes five children, the same total as in the list.
    EXPECT_EQ(props->children().size(), 5u);
}

// Played without the run-long objects, the cups are still poured, into the scene.
TEST_F(WaterCooler, WithoutTheRegistryTheCupsStayInTheScene) {
    one(R"({"name": "Cooler", "components": [{"type": "ENV_WaterCooler", "remainingCups": 2,
              "leftCup": "L", "rightCup": "R"}], "children": [{"name": "L"}, {"name": "R"}]})");
    frames(1);
    tap("Cooler", "DispenseWater");
    auto& cooler = comp<ENV_WaterCooler>("Cooler");
    ASSERT_TRUE(cooler.newLeftCup);
    // A null parent means that the cup is a root object of the scene.
    EXPECT_EQ(cooler.newLeftCup->parent(), nullptr);
    EXPECT_FALSE(cooler.newLeftCup->isPersistent());
    EXPECT_EQ(cooler.remainingCups, 0);
}

// A tour of the levels with the sun on a run-long object: hidden on 1 to 3,
// shown on 4, left as it was anywhere else.
TEST_F(FixtureTest, TheSunFollowsTheLevel) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("dh_env_sun_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before loadPack reads it.
    std::ofstream(dir / "pack.json")
        << R"({"name": "t", "scenes": ["scenes/0.json", "scenes/1.json", "scenes/2.json",
        "scenes/3.json", "scenes/4.json", "scenes/5.json"]})";
    std::ofstream(dir / "scenes/0.json")
        << R"({"objects": [{"name": "Run", "components": [{"type": "PERSISTENCE"}],
        "children": [{"name": "Sky", "components": [{"type": "ENV_Sun", "Sun": "Sun"}], "children": [{"name": "Sun"}]}]}]})";
    for (int i = 1; i <= 5; ++i)
        std::ofstream(dir / ("scenes/" + std::to_string(i) + ".json")) << R"({"objects": []})";
    // The old game is destroyed before the new one is constructed, so two never exist at once.
    game.reset();
    game = std::make_unique<engine::Game>();
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadPack(dir.string(), errors));
    ASSERT_TRUE(game->loadSceneNow(0));
    frames(1);
    // Level 5 comes once after a hiding level and once after a showing one, which proves that it
    // keeps either state. Level 4 comes again before 3, so that hiding on 3 is a real change.
    for (auto [level, shown] :
         {std::pair{1, false}, std::pair{5, false}, std::pair{4, true}, std::pair{5, true},
          std::pair{2, false}, std::pair{4, true}, std::pair{3, false}}) {
        game->loadScene(level);
        frames(1);
        EXPECT_EQ(obj("Run/Sky/Sun")->activeSelf(), shown) << "level " << level;
    }
    game.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(FixtureTest, TheStarBlinksEveryFewSecondsWhileEnabled) {
    one(R"({"name": "Star", "components": [{"type": "SpriteRenderer"},
          {"type": "Animator", "controller": "anim/fixtures/star.controller.json"},
          {"type": "Star_Controller", "myAnimator": "."}]})");
    auto& star = comp<Star_Controller>("Star");
    auto& anim = comp<engine::Animator>("Star");
    frames(1);
    EXPECT_EQ(anim.currentState(), "Blink") << "blinks as soon as it is enabled";
    std::vector<int> delays;
    double blinkAt = game->time().time - kFrame; // the first blink came with the frame that enabled it
    for (int blink = 0; blink < 6; ++blink) {
        // Read right after a blink, timeStep holds the wait until the next one, in whole seconds
        // from 6 to 9.
        int delay = star.timeStep;
        delays.push_back(delay);
        EXPECT_GE(delay, 6);
        EXPECT_LT(delay, 10);
        blinkAt += delay;
        // The two stops bracket the expected blink by 0.1 s. With a delay of 7 and the last blink
        // at 0, the state is checked at 6.9 s and again at 7.1 s.
        game->runFor(blinkAt - 0.1 - game->time().time, kFrame);
        EXPECT_EQ(anim.currentState(), "Shine") << "waits " << delay << " s";
        game->runFor(blinkAt + 0.1 - game->time().time, kFrame);
        EXPECT_EQ(anim.currentState(), "Blink");
    }
    // One delay that differs from the first is enough, since equal neighbours are allowed in a
    // random draw.
    EXPECT_GT(std::count_if(delays.begin(), delays.end(), [&](int d) { return d != delays[0]; }), 0)
        << "the delay is drawn anew each time";

    star.setEnabled(false);
    // Twelve seconds is longer than the longest delay of 9, so a timer that kept running would
    // have fired by now.
    game->runFor(12, kFrame);
    EXPECT_EQ(anim.currentState(), "Shine") << "no blinking while disabled";
    // Enabling starts a blink at once instead of after a delay, as at creation.
    star.setEnabled(true);
    frames(1);
    EXPECT_EQ(anim.currentState(), "Blink");
}

} // namespace
} // namespace fixture_tests
