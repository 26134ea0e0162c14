#pragma once
// For the platform layer only: turns SDL's mouse and finger events into the
// engine's raw pointer events. The header names SDL_Event without including SDL.
#include <glm/vec2.hpp>

#include "engine/input/raw_pointer_event.h"

union SDL_Event;

namespace engine {

struct SdlPointerContext {
    glm::ivec2 windowSize{1};   ///< window size in SDL's window coordinates (mouse events use these)
    glm::ivec2 drawableSize{1}; ///< the display resolution in pixels (may differ on high-density screens)
};

/// Fills `out` and returns true for the events the touch list uses: left
/// mouse button down/up, mouse motion with the left button held, finger
/// down/motion/up. SDL's mouse events made up from touches, and touch events
/// made up from the mouse, are skipped so that one physical pointer never
/// shows twice.
bool convertSdlPointerEvent(const SDL_Event& event, const SdlPointerContext& context, RawPointerEvent& out);

} // namespace engine
