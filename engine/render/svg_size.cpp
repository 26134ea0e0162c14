#include "engine/render/svg_size.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// One tag's text between '<' and '>': its name, and its attributes as the
// rasteriser's parser pairs them (a name, then whatever stands in the next
// quotes). Returns false for end tags, comments and declarations.
bool startTag(std::string_view tag, std::string_view& name, Attributes& attributes) {
    size_t i = 0;
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i == tag.size() || tag[i] == '/' || tag[i] == '?' || tag[i] == '!') return false;
    size_t start = i;
    while (i < tag.size() && !isSpace(tag[i])) ++i;
    name = tag.substr(start, i - start);
    attributes.clear();
    while (i < tag.size()) {
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i == tag.size() || tag[i] == '/') break;
        size_t nameStart = i;
        while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
        std::string_view attribute = tag.substr(nameStart, i - nameStart);
        if (i < tag.size()) ++i;
        while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
        if (i == tag.size()) break;
        char quote = tag[i++];
        size_t valueStart = i;
        while (i < tag.size() && tag[i] != quote) ++i;
        attributes.emplace_back(attribute, tag.substr(valueStart, i - valueStart));
        if (i < tag.size()) ++i;
    }
    return true;
}

// A number as the parser reads it: [sign] digits [. digits] [exponent], and
// no longer than its 63-character buffer (it cuts longer ones short).
// Returns the number and where it ends.
std::optional<std::pair<double, size_t>> number(std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t whole = digits();
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole + fraction == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i > 32) return std::nullopt;
    double value = std::strtod(std::string(text.substr(0, i)).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return std::pair{value, i};
}

// A length: a number and an optional unit, in pixels at 96 to the inch.
std::optional<double> length(std::string_view text) {
    auto read = number(text);
    if (!read) return std::nullopt;
    double value = read->first;
    std::string_view unit = text.substr(read->second);
    if (unit == "mm") value *= 96.0 / 25.4;
    else if (unit == "cm") value *= 96.0 / 2.54;
    else if (unit == "in") value *= 96.0;
    else if (unit == "pt") value *= 96.0 / 72.0;
    else if (unit == "pc") value *= 16.0;
    else if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// A viewBox: four numbers apart by spaces or commas, from its first character
// on (the parser takes a leading space for a missing number); gives its width
// and height.
bool viewBox(std::string_view text, double& width, double& height) {
    double values[4];
    size_t i = 0;
    for (double& v : values) {
        if (&v != values)
            while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        auto read = number(text.substr(i));
        if (!read) return false;
        v = read->first;
        i += read->second;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    width = values[2];
    height = values[3];
    return i == text.size();
}

} // namespace

bool svgDeclaredSize(std::string_view text, double& width, double& height, std::string& error) {
    if (text.find('\0') != std::string_view::npos) {
        error = "it holds a NUL byte, and an SVG file is text";
        return false;
    }
    // The parser's scan: a tag runs from a '<' met outside a tag to the next '>'.
    int svgElements = 0;
    bool unclosed = false;
    Attributes svg;
    Attributes attributes;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) {
            unclosed = true;
            break;
        }
        std::string_view name;
        if (startTag(text.substr(at + 1, close - at - 1), name, attributes) && name == "svg") {
            ++svgElements;
            svg = attributes;
        }
        at = close + 1;
    }
    if (svgElements != 1) {
        error = svgElements == 0 ? (unclosed ? "a tag never closes and there is no <svg> element"
                                             : "there is no <svg> element")
                                 : "there is more than one <svg> element; the game draws one picture per file";
        return false;
    }
    // The parser reads only so many attributes of an element (some 120).
    if (svg.size() > 64) {
        error = "the svg element has more than 64 attributes";
        return false;
    }
    // The parser stops reading the element's attributes at a viewBox of fewer
    // than four numbers, so a size given after it would be lost: every viewBox
    // must be whole.
    std::optional<std::string_view> w, h, box;
    double boxWidth = 0, boxHeight = 0;
    for (auto [name, value] : svg) {
        if (name == "width") w = value;
        else if (name == "height") h = value;
        else if (name == "viewBox") {
            box = value;
            if (!viewBox(value, boxWidth, boxHeight)) {
                error = "the svg viewBox '" + std::string(value.substr(0, 40)) +
                        "' is not four numbers apart by spaces or commas";
                return false;
            }
        }
    }
    auto size = [&](std::optional<std::string_view> value, const char* what, double& out) {
        std::optional<double> got = length(*value);
        if (!got) {
            error = "the svg " + std::string(what) + " '" + std::string(value->substr(0, 40)) +
                    "' is not a size; sizes are plain numbers, with px, mm, cm, in, pt or pc";
            return false;
        }
        out = *got;
        return true;
    };
    if (w || h) {
        if (!w || !h) {
            error = std::string("the svg has a ") + (w ? "width" : "height") + " without a " +
                    (w ? "height" : "width");
            return false;
        }
        return size(w, "width", width) && size(h, "height", height);
    }
    if (!box) {
        error = "an SVG states its size (width and height in pixels, or a viewBox)";
        return false;
    }
    width = boxWidth;
    height = boxHeight;
    return true;
}

} // namespace engine
