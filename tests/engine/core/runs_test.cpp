// Several runs of the game alive in one process, one current at a time: each
// run's PerRun values, events, objects and timed sequences are its own, and a
// run set aside stands still until it is current again.
#include "engine/core/game.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Process-wide statics as the game declares them, owned by the run.
struct Tally {
    int created = 0;
    std::vector<std::string> heard;
};

class Counted : public engine::Component {
    DH_COMPONENT(Counted, engine::Component)
public:
    static inline engine::PerRun<int> made{100};
    static inline engine::PerRun<Tally> tally;
    static inline engine::RunRef<Counted> instance;
    static inline engine::RunEvent Shout;

    std::string label;
    int ticks = 0;
    engine::Event::Id subscription = 0;

    void onCreate() override {
        ++made;
        ++tally->created;
        if (!instance) instance = this;
        subscription = Shout.subscribe([this] { tally->heard.push_back(label); });
    }
    void onDestroy() override { Shout.unsubscribe(subscription); }
    engine::Sequence Tick() {
        for (;;) {
            co_await engine::waitSeconds(0.5f);
            ++ticks;
        }
    }
    static void describe(engine::Describe<Counted>& d) { d.field("label", &Counted::label); }
};

// A run with `n` counted objects labelled "<name>0", "<name>1", ... each ticking every half second.
std::unique_ptr<engine::Game> makeRun(const std::string& name, int n) {
    auto game = std::make_unique<engine::Game>();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = game->createObject(name + std::to_string(i));
        auto* c = o->addComponent<Counted>();
        c->label = name + std::to_string(i);
        c->startSequence(c->Tick());
    }
    return game;
}

Counted& counted(engine::Game& game, int i) {
    return *game.roots()[static_cast<size_t>(i)]->getComponent<Counted>();
}

class Runs : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
};

TEST_F(Runs, InterleavedRunsKeepTheirOwnCountersEventsObjectsAndSequences) {
    auto a = makeRun("a", 2);
    auto b = makeRun("b", 3);
    engine::Ref<engine::GameObject> a0 = a->roots()[0];
    engine::Ref<engine::GameObject> b0 = b->roots()[0];

    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 30; ++i) a->frame(1.0 / 60.0); // half a second of A
        EXPECT_EQ(Counted::made, 102) << "round " << round;
        EXPECT_EQ(Counted::tally->created, 2);
        EXPECT_EQ(Counted::instance.get(), &counted(*a, 0));
        EXPECT_EQ(a0.get(), a->roots()[0]);
        EXPECT_EQ(b0.get(), nullptr) << "an object of the run set aside is out of reach";
        Counted::Shout.raise();
        const int aTicks = counted(*a, 0).ticks;
        for (int i = 0; i < 60; ++i) b->frame(1.0 / 60.0); // a second of B
        EXPECT_EQ(counted(*a, 0).ticks, aTicks) << "A's timed sequences wait while B plays";
        EXPECT_EQ(Counted::made, 103);
        EXPECT_EQ(Counted::instance.get(), &counted(*b, 0));
        EXPECT_EQ(b0.get(), b->roots()[0]);
        EXPECT_EQ(a0.get(), nullptr);
        Counted::Shout.raise();
    }
    a->makeCurrent();
    EXPECT_EQ(Counted::tally->heard, (std::vector<std::string>{"a0", "a1", "a0", "a1", "a0", "a1"}))
        << "a broadcast reaches its own run's subscribers only";
    EXPECT_GE(counted(*a, 0).ticks, 2) << "A's sequences ran in A's 1.5 s";
    EXPECT_LE(counted(*a, 0).ticks, 3);
    EXPECT_EQ(a->time().frameCount, 90u);
    b->makeCurrent();
    EXPECT_EQ(Counted::tally->heard.size(), 9u);
    EXPECT_GE(counted(*b, 2).ticks, 5) << "B's ran in its own 3 s";
    EXPECT_EQ(b->sequenceCount(), 3u);
}

TEST_F(Runs, ARunThatGoesHandsCurrentBackAndTakesItsValuesAlong) {
    auto a = makeRun("a", 1);
    {
        auto b = makeRun("b", 4);
        EXPECT_EQ(engine::Game::current(), b.get());
        EXPECT_EQ(Counted::made, 104);
        // B goes while A waits: destroy calls run in B and unsubscribe from B's event.
    }
    ASSERT_EQ(engine::Game::current(), a.get()) << "the run that was current before comes back";
    EXPECT_EQ(Counted::made, 101);
    EXPECT_EQ(Counted::Shout.subscriberCount(), 1u);
    auto c = makeRun("c", 1);
    EXPECT_EQ(Counted::made, 101) << "a new run starts from the declared value";
    EXPECT_NE(c->runId(), a->runId());
}

TEST_F(Runs, HandlesStayUniqueAcrossRunsAndTemplatesResolveInEvery) {
    auto a = makeRun("a", 1);
    auto b = makeRun("b", 1);
    EXPECT_NE(a->roots()[0]->handle(), b->roots()[0]->handle());
    // A detached object (a template's, say) belongs to no run.
    engine::GameObject loose("Template");
    engine::Ref<engine::GameObject> ref = &loose;
    a->makeCurrent();
    EXPECT_EQ(ref.get(), &loose);
    b->makeCurrent();
    EXPECT_EQ(ref.get(), &loose);
    // Without any current run (between launches), PerRun values live outside every run.
    engine::Ref<engine::GameObject> inB = b->roots()[0];
    b.reset();
    a.reset();
    EXPECT_EQ(engine::Game::current(), nullptr);
    EXPECT_EQ(inB.get(), nullptr);
    Counted::made = 7;
    EXPECT_EQ(Counted::made, 7);
}

// Runs of one pack read its scene files once between them; a file changed on
// disk before a later run starts is read as it is now, and runs that already
// entered the scene keep what they read.
TEST_F(Runs, ASceneFileChangedBetweenRunsIsReadAsItIsNow) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("dh_runs_scene_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "pack.json") << R"({"name": "labels", "scenes": ["scenes/a.json"]})";
    auto writeScene = [&](const char* label) {
        std::ofstream(dir / "scenes/a.json")
            << R"({"objects": [{"name": "One", "components": [{"type": "Counted", "label": ")" << label << R"("}]}]})";
    };
    auto run = [&] {
        auto game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        EXPECT_TRUE(game->loadPack(dir.string(), errors) && game->loadSceneNow(0, &errors));
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        return game;
    };
    auto labelIn = [](engine::Game& game) {
        game.makeCurrent();
        engine::GameObject* o = game.find("One");
        return o ? o->getComponent<Counted>()->label : std::string("(none)");
    };
    writeScene("first");
    auto a = run();
    auto b = run();
    writeScene("second");
    auto c = run();
    EXPECT_EQ(labelIn(*a), "first");
    EXPECT_EQ(labelIn(*b), "first");
    EXPECT_EQ(labelIn(*c), "second");
    // The first run enters its scene again from what it read.
    a->makeCurrent();
    ASSERT_TRUE(a->loadSceneNow(0));
    EXPECT_EQ(labelIn(*a), "first");
    c.reset();
    b.reset();
    a.reset();
    fs::remove_all(dir);
}

} // namespace
