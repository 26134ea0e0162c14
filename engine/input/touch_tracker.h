#pragma once
// Builds each frame's touch list from the raw pointer events of that frame.
//
// Rules, per pointer and per frame:
// - A frame shows at most one kind of change for a pointer: its going down
//   (Began), its moves (coalesced, the last position wins: Moved), or its
//   lift (Ended / Cancelled). An event that would need a second kind in the
//   same frame, and every later event of that pointer, waits for the next
//   frame, in order. So a down and up inside one frame show Began, then
//   Ended in the next frame; a move followed by a lift shows Moved at the
//   final position, then Ended there; the Ended frame never carries a new
//   position.
// - Finger ids: a new pointer takes the smallest id no listed pointer holds.
//   A pointer listed as Ended/Cancelled still holds its id in that frame; the
//   id is free from the next frame on.
// - The mouse (left button) counts only while no real touch is listed: a
//   mouse press while fingers are down is ignored until the button is
//   released. Touches that go down while the mouse is held take other ids.
// - The list is ordered by finger id.
// - A Down for a pointer already down is treated as a Move; Move/Up for a
//   pointer that is not down are ignored.
#include <span>
#include <vector>

#include "engine/input/raw_pointer_event.h"
#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
public:
    /// Builds the list for a new frame from the events that arrived since the
    /// previous one (plus any carried over). The reference stays valid until the next call.
    const std::vector<Touch>& update(std::span<const RawPointerEvent> events);

    const std::vector<Touch>& touches() const { return list_; }
    /// True while the tracker holds anything for this pointer: a listed
    /// finger (Ended ones included) or events waiting for a later frame.
    bool knows(PointerKey key) const;
    /// Events carried over to the next frame.
    bool hasCarriedEvents() const { return !carried_.empty(); }
    /// Cancel events for every pointer that is down, for the platform to
    /// queue when the app loses focus (queued like any event so that a
    /// recording sees them too).
    std::vector<RawPointerEvent> cancelEvents() const;
    void clear();

private:
    enum class Change { None, Down, Move, Lift };
    struct Finger {
        PointerKey key;
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 listedPosition{0.0f}; // position shown in the previous list
        Change change = Change::None;
        bool cancelled = false;
        bool lifted = false;            // Ended/Cancelled has been listed
    };
    Finger* find(PointerKey key);
    const Finger* find(PointerKey key) const;
    int smallestFreeId() const;
    bool realTouchDown() const;
    // Applies one event; returns false when it must wait for the next frame.
    bool apply(const RawPointerEvent& e);

    std::vector<Finger> fingers_;
    std::vector<RawPointerEvent> carried_;
    std::vector<Touch> list_;
};

} // namespace engine
