/*
 * Decides which parts of a picture a partial fill shows. covers() judges a single point, and
 * applyFill() asks it about each pixel's centre, clearing the alpha of those it rejects.
 */
#include "engine/ui/ui_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/image.h"

namespace engine {

bool UIFill::covers(Vec2 uv) const {
    float a = std::clamp(amount, 0.0f, 1.0f);
    switch (method) {
    case UIFillMethod::None: return true;
    case UIFillMethod::Horizontal:
        // Horizontal fills take Left or Right; other origins read as Left.
        return origin == UIFillOrigin::Right ? uv.x >= 1.0f - a : uv.x <= a;
    case UIFillMethod::Radial360: {
        if (a >= 1.0f) return true;
        // Without this, a point exactly on the starting line would show at amount 0, since its
        // angle of 0 passes the final test.
        if (a <= 0.0f) return false;
        Vec2 d = uv - Vec2(0.5f);
        // The exact centre has no direction, so it shows for any amount above 0.
        if (d.x == 0 && d.y == 0) return true;
        // Indexed by UIFillOrigin, so the order must stay Bottom, Right, Top, Left.
        static const float starts[] = {-std::numbers::pi_v<float> / 2, 0.0f, std::numbers::pi_v<float> / 2,
                                       std::numbers::pi_v<float>};
        float angle = std::atan2(d.y, d.x) - starts[int(origin)]; // counter-clockwise from the start
        if (clockwise) angle = -angle;
        const float turn = 2 * std::numbers::pi_v<float>;
        // Wraps the angle into one turn from 0. Clockwise from Top, a point straight left starts
        // at 90 degrees, becomes -90 when negated and wraps to 270, so it shows from amount 0.75.
        angle = std::fmod(std::fmod(angle, turn) + turn, turn);
        return angle <= a * turn;
    }
    }
    return true;
}

std::shared_ptr<Image> applyFill(const Image& source, const UIFill& fill) {
    auto out = std::make_shared<Image>(source.width, source.height);
    out->pixels = source.pixels;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            // Pixel centres; image rows run top-down, the unit square bottom-up.
            Vec2 uv((float(x) + 0.5f) / float(source.width), 1.0f - (float(y) + 0.5f) / float(source.height));
            if (!fill.covers(uv)) out->at(x, y)[3] = 0;
        }
    return out;
}

} // namespace engine
