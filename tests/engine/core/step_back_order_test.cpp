// An order that steps back with a shared clock reads, at every tick, what
// writing it back one at every tick (never below 0) would have left, and a
// follower reads what copying its leader at each of those steps would have.
#include "engine/core/step_back_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::StepBackClock;
using engine::StepBackOrder;

/// The order written back one at a time, as a renumbering without the clock does.
struct Eager {
    int leader, follower;
    void step() {
        if (leader > 0) follower = --leader;
    }
};

TEST(StepBackOrder, LeaderAndFollowerReadWhatStepByStepWritingWouldLeave) {
    struct Case {
        const char* what;
        int leader, follower;
        int writeFollowerAt = -1, followerValue = 0; ///< a write into the follower at that tick
        int writeLeaderAt = -1, leaderValue = 0;     ///< a write into the leader at that tick
    };
    const std::vector<Case> cases = {
        {"counts down to 0 and stays", 3, 3},
        {"0 stays 0", 0, 0},
        {"a negative order stays", -2, 5},
        {"a write into the follower is taken back at the next step", 6, 6, 2, 40},
        {"a write into the follower stays once the leader is at 0", 2, 2, 4, 40},
        {"the leader written anew starts again from there", 2, 9, -1, 0, 3, 5},
        {"the leader written to 0 leaves the follower where it was", 4, 4, -1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepBackClock clock;
        StepBackOrder leader(c.leader), follower(c.follower);
        leader.lead(clock);
        follower.follow(leader);
        Eager eager{c.leader, c.follower};
        for (int tick = 0; tick < 8; ++tick) {
            if (tick == c.writeFollowerAt) follower = eager.follower = c.followerValue;
            if (tick == c.writeLeaderAt) {
                leader = eager.leader = c.leaderValue;
                follower.follow(leader);
            }
            EXPECT_EQ(leader.get(), eager.leader) << "tick " << tick;
            EXPECT_EQ(follower.get(), eager.follower) << "tick " << tick;
            ++clock.ticks;
            eager.step();
        }
    }
}

TEST(StepBackOrder, DetachedAndCopiedOrdersAreThePlainValue) {
    StepBackClock clock;
    StepBackOrder order(5);
    order.lead(clock);
    clock.ticks += 2;
    StepBackOrder copy = order;
    EXPECT_FALSE(copy.attached());
    EXPECT_EQ(copy.get(), 3);
    EXPECT_EQ(*order.settledAddress(), 3); // what a dump reads
    order.detach();
    clock.ticks += 2;
    EXPECT_EQ(order.get(), 3);
    EXPECT_EQ(copy.get(), 3);
}

} // namespace
