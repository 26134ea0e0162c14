/*
 * Plays a parsed script against a frame counter, turning its commands into pointer events and
 * actions. Each next() call samples the motions begun in earlier frames, starts every command
 * group that is due, then drops finished motions and advances frame_. A group that takes time
 * pushes nextStart_ ahead, which holds back the lines after it. positions_ remembers in screen
 * space where each finger was last put, so that moves and lifts can continue from there.
 */
#include "engine/input/touch_script_player.h"

#include <algorithm>

namespace engine {

TouchScriptPlayer::TouchScriptPlayer(TouchScript script, double frameTime)
    : script_(std::move(script)), frameTime_(frameTime) {
    // `recording` and `end` frame a recording; they take no frame of their own.
    std::erase_if(script_.commands,
                  [](const ScriptCommand& c) { return c.op == ScriptOp::Recording || c.op == ScriptOp::End; });
}

PointerKey TouchScriptPlayer::keyFor(ScriptFinger f) {
    // The label goes into the low bits under bit 62, so finger 3 gets the id 2^62 + 3.
    return f.mouse ? PointerKey::mouse() : PointerKey::touch(int64_t(1) << 62 | f.label);
}

bool TouchScriptPlayer::done() const {
    // The last test plays out a trailing wait: a script of just `wait 3 frames` is done after
    // three next() calls.
    return cursor_ >= script_.commands.size() && motions_.empty() && frame_ >= nextStart_;
}

glm::vec2 TouchScriptPlayer::toScreen(ScriptSpace space, glm::vec2 p, const WorldToScreen& w2s) const {
    // With an empty w2s, world points pass through unchanged as screen points.
    return space == ScriptSpace::World && w2s ? w2s(p) : p;
}

glm::vec2& TouchScriptPlayer::positionOf(ScriptFinger f) {
    // A finger not seen before starts at (0, 0). Adding one can reallocate the vector, so don't
    // hold the returned reference across another call.
    for (auto& [finger, pos] : positions_)
        if (finger == f) return pos;
    positions_.push_back({f, glm::vec2(0.0f)});
    return positions_.back().second;
}

void TouchScriptPlayer::sample(const Motion& m, ScriptFrame& out, const WorldToScreen& w2s) {
    // The + 1 makes the starting frame count: a motion of 4 frames from frame 10 is at 1/4 in
    // frame 10 and at 4/4 in frame 13.
    float t = float(double(frame_ - m.start + 1) / double(m.frames));
    // The target is converted again each frame, so a move to a world point still lands on it when
    // the camera moves meanwhile.
    glm::vec2 to = toScreen(m.space, m.to, w2s);
    glm::vec2 p = m.from + (to - m.from) * t;
    positionOf(m.finger) = p;
    out.events.push_back({PointerAction::Move, keyFor(m.finger), p});
}

void TouchScriptPlayer::start(const ScriptCommand& c, ScriptFrame& out, const WorldToScreen& w2s,
                              int64_t& groupEnd) {
    auto until = [&](int64_t frames) { groupEnd = std::max(groupEnd, frame_ + frames); };
    switch (c.op) {
    case ScriptOp::Down: {
        glm::vec2 p = toScreen(c.space, c.point, w2s);
        positionOf(c.finger) = p;
        out.events.push_back({PointerAction::Down, keyFor(c.finger), p});
        break;
    }
    case ScriptOp::Move: {
        int64_t n = c.hasOver ? c.duration.toFrames(frameTime_) : 0;
        if (n <= 0) {
            glm::vec2 p = toScreen(c.space, c.point, w2s);
            positionOf(c.finger) = p;
            out.events.push_back({PointerAction::Move, keyFor(c.finger), p});
            break;
        }
        // A later motion of the same finger replaces an unfinished one.
        std::erase_if(motions_, [&](const Motion& m) { return m.finger == c.finger; });
        motions_.push_back({c.finger, positionOf(c.finger), c.space, c.point, frame_, n});
        // next() has already sampled the older motions by now, so a new one must take its first
        // step here.
        sample(motions_.back(), out, w2s);
        until(n);
        break;
    }
    case ScriptOp::Up:
    case ScriptOp::Cancel:
        // An unfinished motion left in the list would go on sending moves after the lift.
        std::erase_if(motions_, [&](const Motion& m) { return m.finger == c.finger; });
        if (c.hasPoint) positionOf(c.finger) = toScreen(c.space, c.point, w2s);
        out.events.push_back({c.op == ScriptOp::Up ? PointerAction::Up : PointerAction::Cancel, keyFor(c.finger),
                              positionOf(c.finger)});
        break;
    case ScriptOp::Wait:
    case ScriptOp::Hold: until(c.duration.toFrames(frameTime_)); break;
    case ScriptOp::Press:
    case ScriptOp::Screenshot:
    case ScriptOp::Dump: out.actions.push_back({c.op, c.text, c.line}); break;
    // A frame already past gives a wait of 0; `at 10` reached in frame 4 waits 6.
    case ScriptOp::At: until(std::max<int64_t>(0, c.frame - frame_)); break;
    case ScriptOp::FrameTime:
        frameTime_ = c.seconds;
        out.frameTime = c.seconds;
        break;
    case ScriptOp::Size: out.size = c.size; break;
    case ScriptOp::Recording:
    case ScriptOp::End: break;
    }
}

ScriptFrame TouchScriptPlayer::next(const WorldToScreen& w2s) {
    ScriptFrame out;
    out.index = frame_;
    out.frameTime = frameTime_;
    // Motions already under way move first, then the lines due this frame start.
    for (const Motion& m : motions_) sample(m, out, w2s);
    // A group that takes no time leaves nextStart_ at frame_, so the loop goes straight on to the
    // next group in the same frame.
    while (cursor_ < script_.commands.size() && frame_ >= nextStart_) {
        int64_t groupEnd = frame_;
        do {
            start(script_.commands[cursor_], out, w2s, groupEnd);
            ++cursor_;
        } while (cursor_ < script_.commands.size() && script_.commands[cursor_].withPrevious);
        nextStart_ = groupEnd;
    }
    // The motion from frame 10 over 4 frames goes at the end of frame 13; sampled once more, it
    // would overshoot its target.
    std::erase_if(motions_, [&](const Motion& m) { return frame_ + 1 >= m.start + m.frames; });
    ++frame_;
    return out;
}

} // namespace engine
