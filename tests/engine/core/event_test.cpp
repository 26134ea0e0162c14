/*
 * Checks that an Event stays consistent when its subscribers change it during a raise, either by
 * subscribing and unsubscribing or by raising it again.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

TEST(Event, SubscribersChangedDuringARaise) {
    engine::Event e;
    std::vector<std::string> calls;
    // Declared before the subscriptions because the first callback reads a and b by reference,
    // after both have been assigned.
    engine::Event::Id a = 0, b = 0, c = 0;
    a = e.subscribe([&] {
        calls.push_back("a");
        e.unsubscribe(a); // itself
        e.unsubscribe(b); // one not yet called this raise
        e.subscribe([&] { calls.push_back("late"); });
    });
    b = e.subscribe([&] { calls.push_back("b"); });
    c = e.subscribe([&] { calls.push_back("c"); });
    e.raise();
    EXPECT_THAT(calls, ElementsAre("a", "c")) << "removed ones are skipped, added ones wait for the next raise";
    calls.clear();
    e.raise();
    // a removed itself, so it adds no second "late".
    EXPECT_THAT(calls, ElementsAre("c", "late"));
    e.unsubscribe(c);
    e.unsubscribe(12345); // unknown ids are ignored
    EXPECT_EQ(e.subscriberCount(), 1u);
}

TEST(Event, ARaiseFromInsideARaise) {
    engine::Event e;
    int depth = 0, calls = 0;
    e.subscribe([&] {
        ++calls;
        // Only the outermost call sees depth 0 and raises again; the inner one sees 1 and stops,
        // which gives two calls instead of endless recursion.
        if (depth++ == 0) e.raise();
    });
    e.raise();
    EXPECT_EQ(calls, 2);
}

} // namespace
