// The character placed last is drawn in front: landing takes the top draw
// order and every other enabled, awake character steps back one.
#include "state/fsm.h"
#include "tests/characters/character_scene.h"

using namespace character_tests;

namespace {

class DrawOrder : public CharacterTest {
  protected:
    // The floors need the pack that the base SetUp installs. Characters dropped at y 1 land on
    // floor 3, and those dropped at y 7 on floor 9, as their feet are 0.9 lower.
    void SetUp() override {
        CharacterTest::SetUp();
        addFloor({.number = 3, .y = 0});
        addFloor({.number = 9, .y = 6});
    }
};

TEST_F(DrawOrder, TheSecondLandingIsInFrontAndTheFirstStepsBack) {
    Doll_Controller* first = addDoll("First", -4, 10);
    Doll_Controller* second = addDoll("Second", 4, 10);
    // Read after both characters exist and not assumed to be 2, because the counter runs on from
    // test to test.
    const int count = FSM::dollCount;

    dropAt(*first, -2, 1);
    ASSERT_EQ(first->myOrderInLayer, count);
    const float firstZ = posOf(*first).z;
    // With a count of 2 the depth is -13 - 0.02 = -13.02. Stepping back to order 1 gives -13.01,
    // which is 0.01 farther from the camera.
    EXPECT_NEAR(firstZ, depth(-13, count), 1e-4);

    dropAt(*second, 2, 1);
    EXPECT_EQ(second->myOrderInLayer, count);
    EXPECT_EQ(orderOf(*second), count);
    EXPECT_EQ(second->dollSavedState.myOrderInLayer, count);
    EXPECT_EQ(first->myOrderInLayer, count - 1);
    EXPECT_EQ(orderOf(*first), count - 1);
    EXPECT_EQ(first->dollSavedState.myOrderInLayer, count - 1);
    EXPECT_NEAR(posOf(*first).z, firstZ + 0.01f, 1e-4) << "one step back in depth";
    EXPECT_LT(posOf(*second).z, posOf(*first).z) << "the second is nearer the camera";
    EXPECT_FALSE(first->boolFlag);
    EXPECT_FALSE(second->boolFlag);
}

TEST_F(DrawOrder, EveryEnabledAwakeCharacterStepsBackOnAnyFloor) {
    Doll_Controller* upstairs = addDoll("Upstairs", 0, 10);
    Doll_Controller* sleeper = addDoll("Sleeper", 3, 10);
    Doll_Controller* hidden = addDoll("Hidden", 6, 10);
    Doll_Controller* lander = addDoll("Lander", 9, 10);
    dropAt(*upstairs, 0, 7);
    dropAt(*sleeper, 3, 1);
    dropAt(*hidden, 6, 1);
    // The values are taken after all three drops, since each landing moves the earlier ones.
    // Starting from a count of 4, Upstairs goes 4, 3, 2 and Sleeper 4, 3, while Hidden holds 4.
    const int upstairsOrder = upstairs->myOrderInLayer;
    const float upstairsZ = posOf(*upstairs).z;
    const int sleeperOrder = sleeper->myOrderInLayer;
    const float sleeperZ = posOf(*sleeper).z;
    const int hiddenOrder = hidden->myOrderInLayer;
    sleeper->dollIsSleeping = true;
    hidden->gameObject().setActive(false);

    dropAt(*lander, 9, 1);

    EXPECT_EQ(upstairs->myOrderInLayer, upstairsOrder - 1) << "on another floor, still renumbered";
    EXPECT_NEAR(posOf(*upstairs).z, upstairsZ + 0.01f, 1e-4);
    EXPECT_EQ(sleeper->myOrderInLayer, sleeperOrder) << "sleepers keep their order";
    EXPECT_FLOAT_EQ(posOf(*sleeper).z, sleeperZ);
    EXPECT_EQ(hidden->myOrderInLayer, hiddenOrder) << "characters not shown are not renumbered";

    hidden->gameObject().setActive(true);
    dropAt(*sleeper, 3, 1);
    // Hidden goes down by one only: the landing it missed while inactive is not made up for.
    EXPECT_EQ(hidden->myOrderInLayer, hiddenOrder - 1) << "subscribed again once shown";
}

TEST_F(DrawOrder, OrdersNeverGoBelowZeroAndDepthStaysInItsBand) {
    Doll_Controller* back = addDoll("Back", 0, 10);
    Doll_Controller* front = addDoll("Front", 4, 10);
    dropAt(*back, 0, 1);
    back->myOrderInLayer = 0;
    // This is the depth for order 0 in band -13. One more step would give order -1 and z -12.99,
    // outside the band, so both values have to stay put.
    back->gameObject().setPosition({0, 0.9f, -13.0f});

    dropAt(*front, 4, 1);
    EXPECT_EQ(back->myOrderInLayer, 0);
    EXPECT_FLOAT_EQ(posOf(*back).z, -13.0f) << "already at the back of band -13";
}

TEST_F(DrawOrder, ACharacterThatIsNotOnAFloorIsStillRenumbered) {
    Doll_Controller* held = addDoll("Held", 0, 10);
    Doll_Controller* lander = addDoll("Lander", 4, 10);
    pick(*held);
    // A fixed order makes the expected 6 independent of the running counter. This character has
    // been picked up but has never landed.
    held->myOrderInLayer = 7;
    dropAt(*lander, 4, 1);
    EXPECT_EQ(held->myOrderInLayer, 6);
    EXPECT_EQ(orderOf(*held), 6);
}

TEST_F(DrawOrder, RaisingWithNoCharactersDoesNothing) {
    // The event is static, so a zero here also shows that characters of earlier tests have
    // unsubscribed.
    EXPECT_EQ(Doll_Controller::OnDollSortingGroupIncrement.subscriberCount(), 0u);
    Doll_Controller::OnDollSortingGroupIncrement.raise();
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    EXPECT_EQ(Doll_Controller::OnDollSortingGroupIncrement.subscriberCount(), 1u);
    engine::destroy(&doll->gameObject());
    // The count is read one frame after destroy, so the test does not require the unsubscribing to
    // happen within the call.
    frames(1);
    EXPECT_EQ(Doll_Controller::OnDollSortingGroupIncrement.subscriberCount(), 0u);
}

} // namespace
