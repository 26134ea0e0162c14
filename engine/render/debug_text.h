#pragma once
// A tiny built-in 5x7 pixel font for the debug overlay, so it needs no font files.
// Letters draw as capitals; characters it lacks draw as '?'.
#include "engine/core/types.h"
#include "engine/render/draw_list.h"

#include <string_view>

namespace engine {

/// Draws `text` with its top-left corner at `topLeft` (draw-list pixels); each font pixel
/// is `scale` screen pixels. Returns the width drawn.
float drawDebugText(DrawList& list, glm::vec2 topLeft, std::string_view text, float scale, Color color);
/// Width and height `text` would take at `scale`.
glm::vec2 debugTextSize(std::string_view text, float scale);

} // namespace engine
