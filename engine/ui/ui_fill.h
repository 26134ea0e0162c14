#pragma once
// Partial fills of UI images (cooldown dials, progress bars). Points are in
// the image's unit square, origin bottom-left.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/types.h"

namespace engine {

struct Image;

DH_ENUM_AT_NAMESPACE(UIFillMethod, None, Horizontal, Radial360)
/// Horizontal: Left fills from the left edge, Right from the right. Radial:
/// where the sweep starts (Bottom is six o'clock).
DH_ENUM_AT_NAMESPACE(UIFillOrigin, Bottom, Right, Top, Left)

struct UIFill {
    UIFillMethod method = UIFillMethod::None;
    float amount = 1.0f; ///< 0..1 (clamped)
    UIFillOrigin origin = UIFillOrigin::Bottom;
    bool clockwise = true;
    bool operator==(const UIFill&) const = default;
    /// True when the fill shows the point (u, v) of the unit square.
    bool covers(Vec2 uv) const;
    /// True when every point shows.
    bool full() const { return method == UIFillMethod::None || amount >= 1.0f; }
};

/// A copy of `source` with the pixels the fill hides made transparent.
std::shared_ptr<Image> applyFill(const Image& source, const UIFill& fill);

} // namespace engine
