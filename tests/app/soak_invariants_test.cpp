// The soak harness must notice a broken promise: each case breaks one on
// purpose in a small scene and expects the check to name it.
#include "app/soak/invariants.h"
#include "characters/doll_controller.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_controller.h"
#include "tests/support/game_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Loads a floor, a kinematic prop and a plain body, and hands the settled scene to the checker.
// The cases then damage the cup through the pointer kept here.
class SoakInvariants : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto objects = load(R"({"objects": [
            {"name": "Floor", "layer": "LayerFloor", "components": [{"type": "BoxCollider2D", "size": [20, 1], "isTrigger": true}]},
            {"name": "Cup", "position": [1, 1], "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Prop_Controller"}]},
            {"name": "Helper", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}]}]})");
        cup = game->find("Cup");
        game->markPersistent(*cup); // the props of a level live for the run
        frames(2);
        // The checker begins after the cup is persistent and two frames have run, so loading is
        // not part of what it watches.
        invariants.begin(*game);
    }
    engine::GameObject* cup = nullptr;
    soak::Invariants invariants;
};

TEST_F(SoakInvariants, AHealthyGamePasses) {
    frames(3);
    EXPECT_FALSE(invariants.check(*game));
}

// The promises cover finite positions, finite velocities, props that vanish and props that settle
// at x 500, far from a floor 20 wide.
TEST_F(SoakInvariants, EachBrokenPromiseIsNamed) {
    struct Case {
        const char* name;
        std::function<void(engine::Game&, engine::GameObject*)> breakIt;
        const char* says;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a NaN position", [nan](auto&, engine::GameObject* c) { c->setLocalPosition({nan, 0, 0}); },
         "has a transform that is not a finite number"},
        {"an infinite velocity",
         [](auto&, engine::GameObject* c) {
             c->getComponent<engine::Rigidbody2D>()->velocity = {std::numeric_limits<float>::infinity(), 0.0f};
         },
         "has a velocity that is not a finite number"},
        {"a prop destroyed by no rule", [](engine::Game& g, engine::GameObject* c) { g.destroy(c); },
         "prop 'Cup' was destroyed, and no game rule consumed it"},
        {"a prop settled far away", [](auto&, engine::GameObject* c) { c->setPosition({500, 0, 0}); },
         "'Cup' settled outside the level"},
    };
    for (const Case& c : cases) {
        // Each case needs its own scene, because the damage stays: after the destroy case there is
        // no cup left to move.
        SetUp();
        c.breakIt(*game, cup);
        // One frame of zero length lets the engine process the damage while no game time passes.
        game->frame(0.0);
        auto broken = invariants.check(*game);
        // This must stop the test when nothing was reported, since the next line reads the text
        // inside the optional.
        ASSERT_TRUE(broken) << c.name;
        EXPECT_NE(broken->find(c.says), std::string::npos) << c.name << ": " << *broken;
        TearDown();
    }
}

} // namespace
