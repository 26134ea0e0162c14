/*
 * Draws debugging aids over a finished frame and answers which object lies under a point.
 * drawDebugOverlay() appends collider outlines, contact lines and finger marks to the DrawList,
 * gathering text lines on the way, and puts those in a panel at the end. The object under the
 * pointer comes from drawnObjectAt(), which searches the quads the SceneDrawer recorded, so drawer
 * and list must belong to the same frame. Contacts and collider labels come from two installed
 * callbacks held in static storage; either may be absent, and its part is then left out.
 */
#include "engine/render/debug_overlay.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/debug_text.h"
#include "engine/render/draw_placement.h"
#include "engine/render/scene_draw.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Held inside a function so that it is constructed on first use, whatever order other static
// objects start in. It is empty until a source is installed, so callers test it before calling.
OverlayContactSource& contactSource() {
    static OverlayContactSource s;
    return s;
}

OverlayLabelSource& labelSource() {
    static OverlayLabelSource s;
    return s;
}

// Triggers cyan, colliders of a body orange, lone static colliders grey; touching ones filled.
const Color kTrigger = Color::rgba(0.2f, 0.9f, 1.0f, 0.9f);
const Color kBody = Color::rgba(1.0f, 0.55f, 0.1f, 0.9f);
const Color kStatic = Color::rgba(0.7f, 0.7f, 0.7f, 0.9f);
const Color kContact = Color::rgba(1.0f, 0.2f, 0.8f, 1.0f);
const Color kPanel = Color::rgba(0.0f, 0.0f, 0.0f, 0.6f);
const Color kText = Color::rgba(1.0f, 1.0f, 1.0f, 1.0f);

// Distinct colours per finger id, so a finger and its binding line read together.
Color fingerColor(int id) {
    static const Color colors[] = {Color::rgba(1, 1, 0.2f), Color::rgba(0.4f, 1, 0.4f), Color::rgba(1, 0.5f, 0.5f),
                                   Color::rgba(0.6f, 0.6f, 1), Color::rgba(1, 0.7f, 0.2f)};
    // Negative ids take the first colour and large ones wrap around: with five colours, finger 7
    // gets the one at index 2.
    return colors[size_t(id < 0 ? 0 : id) % std::size(colors)];
}

// An index outside the pack's layer list still prints, as "?" with its number, so a bad layer
// shows up in the panel.
std::string layerName(const Game& game, int32_t index) {
    const auto& layers = game.pack().settings().drawLayers;
    std::string name = index >= 0 && size_t(index) < layers.size() ? layers[size_t(index)] : "?";
    return name + " (#" + std::to_string(index) + ")";
}

// Writes p as topLeft + s * eu + t * ev and solves for s and t, which also works for rotated,
// skewed and mirrored quads. The point is inside when both are in [0, 1), so two quads sharing an
// edge do not both claim it.
bool quadCovers(const TexturedQuad& q, glm::vec2 p) {
    glm::vec2 eu = q.topRight - q.topLeft, ev = q.bottomLeft - q.topLeft;
    float det = eu.x * ev.y - eu.y * ev.x;
    // A quad squashed to a line or a point has no area to hit, and dividing by its determinant
    // would blow up.
    if (std::fabs(det) < 1e-12f) return false;
    glm::vec2 d = p - q.topLeft;
    float s = (d.x * ev.y - d.y * ev.x) / det, t = (eu.x * d.y - eu.y * d.x) / det;
    if (s < 0 || s >= 1 || t < 0 || t >= 1) return false;
    const Image& img = *q.image;
    // s is below 1, but the float product can still round up to the full width, hence the clamp to
    // the last column. In an image 64 pixels wide, s = 0.5 reads column 32.
    int x = std::min(img.width - 1, int(s * float(img.width)));
    int y = std::min(img.height - 1, int(t * float(img.height)));
    return img.at(x, y)[3] > 0 && q.tint.a > 0;
}

} // namespace

void setOverlayContactSource(OverlayContactSource source) { contactSource() = std::move(source); }
void setOverlayLabelSource(OverlayLabelSource source) { labelSource() = std::move(source); }

