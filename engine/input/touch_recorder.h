#pragma once
// Records a live session as a touch script that replays it exactly: every
// frame's length, the display size, and the raw pointer events of each frame
// in screen pixels, placed with `at <frame>` lines (frame-exact, no rounding
// of seconds). Platform pointers get small script finger numbers, reused only
// once the touch list has let go of the pointer that had the number, so the
// replayed touch list assigns the same finger ids and phases.
#include <span>
#include <vector>

#include "engine/input/raw_pointer_event.h"
#include "engine/input/touch_script.h"
#include "engine/input/touch_tracker.h"

namespace engine {

class TouchRecorder {
public:
    /// Call once per frame, before `tracker.update(events)`, with the same events.
    void recordFrame(double frameTime, glm::ivec2 displaySize, std::span<const RawPointerEvent> events,
                     const TouchTracker& tracker);
    /// The session so far, between `recording` and `end` lines; it closes with
    /// `at <frames recorded>` so a replay runs as many frames.
    TouchScript script() const;
    int64_t frames() const { return frame_; }

private:
    struct Label {
        PointerKey key;
        int label = 0;
        bool down = false;
        glm::vec2 position{0.0f};
    };
    Label& labelFor(PointerKey key);
    void at();

    int64_t frame_ = 0;
    int64_t lastAt_ = 0;
    bool wroteAt_ = false;
    double frameTime_ = -1.0;
    glm::ivec2 size_{0};
    std::vector<ScriptCommand> commands_;
    std::vector<Label> labels_;
    Label mouse_{PointerKey::mouse()};
};

} // namespace engine
