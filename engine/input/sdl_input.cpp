/*
 * Translates SDL mouse and finger events into raw pointer events in bottom-left-origin display
 * pixels. Mouse positions are scaled from window units and finger positions from the 0 to 1 range,
 * and both have y flipped.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

namespace engine {

namespace {

// With an 800x600 window on a 1600x1200 drawable, the top-left mouse position (0, 0) becomes (1,
// 1199). A window side of zero or less counts as 1 to avoid dividing by zero.
glm::vec2 mousePixels(int x, int y, const SdlPointerContext& c) {
    // Pixel centres, flipped so that y grows upwards.
    float sx = float(c.drawableSize.x) / float(c.windowSize.x > 0 ? c.windowSize.x : 1);
    float sy = float(c.drawableSize.y) / float(c.windowSize.y > 0 ? c.windowSize.y : 1);
    return {(float(x) + 0.5f) * sx, float(c.drawableSize.y) - (float(y) + 0.5f) * sy};
}

// The multiplier is odd, so the same finger id on two devices never gives the same key. Unsigned
// arithmetic lets the product wrap without undefined behaviour.
int64_t fingerKey(SDL_TouchID device, SDL_FingerID finger) {
    return int64_t(uint64_t(device) * 0x9E3779B97F4A7C15ull ^ uint64_t(finger));
}

} // namespace

// `out` is left untouched when the result is false.
bool convertSdlPointerEvent(const SDL_Event& e, const SdlPointerContext& c, RawPointerEvent& out) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        out.action = e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
        out.key = PointerKey::mouse();
        out.position = mousePixels(e.button.x, e.button.y, c);
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return false;
        out.action = PointerAction::Move;
        out.key = PointerKey::mouse();
        out.position = mousePixels(e.motion.x, e.motion.y, c);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        out.action = e.type == SDL_FINGERDOWN   ? PointerAction::Down
                     : e.type == SDL_FINGERUP   ? PointerAction::Up
                                                : PointerAction::Move;
        out.key = PointerKey::touch(fingerKey(e.tfinger.touchId, e.tfinger.fingerId));
        // Finger positions are normalised to the window, origin top-left.
        out.position = {e.tfinger.x * float(c.drawableSize.x), (1.0f - e.tfinger.y) * float(c.drawableSize.y)};
        return true;
    default: return false;
    }
}

} // namespace engine
