// Falling until the foot meets a floor, and landing on it.
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "state/fsm.h"
#include "tests/props/prop_scene.h"

#include <cmath>

namespace prop_tests {
namespace {

using Landing = PropTest;

// Found by the soak: carried across two floors that touch, the foot met the second before it
// left the first, and leaving the first cleared the floor contact: let go there, the prop fell
// through the floor it stood in, for ever.
TEST_F(Landing, CarriedAcrossTouchingFloorsItLandsOnTheOneUnderItsFoot) {
    // Both floors are centred on their x, so floor 12 spans -10 to 0 and floor 8 spans 0 to 10.
    // They meet at x 0 with no gap, and the foot is in both for a moment.
    addFloor({.number = 12, .y = 0, .x = -5, .width = 10});
    addFloor({.number = 8, .y = 0, .x = 5, .width = 10});
    Prop_Controller* cup = addProp("Cup", {-4, 5, 0});
    frames(1);
    pick(*cup);
    // The finger stays at y -0.7 and the prop hangs one unit above it, at 0.3, which is standing
    // height on a floor at 0. Small steps with a frame after each let the physics see the foot
    // enter floor 8 before it leaves floor 12.
    for (float x = -4; x <= 4.0f; x += 0.25f) {
        carryTo(*cup, {x, -0.7f});
        frames(1);
    }
    EXPECT_TRUE(cup->collidingWithFloor) << "the foot still stands in the second floor";
    release(*cup);
    settle(*cup);
    EXPECT_TRUE(isKinematic(*cup));
    EXPECT_EQ(layerOf(*cup), "Floor08");
    // Standing height is 0.3, so anything under -1 means the prop fell through.
    EXPECT_GT(posOf(*cup).y, -1.0f);
}

TEST_F(Landing, AReleasedPropFallsAndLandsOnTheFloorBelowInItsLayerAndBand) {
    addFloor({.number = 3, .y = -2});
    Prop_Controller* cup = addProp("Cup", {0, 4, 0});
    frames(1);
    dropAt(*cup, 1, 4);
    settle(*cup);

    ASSERT_TRUE(isKinematic(*cup));
    EXPECT_EQ(layerOf(*cup), "Floor03");
    engine::Vec3 p = posOf(*cup);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, -2.0f + 0.3f); // floor reference + floorOffset
    // Band -13, with the fraction of propCount/100 below it.
    const float f = static_cast<float>(FSM::propCount % 100) / 100.0f;
    // A floor's band is minus its number minus 10, so floor 3 gives -13. With propCount at 107 the
    // fraction is 0.07 and z is -13.07: the modulo keeps the prop within its floor's band however
    // many props have landed.
    EXPECT_NEAR(p.z, -13.0f - f, 1e-4f);
    // The draw order takes the whole counter, without the modulo: 107 stays 107.
    EXPECT_EQ(cup->myOrderInLayer, FSM::propCount);
    EXPECT_EQ(orderOf(*cup), FSM::propCount);
    EXPECT_FALSE(cup->hasBeenReleased);
    // The recorded position is the one after the snap and the band, not the point where the foot
    // first met the floor.
    EXPECT_EQ(cup->propSavedState.position, p);
}

TEST_F(Landing, ReleasedOverAFloorItAlreadyTouchesItLandsAtOnce) {
    addFloor({.number = 2, .y = 0});
    Prop_Controller* pear = addProp("Pear", {0, 0.3f, 0});
    frames(2);
    ASSERT_TRUE(pear->collidingWithFloor);
    pick(*pear);
    frames(2); // held over the same floor: the foot still overlaps it
    ASSERT_TRUE(pear->collidingWithFloor);
    release(*pear);
    // There is no settle() before this check: the contact kept while the prop was held is enough
    // to land it on release.
    EXPECT_TRUE(isKinematic(*pear));
    EXPECT_EQ(layerOf(*pear), "Floor02");
}

struct LayerCase {
    int floor;
    const char* layer;
};

class FloorNumbers : public PropTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(FloorNumbers, TakeTheirDrawLayer) {
    addFloor({.number = GetParam().floor, .y = 0});
    Prop_Controller* book = addProp("Book", {0, 3, 0});
    frames(1);
    dropAt(*book, 0, 3);
    settle(*book);
    EXPECT_EQ(layerOf(*book), GetParam().layer);
    EXPECT_FLOAT_EQ(posOf(*book).y, 0.3f);
    // Rounding up drops the propCount fraction and leaves the band: floor 36 at z -46.01 gives
    // -46, and hidden shelf -3 at -7.01 gives -7.
    EXPECT_EQ(std::ceil(posOf(*book).z + 1e-4f), static_cast<float>(-GetParam().floor - 10));
}

// Zero and negative numbers are shelves, and their layer names follow no single pattern, so each
// is listed. Positive numbers are padded to two digits.
INSTANTIATE_TEST_SUITE_P(Shelves, FloorNumbers,
                         testing::Values(LayerCase{0, "Shelves"}, LayerCase{-1, "Shelves00"},
                                         LayerCase{-2, "HiddenShelves02"}, LayerCase{-3, "HiddenShelves03"},
                                         LayerCase{1, "Floor01"}, LayerCase{9, "Floor09"}, LayerCase{36, "Floor36"}));

TEST_F(Landing, AFloorForCharactersOnlyIsFallenThroughToTheFloorBelow) {
    addFloor({.number = 5, .y = 2, .collidesWith = "Doll"});
    addFloor({.number = 1, .y = -3});
    Prop_Controller* ball = addProp("Ball", {0, 4, 0});
    frames(1);
    dropAt(*ball, 0, 4);
    settle(*ball);
    EXPECT_EQ(layerOf(*ball), "Floor01");
    EXPECT_FLOAT_EQ(posOf(*ball).y, -2.7f);
}

TEST_F(Landing, AFloorForPropsOnlyOnThePropFloorLayerIsLandedOn) {
    // This floor differs from the default both in its physics layer and in what it collides with.
    // A prop that missed either would end on floor 1, at -2.7.
    addFloor({.number = 0, .y = 2, .collidesWith = "Prop", .layer = "LayerPropFloor"});
    addFloor({.number = 1, .y = -3});
    Prop_Controller* jar = addProp("Jar", {0, 4, 0});
    frames(1);
    dropAt(*jar, 0, 4);
    settle(*jar);
    EXPECT_EQ(layerOf(*jar), "Shelves");
    EXPECT_FLOAT_EQ(posOf(*jar).y, 2.3f);
}

TEST_F(Landing, AFloorNumberOutsideTheTableStopsThePropWithoutALayerOrSnap) {
    addFloor({.number = 40, .y = 0});
    Prop_Controller* odd = addProp("Odd", {0, 3, 0});
    frames(1);
    dropAt(*odd, 0, 3);
    // The loop is bounded, so a prop that never stops fails the kinematic check below instead of
    // hanging the test.
    for (int i = 0; i < 120 && !isKinematic(*odd); ++i) frames(1);
    EXPECT_TRUE(engine::Log::contains("Prop_Controller Switch error !!"));
    EXPECT_TRUE(isKinematic(*odd));
    EXPECT_EQ(layerOf(*odd), "Floor27");
    // An unknown floor still gives the prop its draw order; only the layer and the snap are left
    // out.
    EXPECT_EQ(odd->myOrderInLayer, FSM::propCount);
    // Stopped where its foot met the floor (not snapped onto it), and recorded there.
    EXPECT_GT(posOf(*odd).y, 0.3f);
    EXPECT_EQ(odd->propSavedState.position, posOf(*odd));
}

TEST_F(Landing, OverACharacterOrBehindAClosedCupboardThePropKeepsFallingToTheNextFloor) {
    addFloor({.number = 4, .y = 1});
    addFloor({.number = 2, .y = -4});
    Prop_Controller* over = addProp("OverDoll", {0, 3, 0});
    Prop_Controller* behind = addProp("Behind", {3, 3, 0});
    frames(1);
    // The flags are set by hand, as the scene has no character or door whose trigger could change
    // them.
    over->overDoll = true;
    behind->cupboardCount = 1;
    dropAt(*over, 0, 3);
    dropAt(*behind, 3, 3);
    frames(60); // both pass floor 4
    // Clearing the flags before the props have passed floor 4 would let them land there; leaving
    // them set would keep them from landing on floor 2 as well.
    over->overDoll = false;
    behind->cupboardCount = 0;
    settle(*over);
    settle(*behind);
    EXPECT_EQ(layerOf(*over), "Floor02");
    EXPECT_EQ(layerOf(*behind), "Floor02");
}

TEST_F(Landing, APropHeldByAnotherObjectDoesNotLand) {
    addFloor({.number = 3, .y = 0});
    engine::GameObject* basket = one(R"({"name": "Basket", "position": [0, 0.3]})");
    Prop_Controller* egg = addProp("Egg", {0, 0.3f, -2});
    frames(1);
    // The egg keeps its world position under the basket, so its foot stays in the floor. With that
    // contact in place, being held is the only thing left to stop the landing.
    egg->gameObject().setParent(basket, true);
    egg->inContainer = true;
    frames(2);
    EXPECT_TRUE(egg->collidingWithFloor);
    egg->SetFloorLayer(Prop_Controller::FloorCollidesWith::Both);
    EXPECT_EQ(layerOf(*egg), "Floor01"); // as built: never given the floor's layer
    // An order of 0 shows that the egg never took a number from the counter.
    EXPECT_EQ(egg->myOrderInLayer, 0);
}

TEST_F(Landing, AShopCounterCarriesOnlyShopStock) {
    addFloor({.number = 6, .y = 1, .tag = "ShopCounter", .width = 4});
    addFloor({.number = 1, .y = -3});
    Prop_Controller* stock = addProp("Stock", {0, 3, 0}, "", "Unpurchased");
    Prop_Controller* own = addProp("Own", {1, 3, 0});
    frames(1);
    // Both props fall towards the counter, so only the "Unpurchased" tag decides which one it
    // carries.
    dropAt(*stock, 0, 3);
    dropAt(*own, 1, 3);
    settle(*stock);
    settle(*own);
    EXPECT_EQ(layerOf(*stock), "Floor06");
    EXPECT_EQ(layerOf(*own), "Floor01");
}

TEST_F(Landing, LeavingAnIgnoredShopCounterKeepsTheFloorContact) {
    addFloor({.number = 2, .y = 0});
    // The counter lies at the same height as floor 2, so the mug's foot starts in both. The mug is
    // not shop stock, so the counter is ignored, and leaving it must not clear the contact with
    // floor 2.
    addFloor({.number = 6, .y = 0, .tag = "ShopCounter", .x = 3, .width = 2});
    Prop_Controller* mug = addProp("Mug", {3, 0.3f, 0});
    frames(2);
    // Slide it off the counter along the floor, then let go: it lands at once.
    pick(*mug);
    carryTo(*mug, {-2, 0.3f + mug->moveUpBy});
    frames(3);
    release(*mug);
    // Had the contact been lost, the mug would still be falling here.
    EXPECT_TRUE(isKinematic(*mug));
    EXPECT_EQ(layerOf(*mug), "Floor02");
}

} // namespace
} // namespace prop_tests
