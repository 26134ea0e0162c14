// Picking a character up, letting it go, falling and landing on floors.
#include "characters/doll_body.h"
#include "characters/doll_face.h"
#include "characters/doll_foot.h"
#include "characters/doll_head.h"
#include "characters/ui_character_drawer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody2d.h"
#include "state/doll_persistence.h"
#include "state/fsm.h"
#include "tests/characters/character_scene.h"

using namespace character_tests;

namespace {

// Drives characters through pick-up, carrying, release, falling and landing, and reads the outcome
// from their fields, their rigidbody and the log. A test builds its floors and characters first,
// then calls pick, carryTo and release, or dropAt where the steps between do not matter, and runs
// frames so that contacts and falling can happen. The landing tests share one measure: a character
// that has landed stands 0.9 above the y of its floor. FSM::dollCount is shared by the tests, so
// expectations compare against its current value and not a fixed number.
class PickAndLand : public CharacterTest {};

TEST_F(PickAndLand, PickUpEnlargesFreesAndDrawsOnSelected) {
    engine::GameObject* shelf = one(R"({"name": "Shelf", "position": [2, 1]})");
    Doll_Controller* doll = addDoll("Cat", 0, 0, R"("isOnStaircase": true, "isOnEscalator": true)");
    // The character keeps its world position (0, 0) under a shelf at (2, 1), so its local position
    // is (-2, -1). If the pick-up kept the local values when it detaches, the x checked at the end
    // would be -2 and not 0.
    doll->gameObject().setParent(shelf, true);
    doll->mySortingGroup->sortingOrder = 4;
    // A moving dynamic body is the opposite of what a held one must be, so the kinematic and
    // zero-velocity checks can only pass if the pick-up changes both.
    doll->myRigidbody2D->bodyType = engine::BodyType::Dynamic;
    doll->myRigidbody2D->velocity = {1, -2};
    frames(1);

    pick(*doll);

    EXPECT_TRUE(doll->isSelected);
    EXPECT_FALSE(doll->isOnStaircase);
    EXPECT_FALSE(doll->isOnEscalator);
    EXPECT_EQ(doll->gameObject().localScale(), engine::Vec3(1.3f, 1.3f, 1.0f));
    EXPECT_EQ(doll->newScale, engine::Vec3(1.3f, 1.3f, 1.0f));
    EXPECT_TRUE(isKinematic(*doll));
    EXPECT_EQ(doll->myRigidbody2D->velocity, engine::Vec2(0.0f));
    EXPECT_EQ(layerOf(*doll), "Selected");
    EXPECT_EQ(orderOf(*doll), 4) << "the draw order stays while held";
    EXPECT_EQ(doll->gameObject().parent(), nullptr);
    EXPECT_TRUE(doll->gameObject().position().x == 0.0f) << "detaching keeps the world position";
}

TEST_F(PickAndLand, NoEnlargingWhenSwitchedOffOrOtherScale) {
    Doll_Controller* plain = addDoll("Plain", 0, 0, R"("scalesWhenSelected": false)");
    // Three scales are in play: 1.5 replaces the usual 1.3 while held, and the release goes to
    // OriginalScale, 0.9, and not to 1.
    Doll_Controller* big = addDoll("Big", 3, 0, R"("scaleTo": 1.5, "OriginalScale": [0.9, 0.9, 1])");
    pick(*plain);
    pick(*big);
    EXPECT_EQ(plain->gameObject().localScale(), engine::Vec3(1.0f));
    EXPECT_EQ(big->gameObject().localScale(), engine::Vec3(1.5f, 1.5f, 1.0f));
    release(*big);
    EXPECT_EQ(big->gameObject().localScale(), engine::Vec3(0.9f, 0.9f, 1.0f)) << "released at its own scale";
}

TEST_F(PickAndLand, ReleasedInTheAirFallsUnderGravityAndLandsOnTheFirstFloor) {
    // The floor at y -2 gives a standing height of -2 + 0.9 = -1.1, well below the release point
    // at y 4, so there is a real fall to watch before the landing.
    addFloor({.number = 3, .y = -2});
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    pick(*doll);
    carryTo(*doll, 1.5f, 4.0f);
    frames(3);
    release(*doll);

    EXPECT_FALSE(doll->isSelected);
    EXPECT_FALSE(isKinematic(*doll)) << "no floor under the feet: it falls";
    EXPECT_EQ(layerOf(*doll), "Selected") << "layer unchanged while falling";
    // Ten frames are enough to see downward movement but not the landing; both the position and
    // the velocity are read in mid-air.
    frames(10);
    EXPECT_LT(posOf(*doll).y, 4.0f);
    EXPECT_LT(doll->myRigidbody2D->velocity->y, 0.0f);

    settle(*doll);
    ASSERT_TRUE(isKinematic(*doll));
    const int k = doll->myOrderInLayer;
    // The order given on landing is the current value of the shared counter, and the same number
    // must show up in the sorting group and in the depth.
    EXPECT_EQ(k, FSM::dollCount);
    EXPECT_EQ(layerOf(*doll), "Floor03");
    EXPECT_EQ(orderOf(*doll), k);
    EXPECT_FLOAT_EQ(posOf(*doll).x, 1.5f);
    EXPECT_FLOAT_EQ(posOf(*doll).y, -2.0f + 0.9f);
    // The depth is built from a base for the floor and the draw order: floor 3 expects base -13
    // here and floor 12 expects -22 in the next test, so -10 minus the floor number in both.
    EXPECT_NEAR(posOf(*doll).z, depth(-13, k), 1e-4);
    EXPECT_EQ(doll->myRigidbody2D->velocity, engine::Vec2(0.0f));
    frames(30);
    EXPECT_FLOAT_EQ(posOf(*doll).y, -1.1f) << "it stays where it landed";
}

TEST_F(PickAndLand, ReleasedOverAFloorSettlesAtOnce) {
    addFloor({.number = 12, .y = 3});
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    // No frames are run between the drop and the checks, so the landing has to be complete when
    // dropAt returns. The character is let go at 4.0 and must be moved down to 3 + 0.9 = 3.9.
    dropAt(*doll, -2, 4.0f);
    EXPECT_TRUE(doll->collidingWithFloor);
    EXPECT_TRUE(isKinematic(*doll));
    EXPECT_EQ(layerOf(*doll), "Floor12");
    EXPECT_FLOAT_EQ(posOf(*doll).y, 3.9f);
    EXPECT_NEAR(posOf(*doll).z, depth(-22, FSM::dollCount), 1e-4);
    EXPECT_EQ(doll->FloorLayer, 12);
    // floorVector holds the position of the floor itself, y 3, and not the height at which the
    // character stands.
    EXPECT_EQ(doll->floorVector, engine::Vec3(0, 3, 0));
}

// Found by the soak: carried from one floor onto the next one beside it, the feet met the
// second floor before they left the first, and leaving the first cleared the one floor flag.
// Let go there, the character fell through the floor it stood in, for ever.
TEST_F(PickAndLand, CarriedAcrossTouchingFloorsItStillLandsOnTheOneUnderItsFeet) {
    // Ten units wide around x -5 and x 5, the two floors share an edge at x 0, and both have the
    // same height, so the feet can touch both at once.
    addFloor({.number = 12, .y = 3, .x = -5, .width = 10});
    addFloor({.number = 8, .y = 3, .x = 5, .width = 10});
    Doll_Controller* doll = addDoll("Cat", -4, 3.9f);
    frames(2);
    pick(*doll);
    // The steps of 0.25 are exact in floating point, so the last pass is at x 4. One frame for
    // each step lets the feet enter and leave floors in the order a slow drag would produce.
    for (float x = -4; x <= 4.0f; x += 0.25f) {
        carryTo(*doll, x, 3.9f);
        frames(1);
    }
    EXPECT_TRUE(doll->collidingWithFloor) << "the feet still stand in the second floor";
    EXPECT_EQ(doll->FloorLayer, 8);
    release(*doll);
    frames(30);
    EXPECT_TRUE(isKinematic(*doll));
    EXPECT_EQ(layerOf(*doll), "Floor08");
    EXPECT_NEAR(posOf(*doll).y, 3.9f, 1e-4);
}

TEST_F(PickAndLand, FloorsForPropsOnlyLetCharactersFallThrough) {
    // Both floors lie under the drop point and differ in what they collide with. The upper one
    // must be ignored, so the character ends at -3 + 0.9 = -2.1 and not at 2.9.
    addFloor({.number = 5, .y = 2, .collidesWith = "Prop"});
    addFloor({.number = 2, .y = -3, .collidesWith = "Doll"});
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    dropAt(*doll, 0, 3.0f); // released with its feet in the props' shelf
    EXPECT_FALSE(isKinematic(*doll));
    frames(5);
    EXPECT_FALSE(isKinematic(*doll)) << "still falling through the shelf";
    settle(*doll);
    EXPECT_EQ(layerOf(*doll), "Floor02");
    EXPECT_FLOAT_EQ(posOf(*doll).y, -2.1f);
}

TEST_F(PickAndLand, LandingKeepsTheBodyHeadFaceAndPersistenceInStep) {
    addFloor({.number = 7, .y = 0});
    Doll_Controller* doll = addDoll("Cat", 0, 5);
    doll->gameObject().addComponent<Doll_Persistence>();
    // Created after the character: the character looks for it when created, so re-create the link.
    doll->myDollPersistence = doll->gameObject().getComponent<Doll_Persistence>();
    dropAt(*doll, 4, 1.0f);

    // The position is read once after landing and compared whole, z included, so a copy saved
    // before the landing depth was set would not match.
    const engine::Vec3 p = posOf(*doll);
    EXPECT_TRUE(doll->myBody->isStandingOnFloor);
    EXPECT_FLOAT_EQ(doll->myBody->floorYposition, 0.9f);
    EXPECT_EQ(doll->myHead->dollSortingGroup, "Floor07");
    EXPECT_EQ(doll->myFace->dollSortingGroup, "Floor07");
    EXPECT_EQ(doll->dollSavedState.position, p);
    EXPECT_EQ(doll->dollSavedState.sortingLayerName, "Floor07");
    EXPECT_EQ(doll->dollSavedState.myOrderInLayer, doll->myOrderInLayer);
    EXPECT_EQ(doll->myDollPersistence->lastPosition, p);
    EXPECT_EQ(doll->myDollPersistence->lastSortingLayer, "Floor07");
}

TEST_F(PickAndLand, CreationFindsItsPartsAndCountsItself) {
    const int before = FSM::dollCount;
    Doll_Controller* a = addDoll("A", 0, 0);
    // A shop character is counted like any other, which is why the counter rises by two.
    Doll_Controller* b = addDoll("B", 2, 0, R"("isShopDoll": true)");
    EXPECT_EQ(FSM::dollCount, before + 2);
    EXPECT_EQ(a->myBody.get(), a->gameObject().find("Body")->getComponent<Doll_Body>());
    EXPECT_EQ(a->mySortingGroup.get(), a->gameObject().getComponent<engine::SortingGroup>());
    EXPECT_FALSE(a->myDollPersistence) << "persistence is optional";
    EXPECT_FALSE(a->myAudioSource);
    // The removal is followed by a frame so that it has taken effect before the counter is read
    // again.
    engine::destroy(&b->gameObject());
    frames(1);
    EXPECT_EQ(FSM::dollCount, before + 2) << "the count never goes down";
}

TEST_F(PickAndLand, CreationFindsTheDrawerSlotAndTabUnlessAShopCharacter) {
    auto built =
        load(R"({"objects": [
        {"name": "Slot", "components": [{"type": "UI_CharacterDrawer_Slot"}]},
        {"name": "Tab", "components": [{"type": "UI_CharacterDrawer_Tab", "tabNumber": 3}]},)" +
             dollJson("Homed", 0, 0, R"("myCharacterDrawerSlot": "/Slot", "myCharacterDrawerTab": "/Tab")") +
             "," + dollJson("Shop", 3, 0, R"("myCharacterDrawerSlot": "/Slot", "myCharacterDrawerTab": "/Tab",
                                                 "isShopDoll": true)") +
             "]}");
    // The objects come back in the order of the JSON list: slot, tab, Homed, Shop. The size is
    // asserted first because the indexes below depend on it.
    ASSERT_EQ(built.size(), 4u);
    auto* homed = built[2]->getComponent<Doll_Controller>();
    auto* shop = built[3]->getComponent<Doll_Controller>();
    EXPECT_EQ(homed->myCDSlot_Component.get(), built[0]->getComponent<UI_CharacterDrawer_Slot>());
    EXPECT_EQ(homed->myCDTab_Component->tabNumber, 3);
    // The shop character names the same slot and tab paths, yet gets neither link, and the log
    // shows no complaint about it.
    EXPECT_FALSE(shop->myCDSlot_Component);
    EXPECT_FALSE(shop->myCDTab_Component);
    EXPECT_FALSE(engine::Log::contains("Doll_Controller on Homed"));
    EXPECT_FALSE(engine::Log::contains("Doll_Controller on Shop"));

