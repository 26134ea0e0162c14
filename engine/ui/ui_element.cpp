/*
 * Turns anchors, offsets and sizes into pixel rects. rectFor recurses through the ancestor
 * elements to find its frame, adds the object's own position and scale, and passes the result to
 * layoutRect. Nothing is cached, so moving a parent shows at the next call.
 */
#include "engine/ui/ui_element.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/display/display.h"

namespace engine {

UIRect layoutRect(UIAnchor anchor, Vec2 offset, Vec2 size, Vec2 pivot, const UIRect& frame, float scale) {
    if (anchor == UIAnchor::Stretch) return {frame.min + offset * scale, frame.max - offset * scale};
    // Indexed by the enum's value, so the order must match UIAnchor. Stretch has no entry and has
    // returned above.
    static const Vec2 fractions[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f},
                                     {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
    Vec2 f = fractions[int(anchor)];
    Vec2 at = frame.min + frame.size() * f + offset * scale;
    Vec2 s = size * scale;
    Vec2 min = at - pivot * s;
    return {min, min + s};
}

float canvasScale(Vec2 screen, Vec2 reference, float matchHeight) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float w = std::log2(screen.x / reference.x), h = std::log2(screen.y / reference.y);
    // Screen 2560x720 over reference 1280x720 gives w = 1 and h = 0: match 0 scales by 2, match 1
    // by 1, and match 0.5 by about 1.41.
    return std::exp2(w + (h - w) * matchHeight);
}

float UIElement::scale(glm::ivec2 size) const {
    Vec2 screen(size);
    const UICanvas* canvas = gameObject().getComponentInParent<UICanvas>();
    return canvas ? canvasScale(screen, canvas->referenceResolution, canvas->matchHeight)
                  : canvasScale(screen, {1280.0f, 720.0f}, 1.0f);
}

UIRect UIElement::rect() const { return rectFor(Display::resolution()); }

UIRect UIElement::rectFor(glm::ivec2 screen) const {
    UIRect frame{Vec2(0.0f), Vec2(screen)};
    // The search starts at the parent so that an element does not become its own frame.
    if (GameObject* p = gameObject().parent())
        if (const UIElement* outer = p->getComponentInParent<UIElement>()) frame = outer->rectFor(screen);
    Vec2 moved = offset + Vec2(gameObject().localPosition());
    // A negative local scale would otherwise swap the rect's min and max.
    Vec2 scaled = size * glm::abs(Vec2(gameObject().localScale()));
    return layoutRect(anchor, moved, scaled, pivot, frame, scale(screen));
}

} // namespace engine
