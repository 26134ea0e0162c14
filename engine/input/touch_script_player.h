#pragma once
// Plays a touch script frame by frame: each call to next() gives what happens
// in one frame (the raw pointer events to feed the touch list, and the script's
// actions), following the timing rules in touch_script.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/raw_pointer_event.h"
#include "engine/input/touch_script.h"

namespace engine {

using WorldToScreen = std::function<glm::vec2(glm::vec2 world)>;

/// A press, screenshot or dump, in script order within its frame.
struct ScriptAction {
    ScriptOp op = ScriptOp::Press;
    std::string text;
    int line = 0;
};

struct ScriptFrame {
    int64_t index = 0;
    double frameTime = 0.0;
    std::optional<glm::ivec2> size;       ///< set when a `size` line changes the display this frame
    std::vector<RawPointerEvent> events;
    std::vector<ScriptAction> actions;
};

class TouchScriptPlayer {
public:
    TouchScriptPlayer(TouchScript script, double frameTime);

    /// True when every line has run and its time has passed.
    bool done() const;
    /// The next frame. `worldToScreen` converts world points with the camera as it is now.
    ScriptFrame next(const WorldToScreen& worldToScreen);
    int64_t frame() const { return frame_; }
    double frameTime() const { return frameTime_; }

    /// The platform pointer a script finger plays as. Scripts never share
    /// keys with real pointers: the ids sit far above any platform's.
    static PointerKey keyFor(ScriptFinger finger);

private:
    struct Motion {
        ScriptFinger finger;
        glm::vec2 from{0.0f};
        ScriptSpace space = ScriptSpace::Screen;
        glm::vec2 to{0.0f};
        int64_t start = 0;
        int64_t frames = 1;
    };
    void sample(const Motion& m, ScriptFrame& out, const WorldToScreen& w2s);
    void start(const ScriptCommand& c, ScriptFrame& out, const WorldToScreen& w2s, int64_t& groupEnd);
    glm::vec2 toScreen(ScriptSpace space, glm::vec2 p, const WorldToScreen& w2s) const;
    glm::vec2& positionOf(ScriptFinger f);

    TouchScript script_;
    double frameTime_;
    size_t cursor_ = 0;
    int64_t frame_ = 0;
    int64_t nextStart_ = 0;
    std::vector<Motion> motions_;
    std::vector<std::pair<ScriptFinger, glm::vec2>> positions_;
};

} // namespace engine
