#pragma once
// The shipped town for tests that play it by finger: the pack loaded, the
// first scene (the run-long objects) and then a level, settled for half a
// second. A finger is one touch that moves in small steps of game time.
#include "engine/core/game.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace testing_support {

class TownGame : public ::testing::Test {
protected:
    void SetUp() override;
    /// The level the test starts in (the house unless a test says otherwise).
    virtual int startLevel() const { return 1; }

    void run(double seconds) { game.runFor(seconds, 1.0 / 60.0); }
    /// The object at a path; fails the test when there is none.
    engine::GameObject& find(const char* path);
    /// The test's finger does `action` at a world point, then 0.05 s pass.
    void finger(engine::PointerAction action, engine::Vec2 world);
    void tap(engine::Vec2 at);
    /// Down at `from`, along to `to` in five steps, up there, then 0.3 s pass.
    void drag(engine::Vec2 from, engine::Vec2 to);

    static constexpr int kFinger = 7;
    engine::Game game;
};

} // namespace testing_support
