// Picking a prop up and letting it go, as a finger does.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_wearables.h"
#include "state/fsm.h"
#include "tests/props/prop_scene.h"

#include <cmath>
#include <string>

namespace prop_tests {
namespace {

using PickAndDrop = PropTest;

TEST_F(PickAndDrop, PickUpEnlargesDrawsOnSelectedAndHangsAboveTheFinger) {
    Prop_Controller* cup = addProp("Cup", {2, 3, -11.5f});
    frames(1);
    cup->OnTouchBegan();
    carryTo(*cup, {4, 1});
    frames(1);

    EXPECT_TRUE(cup->isSelected);
    EXPECT_EQ(layerOf(*cup), "Selected");
    EXPECT_EQ(cup->gameObject().localScale(), engine::Vec3(1.1f, 1.1f, 1.0f));
    EXPECT_TRUE(isKinematic(*cup));
    EXPECT_EQ(cup->propIsOnLevel, game->activeSceneIndex());
    // Default moveUpBy -1: one world unit above the finger, at the held depth.
    EXPECT_EQ(posOf(*cup), engine::Vec3(4, 2, -3));
}

TEST_F(PickAndDrop, PickUpFreesThePropFromWhateverHeldItAndParentsItUnderThePersistentProps) {
    engine::GameObject* arm = one(R"({"name": "Arm", "tag": "DollArm", "position": [5, 5]})");
    Prop_Controller* spoon = addProp("Spoon", {0, 0, 0});
    frames(1);
    ASSERT_EQ(spoon->Props.get(), propsParent);
    spoon->gameObject().setParent(arm, false);
    spoon->isChildedToDoll = true;

    pick(*spoon);
    EXPECT_EQ(spoon->gameObject().parent(), propsParent);
    EXPECT_FALSE(spoon->isChildedToDoll);
    // Under the persistent list's object, the prop survives scene loads with it.
    EXPECT_TRUE(spoon->gameObject().isPersistent());
}

TEST_F(PickAndDrop, InLevelFiveTheSceneDataParentStays) {
    engine::GameObject* shelf = one(R"({"name": "LevelFiveProps"})");
    Prop_Controller* toy = addProp("Toy", {0, 0, 0}, R"(, "propIsOnLevel": 5)");
    toy->Props = shelf; // as the level's scene data sets it
    frames(1);
    EXPECT_EQ(toy->Props.get(), shelf);
    pick(*toy);
    EXPECT_EQ(toy->gameObject().parent(), shelf);
}

TEST_F(PickAndDrop, ReleaseRestoresScaleRotationAndColliderAndFallsInTheHoldingLayer) {
    Prop_Controller* ball = addProp("Ball", {0, 10, 0}, R"(, "propRotates": true, "rotationWhenSelected": [0, 0, 30])");
    frames(1);
    pick(*ball);
    EXPECT_NEAR(ball->gameObject().eulerAngles().z, 30.0f, 1e-3f);
    auto* box = ball->gameObject().getComponent<engine::BoxCollider2D>();
    box->size = {2, 2}; // something stretched the collider while held
    frames(1);

    release(*ball);
    EXPECT_FALSE(ball->isSelected);
    EXPECT_TRUE(ball->hasBeenReleased);
    EXPECT_EQ(ball->gameObject().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_NEAR(ball->gameObject().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(box->size, engine::Vec2(0.6f, 0.6f));
    // Nothing below: it falls, drawn in the holding layer until it lands.
    EXPECT_EQ(layerOf(*ball), "Floor27");
    EXPECT_FALSE(isKinematic(*ball));
    const float y = posOf(*ball).y;
    frames(10);
    EXPECT_LT(posOf(*ball).y, y - 0.1f);
}

// Found by the soak: with the drawer open a prop can be carried below the house, and let
// go there it fell for ever. Over the drawer it glides down into it and stays.
TEST_F(PickAndDrop, LetGoOverTheCharacterDrawerItGlidesIntoTheDrawerAndStays) {
    one(R"({"name": "DrawerArea", "tag": "CharacterDrawer", "position": [0, -9.35],
            "components": [{"type": "BoxCollider2D", "size": [26, 5.2], "isTrigger": true}]})");
    Prop_Controller* cup = addProp("Cup", {0, 10, 0});
    frames(1);
    pick(*cup);
    carryTo(*cup, {3.0f, -10.5f});
    frames(2);
    EXPECT_TRUE(cup->overCD);
    release(*cup);
    game->runFor(0.25, kFrame);
    EXPECT_NEAR(posOf(*cup).x, 3.0f, 1e-3f);
    EXPECT_NEAR(posOf(*cup).y, -7.0f, 1e-3f);
    EXPECT_TRUE(isKinematic(*cup));
    EXPECT_EQ(layerOf(*cup), "Floor27");
    game->runFor(2.0, kFrame);
    EXPECT_NEAR(posOf(*cup).y, -7.0f, 1e-3f) << "it stays in the drawer";
    // Carried out of the drawer again, it is no longer over it and falls as any drop.
    pick(*cup);
    carryTo(*cup, {3.0f, 5.0f});
    frames(2);
    EXPECT_FALSE(cup->overCD);
}

TEST_F(PickAndDrop, CustomScalesAndOffsetAreHonoured) {
    Prop_Controller* hat = addProp("Big", {0, 0, 0}, R"(, "scaleFrom": 0.8, "scaleTo": 1.5, "moveUpBy": -2)");
    frames(1);
    EXPECT_EQ(hat->moveUpByVector, engine::Vec3(0, -2, 0));
    hat->OnTouchBegan();
    EXPECT_EQ(hat->gameObject().localScale(), engine::Vec3(1.5f, 1.5f, 1));
    carryTo(*hat, {0, 0});
    EXPECT_EQ(posOf(*hat), engine::Vec3(0, 2, -3));
    release(*hat);
    EXPECT_EQ(hat->gameObject().localScale(), engine::Vec3(0.8f, 0.8f, 1));
}

TEST_F(PickAndDrop, EachPropCreatedCountsOnceInThePropCount) {
    const int before = FSM::propCount;
    addProp("A", {0, 0, 0});
    addProp("B", {1, 0, 0});
    EXPECT_EQ(FSM::propCount, before + 2);
}

} // namespace
} // namespace prop_tests

namespace prop_tests {
namespace {

struct TurnCase {
    const char* tag;
    ENV_Bed::bedDirection direction;
    float turnedBy; ///< how the sleeping character left it turned
};

class SidewaysWearable : public PropTest, public testing::WithParamInterface<TurnCase> {};

// A hat or glasses turned sideways with a sleeping character stand up again when picked up.
TEST_P(SidewaysWearable, StandsUprightAgainWhenPickedUp) {
    const TurnCase& c = GetParam();
    Prop_Controller* worn = addProp("Worn", {0, 0, 0}, "", c.tag);
    bool* isRotated = nullptr;
    if (std::string(c.tag) == "Hat") {
        auto* hat = worn->gameObject().addComponent<Prop_Hat>();
        hat->isRotated = true;
        hat->hatDirection = c.direction;
        isRotated = &hat->isRotated;
    } else {
        auto* accessory = worn->gameObject().addComponent<Prop_Accessory>();
        accessory->isRotated = true;
        accessory->accessoryDirection = c.direction;
        isRotated = &accessory->isRotated;
    }
    worn->gameObject().setLocalEulerAngles({0, 0, c.turnedBy});
    frames(1);

    worn->OnTouchBegan();
    EXPECT_NEAR(std::fmod(worn->gameObject().eulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_FALSE(*isRotated);
}

INSTANTIATE_TEST_SUITE_P(HatsAndAccessories, SidewaysWearable,
                         testing::Values(TurnCase{"Hat", ENV_Bed::bedDirection::left, 90.0f},
                                         TurnCase{"Hat", ENV_Bed::bedDirection::right, -90.0f},
                                         TurnCase{"Accessory", ENV_Bed::bedDirection::left, 90.0f},
                                         TurnCase{"Accessory", ENV_Bed::bedDirection::right, -90.0f}));

} // namespace
} // namespace prop_tests
