/*
 * Draws a picture as a textured quad, or as a plain polygon when it has no sprite. Rects and
 * shapes are worked out with y pointing up and flipped just before they go into the draw list. A
 * partial fill cuts the polygon's outline, while a sprite is swapped for a cached copy with the
 * hidden pixels cleared.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_button.h"

namespace engine {

namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rect corners in the draw list's y-down pixels.
Vec2 flip(Vec2 p, int h) { return {p.x, float(h) - p.y}; }

// The visible part of a plain-colour fill, as a polygon in bottom-up pixels.
std::vector<Vec2> fillShape(const UIRect& r, const UIFill& f) {
    Vec2 s = r.size();
    float a = std::clamp(f.amount, 0.0f, 1.0f);
    if (f.full()) return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    if (f.method == UIFillMethod::Horizontal) {
        float x0 = f.origin == UIFillOrigin::Right ? r.max.x - s.x * a : r.min.x;
        float x1 = f.origin == UIFillOrigin::Right ? r.max.x : r.min.x + s.x * a;
        return {{x0, r.min.y}, {x1, r.min.y}, {x1, r.max.y}, {x0, r.max.y}};
    }
    // Radial: a fan from the centre, cut to the rect by sampling the unit square's edge.
    std::vector<Vec2> pts{r.center()};
    // A full turn would take 64 steps, so amount 0.25 takes 16; small amounts still get two.
    const int steps = std::max(2, int(std::ceil(64 * a)));
    static const float starts[] = {-std::numbers::pi_v<float> / 2, 0.0f, std::numbers::pi_v<float> / 2,
                                   std::numbers::pi_v<float>};
    for (int i = 0; i <= steps; ++i) {
        float t = starts[int(f.origin)] + (f.clockwise ? -1.0f : 1.0f) * a * 2 * std::numbers::pi_v<float> * float(i) / float(steps);
        Vec2 d(std::cos(t), std::sin(t));
        // Stretches the direction until its larger component is 0.5. At 45 degrees both are about
        // 0.707, so k is about 0.707 and the point lands on the corner (0.5, 0.5).
        float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y)); // to the square's edge
        pts.push_back(r.center() + d * k * s);
    }
    return pts;
}

} // namespace

Color UIImage::shownColor() const {
    const UIButton* b = gameObject().getComponent<UIButton>();
    return b ? times(color, b->tint()) : color;
}

void UIImage::draw(DrawList& list, glm::ivec2 screen) const {
    const int h = screen.y;
    UIRect r = rectFor(screen);
    Color c = shownColor();
    UIFill f = fill();
    // An empty fill leaves before a fully transparent copy is made.
    if (f.method != UIFillMethod::None && f.amount <= 0.0f) return;
    if (!sprite) {
        std::vector<Vec2> shape = fillShape(r, f);
        for (Vec2& p : shape) p = flip(p, h);
        list.fillPolygon(shape, c);
        return;
    }
    // Screen pixels per unit of sprite height: a rect 200 pixels tall over a sprite of height 2
    // asks for density 100. The fallback avoids dividing by zero.
    float density = sprite->size().y > 0 ? r.size().y / sprite->size().y : 100.0f;
    const Image* img = &sprite->imageFor(density);
    if (!f.full()) {
        // The copy is tied to the image's id as well as the fill, because a change in density can
        // make imageFor return another image.
        if (!filled_ || filledFrom_ != img->id || !(filledWith_ == f)) {
            filled_ = applyFill(*img, f);
            filledFrom_ = img->id;
            filledWith_ = f;
        }
        img = filled_.get();
    }
    TexturedQuad q;
    q.image = img;
    // With y up, max.y is the top edge; on a screen 720 high, y = 700 becomes 20.
    q.topLeft = flip({r.min.x, r.max.y}, h);
    q.topRight = flip(r.max, h);
    q.bottomLeft = flip(r.min, h);
    q.tint = c;
    list.quad(q);
}

} // namespace engine