// Boxes and capsules are built in the object's local space and moved to world space at the end, so
// they follow its rotation and uneven scale. A circle returns early with points already in world
// units.
std::vector<glm::vec2> colliderOutline(const Collider& collider) {
    ColliderShape shape = collider.localShape();
    const GameObject& o = collider.gameObject();
    std::vector<glm::vec2> local;
    auto arc = [&](glm::vec2 c, float r, float from, float to) {
        int n = 12;
        // Both ends are included, giving 13 points for 12 segments.
        for (int i = 0; i <= n; ++i) {
            float t = from + (to - from) * float(i) / float(n);
            local.push_back(c + r * glm::vec2{std::cos(t), std::sin(t)});
        }
    };
    constexpr float pi = 3.14159265f;
    switch (shape.type) {
    case ShapeType::Box: {
        glm::vec2 h = shape.size * 0.5f;
        local = {shape.offset - h, shape.offset + glm::vec2{h.x, -h.y}, shape.offset + h,
                 shape.offset + glm::vec2{-h.x, h.y}};
        break;
    }
    case ShapeType::Circle: {
        // Circles scale by the larger axis, so they are built in world units.
        glm::vec3 s = o.lossyScale();
        // The absolute values keep the radius positive on a mirrored object. A radius of 0.5 under
        // scale (-2, 1) gives 1.
        float r = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        glm::vec2 c(o.transformPoint(glm::vec3(shape.offset, 0.0f)));
        std::vector<glm::vec2> world;
        for (int i = 0; i < 32; ++i) {
            float t = 2 * pi * float(i) / 32.0f;
            world.push_back(c + r * glm::vec2{std::cos(t), std::sin(t)});
        }
        return world;
    }
    case ShapeType::Capsule: {
        bool vertical = shape.direction == CapsuleDirection::Vertical;
        float r = (vertical ? shape.size.x : shape.size.y) * 0.5f;
        // Half the distance between the two cap centres. A vertical capsule of size 1x3 has r =
        // 0.5 and half = 1, so its caps sit at offset y = 1 and y = -1. One that is wider than
        // tall clamps to 0 and becomes a circle.
        float half = std::max(0.0f, (vertical ? shape.size.y : shape.size.x) * 0.5f - r);
        glm::vec2 axis = vertical ? glm::vec2{0, half} : glm::vec2{half, 0};
        // The first arc must bulge along +axis: from 0 to pi over the top of a vertical capsule,
        // from -pi/2 to pi/2 around the right end of a horizontal one. The second arc carries on
        // from there, so the points form one closed loop.
        float base = vertical ? 0.0f : -pi / 2;
        arc(shape.offset + axis, r, base, base + pi);
        arc(shape.offset - axis, r, base + pi, base + 2 * pi);
        break;
    }
    }
    std::vector<glm::vec2> world;
    for (glm::vec2 p : local) world.emplace_back(o.transformPoint(glm::vec3(p, 0.0f)));
    return world;
}

const GameObject* drawnObjectAt(const SceneDrawer& drawer, const DrawList& list, glm::vec2 screen) {
    auto quads = list.quads();
    const auto& drawn = drawer.lastDrawn();
    // Walks objects and their quads from last to first, because what is drawn later lies on top.
    // Only quads in the drawer's recorded ranges are tested, so shapes added by the overlay are
    // not hit, and the bounds check skips ranges that reach past the list.
    for (size_t i = drawn.size(); i-- > 0;)
        for (uint32_t k = drawn[i].quadCount; k-- > 0;)
            if (size_t q = drawn[i].firstQuad + k; q < quads.size() && quadCovers(quads[q], screen))
                return drawn[i].object;
    return nullptr;
}