    // Without the two paths an ordinary character does log a message, which proves that the
    // silence checked above means something.
    addDoll("Homeless", 6, 0);
    EXPECT_TRUE(
        engine::Log::contains("Doll_Controller on Homeless: myCharacterDrawerSlot and myCharacterDrawerTab"));
}

TEST_F(PickAndLand, PickUpAndReleasePlayTheCharactersSound) {
    game->usePack(engine::Pack::fromSettings(game->pack().settings(), DH_SOURCE_DIR "/content/common"));
    std::string json = dollJson("Cat", 0, 0);
    // This text is the search key for the insertion, so it must match what dollJson writes
    // character for character. The audio source has to be in the JSON because the character looks
    // for it when it is created.
    const std::string body = R"({"type": "Rigidbody2D", "bodyType": "Kinematic"},)";
    json.insert(json.find(body) + body.size(), R"({"type": "AudioSource", "clip": "sounds/pick_up.wav"},)");
    auto* doll = one(json)->getComponent<Doll_Controller>();
    engine::AudioSource* source = doll->myAudioSource.get();
    ASSERT_NE(source, nullptr) << "found on the character's object";
    EXPECT_FALSE(source->isPlaying());
    pick(*doll);
    EXPECT_TRUE(source->isPlaying());
    // Stopped by hand, so that playing again after the release can only come from the release.
    source->stop();
    release(*doll);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PickAndLand, FirstFrameHandsTheCostumeToTheBody) {
    Doll_Controller* doll = addDoll("Cat", 0, 0, R"("currentCostume": 3)");
    // The costume is still 0 right after creation; the value from the JSON reaches the body during
    // the first frame.
    EXPECT_EQ(doll->myBody->currentOutfitIndex, 0);
    frames(1);
    EXPECT_EQ(doll->myBody->currentOutfitIndex, 3);
}

