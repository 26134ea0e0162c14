#pragma once
// Colours as the drawing code sees them: straight (not premultiplied) RGBA in 0..1.

namespace engine {

/// A straight-alpha colour, components 0..1. Tints multiply a sprite's pixels by it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

} // namespace engine
