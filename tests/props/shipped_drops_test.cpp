// Drops in the shipped sampler, by finger: a landing happens once (the
// bounce's dip back into the floor is no second landing), a prop let go into
// the open drawer stays there, and a worn hat or pair of glasses stands 2
// nearer than the head it sits on, before and after a trip.
#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "characters/env_floor_collider.h"
#include "engine/core/game.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "props/prop_controller.h"
#include "state/fsm.h"
#include "state/persist_props.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace prop_tests {
namespace {

using engine::PointerAction;
using engine::Vec2;
using engine::Vec3;

class ShippedDrops : public testing_support::SamplerGame {
  protected:
    Prop_Controller& prop(const char* name) { return *find<Prop_Controller>(std::string("PERSIST_PROPS/") + name); }
    /// A finger picks the prop up and lets it go with the prop itself at `to`.
    void dropAt(Prop_Controller& p, Vec2 to) {
        const Vec2 grip = Vec2(p.moveUpByVector);
        drag(at(&p.gameObject()), to + grip);
    }
    /// Every other prop of this level at rest on a floor, with its draw order.
    std::map<Prop_Controller*, int> ordersOfTheOthers(const Prop_Controller& dropped) {
        std::map<Prop_Controller*, int> orders;
        for (Prop_Controller* p : game.findAll<Prop_Controller>())
            if (p != &dropped && p->propIsOnLevel == engine::activeSceneIndex() && p->myOrderInLayer > 2 &&
                p->gameObject().activeInHierarchy())
                orders[p] = p->myOrderInLayer;
        return orders;
    }
    bool kinematic(const Prop_Controller& p) {
        return p.myRigidbody2D && p.myRigidbody2D->bodyType == engine::BodyType::Kinematic;
    }
};

TEST_F(ShippedDrops, ALandingStepsEveryOtherPropBackOnceOnTheGroundAndOnATableTop) {
    Vec2 tableTop;
    for (ENV_FloorCollider* f : game.findAll<ENV_FloorCollider>())
        if (f->floorColliderLevel == 13) tableTop = Vec2(f->gameObject().position());
    struct Case {
        const char* where;
        Vec2 to;
        int floor;
    };
    for (const Case& c : {Case{"the ground floor", {6.0f, -4.4f}, 12}, Case{"a table top", tableTop + Vec2(0, 1.0f), 13}}) {
        SCOPED_TRACE(c.where);
        Prop_Controller& ball = prop("ball");
        const auto before = ordersOfTheOthers(ball);
        ASSERT_GT(before.size(), 20u);
        dropAt(ball, c.to);
        run(1.0);
        ASSERT_TRUE(kinematic(ball));
        ASSERT_EQ(ball.FloorLayer, c.floor);
        EXPECT_EQ(ball.myOrderInLayer, FSM::propCount);
        int steps = 0;
        for (const auto& [p, order] : before) {
            EXPECT_EQ(order - p->myOrderInLayer, 1) << p->gameObject().name();
            steps += order - p->myOrderInLayer;
        }
        EXPECT_EQ(steps, static_cast<int>(before.size()));
    }
}

TEST_F(ShippedDrops, APropLetGoIntoTheOpenDrawerStaysThereInFrontOfTheGroundFloor) {
    ASSERT_TRUE(find<engine::UIButton>("Main Camera/CDButton")->press());
    run(0.8);
    Prop_Controller& ball = prop("alarm_clock"); // on a shelf, clear of the open drawer
    dropAt(ball, {0.5f, -8.3f});
    run(0.6);
    const Vec3 p = ball.gameObject().position();
    EXPECT_NEAR(p.x, 0.5f, 1e-3);
    EXPECT_NEAR(p.y, -7.0f, 1e-3);
    EXPECT_NEAR(p.z, 0.0f, 1e-3);
    EXPECT_TRUE(kinematic(ball));
    EXPECT_EQ(ball.mySortingGroup->sortingLayerName, "Floor27");
    run(2.0);
    EXPECT_NEAR(ball.gameObject().position().y, -7.0f, 1e-3) << "still in the drawer";
}

TEST_F(ShippedDrops, AWornHatAndGlassesStandTwoNearerThanTheHeadAlsoAfterATrip) {
    Doll_Controller& mum = *find<Doll_Controller>("PERSIST_DOLLS/Mum");
    Prop_Controller& hat = prop("hat_sun");
    Prop_Controller& glasses = prop("glasses_round");
    dropAt(hat, Vec2(mum.myHead->gameObject().position()) + Vec2(0, 0.3f));
    dropAt(glasses, Vec2(mum.myFace->gameObject().position()));
    ASSERT_EQ(hat.gameObject().parent(), &mum.myHead->gameObject());
    ASSERT_EQ(glasses.gameObject().parent(), &mum.myFace->gameObject());
    auto expectWorn = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(hat.gameObject().position().z, mum.myHead->gameObject().position().z - 2.0f, 1e-3);
        EXPECT_NEAR(glasses.gameObject().position().z, mum.myFace->gameObject().position().z - 2.0f, 1e-3);
    };
    expectWorn("just put on");
    ASSERT_TRUE(find<engine::UIButton>("Main Camera/MapButton")->press());
    run(0.3);
    ASSERT_TRUE(game.loadSceneNow(2));
    run(0.5);
    expectWorn("parked in the drawer");
    ASSERT_TRUE(game.loadSceneNow(1));
    run(0.5);
    expectWorn("back home");
}

} // namespace
} // namespace prop_tests
