/*
 * Turns raw pointer events into one touch list per frame, keeping a record of each finger between
 * frames. An update first forgets fingers whose end was already listed, then replays the carried
 * events ahead of the new ones. Each event either changes its finger's record or is held back for
 * the next frame. The list is then built from the records, which also remember the position last
 * shown so that the next delta can be measured from it.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Cancelled: return "Cancelled";
    }
    return "?";
}

TouchTracker::Finger* TouchTracker::find(PointerKey key) {
    for (Finger& f : fingers_)
        if (f.key == key) return &f;
    return nullptr;
}

const TouchTracker::Finger* TouchTracker::find(PointerKey key) const {
    return const_cast<TouchTracker*>(this)->find(key);
}

bool TouchTracker::knows(PointerKey key) const {
    if (find(key)) return true;
    return std::any_of(carried_.begin(), carried_.end(), [&](const RawPointerEvent& e) { return e.key == key; });
}

// With ids 0 and 2 held, a new finger gets 1. The search ends because the fingers hold a finite
// number of ids.
int TouchTracker::smallestFreeId() const {
    for (int id = 0;; ++id) {
        bool taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
        if (!taken) return id;
    }
}

bool TouchTracker::realTouchDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& f) { return f.key.source == PointerSource::Touch; });
}

bool TouchTracker::apply(const RawPointerEvent& e) {
    Finger* f = find(e.key);
    switch (e.action) {
    case PointerAction::Down:
        if (!f) {
            // Returning true uses the press up; as no finger is created, the button's later moves
            // and lift find nothing and are ignored too.
            if (e.key.source == PointerSource::Mouse && realTouchDown()) return true; // dropped
            fingers_.push_back(Finger{e.key, smallestFreeId(), e.position, e.position, Change::Down});
            return true;
        }
        // A new press after a lift waits, so the end is listed first and the press then creates a
        // fresh finger.
        if (f->change == Change::Lift) return false;
        [[fallthrough]]; // a second down of a held pointer is a move
    case PointerAction::Move:
        if (!f || f->change == Change::Lift) return true; // not down: nothing to move
        if (f->change == Change::Down) return false;
        f->position = e.position;
        f->change = Change::Move;
        return true;
    case PointerAction::Up:
    case PointerAction::Cancel:
        if (!f) return true;
        if (f->change != Change::None) return false;
        // For a finger at (10, 10) lifted at (12, 10), this frame shows the move to (12, 10). The
        // carried lift then finds equal positions next frame and ends the finger there.
        if (e.action == PointerAction::Up && e.position != f->position) {
            // The lift came with a last move: show the move now, the lift next frame.
            f->position = e.position;
            f->change = Change::Move;
            return false;
        }
        f->change = Change::Lift;
        f->cancelled = e.action == PointerAction::Cancel;
        return true;
    }
    return true;
}

const std::vector<Touch>& TouchTracker::update(std::span<const RawPointerEvent> events) {
    std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
    // Must happen before any event is applied, since apply() reads this mark to decide whether the
    // frame still has room for a change.
    for (Finger& f : fingers_) f.change = Change::None;

    std::vector<RawPointerEvent> pending = std::move(carried_);
    carried_.clear();
    pending.insert(pending.end(), events.begin(), events.end());
    std::vector<PointerKey> waiting; // pointers whose events now wait for the next frame
    for (const RawPointerEvent& e : pending) {
        // Once one event of a pointer waits, its later ones must not overtake it; other pointers
        // carry on.
        bool mustWait = std::find(waiting.begin(), waiting.end(), e.key) != waiting.end();
        if (!mustWait && apply(e)) continue;
        carried_.push_back(e);
        if (!mustWait) waiting.push_back(e.key);
    }

    list_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Measured from the last listed position, so moves from 0 to 3 and then to 5 give one
        // delta of 5.
        t.deltaPosition = f.change == Change::Down ? glm::vec2(0.0f) : f.position - f.listedPosition;
        switch (f.change) {
        case Change::Down: t.phase = TouchPhase::Began; break;
        case Change::Lift:
            t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            f.lifted = true;
            break;
        case Change::Move:
            // Moves that end where the finger was last listed count as no movement.
            t.phase = f.position != f.listedPosition ? TouchPhase::Moved : TouchPhase::Stationary;
            break;
        case Change::None: t.phase = TouchPhase::Stationary; break;
        }
        f.listedPosition = f.position;
        list_.push_back(t);
    }
    // Fingers are stored in order of arrival, so a reused id 0 can sit behind id 1.
    std::sort(list_.begin(), list_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    return list_;
}

// Changes nothing in the tracker: the fingers end only when these events come back through
// update().
std::vector<RawPointerEvent> TouchTracker::cancelEvents() const {
    std::vector<RawPointerEvent> out;
    for (const Finger& f : fingers_)
        if (!f.lifted) out.push_back(RawPointerEvent{PointerAction::Cancel, f.key, f.position});
    return out;
}

// Fingers vanish without an Ended or Cancelled entry, and carried events are lost.
void TouchTracker::clear() {
    fingers_.clear();
    carried_.clear();
    list_.clear();
}

} // namespace engine
