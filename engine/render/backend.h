#pragma once
// The drawing backend: turns a DrawList into pixels on some target.
#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A target that draws a whole frame at once. Two exist: SoftwareBackend (CPU, into an image;
/// headless runs and screenshots) and SdlBackend (a window).
class DrawBackend {
public:
    virtual ~DrawBackend() = default;
    /// Size of the target in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Clears to `background`, then draws the list's commands in order.
    virtual void draw(const DrawList& list, Color background) = 0;
    /// Shows the drawn frame (a window swaps buffers); nothing for memory targets.
    virtual void present() {}
};

} // namespace engine
