#pragma once
// One entry of the frame's touch list.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

const char* touchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;             ///< smallest id free when the finger went down, kept until it lifts
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};     ///< screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f}; ///< change since the previous frame's list
};

} // namespace engine