TEST_F(PickAndLand, ANumberOutsideTheTableLogsAndLeavesTheCharacterWhereItIs) {
    addFloor({.number = 37, .y = 0});
    Doll_Controller* doll = addDoll("Cat", 0, 5);
    // The feet reach floor 37, but that number has no entry, so the height stays at 1.0 where a
    // normal landing on y 0 would give 0.9.
    dropAt(*doll, 1, 1.0f);
    EXPECT_TRUE(engine::Log::contains("Doll_Controller Switch error !!"));
    EXPECT_EQ(layerOf(*doll), "Selected");
    EXPECT_FLOAT_EQ(posOf(*doll).y, 1.0f);
    EXPECT_FLOAT_EQ(posOf(*doll).z, -3.0f);
    EXPECT_TRUE(isKinematic(*doll)) << "held characters are kinematic and nothing changed that";
    EXPECT_FLOAT_EQ(doll->myBody->floorYposition, 1.0f) << "bookkeeping still runs";
    EXPECT_EQ(doll->dollSavedState.sortingLayerName, "Selected");
}

TEST_F(PickAndLand, AnUnmarkedFloorAfterLeavingAFloorReportsNumberZero) {
    addFloor({.number = 4, .y = 5});
    addUnmarkedFloor(-3);
    Doll_Controller* doll = addDoll("Cat", 0, 8);
    dropAt(*doll, 0, 6.0f); // lands on floor 4
    ASSERT_EQ(layerOf(*doll), "Floor04");
    pick(*doll);
    carryTo(*doll, 0, 1);
    frames(3); // the feet leave floor 4: level 0
    release(*doll);
    // Cleared after the release, so that the message looked for below must come from the fall onto
    // the unmarked ledge.
    engine::Log::clear();
    settle(*doll, 120);
    frames(60);
    EXPECT_TRUE(engine::Log::contains("Doll_Controller Switch error !!"));
    EXPECT_EQ(doll->myFeet->getComponent<Doll_Foot>()->level, 0);
    EXPECT_FALSE(isKinematic(*doll)) << "the ledge without a marker does not hold it";
}

} // namespace
