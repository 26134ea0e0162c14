/*
 * Draws text as filled rects using the built-in dot font. The text is split at newlines, the block
 * is centred vertically in the element's rect, and each line is placed by the alignment. There is
 * no wrapping or clipping, so long lines run past the rect.
 */
#include "engine/ui/ui_text.h"

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_font.h"

namespace engine {

void UIText::draw(DrawList& list, glm::ivec2 screen) const {
    if (text.empty() || fontSize <= 0) return;
    const int h = screen.y;
    UIRect r = rectFor(screen);
    // The font size is the glyph's height: size 14 at scale 2 makes each dot 28 / 7 = 4 pixels.
    float dot = fontSize * scale(screen) / float(UIFont::glyphHeight);
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
        lines.push_back(rest.substr(0, nl));
    // What follows the last newline is a line too, so a trailing newline adds an empty line that
    // counts towards the height.
    lines.push_back(rest);

    // The gap under the last line is left out, so two lines take 9 * 2 - 2 = 16 dots.
    float blockHeight = dot * float(UIFont::lineHeight * int(lines.size()) - (UIFont::lineHeight - UIFont::glyphHeight));
    float top = r.center().y + blockHeight / 2; // bottom-up pixels
    for (size_t li = 0; li < lines.size(); ++li) {
        std::string_view line = lines[li];
        float width = dot * float(UIFont::lineWidth(line));
        float x = alignment == UITextAlign::Left    ? r.min.x
                  : alignment == UITextAlign::Right ? r.max.x - width
                                                    : r.center().x - width / 2;
        float lineTop = top - dot * float(UIFont::lineHeight) * float(li);
        for (size_t ci = 0; ci < line.size(); ++ci) {
            const uint8_t* rows = UIFont::glyph(line[ci]);
            float gx = x + dot * float(UIFont::advance) * float(ci);
            for (int row = 0; row < UIFont::glyphHeight; ++row) {
                // Runs of lit dots become one rect each.
                for (int col = 0; col < UIFont::glyphWidth;) {
                    // Bit 4 is the leftmost dot, so a row of 01110 skips column 0 and gives one
                    // rect from column 1 up to 4.
                    if (!(rows[row] >> (4 - col) & 1)) {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < UIFont::glyphWidth && (rows[row] >> (4 - end) & 1)) ++end;
                    float y0 = lineTop - dot * float(row); // top of the dot row, bottom-up
                    // The draw list's y points down, so the dot's lower edge is the flipped top
                    // plus one dot.
                    list.fillRect({gx + dot * float(col), float(h) - y0}, {gx + dot * float(end), float(h) - y0 + dot},
                                  color);
                    col = end;
                }
            }
        }
    }
}

} // namespace engine
