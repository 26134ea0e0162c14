// The most recently landed prop draws in front; every other enabled prop steps back.
#include "props/prop_draw_order.h"
#include "state/fsm.h"
#include "tests/props/prop_scene.h"

#include <algorithm>
#include <iomanip>

namespace prop_tests {
namespace {

class DrawOrder : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        addFloor({.number = 3, .y = 0});
    }
    /// Lands `prop` on floor 3 at x with the prop count set to `count`.
    void landWithCount(Prop_Controller& prop, float x, int count) {
        FSM::propCount = count;
        dropAt(prop, x, 2);
        settle(prop);
    }
};

TEST_F(DrawOrder, TheLaterLandingDrawsInFrontAndTheEarlierStepsBackOneOrderAndOneHundredth) {
    Prop_Controller* a = addProp("A", {0, 2, 0});
    Prop_Controller* b = addProp("B", {2, 2, 0});
    frames(1);
    landWithCount(*a, 0, 40);
    EXPECT_EQ(orderOf(*a), 40);
    EXPECT_NEAR(posOf(*a).z, -13.40f, 1e-4f);

    // Both landings use count 40, so B would tie with A unless A moved. B takes 40 at -13.40 and A
    // goes to 39 at -13.39, which is the 0.01 gap checked below.
    landWithCount(*b, 2, 40);
    EXPECT_EQ(orderOf(*b), 40);
    EXPECT_EQ(b->myOrderInLayer, 40);
    EXPECT_EQ(orderOf(*a), 39);
    EXPECT_EQ(a->myOrderInLayer, 39);
    EXPECT_NEAR(posOf(*b).z, -13.40f, 1e-4f);
    EXPECT_NEAR(posOf(*a).z - posOf(*b).z, 0.01f, 1e-4f);
}

TEST_F(DrawOrder, OrderZeroStaysZeroAndTheBandTopIsNeverPassed) {
    Prop_Controller* a = addProp("A", {0, 2, 0});
    Prop_Controller* b = addProp("B", {2, 2, 0});
    frames(1);
    landWithCount(*a, 0, 0); // order 0, at the top of its band
    EXPECT_EQ(orderOf(*a), 0);
    EXPECT_NEAR(posOf(*a).z, -13.0f, 1e-4f);
    // One more step back would put A at order -1 and z -12.99, outside the floor's band, so A has
    // to stay at 0 and -13.0.
    landWithCount(*b, 2, 0);
    EXPECT_EQ(orderOf(*a), 0);
    EXPECT_NEAR(posOf(*a).z, -13.0f, 1e-4f);
}

TEST_F(DrawOrder, APropThatReachedItsBandTopStepsBackInDepthAgainOnceItLandsLower) {
    Prop_Controller* a = addProp("A", {0, 2, 0});
    Prop_Controller* b = addProp("B", {2, 2, 0});
    frames(1);
    landWithCount(*a, 0, 0);
    landWithCount(*b, 2, 0); // A is at the top of its band and stays there
    EXPECT_NEAR(posOf(*a).z, -13.0f, 1e-4f);
    landWithCount(*a, 0, 50); // A lands again, half a band lower
    EXPECT_NEAR(posOf(*a).z, -13.5f, 1e-4f);
    // Having been at the top must not be remembered: A now has order 50, so B's landing moves it
    // to 49 and from -13.50 to -13.49.
    landWithCount(*b, 2, 50);
    EXPECT_NEAR(posOf(*a).z, -13.49f, 1e-4f);
    EXPECT_EQ(orderOf(*a), 49);
}

// A long afternoon: props are made all the while, so the count that orders a
// landing climbs past one hundred and on, and the same props land again and
// again. Each one stays in its own floor's depth band, between the floor's
// band top and one below it, at every step.
TEST_F(DrawOrder, ManyLandingsAsThePropCountClimbsKeepEveryPropInItsFloorsBand) {
    std::vector<Prop_Controller*> props;
    for (int i = 0; i < 4; ++i) props.push_back(addProp("P" + std::to_string(i), {float(i), 2, 0}));
    frames(1);
    for (int landing = 0; landing < 150; ++landing) {
        const int i = landing % 4;
        landWithCount(*props[i], float(i), 95 + 7 * landing);
        for (int j = 0; j <= std::min(landing, 3); ++j) { // the props that have landed
            const float z = posOf(*props[j]).z;
            EXPECT_LE(z, -13.0f) << std::setprecision(9) << z << ": P" << j << " after landing " << landing;
            EXPECT_GE(z, -14.0f) << std::setprecision(9) << z << ": P" << j << " after landing " << landing;
        }
    }
}

