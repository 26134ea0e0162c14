/*
 * Checks when engine sequences, which are coroutines started on a component, take their steps and
 * what ends them. Runner's sequences push a label and the current frame number into the shared
 * journal; the tests compare that journal, the handle from startSequence and the game's sequence
 * count with what should be left. The fixture empties the journal and runs one frame before each
 * test body, so a sequence started first thing logs its opening step as frame 1, and later numbers
 * follow from the frames the test runs itself.
 */
#include "probe.h"
#include "tests/support/game_fixture.h"

#include <gmock/gmock.h>

using namespace core_test;
using ::testing::ElementsAre;

namespace {

// A component whose sequences write into the journal with the frame they ran in.
class Runner : public engine::Component {
    DH_COMPONENT(Runner, engine::Component)
public:
    // Writes entries such as "frame@2", so one comparison of the journal checks both the order of
    // the steps and the frame each ran in.
    void mark(const std::string& what) {
        journal().push_back(what + "@" + std::to_string(engine::time().frameCount));
    }
    engine::Sequence Frames() {
        mark("start");
        co_await engine::nextFrame();
        mark("frame");
        co_await engine::nextFrame();
        mark("end");
    }
    engine::Sequence Seconds(float s) {
        mark("wait");
        co_await engine::waitSeconds(s);
        mark("waited");
    }
    engine::Sequence Fixed() {
        co_await engine::nextFixedStep();
        mark("fixed");
    }
    engine::Sequence Outer() {
        mark("outer");
        // Resumes only when the inner sequence has run to its end, so "outer-done" follows "end".
        co_await startSequence(Frames());
        mark("outer-done");
    }
    engine::Sequence StopsItself(engine::GameObject* self) {
        mark("before");
        self->setActive(false); // ends this very sequence at its next wait
        co_await engine::nextFrame();
        mark("never");
    }
};

class Sequences : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        journal().clear();
        object = game->createObject("Runner");
        runner = object->addComponent<Runner>();
        game->frame(0.0); // frame 1
    }
    // Runs n frames of zero length: the frame count moves on while game time stands still.
    void idle(int n) {
        for (int i = 0; i < n; ++i) game->frame(0.0);
    }
    engine::GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(Sequences, RunAtOnceUpToTheFirstWaitThenOneStepPerFrame) {
    // The part before the first wait runs inside startSequence, with no frame needed. Frames 2 and
    // 3 then run the other two steps, and frame 4 shows that nothing follows.
    auto h = runner->startSequence(runner->Frames());
    EXPECT_THAT(journal(), ElementsAre("start@1"));
    EXPECT_TRUE(h.running());
    idle(3);
    EXPECT_THAT(journal(), ElementsAre("start@1", "frame@2", "end@3"));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(game->sequenceCount(), 0u);
}

TEST_F(Sequences, WaitSecondsCountsGameTime) {
    runner->startSequence(runner->Seconds(0.1f));
    // The wait is over once 4 x 0.025 = 0.1 s have passed, which is in frame 5. Frame 6 would show
    // a step that ran late or twice.
    for (int i = 0; i < 5; ++i) game->frame(0.025); // frames 2..6 at t = 0.025 .. 0.125
    EXPECT_THAT(journal(), ElementsAre("wait@1", "waited@5"));
}

TEST_F(Sequences, FixedStepWaitsResumeAfterThePhysicsStep) {
    runner->startSequence(runner->Fixed());
    game->frame(0.01); // no fixed step yet
    EXPECT_THAT(journal(), ElementsAre());
    game->frame(0.01);
    EXPECT_THAT(journal(), ElementsAre("fixed@3"));
}

TEST_F(Sequences, WaitingForAnotherSequence) {
    runner->startSequence(runner->Outer());
    idle(4);
    // The outer sequence goes on in frame 3, the same frame in which the inner one ends, not one
    // frame later.
    EXPECT_THAT(journal(), ElementsAre("outer@1", "start@1", "frame@2", "end@3", "outer-done@3"));
}

TEST_F(Sequences, DeactivationAndDestructionEndThemButDisablingDoesNot) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject*, Runner*)> act;
        bool survives;
        size_t steps; ///< destruction waits for the end of the frame, so that frame's step still runs
    };
    const Case cases[] = {
        {"disable component", [](auto*, Runner* r) { r->setEnabled(false); }, true, 2},
        {"deactivate object", [](engine::GameObject* o, auto*) { o->setActive(false); }, false, 1},
        {"deactivate parent", [](engine::GameObject* o, auto*) { o->parent()->setActive(false); }, false, 1},
        {"destroy object", [](engine::GameObject* o, auto*) { engine::destroy(o); }, false, 2},
        {"destroy component", [](auto*, Runner* r) { engine::destroy(r); }, false, 2},
    };
    for (const Case& c : cases) {
        journal().clear();
        auto* parent = game->createObject("Parent");
        auto* o = game->createObject("Child", parent);
        auto* r = o->addComponent<Runner>();
        auto h = r->startSequence(r->Frames());
        // The sequence has logged "start" and is at its first wait here. One more frame adds
        // "frame" if its step still runs, which makes the 2 entries of the table.
        c.act(o, r);
        game->frame(0.0);
        EXPECT_EQ(h.running(), c.survives) << c.name;
        EXPECT_EQ(journal().size(), c.steps) << c.name;
        engine::destroy(parent);
        game->frame(0.0);
    }
    EXPECT_EQ(game->sequenceCount(), 0u);
}

TEST_F(Sequences, DeactivationEndsOnlyTheSequencesItsOwnObjectStarted) {
    auto* other = game->createObject("Other")->addComponent<Runner>();
    runner->startSequence(runner->Seconds(0.0f)); // done at the next frame, before the stop
    idle(1);
    auto mine = runner->startSequence(runner->Frames());
    auto theirs = other->startSequence(other->Frames());
    auto theirsToo = other->startSequence(other->Seconds(1.0f));
    // Deactivation ends the sequences during the call itself: the handles are checked with no
    // frame in between.
    object->setActive(false);
    EXPECT_FALSE(mine.running());
    EXPECT_TRUE(theirs.running());
    EXPECT_TRUE(theirsToo.running());
    other->gameObject().setActive(false);
    EXPECT_FALSE(theirs.running());
    EXPECT_FALSE(theirsToo.running());
    idle(1);
    EXPECT_EQ(game->sequenceCount(), 0u);
}

TEST_F(Sequences, ASequenceThatDeactivatesItsOwnObjectEndsCleanly) {
    // The object is switched off while its sequence is still running inside startSequence, so the
    // handle that comes back is already finished.
    auto h = runner->startSequence(runner->StopsItself(object));
    EXPECT_FALSE(h.running());
    idle(2);
    EXPECT_THAT(journal(), ElementsAre("before@1"));
    EXPECT_EQ(game->sequenceCount(), 0u);
}

TEST_F(Sequences, StartingOnAnInactiveObjectDoesNothing) {
    object->setActive(false);
    // Calling Frames() only creates the coroutine. Its body has not begun, which is why not even
    // "start" is logged when the start is refused.
    auto h = runner->startSequence(runner->Frames());
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(journal().empty());
}

} // namespace
