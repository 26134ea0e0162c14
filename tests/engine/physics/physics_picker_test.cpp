// A finger going down picks, through the physics point query, what is drawn
// on top under it: pointer notifications go to that object, naming the hit
// collider.
#include <gtest/gtest.h>

#include <string>

#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace engine;

class PickProbe : public Component {
    DH_COMPONENT(PickProbe, Component)
public:
    int downs = 0;
    Collider* collider = nullptr;
    void onPointerDown(const PointerEvent& e) override {
        ++downs;
        collider = e.collider;
    }
};

class PhysicsPicker : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Display::setResolution({1000, 1000});
        GameObject* cam = game->createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->setPosition({0, 0, -100});
        cam->addComponent<Camera>()->orthographicSize = 5; // 100 px per unit, (500, 500) = world origin
    }
    void TearDown() override {
        Physics::setDrawRankHook({});
        GameTest::TearDown();
    }
    PickProbe* prop(const char* name, float z) {
        GameObject* o = game->createObject(name);
        o->setPosition({0, 0, z});
        o->addComponent<BoxCollider2D>()->size = {2, 2};
        return o->addComponent<PickProbe>();
    }
};

TEST_F(PhysicsPicker, FingerDownGoesToTheFrontmostDrawnCollider) {
    PickProbe* settled = prop("Settled", -1);
    PickProbe* held = prop("Held", -3);
    PickProbe* backdrop = prop("Backdrop", -5); // draws nothing: the pan surface
    // Settled draws above Held here, although Held is nearer in z.
    Physics::setDrawRankHook([](const GameObject& o) {
        if (o.name() == "Settled") return DrawRank{true, 2, 0};
        if (o.name() == "Held") return DrawRank{true, 1, 0};
        return DrawRank{};
    });
    Input::pushEvent({PointerAction::Down, PointerKey::touch(1), {550, 520}});
    frames(1);
    EXPECT_EQ(settled->downs, 1);
    EXPECT_EQ(settled->collider, settled->gameObject().getComponent<BoxCollider2D>());
    EXPECT_EQ(held->downs, 0);
    EXPECT_EQ(backdrop->downs, 0);
    Input::pushEvent({PointerAction::Up, PointerKey::touch(1), {550, 520}});
    frames(1);
    Input::pushEvent({PointerAction::Down, PointerKey::touch(2), {950, 950}}); // outside every collider
    frames(1);
    EXPECT_EQ(settled->downs + held->downs + backdrop->downs, 1);
}

} // namespace
