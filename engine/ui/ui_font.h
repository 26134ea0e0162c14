#pragma once
// The UI's built-in font: 5x7 dot glyphs for printable ASCII (lower case drawn
// as upper case), so texts need no font files or libraries.
#include <cstdint>
#include <string_view>

namespace engine {

struct UIFont {
    static constexpr int glyphWidth = 5, glyphHeight = 7, advance = 6, lineHeight = 9; // in dots
    /// Row bits of a glyph, row 0 at the top, bit 4 the leftmost dot; a box for unknown characters.
    static const uint8_t* glyph(char c);
    /// Width of a line in dots (no trailing gap).
    static int lineWidth(std::string_view line);
};

} // namespace engine
