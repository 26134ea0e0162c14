#pragma once
// A shipped pack for tests that play it by finger: the pack loaded at the
// game's own 1280x720 screen, the first scene (the run-long objects) and then
// a level, settled for half a second. A finger is one touch that moves in
// small steps of game time.
#include "engine/core/game.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class ShippedGame : public ::testing::Test {
protected:
    void SetUp() override;
    /// The pack under content/ that the test plays.
    virtual const char* packName() const = 0;
    /// The level the test starts in (level 1 unless a test says otherwise).
    virtual int startLevel() const { return 1; }
    /// How long a drag waits after the finger lets go, for what it carried to fall and land.
    virtual double dragSettle() const { return 0.3; }

    void run(double seconds) { game.runFor(seconds, kFrame); }
    /// Steps `n` frames of the fixed test frame time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) game.frame(kFrame);
    }
    /// The object at a path; fails the test when there is none.
    engine::GameObject& find(const char* path);
    /// The T on the object at a path: fails the test when there is no object, null when it has no T.
    template <class T> T* find(const std::string& path) const {
        engine::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    /// The object at a path, or null without failing (for things that should be gone).
    engine::GameObject* obj(const std::string& path) const { return game.find(path); }
    /// Where an object stands in the world, as a point a finger can go to.
    static engine::Vec2 at(const engine::GameObject* o) { return engine::Vec2(o->position()); }
    engine::Vec2 at(const char* path) { return at(&find(path)); }
    /// Whether the run keeps the object among its persistent props.
    static bool listed(const engine::GameObject* o);
    /// Builds one object from its scene JSON into the level (for a case a finger cannot set up).
    engine::GameObject* one(const std::string& objectJson);

    /// The test's finger does `action` at a world point, then 0.05 s pass.
    void finger(engine::PointerAction action, engine::Vec2 world);
    void tap(engine::Vec2 at);
    /// Down at `from`, along to `to` in five steps, up there, then dragSettle() seconds pass.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// The finger drags the background so that `world` comes to the middle of the screen, then
    /// the camera comes to rest.
    void lookAt(engine::Vec2 world);

    static constexpr int kFinger = 7;
    static constexpr double kFrame = 1.0 / 60.0;
    engine::Game game;
};

/// The sampler: the places that gather other locations' mechanics until their own packs ship.
class SamplerGame : public ShippedGame {
protected:
    const char* packName() const override { return "sampler"; }
};

/// The town's own pack.
class TownGame : public ShippedGame {
protected:
    const char* packName() const override { return "town"; }
};

} // namespace testing_support