void drawDebugOverlay(const Game& game, const OrthoView& view, const SceneDrawer& drawer,
                      std::optional<glm::vec2> hover, DrawList& list) {
    const Affine2 toScreen = worldToScreen(view);
    const float height = float(view.resolution.y);
    // Pointer positions have y going up, the list has y going down: at height 720, y = 100 becomes
    // 620.
    auto fromBottomLeft = [&](glm::vec2 s) { return glm::vec2{s.x, height - s.y}; };

    std::vector<std::pair<const Collider*, const Collider*>> contacts;
    if (contactSource()) contactSource()(game, contacts);
    std::vector<const Collider*> touching;
    // Flattens the pairs, so one search tells whether a collider touches anything.
    for (auto& [a, b] : contacts) touching.insert(touching.end(), {a, b});
    std::vector<glm::vec2> outline;
    for (const Collider* c : game.findAll<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        outline.clear();
        for (glm::vec2 p : colliderOutline(*c)) outline.push_back(toScreen.apply(p));
        // The trigger test comes first, so a trigger on a body is shown as a trigger.
        Color col = c->isTrigger ? kTrigger : c->attachedRigidbody() ? kBody : kStatic;
        // The faint fill goes in before the outline, which then stays sharp on top of it.
        if (std::find(touching.begin(), touching.end(), c) != touching.end())
            list.fillPolygon(outline, Color::rgba(col.r, col.g, col.b, 0.3f));
        list.strokePolygon(outline, col, 2.0f);
        if (labelSource() && !outline.empty()) {
            const std::string label = labelSource()(*c);
            if (!label.empty()) {
                glm::vec2 corner = outline.front();
                // Since y goes down on screen, the smallest x and y give the top-left corner of
                // the outline's bounds, even for a rotated shape.
                for (glm::vec2 p : outline) corner = {std::min(corner.x, p.x), std::min(corner.y, p.y)};
                drawDebugText(list, corner + glm::vec2(2.0f, 2.0f), label, 1.0f, col);
            }
        }
    }
    for (auto& [a, b] : contacts) {
        // The line joins the positions of the two objects, not the point of contact, so a collider
        // with an offset may lie away from its dot.
        glm::vec2 pa = toScreen.apply(glm::vec2(a->gameObject().position()));
        glm::vec2 pb = toScreen.apply(glm::vec2(b->gameObject().position()));
        list.line(pa, pb, kContact, 2.0f);
        list.fillCircle(pa, 4, kContact);
        list.fillCircle(pb, 4, kContact);
    }

    std::vector<std::string> lines;
    const auto& touches = Input::touches();
    for (const Touch& t : touches) {
        glm::vec2 at = fromBottomLeft(t.position);
        Color col = fingerColor(t.fingerId);
        list.strokeCircle(at, 18, col, 3);
        std::string line = "FINGER " + std::to_string(t.fingerId) + " -> ";
        if (GameObject* bound = Input::pointerTarget(t.fingerId)) {
            list.line(at, toScreen.apply(glm::vec2(bound->position())), col, 2);
            line += bound->path();
        } else {
            line += "NOTHING";
        }
        lines.push_back(line);
    }

    // A given hover point wins over the fingers. Both are measured from the bottom-left, so one
    // conversion below serves either.
    if (!hover && !touches.empty()) hover = touches.front().position;
    if (hover) {
        const GameObject* under = drawnObjectAt(drawer, list, fromBottomLeft(*hover));
        if (!under) {
            lines.push_back("UNDER POINTER: NOTHING DRAWN");
        } else {
            lines.push_back("UNDER POINTER: " + under->path());
            // This is the sprite's own layer and order; a negative layer index is shown as layer
            // 0. The keys described below can differ when a sorting group places the object.
            if (auto* r = under->getComponent<SpriteRenderer>())
                lines.push_back("  SPRITE LAYER " + layerName(game, std::max(0, game.pack().drawLayerIndex(r->sortingLayerName))) +
                                " ORDER " + std::to_string(r->sortingOrder));
            DrawPlacement place = drawPlacementOf(*under);
            auto describe = [&](const char* what, const DrawKeyOf& k) {
                // A key without a source is left out, so an object may get only one of the two
                // lines.
                if (!k.source) return;
                lines.push_back(std::string("  ") + what +
                                (dynamic_cast<const SortingGroup*>(k.source) ? "GROUP ON " : "SPRITE ON ") +
                                k.source->gameObject().path() + " LAYER " + layerName(game, k.layer) + " ORDER " +
                                std::to_string(k.order));
            };
            describe("DRAWN IN ", place.unit);
            describe("AS MEMBER ", place.member);
        }
    }

    // With no finger down and no hover point there is nothing to report, and no empty panel is
    // drawn.
    if (lines.empty()) return;
    const float scale = 2.0f, pad = 6.0f;
    float width = 0;
    for (const auto& l : lines) width = std::max(width, debugTextSize(l, scale).x);
    float lineHeight = debugTextSize("X", scale).y;
    // Sized to the widest line and drawn before the text, so that the text lies on top. Three
    // lines make it three line heights plus 12 pixels tall.
    list.fillRect({0, 0}, {width + 2 * pad, float(lines.size()) * lineHeight + 2 * pad}, kPanel);
    for (size_t i = 0; i < lines.size(); ++i)
        drawDebugText(list, {pad, pad + float(i) * lineHeight}, lines[i], scale, kText);
}

} // namespace engine