TEST_F(DrawOrder, DisabledPropsAndPropsInContainersOrOnPlatesKeepTheirDepth) {
    Prop_Controller* hidden = addProp("Hidden", {0, 2, 0});
    Prop_Controller* inBox = addProp("InBox", {1, 2, 0});
    Prop_Controller* lander = addProp("Lander", {2, 2, 0});
    frames(1);
    landWithCount(*hidden, 0, 50);
    landWithCount(*inBox, 1, 50);
    // InBox landed after Hidden, so the saved values are 49 and -13.49 for Hidden and -13.50 for
    // InBox. The depth checks below are exact because neither depth should be written again.
    const int hiddenOrder = orderOf(*hidden);
    const float hiddenZ = posOf(*hidden).z, boxZ = posOf(*inBox).z;
    hidden->setEnabled(false);
    inBox->inContainer = true;

    landWithCount(*lander, 2, 50);
    EXPECT_EQ(orderOf(*hidden), hiddenOrder);
    EXPECT_EQ(posOf(*hidden).z, hiddenZ);
    EXPECT_EQ(orderOf(*inBox), 49); // steps back in order, not in depth
    EXPECT_EQ(posOf(*inBox).z, boxZ);
}

TEST_F(DrawOrder, ManyLandingsKeepTheRelativeOrderOfEveryProp) {
    std::vector<Prop_Controller*> props;
    for (int i = 0; i < 6; ++i) props.push_back(addProp("P" + std::to_string(i), {float(i), 2, 0}));
    frames(1);
    // Each landing pushes the earlier props back by one. P0 is followed by five landings and ends
    // at 30 - 5 = 25 with z -13.25, while P5 stays at 30 and -13.30.
    for (int i = 0; i < 6; ++i) landWithCount(*props[i], float(i), 30);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(orderOf(*props[i]), 30 - (5 - i)) << i;
        EXPECT_NEAR(posOf(*props[i]).z, -13.30f + 0.01f * float(5 - i), 1e-4f) << i;
    }
}

TEST_F(DrawOrder, OnlyEnabledPropsOfThisGameTakePart) {
    PropDrawOrder& order = *game->service<PropDrawOrder>();
    // Counts are compared with this starting value, not with zero. Deactivating A must lower the
    // count at once, while the destruction of B is checked after a frame has run.
    const size_t before = order.count();
    Prop_Controller* a = addProp("A", {0, 2, 0});
    Prop_Controller* b = addProp("B", {1, 2, 0});
    EXPECT_EQ(order.count(), before + 2);
    a->gameObject().setActive(false);
    EXPECT_EQ(order.count(), before + 1);
    engine::destroy(&b->gameObject());
    frames(1);
    EXPECT_EQ(order.count(), before);

    // A second game's props are not stepped back by this game's landings.
    Prop_Controller* here = addProp("Here", {2, 2, 0});
    frames(1);
    landWithCount(*here, 2, 20);
    engine::Game other;
    other.usePack(engine::Pack::fromSettings(game->pack().settings()));
    engine::ContentErrors errors;
    auto built = other.pack().buildSceneText(R"({"objects": [{"name": "Far", "components": [
        {"type": "Prop_Controller", "myOrderInLayer": 7}]}]})", "other.json", errors);
    auto far = other.addObjects(std::move(built));
    Prop_Controller* farProp = far.front()->getComponent<Prop_Controller>();
    game->frame(kFrame); // back to this game
    here->OnTouchBegan();
    landWithCount(*here, 2, 20);
    // A landing that reached across games would have turned this 7 into 6.
    EXPECT_EQ(farProp->myOrderInLayer, 7);
}

TEST_F(DrawOrder, TheBroadcastIsStillRaisedForOtherListeners) {
    Prop_Controller* a = addProp("A", {0, 2, 0});
    frames(1);
    int heard = 0;
    // The event is a static member and the lambda captures a local by reference, so the
    // subscription has to be removed before the test returns; a later landing would otherwise
    // write through a dead reference.
    auto id = Prop_Controller::OnPropSortingGroupIncrement.subscribe([&] { ++heard; });
    landWithCount(*a, 0, 10);
    Prop_Controller::OnPropSortingGroupIncrement.unsubscribe(id);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace prop_tests
