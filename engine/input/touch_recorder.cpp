/*
 * Turns each frame's raw pointer events into script commands and hands them out as a complete
 * script on request. Frames without a change or a usable event add no command; the next command is
 * preceded by an `at` line that bridges the gap.
 */
#include "engine/input/touch_recorder.h"

#include <algorithm>

namespace engine {

// The mouse has its own fixed entry. The returned reference may dangle once another label is
// added, so use it only until the next call.
TouchRecorder::Label& TouchRecorder::labelFor(PointerKey key) {
    if (key.source == PointerSource::Mouse) return mouse_;
    for (Label& l : labels_)
        if (l.key == key) return l;
    // Takes the smallest free number: with 0 and 2 in use, the new pointer gets 1.
    int n = 0;
    while (std::any_of(labels_.begin(), labels_.end(), [&](const Label& l) { return l.label == n; })) ++n;
    labels_.push_back(Label{key, n});
    return labels_.back();
}

void TouchRecorder::at() {
    if (wroteAt_) return;
    wroteAt_ = true;
    // lastAt_ starts at 0, so commands of frame 0 need no `at 0` line.
    if (frame_ == lastAt_) return;
    ScriptCommand c;
    c.op = ScriptOp::At;
    c.frame = frame_;
    commands_.push_back(c);
    lastAt_ = frame_;
}

void TouchRecorder::recordFrame(double frameTime, glm::ivec2 displaySize, std::span<const RawPointerEvent> events,
                                const TouchTracker& tracker) {
    // A number is free again once the touch list no longer knows its pointer.
    std::erase_if(labels_, [&](const Label& l) { return !l.down && !tracker.knows(l.key); });
    wroteAt_ = false;
    if (displaySize != size_) {
        at();
        ScriptCommand c;
        c.op = ScriptOp::Size;
        c.size = displaySize;
        commands_.push_back(c);
        size_ = displaySize;
    }
    if (frameTime != frameTime_) {
        at();
        ScriptCommand c;
        c.op = ScriptOp::FrameTime;
        c.seconds = frameTime;
        commands_.push_back(c);
        frameTime_ = frameTime;
    }
    for (const RawPointerEvent& e : events) {
        Label& l = labelFor(e.key);
        ScriptCommand c;
        c.finger = {e.key.source == PointerSource::Mouse, l.label};
        c.space = ScriptSpace::Screen;
        c.point = e.position;
        switch (e.action) {
        // A second down becomes a move, because the script parser refuses `down` for a finger that
        // is already down.
        case PointerAction::Down: c.op = l.down ? ScriptOp::Move : ScriptOp::Down; break;
        case PointerAction::Move:
            if (!l.down) continue; // the touch list ignores it too
            c.op = ScriptOp::Move;
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (!l.down) continue;
            c.op = e.action == PointerAction::Up ? ScriptOp::Up : ScriptOp::Cancel;
            // An up carries a point only if the finger moved since its last event.
            c.hasPoint = e.action == PointerAction::Up && e.position != l.position;
            if (!c.hasPoint) c.point = {};
            break;
        }
        // Placed after the skipped cases, so an ignored event leaves no stray `at` line.
        at();
        l.down = c.op == ScriptOp::Down || c.op == ScriptOp::Move;
        l.position = e.action == PointerAction::Cancel ? l.position : e.position;
        commands_.push_back(c);
    }
    ++frame_;
}

TouchScript TouchRecorder::script() const {
    TouchScript s;
    s.commands.reserve(commands_.size() + 3);
    ScriptCommand header;
    header.op = ScriptOp::Recording;
    s.commands.push_back(header);
    s.commands.insert(s.commands.end(), commands_.begin(), commands_.end());
    ScriptCommand last;
    last.op = ScriptOp::At;
    // frame_ is already one past the last recorded frame: after frames 0 to 2 this writes `at 3`.
    last.frame = std::max(frame_, lastAt_);
    s.commands.push_back(last);
    ScriptCommand end;
    end.op = ScriptOp::End;
    s.commands.push_back(end);
    return s;
}

} // namespace engine
