/*
 * Holds the one process-wide display resolution and parses size text.
 */
#include "engine/display/display.h"

#include <charconv>

namespace engine {

namespace {
glm::ivec2 current = Display::defaultResolution;
}

glm::ivec2 Display::resolution() { return current; }

void Display::setResolution(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) current = size;
}

// Each side of the first 'x' must be consumed whole, so "1280x720" gives {1280, 720} while
// "1280x720p" and "x720" fail. `out` is written only on success.
bool Display::parseSize(std::string_view text, glm::ivec2& out) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    glm::ivec2 v;
    auto a = std::from_chars(text.data(), text.data() + x, v.x);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), v.y);
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
        return false;
    if (v.x <= 0 || v.y <= 0) return false;
    out = v;
    return true;
}

} // namespace engine
