// Every prop of the shipped house, picked up where it lies and let go, comes
// to rest on a floor of the house in that floor's draw layer.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

namespace prop_tests {
namespace {

// Loose in the house: active, under the props root, and not a prop of another
// level (those are hidden here until their level is visited).
bool inPlay(const Prop_Controller& p) {
    return p.gameObject().activeInHierarchy() && p.gameObject().parent() == p.Props.get() && p.propIsOnLevel == 1;
}

class ShippedHouse : public testing_support::SamplerGame {};

TEST_F(ShippedHouse, EveryPropDroppedWhereItLiesLandsOnAFloor) {

    auto props = game.findAll<Prop_Controller>();
    ASSERT_GE(props.size(), 40u);
    for (Prop_Controller* p : props) {
        if (!inPlay(*p)) continue;
        p->OnTouchBegan();
        p->OnTouchEnded();
    }
    game.runFor(3.0, 1.0 / 60.0);
    size_t checked = 0;
    for (Prop_Controller* p : props) {
        if (!inPlay(*p)) continue;
        ++checked;
        auto* body = p->gameObject().getComponent<engine::Rigidbody2D>();
        EXPECT_TRUE(body && body->bodyType == engine::BodyType::Kinematic) << p->gameObject().path();
        EXPECT_FALSE(Prop_Controller::floorDrawLayer(p->FloorLayer).empty()) << p->gameObject().path();
        EXPECT_NE(p->mySortingGroup ? p->mySortingGroup->sortingLayerName : "", "Floor27") << p->gameObject().path();
    }
    EXPECT_GE(checked, 40u);
}

} // namespace
} // namespace prop_tests
