#pragma once
// The display's current resolution in pixels: the window's drawable size in a
// windowed run, the `--size WxH` value (GameOptions::displayWidth/Height, 1280x720 unless given) in a headless one.
// The platform layer sets it; everything else reads it.
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class Display {
public:
    static glm::ivec2 resolution();
    static int width() { return resolution().x; }
    static int height() { return resolution().y; }
    /// Ignores sizes that are not positive, so a minimised window keeps the last good one.
    static void setResolution(glm::ivec2 size);
    /// Reads "WIDTHxHEIGHT" (e.g. "1280x720"); false for anything else.
    static bool parseSize(std::string_view text, glm::ivec2& out);
    static constexpr glm::ivec2 defaultResolution{1280, 720};
};

} // namespace engine
