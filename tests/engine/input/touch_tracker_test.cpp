/*
 * Checks how raw pointer events become a per-frame touch list with small finger ids and phases. A
 * tracker is fed one batch of events per update and returns the list for that frame; it keeps
 * pointers, ids and held-back events between calls. A pointer shows one phase per frame, so an
 * event that needs a second phase waits for the next update. The table cases compare the list as
 * text; the last test covers deltas and cancelling all pointers at once.
 */
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

// These are platform ids; the lists show the tracker's own finger ids, counted from 0.
PointerKey A = PointerKey::touch(101), B = PointerKey::touch(202), C = PointerKey::touch(303),
           D = PointerKey::touch(404), M = PointerKey::mouse();

RawPointerEvent down(PointerKey k, float x = 0, float y = 0) { return {PointerAction::Down, k, {x, y}}; }
RawPointerEvent move(PointerKey k, float x, float y) { return {PointerAction::Move, k, {x, y}}; }
RawPointerEvent up(PointerKey k, float x = 0, float y = 0) { return {PointerAction::Up, k, {x, y}}; }
RawPointerEvent cancel(PointerKey k) { return {PointerAction::Cancel, k, {}}; }

// Turns a list into text such as "0 Began 0,0 | 1 Began 1,1". An empty list gives an empty string,
// which is how the cases write a frame without touches.
std::string show(const std::vector<Touch>& list) {
    std::string s;
    for (const Touch& t : list) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s%d %s %g,%g", s.empty() ? "" : " | ", t.fingerId,
                      touchPhaseName(t.phase), t.position.x, t.position.y);
        s += buf;
    }
    return s;
}

struct Frame {
    std::vector<RawPointerEvent> events;
    std::string expected;
};
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

} // namespace

TEST(TouchTracker, PhasesAndFingerIds) {
    // Each inner pair is one update: the events fed in and the text expected back. An id stays
    // taken while its finger shows Ended: when A lifts and C presses in one frame beside B, C gets
    // 2, and D gets the freed 0 a frame later.
    const std::vector<Case> cases = {
        {"down, move, rest, lift",
         {{{down(A, 10, 10)}, "0 Began 10,10"},
          {{move(A, 20, 10)}, "0 Moved 20,10"},
          {{}, "0 Stationary 20,10"},
          {{up(A, 20, 10)}, "0 Ended 20,10"},
          {{}, ""}}},
        {"down and up in one frame show Began, then Ended",
         {{{down(A, 1, 2), up(A, 1, 2)}, "0 Began 1,2"}, {{}, "0 Ended 1,2"}, {{}, ""}}},
        {"a move in the down frame waits for the next frame",
         {{{down(A, 0, 0), move(A, 3, 3)}, "0 Began 0,0"}, {{}, "0 Moved 3,3"}}},
        {"a move and lift in one frame show Moved, then Ended at the last point",
         {{{down(A)}, "0 Began 0,0"}, {{move(A, 5, 5), up(A, 5, 5)}, "0 Moved 5,5"}, {{}, "0 Ended 5,5"}}},
        {"a lift somewhere new moves there first",
         {{{down(A)}, "0 Began 0,0"}, {{up(A, 7, 7)}, "0 Moved 7,7"}, {{}, "0 Ended 7,7"}}},
        {"moves that come back to the same point are Stationary",
         {{{down(A)}, "0 Began 0,0"}, {{move(A, 5, 5), move(A, 0, 0)}, "0 Stationary 0,0"}}},
        {"an id is free the frame after its finger ended",
         {{{down(A), down(B, 1, 1)}, "0 Began 0,0 | 1 Began 1,1"},
          {{up(A), down(C, 2, 2)}, "0 Ended 0,0 | 1 Stationary 1,1 | 2 Began 2,2"},
          {{down(D, 3, 3)}, "0 Began 3,3 | 1 Stationary 1,1 | 2 Stationary 2,2"}}},
        {"the smallest free id is taken",
         {{{down(A), down(B), down(C)}, "0 Began 0,0 | 1 Began 0,0 | 2 Began 0,0"},
          {{up(B)}, "0 Stationary 0,0 | 1 Ended 0,0 | 2 Stationary 0,0"},
          {{}, "0 Stationary 0,0 | 2 Stationary 0,0"},
          {{down(D, 4, 4)}, "0 Stationary 0,0 | 1 Began 4,4 | 2 Stationary 0,0"}}},
        {"lift and press again in one frame: a new finger next frame",
         {{{down(A)}, "0 Began 0,0"}, {{up(A), down(A, 9, 9)}, "0 Ended 0,0"}, {{}, "0 Began 9,9"}}},
        {"the mouse is finger 0 when no touch is down",
         {{{down(M, 5, 6)}, "0 Began 5,6"}, {{move(M, 6, 6)}, "0 Moved 6,6"}, {{up(M, 6, 6)}, "0 Ended 6,6"}}},
        {"a mouse press while a finger is down is ignored, up to its release",
         {{{down(A)}, "0 Began 0,0"},
          {{down(M, 5, 5)}, "0 Stationary 0,0"},
          {{up(A)}, "0 Ended 0,0"},
          {{move(M, 8, 8)}, ""},
          {{up(M, 8, 8)}, ""}}},
        {"touches while the mouse is held take the next ids",
         {{{down(M)}, "0 Began 0,0"}, {{down(A, 1, 1)}, "0 Stationary 0,0 | 1 Began 1,1"}}},
        {"cancel",
         {{{down(A)}, "0 Began 0,0"}, {{cancel(A)}, "0 Cancelled 0,0"}, {{}, ""}}},
        {"moves and lifts of pointers that are not down are ignored",
         {{{move(A, 1, 1), up(B)}, ""}, {{down(A, 2, 2), down(A, 3, 3)}, "0 Began 2,2"}, {{}, "0 Moved 3,3"}}},
    };
    for (const Case& c : cases) {
        // A fresh tracker per case, since ids and ignored presses would carry over.
        TouchTracker tracker;
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(show(tracker.update(c.frames[i].events)), c.frames[i].expected)
                << c.name << ", frame " << i;
    }
}

TEST(TouchTracker, DeltaAndCancelEvents) {
    TouchTracker t;
    t.update(std::vector{down(A, 1, 1), down(B, 2, 2)});
    auto list = t.update(std::vector{move(A, 4, 5)});
    // The change since the last frame: (4 - 1, 5 - 1). B did not move, so its delta is zero.
    EXPECT_EQ(list[0].deltaPosition, glm::vec2(3, 4));
    EXPECT_EQ(list[1].deltaPosition, glm::vec2(0, 0));

    // The events have to go through update like a normal batch for the touches to show as
    // Cancelled.
    std::vector<RawPointerEvent> cancels = t.cancelEvents();
    EXPECT_EQ(show(t.update(cancels)), "0 Cancelled 4,5 | 1 Cancelled 2,2");
    // A cancelled pointer is still known in the frame that lists it, and is forgotten by the next
    // update, even an empty one.
    EXPECT_TRUE(t.knows(A));
    EXPECT_EQ(show(t.update({})), "");
    EXPECT_FALSE(t.knows(A));
}
