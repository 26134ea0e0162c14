// Floor numbers: their draw layers and depth bands, staircases, the
// escalator, and the rows that block a trolley pusher or a floor mask.
#include "characters/floor_numbers.h"
#include "state/fsm.h"
#include "tests/characters/character_scene.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace character_tests;
using floors::LandingKind;

namespace {

// Checks how a floor number decides what happens to a character released on it, first through
// plain lookups and then in a running scene. The lookups floorLayerName and dollLanding are called
// directly with the number, the pushing and mask flags and the level. The FloorLanding tests then
// build a floor, drop a doll on it and read back its layer, height, depth and flags. There a
// Settle result shows as a kinematic doll with a new layer and band, Fall as a doll that is not
// kinematic, and Stay as a kinematic doll left where it was released.
TEST(FloorNames, TwoDigitNamesForOneToThirtySix) {
    EXPECT_EQ(floors::floorLayerName(1), "Floor01");
    EXPECT_EQ(floors::floorLayerName(9), "Floor09");
    EXPECT_EQ(floors::floorLayerName(10), "Floor10");
    EXPECT_EQ(floors::floorLayerName(36), "Floor36");
    // Only 1 to 36 have a layer name; the numbers just outside both ends must not produce one.
    EXPECT_EQ(floors::floorLayerName(0), "");
    EXPECT_EQ(floors::floorLayerName(37), "");
    EXPECT_EQ(floors::floorLayerName(-1), "");
}

// One call of dollLanding: the first four fields are its inputs, the rest the expected result.
struct Row {
    int n;
    bool pushing, mask;
    int level;
    LandingKind kind;
    const char* layer; // when settled
    // Numbered floors use -(10 + n), so floor 7 gives -17 and floor 36 gives -46. Staircases and
    // the escalator have bands of their own from -8 to -10.
    int band;
    bool staircase, escalator;
};

TEST(LandingTable, EveryRowOfTheTable) {
    // Neighbouring rows differ in one input to show what it decides. A pusher falls through 5 but
    // settles on 8; on 12 the mask matters only together with pushing. Staircase 51 accepts a
    // pusher, while 54 answers Stay.
    const Row rows[] = {
        {1, false, false, 1, LandingKind::Settle, "Floor01", -11, false, false},
        {7, false, true, 1, LandingKind::Settle, "Floor07", -17, false, false},
        {5, true, false, 1, LandingKind::Fall, "", 0, false, false},
        {8, true, false, 1, LandingKind::Settle, "Floor08", -18, false, false},
        {12, false, true, 1, LandingKind::Settle, "Floor12", -22, false, false},
        {12, true, true, 1, LandingKind::Fall, "", 0, false, false},
        {36, false, false, 1, LandingKind::Settle, "Floor36", -46, false, false},
        {51, true, false, 1, LandingKind::Settle, "Staircase01", -8, false, false},
        {52, false, false, 1, LandingKind::Settle, "Staircase02", -9, false, false},
        {53, false, true, 1, LandingKind::Stay, "", 0, false, false},
        {54, false, false, 1, LandingKind::Settle, "Staircase01", -8, true, false},
        {55, false, false, 1, LandingKind::Settle, "Staircase02", -9, true, false},
        {56, false, false, 1, LandingKind::Settle, "Staircase03", -10, true, false},
        {54, true, false, 1, LandingKind::Stay, "", 0, false, false},
        {56, false, true, 1, LandingKind::Stay, "", 0, false, false},
        {57, false, false, 2, LandingKind::Settle, "Floor03", -10, true, true},
        {57, false, false, 3, LandingKind::Settle, "Floor23", -10, true, true},
        {57, false, false, 1, LandingKind::Settle, "", -10, true, true},
        {57, true, false, 2, LandingKind::Stay, "", 0, false, false},
        {-2, true, true, 1, LandingKind::Settle, "HiddenDoll", -8, false, false},
        {-1, false, false, 1, LandingKind::Error, "", 0, false, false},
        {0, false, false, 1, LandingKind::Error, "", 0, false, false},
        {37, false, false, 1, LandingKind::Error, "", 0, false, false},
        {50, false, false, 1, LandingKind::Error, "", 0, false, false},
        {58, false, false, 1, LandingKind::Error, "", 0, false, false},
        {-3, false, false, 1, LandingKind::Error, "", 0, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("floor " + std::to_string(r.n) + (r.pushing ? " pushing" : "") +
                     (r.mask ? " in mask" : "") + " level " + std::to_string(r.level));
        const floors::DollLanding got = floors::dollLanding(r.n, r.pushing, r.mask, r.level);
        EXPECT_EQ(got.kind, r.kind);
        // Layer, band and flags mean something only for Settle, so the other rows carry fillers
        // that are not compared.
        if (r.kind != LandingKind::Settle) continue;
        EXPECT_EQ(got.layer, r.layer);
        EXPECT_EQ(got.band, r.band);
        EXPECT_EQ(got.setsStaircase, r.staircase);
        EXPECT_EQ(got.setsEscalator, r.escalator);
    }
}

class FloorLanding : public CharacterTest {
  protected:
    /// A floor with this number at (x, 0) and a character dropped on it.
    Doll_Controller* landOn(int number, float x, const std::string& fields = "") {
        // Width 2 keeps the floors apart when a test drops several dolls at x positions 5 or more
        // from each other.
        addFloor({.number = number, .y = 0, .x = x, .width = 2});
        Doll_Controller* doll = addDoll("Doll" + std::to_string(number), x, 6, fields);
        // The release height of 1.0 is just above the resting height of 0.9, so a doll that
        // settled can be told from one that stayed put.
        dropAt(*doll, x, 1.0f);
        return doll;
    }
};

TEST_F(FloorLanding, EachFloorNumberGivesItsLayerBandAndFlags) {
    struct SceneRow {
        int n;
        const char* layer;
        int band;
        bool staircase;
    };
    const SceneRow rows[] = {
        {1, "Floor01", -11, false},     {3, "Floor03", -13, false},     {7, "Floor07", -17, false},
        {8, "Floor08", -18, false},     {24, "Floor24", -34, false},    {36, "Floor36", -46, false},
        {51, "Staircase01", -8, false}, {52, "Staircase02", -9, false}, {53, "Staircase03", -10, false},
        {54, "Staircase01", -8, true},  {55, "Staircase02", -9, true},  {56, "Staircase03", -10, true},
        {-2, "HiddenDoll", -8, false}};
    float x = 0;
    for (const SceneRow& r : rows) {
        SCOPED_TRACE("floor " + std::to_string(r.n));
        // x grows before the call, so the first floor is at 5 and the next at 10. The flag starts
        // out true so that a false result proves it was cleared, not merely never set.
        Doll_Controller* doll = landOn(r.n, x += 5, R"("isOnStaircase": true)");
        EXPECT_EQ(layerOf(*doll), r.layer);
        EXPECT_FLOAT_EQ(posOf(*doll).x, x);
        EXPECT_FLOAT_EQ(posOf(*doll).y, 0.9f);
        EXPECT_NEAR(posOf(*doll).z, depth(r.band, doll->myOrderInLayer), 1e-4);
        // Each doll is the latest to land when it is checked, so it holds the highest order.
        EXPECT_EQ(doll->myOrderInLayer, FSM::dollCount);
        EXPECT_EQ(doll->isOnStaircase, r.staircase) << "pick-up cleared it; only 54..56 set it again";
        EXPECT_FALSE(doll->isOnEscalator);
        EXPECT_TRUE(isKinematic(*doll));
    }
    EXPECT_FALSE(engine::Log::contains("Switch error"));
}

// The level affects only the layer: the band of -10 and both flags are applied here just as in
// level 2.
TEST_F(FloorLanding, TheEscalatorOutsideLevelsTwoAndThreeKeepsTheLayer) {
    Doll_Controller* doll = landOn(57, 0);
    EXPECT_TRUE(doll->isOnStaircase);
    EXPECT_TRUE(doll->isOnEscalator);
    EXPECT_EQ(layerOf(*doll), "Selected") << "the layer it had when released";
    EXPECT_NEAR(posOf(*doll).z, depth(-10, doll->myOrderInLayer), 1e-4);
}

TEST_F(FloorLanding, TheEscalatorInLevelTwoDrawsOnFloor03) {
    // A pack with three empty scenes, so level 2 can be the active one.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("dh_characters_escalator_" + std::to_string(static_cast<long>(::getpid())));
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    std::filesystem::create_directories(dir / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the pack is loaded.
    for (const char* name : {"map", "one", "two"})
        std::ofstream(dir / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
    engine::PackSettings s = game->pack().settings();
    // Scenes are counted from zero in this list, so loading scene 2 opens two.json.
    s.scenes = {"scenes/map.json", "scenes/one.json", "scenes/two.json"};
    game->usePack(engine::Pack::fromSettings(s, dir));
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadSceneNow(2, &errors));
    // The drop has to follow the scene load, because the doll takes its level when it is released.
    Doll_Controller* doll = landOn(57, 0);
    EXPECT_EQ(layerOf(*doll), "Floor03");
    EXPECT_NEAR(posOf(*doll).z, depth(-10, doll->myOrderInLayer), 1e-4);
    EXPECT_EQ(doll->currentLevel, 2) << "released in level 2";
    std::filesystem::remove_all(dir);
}

// Floor 5 lets a pusher fall while floor 12 holds one. The pusher rests at 2.6 instead of 0.9,
// which is 1.7 higher than a walking doll on the same floor height.
TEST_F(FloorLanding, TrolleyPushersSkipTheLowFloorsAndStandHigher) {
    Doll_Controller* low = landOn(5, 0, R"("isPushingTrolley": true)");
    EXPECT_FALSE(isKinematic(*low)) << "floor 5 does not hold a trolley pusher";

    Doll_Controller* high = landOn(12, 10, R"("isPushingTrolley": true)");
    EXPECT_TRUE(isKinematic(*high));
    EXPECT_EQ(layerOf(*high), "Floor12");
    EXPECT_FLOAT_EQ(posOf(*high).y, 2.6f);
    EXPECT_NEAR(posOf(*high).z, depth(-22, high->myOrderInLayer), 1e-4);
}

TEST_F(FloorLanding, FloorMasksBlockPushersAndStaircases) {
    // The trigger is wide enough to take in the drops at x 0, 5 and 10, whose dolls behave
    // differently under the same mask.
    addTrigger("Mask", "Untagged", 0, 0, 40, 4, R"({"type": "ENV_FloorMask"})");
    // Floor 12 holds a pusher when there is no mask, so the fall here is due to the mask alone.
    Doll_Controller* pusher = landOn(12, 0, R"("isPushingTrolley": true)");
    EXPECT_TRUE(pusher->isOverFloorMask);
    EXPECT_FALSE(isKinematic(*pusher)) << "a pusher inside a floor mask falls";

    Doll_Controller* walker = landOn(12, 5);
    EXPECT_TRUE(walker->isOverFloorMask);
    EXPECT_EQ(layerOf(*walker), "Floor12") << "the mask only matters to pushers on floors 8..36";

    Doll_Controller* climber = landOn(52, 10);
    EXPECT_EQ(layerOf(*climber), "Selected") << "a masked staircase leaves it as it was released";
    // Staying differs from both other outcomes: the doll keeps its release height of 1.0 and the
    // held depth of -3 instead of settling at 0.9, yet it is kinematic and does not fall.
    EXPECT_FLOAT_EQ(posOf(*climber).y, 1.0f);
    EXPECT_FLOAT_EQ(posOf(*climber).z, -3.0f);
    EXPECT_TRUE(isKinematic(*climber));

    Doll_Controller* pushingClimber = landOn(55, 15, R"("isPushingTrolley": true)");
    EXPECT_EQ(layerOf(*pushingClimber), "Selected");
    // Floor 55 normally sets this flag, but a doll that merely stays gets none of the landing's
    // changes.
    EXPECT_FALSE(pushingClimber->isOnStaircase);
}

// The flag follows the doll while it is still held, with no drop needed. Only x changes, from 10
// outside the trigger to 0 inside and back, and the frames after each carry give the overlap time
// to register.
TEST_F(FloorLanding, LeavingTheMaskClearsTheFlag) {
    addTrigger("Mask", "Untagged", 0, 5, 4, 4, R"({"type": "ENV_FloorMask"})");
    Doll_Controller* doll = addDoll("Cat", 10, 5);
    pick(*doll);
    carryTo(*doll, 0, 5);
    frames(3);
    EXPECT_TRUE(doll->isOverFloorMask);
    carryTo(*doll, 10, 5);
    frames(3);
    EXPECT_FALSE(doll->isOverFloorMask);
}

} // namespace
