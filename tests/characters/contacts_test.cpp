// What a character records about the triggers it overlaps, and the drop
// decisions the release takes from those records.
#include "characters/doll_body.h"
#include "characters/doll_head.h"
#include "characters/env_seat.h"
#include "characters/halloween_laser_beam.h"
#include "engine/particles/particle_system.h"
#include "state/persistence.h"
#include "tests/characters/character_scene.h"

using namespace character_tests;

namespace {

// hover only carries, so a test calls pick first; contacts that count only for a held character
// would otherwise be missed.
class Contacts : public CharacterTest {
  protected:
    /// Carries the character to (x, y) and lets physics see it there.
    void hover(Doll_Controller& doll, float x, float y) {
        carryTo(doll, x, y);
        frames(3);
    }
};

TEST_F(Contacts, ChairsAndCarSeatsAreRecordedAndForgotten) {
    engine::GameObject* chair = addTrigger("Chair", "Chair", 0, 0, 1, 1);
    engine::GameObject* carSeat = addTrigger(
        "Seat", "Chair", 10, 0, 1, 1, R"({"type": "ENV_Seat", "isCarSeat": true, "carSeatNumber": 4})");
    // The character's box is 1 wide and covers 4.5 to 5.5 here, clear of the chair that ends at
    // 0.5 and the seat that starts at 9.5. Hovering at 5 therefore means touching neither.
    Doll_Controller* doll = addDoll("Cat", 5, 0);
    pick(*doll);

    hover(*doll, 10, 0);
    EXPECT_TRUE(doll->OnChair);
    EXPECT_EQ(doll->ChairTransform.get(), carSeat);
    EXPECT_TRUE(doll->inCar);
    EXPECT_EQ(doll->carSeatNumber, 4);

    hover(*doll, 5, 0);
    EXPECT_FALSE(doll->OnChair);
    EXPECT_FALSE(doll->inCar);
    EXPECT_EQ(doll->carSeatNumber, 0);
    EXPECT_EQ(doll->ChairTransform.get(), carSeat) << "the last seat is kept";

    // The plain chair comes after the car seat on purpose: car data left over from the seat would
    // show up here.
    hover(*doll, 0, 0);
    EXPECT_TRUE(doll->OnChair);
    EXPECT_EQ(doll->ChairTransform.get(), chair);
    EXPECT_FALSE(doll->inCar) << "a plain chair is no car";
}

// Two chairs side by side that the character overlaps at once: leaving the
// first while over the second keeps it on the second.
TEST_F(Contacts, LeavingOneChairWhileOverTheNextKeepsTheNext) {
    addTrigger("Left", "Chair", 0, 0, 1.2f, 1);
    engine::GameObject* right = addTrigger("Right", "Chair", 1, 0, 1.2f, 1);
    Doll_Controller* doll = addDoll("Cat", -5, 0);
    pick(*doll);
    hover(*doll, 0, 0);
    hover(*doll, 0.5f, 0); // over both; the right one was met last
    EXPECT_EQ(doll->ChairTransform.get(), right);
    // The character now covers 1.1 to 2.1. The left chair ends at 0.6 and the right one at 1.6, so
    // only the left contact ends. ChairTransform already names the right chair, so clearing
    // OnChair on just any exit would fail this test.
    hover(*doll, 1.6f, 0); // off the left one only
    EXPECT_TRUE(doll->OnChair);
    EXPECT_EQ(doll->ChairTransform.get(), right);
}

TEST_F(Contacts, BedsAreRecordedAndForgotten) {
    engine::GameObject* bed = addTrigger("Bed", "Bed", 0, 0, 2, 1);
    Doll_Controller* doll = addDoll("Cat", 6, 0);
    pick(*doll);
    hover(*doll, 0, 0);
    EXPECT_TRUE(doll->OnBed);
    EXPECT_EQ(doll->BedTransform.get(), bed);
    hover(*doll, 6, 0);
    EXPECT_FALSE(doll->OnBed);
    // The transform outlives the contact, so OnBed has to be read before BedTransform means
    // anything.
    EXPECT_EQ(doll->BedTransform.get(), bed);
}

TEST_F(Contacts, TheDrawerCountsOnlyForLooseOrHeldCharacters) {
    engine::GameObject* slot = one(R"({"name": "Slot", "position": [0, -8]})");
    Doll_Controller* parked = addDoll("Parked", 20, -8);
    Doll_Controller* loose = addDoll("Loose", 20, 0);
    parked->gameObject().setParent(slot, true);
    // The drawer covers x -5 to 5 and y -9.5 to -6.5, so this character lies well inside it. What
    // keeps the flag down is its parent slot, not its place.
    parked->gameObject().setPosition({1, -8, -35});
    // Made last, so it goes last when the game ends: its end-of-contact would take the parked one out of its
    // slot.
    addTrigger("Drawer", "CharacterDrawer", 0, -8, 10, 3);
    frames(3);
    EXPECT_FALSE(parked->overCharacterDrawer) << "parked in a slot and not held";

    pick(*loose);
    hover(*loose, -1, -8);
    EXPECT_TRUE(loose->overCharacterDrawer);

    // Leaving the drawer also detaches a character from its slot.
    loose->gameObject().setParent(slot, true);
    // The parent was set while the character was over the drawer, so the end of that contact is
    // what has to clear it.
    hover(*loose, 20, 0);
    EXPECT_FALSE(loose->overCharacterDrawer);
    EXPECT_EQ(loose->gameObject().parent(), nullptr);
}

TEST_F(Contacts, ADollMaskMakesALandingFall) {
    addFloor({.number = 2, .y = 0});
    addTrigger("Mask", "DollMask", 0, 1, 2, 2);
    Doll_Controller* doll = addDoll("Cat", 6, 5);
    pick(*doll);
    // The feet are at 1 - 0.9 = 0.1, inside the floor's -0.25 to 0.25. Without the mask the
    // character would have a floor to land on, so the fall is down to the mask alone.
    hover(*doll, 0, 1);
    EXPECT_TRUE(doll->overMask);
    release(*doll);
    EXPECT_FALSE(isKinematic(*doll)) << "over a doll mask it falls";
    frames(60);
    EXPECT_LT(posOf(*doll).y, -3.0f) << "through the floor it was over";

    pick(*doll);
    // The mask ends at x 1 and the character now starts at 5.5. The pick before it caught the
    // character in mid-fall.
    hover(*doll, 6, 1);
    EXPECT_FALSE(doll->overMask);
}

TEST_F(Contacts, ScreenEdgesPushTheCameraOnlyWhileHeld) {
    addTrigger("Right", "RightEdge", 10, 0, 1, 10);
    addTrigger("Left", "LeftEdge", -10, 0, 1, 10);
    // A character at y 0 has its feet at -0.9, right in this floor, so the release at the edge
    // lands it where it still touches the edge trigger.
    addFloor({.number = 1, .y = -0.9f});
    int right = 0, left = 0;
    auto r = Doll_Controller::MoveCameraRight.subscribe([&] { ++right; });
    auto l = Doll_Controller::MoveCameraLeft.subscribe([&] { ++left; });
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    pick(*doll);
    carryTo(*doll, 10, 0);
    game->runFor(0.2, 0.02); // ten physics steps
    // Ten steps run, and asking for 9 leaves room for one step without a call.
    EXPECT_GE(right, 9) << "every physics step while touching";
    EXPECT_EQ(left, 0);
    release(*doll);
    ASSERT_EQ(layerOf(*doll), "Floor01") << "landed at the edge";
    const int before = right;
    frames(10);
    // The character still overlaps the right edge here, so the silence comes from letting go and
    // not from losing contact.
    EXPECT_EQ(right, before) << "nothing once let go";
    pick(*doll);
    carryTo(*doll, -10, 0);
    frames(6);
    EXPECT_GT(left, 0);
    // The events are static and outlive the test, while the handlers write to its local counters.
    // They must be gone before those counters are.
    Doll_Controller::MoveCameraRight.unsubscribe(r);
    Doll_Controller::MoveCameraLeft.unsubscribe(l);
}

TEST_F(Contacts, TheLaserGivesTheFurColourOfTheRegistry) {
    one(R"({"name": "Registry", "components": [{"type": "PERSISTENCE", "furColours": ["#ff0000", "#00ff00", "#0000ff"]}]})");
    // NextColour counts from 0, so 2 picks the third entry, "#0000ff". The valid values for this
    // registry are 0 to 2, which makes the 9 below out of range.
    addTrigger("Laser", "HalloweenLaser", 5, 0, 1, 1, R"({"type": "HALLOWEEN_LaserBeam", "NextColour": 2})");
    addTrigger("BadLaser", "HalloweenLaser", -5, 0, 1, 1,
               R"({"type": "HALLOWEEN_LaserBeam", "NextColour": 9})");
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    const engine::Color blue = engine::Color::rgba(0, 0, 1);
    pick(*doll);
    hover(*doll, 5, 0);
    EXPECT_EQ(doll->nextDollColour, 2);
    EXPECT_EQ(doll->myHead->mySpriteRenderer->color, blue);
    EXPECT_EQ(doll->myBody->myBodySpriteRenderer->color, blue);
    EXPECT_TRUE(doll->Sparkles->isPlaying());

    // Stops between the lasers, touching neither, so the second one is met as a fresh contact.
    hover(*doll, 0, 0);
    hover(*doll, -5, 0);
    EXPECT_TRUE(engine::Log::contains("laser colour 9 is not in PERSISTENCE.furColours"));
    EXPECT_EQ(doll->myHead->mySpriteRenderer->color, blue) << "a bad index changes nothing";
}

TEST_F(Contacts, TheDrawerRefusesShopStockAndTrolleysWithSparkles) {
    addTrigger("Drawer", "CharacterDrawer", 0, -8, 10, 3);
    // currentLevel starts at a known 4 so that an overwrite would be seen, and only the left paw
    // is marked, so the right one must stay quiet.
    Doll_Controller* doll = addDoll("Cat", 20, 0, R"("unpurchasedPropInLeftPaw": true, "currentLevel": 4)");
    auto* leftSparkle = doll->leftHandUnpurchased.get();
    auto* rightSparkle = doll->rightHandUnpurchased.get();
    pick(*doll);
    hover(*doll, 0, -8);
    release(*doll);
    // isInCD tells where the release happened, not whether the drawer kept the character: it is
    // set for a refused one too.
    EXPECT_TRUE(doll->isInCD) << "released over the drawer";
    EXPECT_TRUE(leftSparkle->isPlaying()) << "the paw with shop stock sparkles";
    EXPECT_FALSE(rightSparkle->isPlaying());
    EXPECT_EQ(doll->currentLevel, 4) << "a release over the drawer keeps the last level";
}

TEST_F(Contacts, ReleasingOutsideTheDrawerRecordsTheLevel) {
    // Both fields start with the values of a character in the drawer, so the release has to change
    // each of them. No drawer exists in this test.
    Doll_Controller* doll = addDoll("Cat", 0, 0, R"("isInCD": true, "currentLevel": 4)");
    pick(*doll);
    release(*doll);
    EXPECT_FALSE(doll->isInCD);
    EXPECT_EQ(doll->currentLevel, game->activeSceneIndex());
}

} // namespace
