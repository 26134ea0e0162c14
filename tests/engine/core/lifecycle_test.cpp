/*
 * Checks the order in which a game calls its components, and when creation, destruction and scene
 * changes take effect. The tests build objects holding Probe components, run frames of a chosen
 * length and compare the shared journal with an exact list. Clearing the journal just before the
 * part under test keeps set-up calls out of that list. Frame length matters too: a frame of zero
 * time brings updates but no fixed step, while 0.02 s brings exactly one.
 */
#include "probe.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using namespace core_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class Lifecycle : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The journal is one static list for the whole process, so entries of an earlier test
        // would otherwise show up here.
        journal().clear();
    }
    // Built inactive so the probes carry their labels before their first callback.
    engine::GameObject* object(const std::string& name, const std::vector<std::string>& labels,
                               engine::GameObject* parent = nullptr, bool active = true) {
        auto* o = game->createObject(name, parent);
        o->setActive(false);
        for (auto& l : labels) o->addComponent<Probe>()->label = l;
        // With active true this is where the probes get create and enable, provided the parent is
        // active too. With false nothing is journaled at all.
        o->setActive(active);
        return o;
    }
    // Frames of zero length leave the fixed-step accumulator as it is, so the lists expected after
    // them hold no "fixed" entries.
    void idleFrames(int n) {
        for (int i = 0; i < n; ++i) game->frame(0.0);
    }
};

TEST_F(Lifecycle, CreateAndEnableComeBeforeFirstFrameWhichComesBeforeUpdates) {
    auto scene = load(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}],
         "children": [{"name": "B", "components": [{"type": "Probe", "label": "b"}]}]}]})");
    // An object gets both create and enable before its child gets either; the calls do not go
    // through the tree in two passes.
    EXPECT_THAT(journal(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    journal().clear();
    // 0.02 s is one fixed step, so "fixed" appears once per probe. Within the frame each phase
    // finishes for both objects before the next phase begins.
    game->frame(0.02);
    EXPECT_THAT(journal(), ElementsAre("a.first", "b.first", "a.fixed", "b.fixed", "a.update", "b.update"));
}

TEST_F(Lifecycle, InactiveObjectsAreCreatedOnFirstActivationOnly) {
    auto* o = object("A", {"a"}, nullptr, false);
    // The child is active itself, but its parent is not, so it gets no callbacks yet.
    auto* child = object("C", {"c"}, o);
    EXPECT_TRUE(journal().empty());
    journal().clear();
    o->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("a.create", "a.enable", "c.create", "c.enable"));
    journal().clear();
    // The second activation brings enable without create, since create belongs to the first
    // activation alone.
    child->setActive(false);
    child->setActive(true);
    EXPECT_THAT(journal(), ElementsAre("c.disable", "c.enable"));
}

