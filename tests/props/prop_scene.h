#pragma once
// A small room for prop tests: a pack with the game's tags, draw layers and
// physics layers, the PERSIST_PROPS object that loose props live under,
// floors built from their number and height, and props built as full trees
// (body, pick collider, draw group with a sprite, foot). A "finger" picks a
// prop up, carries it as the drag controller does (finger point minus the
// prop's moveUpByVector, at z -3) and lets go.
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "tests/support/game_fixture.h"

#include <string>

namespace prop_tests {

struct FloorSetup {
    int number = 1;
    float y = 0;
    std::string collidesWith = "Both";
    std::string layer = "LayerFloor";
    std::string tag = "Untagged";
    float x = 0;
    float width = 20;
};

class PropTest : public testing_support::GameTest {
protected:
    void SetUp() override;

    /// A floor trigger at (x, y) with its ENV_FloorCollider.
    engine::GameObject* addFloor(const FloorSetup& floor);
    /// A prop at (x, y, z) whose foot is 0.3 below its pivot; `fields` adds JSON
    /// fields to its Prop_Controller, `tag` is the root's tag, `children` extra child objects.
    Prop_Controller* addProp(const std::string& name, engine::Vec3 at, const std::string& fields = "",
                             const std::string& tag = "Untagged", const std::string& children = "");

    /// The finger goes down on the prop (at its position) and picks it up.
    void pick(Prop_Controller& prop);
    /// The finger moves to a world point; the prop follows as the drag controller places it.
    void carryTo(Prop_Controller& prop, engine::Vec2 finger);
    void release(Prop_Controller& prop);
    /// Pick up, carry so the prop stands at (x, y), let physics see it there, release.
    void dropAt(Prop_Controller& prop, float x, float y);
    /// Frames until the prop stops falling and bouncing (or `maxFrames` pass).
    void settle(Prop_Controller& prop, int maxFrames = 300);

    static bool isKinematic(const Prop_Controller& prop);
    static std::string layerOf(const Prop_Controller& prop);
    static int orderOf(const Prop_Controller& prop);
    static engine::Vec3 posOf(const Prop_Controller& prop) { return prop.gameObject().position(); }

    engine::GameObject* propsParent = nullptr; ///< the PERSIST_PROPS object
};

} // namespace prop_tests
