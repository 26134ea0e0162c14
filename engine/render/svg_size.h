#pragma once
// The size an SVG file gives itself, read from its text before the rasteriser
// sees it.
//
// The rasteriser behind SDL_image keeps the picture it parsed when that picture
// ends up with no size (no <svg> element it recognised, a width of zero or
// less), and never frees it: 16 bytes lost per file. So a file is handed over
// only when it reads the way that parser will read it, with one size:
//  - text without NUL bytes (the parser stops at the first one);
//  - exactly one element named `svg`, its start tag closed by '>' (the parser
//    takes the last one it meets and ignores an unclosed one);
//  - on it, `width` and `height` both given, as plain decimal numbers with an
//    optional px, mm, cm, in, pt or pc, or both left out and a `viewBox`
//    giving them;
//  - a `viewBox`, where there is one, of four numbers (the parser stops reading
//    the element at a shorter one, and loses the size given after it).
// Attributes are split the way that parser splits them (up to the next quote,
// whatever comes between), so what is checked here is what it will read.
#include <string>
#include <string_view>

namespace engine {

/// Reads the pixel size of an SVG file's text (at 96 pixels to the inch).
/// On failure returns false and says why in `error`, a phrase that follows
/// "image 'PATH': " in a message.
bool svgDeclaredSize(std::string_view text, double& width, double& height, std::string& error);

} // namespace engine
