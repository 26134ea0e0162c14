#pragma once
// The screen-space UI: elements are components on scene objects, laid out in
// screen pixels (origin bottom-left, like touches) above the scene.
//
// Layout: each element sits in a frame, the rect of its nearest ancestor
// element or else the whole screen. `anchor` picks a point of the frame (a
// corner, an edge's middle, or the centre); the element's pivot lands at that
// point plus `offset`, and the element is `size` large. Offsets and sizes are
// in reference pixels, multiplied by the canvas scale (UICanvas), so a layout
// keeps to its corners and edges at every aspect ratio. `Stretch` fills the
// frame, inset by `offset` on the left/right (x) and bottom/top (y).
// The object's local position (x, y, in reference pixels) adds to the offset
// and its local scale multiplies the size about the pivot, so animations can
// slide and pulse UI elements.
//
// Order: elements draw in hierarchy order (parents before children); the one
// drawn last is on top for hit tests.
#include "engine/core/component.h"
#include "engine/core/types.h"

namespace engine {

class DrawList;

DH_ENUM_AT_NAMESPACE(UIAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch)

struct UIRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const UIRect&) const = default;
};

/// Where an element lands in its frame (see above).
UIRect layoutRect(UIAnchor anchor, Vec2 offset, Vec2 size, Vec2 pivot, const UIRect& frame, float scale);
/// The canvas scale: screen over reference size, blended in log space between
/// width (match 0) and height (match 1).
float canvasScale(Vec2 screen, Vec2 reference, float matchHeight);

/// Optional, on an ancestor of UI elements: the reference resolution their
/// pixel values are written for. Elements with no canvas above them use the defaults.
class UICanvas : public Component {
    DH_COMPONENT(UICanvas, Component)
public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchHeight = 1.0f; ///< 0 scales with the width, 1 with the height
    static void describe(Describe<UICanvas>& d) {
        d.field("referenceResolution", &UICanvas::referenceResolution);
        d.field("matchHeight", &UICanvas::matchHeight).range(0, 1);
    }
};

class UIElement : public Component {
    DH_COMPONENT(UIElement, Component)
public:
    UIAnchor anchor = UIAnchor::Center;
    Vec2 offset{0.0f};           ///< reference pixels from the anchor point to the pivot
    Vec2 size{100.0f, 100.0f};   ///< reference pixels
    Vec2 pivot{0.5f, 0.5f};      ///< fraction of the element, from its bottom-left corner
    bool raycastTarget = true;   ///< counts for hit tests ("is the finger over the UI")

    /// The element's rect on the current display, or on a screen of the given size.
    UIRect rect() const;
    UIRect rectFor(glm::ivec2 screen) const;
    /// The canvas scale this element uses on a screen of the given size.
    float scale(glm::ivec2 screen) const;
    /// Adds the element's drawing for a screen of the given size (the draw list is y-down).
    virtual void draw(DrawList& list, glm::ivec2 screen) const {}

    static void describe(Describe<UIElement>& d) {
        d.field("anchor", &UIElement::anchor);
        d.field("offset", &UIElement::offset);
        d.field("size", &UIElement::size);
        d.field("pivot", &UIElement::pivot);
        d.field("raycastTarget", &UIElement::raycastTarget);
    }
};

} // namespace engine
