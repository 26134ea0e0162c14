#pragma once
// Raw pointer events as the platform layer hands them to the engine: one per
// finger or mouse-button change, already in screen pixels with the origin at
// the bottom-left corner. The platform converts its own events into these
// (see sdl_input.h); everything after that point knows nothing of SDL.
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerSource : uint8_t { Touch, Mouse };

/// Identifies one physical pointer for as long as it is down. Touch ids are
/// the platform's (device and finger folded into one number); the mouse has one key.
struct PointerKey {
    PointerSource source = PointerSource::Touch;
    int64_t id = 0;
    bool operator==(const PointerKey&) const = default;
    static PointerKey mouse() { return {PointerSource::Mouse, 0}; }
    static PointerKey touch(int64_t id) { return {PointerSource::Touch, id}; }
};

enum class PointerAction : uint8_t { Down, Move, Up, Cancel };

struct RawPointerEvent {
    PointerAction action = PointerAction::Move;
    PointerKey key;
    glm::vec2 position{0.0f}; ///< screen pixels, origin bottom-left
    bool operator==(const RawPointerEvent&) const = default;
};

} // namespace engine