TEST_F(Lifecycle, DisabledComponentGetsNoCallbacksAndFirstFrameWaitsForEnable) {
    auto* o = object("A", {"a"});
    auto* p = o->getComponent<Probe>();
    // Done before any frame has run, so the first-frame call is still owed when the probe is
    // enabled again.
    p->setEnabled(false);
    journal().clear();
    idleFrames(2);
    EXPECT_TRUE(journal().empty());
    p->setEnabled(true);
    idleFrames(1);
    EXPECT_THAT(journal(), ElementsAre("a.enable", "a.first", "a.update"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenToo) {
    auto* o = object("A", {"a"});
    object("B", {"b"}, o);
    engine::Ref<engine::GameObject> ref(o);
    idleFrames(1);
    journal().clear();
    game->destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    idleFrames(1);
    EXPECT_FALSE(ref);
    // The object still gets its update in the frame that ends it. Then disable goes to parent and
    // child, and only after that destroy, parent first each time.
    EXPECT_THAT(journal(), ElementsAre("a.update", "b.update", "a.disable", "b.disable", "a.destroy", "b.destroy"));
    EXPECT_EQ(game->objectCount(), 0u);
}

TEST_F(Lifecycle, ObjectMadeBetweenFramesHasItsFirstFrameBeforeItsFirstUpdate) {
    auto* o = object("A", {"a"});
    idleFrames(1);
    journal().clear();
    game->frame(0.0);
    // Create and enable run inside this call, so they stand ahead of everything the next frame
    // writes. In that frame b.first comes before a.update, because first-frame calls are finished
    // before updates start.
    object("B", {"b"});
    game->frame(0.0);
    EXPECT_THAT(journal(), ElementsAre("a.update", "b.create", "b.enable", "b.first", "a.update", "b.update"));
    (void)o;
}

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatorWithBoundedCatchUp) {
    object("A", {"a"});
    // Uses up the first-frame call and adds no time, so the cases below start from an empty
    // accumulator.
    idleFrames(1);
    auto fixedCount = [] {
        return std::count(journal().begin(), journal().end(), std::string("a.fixed"));
    };
    struct Case {
        double frame;
        long steps;
    };
    // Fixed step 0.02: 0.05 gives 2 (0.01 carried), the next 0.05 gives 3; a 1 s stall is capped.
    for (Case c : {Case{0.05, 2}, Case{0.05, 3}, Case{0.01, 0}, Case{0.01, 1}}) {
        // Clearing per case makes the count that of a single frame. The accumulator is not reset,
        // so the cases depend on their order: the last two frames of 0.01 give 0 and then 1 step.
        journal().clear();
        game->frame(c.frame);
        EXPECT_EQ(fixedCount(), c.steps) << "frame of " << c.frame;
    }
    journal().clear();
    // The stall counts as 0.1 s, and 0.1 / 0.02 = 5 steps.
    game->frame(1.0);
    EXPECT_EQ(fixedCount(), 5) << "at most maxFixedStepsPerFrame, since deltaTime is capped at 0.1 s";
    EXPECT_FLOAT_EQ(game->time().deltaTime, 0.1f);
}

TEST_F(Lifecycle, SceneLoadDestroysTheOldSceneCreatesTheNewAndNotifies) {
    auto pack = engine::Pack::fromSettings(testing_support::smallPackSettings());
    game->usePack(std::move(pack));
    // Scenes are read from files; this test uses the built-in text path through a pack folder.
    auto dir = std::filesystem::temp_directory_path() / "dh_lifecycle_pack";
    std::filesystem::create_directories(dir / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before loadPack reads it.
    std::ofstream(dir / "pack.json") << R"({"name": "t", "scenes": ["scenes/a.json", "scenes/b.json"]})";
    std::ofstream(dir / "scenes/a.json")
        << R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "label": "keep"}]},
                           {"name": "Old", "components": [{"type": "Probe", "label": "old"}]}]})";
    std::ofstream(dir / "scenes/b.json")
        << R"({"objects": [{"name": "New", "components": [{"type": "Probe", "label": "new"}]}]})";
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadPack(dir.string(), errors));
    ASSERT_TRUE(game->loadSceneNow(0));
    // A persistent object outlives the scene change: below, "keep" gets neither disable nor
    // destroy and goes on updating.
    game->markPersistent(*game->find("Keep"));
    // Subscribed after scene 0 is in place, so only the second load is noted. Writing to the same
    // journal shows where the notice falls among the callbacks, and the index it reads is already
    // the new one.
    game->sceneLoaded.subscribe([&] { journal().push_back("loaded " + std::to_string(game->activeSceneIndex())); });
    idleFrames(1);
    journal().clear();
    game->loadScene(1);
    EXPECT_EQ(game->activeSceneIndex(), 0) << "the load waits for the end of the frame";
    game->frame(0.0);
    // The old scene is gone before the new one is created. "new" gets no first-frame call here;
    // that comes in the next frame, ahead of the updates.
    EXPECT_THAT(journal(), ElementsAre("keep.update", "old.update", "old.disable", "old.destroy", "new.create",
                                       "new.enable", "loaded 1"));
    journal().clear();
    game->frame(0.0);
    EXPECT_THAT(journal(), ElementsAre("new.first", "keep.update", "new.update"));
    EXPECT_NE(game->find("Keep"), nullptr);
    EXPECT_EQ(game->find("Old"), nullptr);
}

TEST_F(Lifecycle, OperationsAreCalledByNameWithTheirArgument) {
    auto* o = object("A", {"a"});
    auto* p = o->getComponent<Probe>();
    EXPECT_TRUE(engine::callOperation(*o, "Bump"));
    EXPECT_TRUE(engine::callOperation(*o, "Add", 5));
    // An argument of the wrong type is refused and leaves the counter alone, so it ends at 0 + 1 +
    // 5 = 6.
    EXPECT_FALSE(engine::callOperation(*o, "Add", std::string("five")));
    EXPECT_FALSE(engine::callOperation(*o, "Missing"));
    EXPECT_EQ(p->counter, 6);
    EXPECT_TRUE(engine::Log::contains("no component on 'A' has an operation Missing"));
}

} // namespace
