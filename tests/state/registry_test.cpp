// The run-long registry and persistent lists: one of each survives any number
// of reloads of the first scene with everything gathered so far, and the
// draw-order counters only grow.
#include "characters/doll_controller.h"
#include "engine/physics/collider.h"
#include "state/fsm.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Scene 0 holds the persistent singletons with a few scene-data values;
// scene 1 is an empty location.
constexpr const char* kMap = R"({"objects": [
  {"name": "Registry", "components": [{"type": "PERSISTENCE", "sheetsLeftUpstairs01": 12,
      "carSeatLocation06": [4.5, -1.25], "wearingCapeWithCostume": [false, true, false], "currentGym": "football"}]},
  {"name": "Counters", "components": [{"type": "FSM"}]},
  {"name": "Props", "components": [{"type": "PERSIST_PROPS"}],
   "children": [{"name": "Ball"}, {"name": "Cup"}]},
  {"name": "Dolls", "components": [{"type": "PERSIST_DOLLS", "thisScene": 0}]}
]})";

// Writes a small two-scene pack to a temporary folder and loads scene 0, which holds the
// singletons. The tests then change scenes or add objects and check what the same instances still
// hold. As the scenes are real files, a test can rewrite one before loading it.
class Registry : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("dh_state_registry_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "pack.json") << R"({"name": "t", "scenes": ["scenes/map.json", "scenes/house.json"]})";
        std::ofstream(dir / "scenes/map.json") << kMap;
        std::ofstream(dir / "scenes/house.json") << R"({"objects": [{"name": "Kitchen"}]})";
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(dir.string(), errors));
        ASSERT_TRUE(game->loadSceneNow(0));
        // One frame has to pass here because the registry sets its gym on its first frame, and the
        // tests start from that state.
        frames(1);
    }
    void TearDown() override {
        // The fixture is taken down first, so the pack's files are still there while it does so.
        GameTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    void load(int level) {
        // Unlike loadSceneNow in SetUp, the change is requested and happens as frames run, hence
        // the two frames. This method hides the fixture's load, so tests that add objects from
        // JSON must write GameTest::load.
        game->loadScene(level);
        frames(2);
    }
    std::filesystem::path dir;
};

TEST_F(Registry, ReloadingTheFirstSceneKeepsOneOfEachWithItsValues) {
    // The addresses are kept to show later that the surviving object is the first one and not a
    // copy that took its place.
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    FSM* fsm = FSM::instance.get();
    PERSIST_PROPS* props = PERSIST_PROPS::instance.get();
    PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance.get();
    ASSERT_TRUE(registry && fsm && props && dolls);
    EXPECT_EQ(registry->sheetsLeftUpstairs01, 12) << "scene data reaches the registry";
    // The scene file says football, so basketball here proves that the first frame overrides the
    // scene's value.
    EXPECT_EQ(registry->currentGym, gymConfiguration::basketball) << "the registry's first frame sets the gym";

    // Values gathered during play, through every kind of table.
    registry->sheetsLeftUpstairs01 = 9;
    // The values differ from those in the scene file, such as 9 against its 12, so a reload that
    // overwrote them would be noticed.
    registry->T02_HospitalIsOpen = true;
    registry->LabCabinetIsOpen = true;
    registry->isOccupiedBed04 = true;
    registry->dollInBed04 = 3;
    registry->dollInCarSeat06 = 0;
    registry->currentGym = gymConfiguration::football;
    props->allProps.push_back(game->find("Props/Ball"));
    dolls->lastScene = 1;

    // Each round leaves scene 0 and returns, which brings in another set of the singletons. Going
    // round twice also shows that the copies do not pile up.
    for (int visit = 0; visit < 2; ++visit) {
        load(1);
        load(0);
    }

    EXPECT_EQ(game->findAll<PERSISTENCE>().size(), 1u);
    EXPECT_EQ(game->findAll<FSM>().size(), 1u);
    EXPECT_EQ(game->findAll<PERSIST_PROPS>().size(), 1u);
    EXPECT_EQ(game->findAll<PERSIST_DOLLS>().size(), 1u);
    EXPECT_EQ(PERSISTENCE::instance.get(), registry);
    EXPECT_EQ(FSM::instance.get(), fsm);
    EXPECT_EQ(PERSIST_PROPS::instance.get(), props);
    EXPECT_EQ(PERSIST_DOLLS::instance.get(), dolls);

    EXPECT_EQ(registry->sheetsLeftUpstairs01, 9) << "the copy's scene value must not win";
    EXPECT_TRUE(registry->T02_HospitalIsOpen);
    EXPECT_TRUE(registry->LabCabinetIsOpen);
    EXPECT_TRUE(registry->isOccupiedBed04);
    EXPECT_EQ(registry->dollInBed04, 3);
    EXPECT_EQ(registry->carSeatLocation06, engine::Vec2(4.5f, -1.25f));
    EXPECT_EQ(registry->wearingCapeWithCostume, (std::vector<bool>{false, true, false}));
    // A copy that ran its first frame on the kept values would have put basketball back.
    EXPECT_EQ(registry->currentGym, gymConfiguration::football) << "the gym resets on the first frame only";
    ASSERT_EQ(props->allProps.size(), 1u);
    EXPECT_NE(props->allProps[0].get(), nullptr) << "children of the persistent list survive the loads";
    EXPECT_EQ(dolls->lastScene, 1);
}

TEST_F(Registry, CountersGrowWithEveryCharacterAndPropAndNeverShrink) {
    // The counters are static and carry over from earlier tests in the process, so growth is
    // measured from their present values and not from zero.
    int dolls = FSM::dollCount, props = FSM::propCount;
    auto objs = GameTest::load(R"({"objects": [
        {"name": "D1", "components": [{"type": "Doll_Controller"}]},
        {"name": "D2", "components": [{"type": "Doll_Controller"}]},
        {"name": "D3", "components": [{"type": "Doll_Controller"}]},
        {"name": "P1", "components": [{"type": "Prop_Controller"}]},
        {"name": "P2", "components": [{"type": "Prop_Controller"}]}]})");
    EXPECT_EQ(FSM::dollCount, dolls + 3);
    EXPECT_EQ(FSM::propCount, props + 2);
    for (auto* o : objs) game->destroy(o);
    // The frame lets the destruction take effect before the counters are read again.
    frames(1);
    EXPECT_EQ(FSM::dollCount, dolls + 3);
    EXPECT_EQ(FSM::propCount, props + 2);
}

TEST_F(Registry, CameraColliderReachesEveryListedCharacterAfterALoad) {
    auto objs = GameTest::load(R"({"objects": [
        {"name": "Anna", "components": [{"type": "Doll_Controller"}]},
        {"name": "Ben", "components": [{"type": "Doll_Controller"}]}]})");
    // Marked persistent so that Anna and Ben outlive the change to scene 1; otherwise the list
    // would refer to characters that are gone.
    for (auto* o : objs) game->markPersistent(*o);
    PERSIST_DOLLS::instance->allDolls = {objs[0], objs[1]};
    // SetUp has loaded scene 0 and not this one, so replacing the file now is in time for the load
    // below to read it.
    std::ofstream(dir / "scenes/house.json") << R"({"objects": [
        {"name": "View", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                                        {"type": "CameraCollider", "myBoxCollider": "."}]}]})";
    load(1);
    auto* collider = game->find("View")->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // Both characters must end up pointing at the collider of the newly loaded scene, which did
    // not exist when they were created.
    for (auto* o : objs) EXPECT_EQ(o->getComponent<Doll_Controller>()->CameraCollider.get(), collider);
}

} // namespace
