#include "engine/physics/detail/world_shape.h"

#include <algorithm>
#include <cmath>


namespace engine::detail {
namespace {

// Slack in world units, so that rounding does not turn exact contact into a miss.
constexpr float kTouchTolerance = 1e-6f;

struct Frame {
    b2Vec2 position;
    b2Rot rot;
    b2Vec2 scale;
    // Scale comes first, then rotation, then translation. A negative scale.y therefore mirrors in
    // the object's own frame, before it is turned.
    b2Vec2 apply(b2Vec2 local) const {
        return position + b2Mul(rot, b2Vec2(local.x * scale.x, local.y * scale.y));
    }
};

// Needs at least one point, because the bounds start from points[0].
void finishBounds(WorldShape& s) {
    b2Vec2 lo = s.points[0], hi = s.points[0];
    for (int i = 1; i < s.count; ++i) {
        lo = b2Min(lo, s.points[i]);
        hi = b2Max(hi, s.points[i]);
    }
    const b2Vec2 r(s.radius, s.radius);
    s.aabb.lowerBound = lo - r;
    s.aabb.upperBound = hi + r;
}

} // namespace

WorldShape bakeShape(const ColliderShape& shape, const Pose2D& pose) {
    return bakeShape(shape, pose, b2Rot(pose.rotation));
}

WorldShape bakeShape(const ColliderShape& shape, const Pose2D& pose, const b2Rot& rotation) {
    WorldShape out;
    const Frame frame{{pose.position.x, pose.position.y}, rotation,
                      {pose.scale.x, pose.scale.y}};
    const float ax = std::abs(pose.scale.x), ay = std::abs(pose.scale.y);
    const b2Vec2 centre = frame.apply({shape.offset.x, shape.offset.y});
    switch (shape.type) {
    case ShapeType::Box: {
        const float hx = std::abs(shape.size.x) * 0.5f, hy = std::abs(shape.size.y) * 0.5f;
        if (hx * ax <= 0.0f || hy * ay <= 0.0f) break;
        const b2Vec2 o(shape.offset.x, shape.offset.y);
        out.points[0] = frame.apply(o + b2Vec2(-hx, -hy));
        out.points[1] = frame.apply(o + b2Vec2(hx, -hy));
        out.points[2] = frame.apply(o + b2Vec2(hx, hy));
        out.points[3] = frame.apply(o + b2Vec2(-hx, hy));
        out.count = 4;
        break;
    }
    case ShapeType::Circle: {
        const float r = std::abs(shape.radius) * std::max(ax, ay);
        if (r <= 0.0f || ax <= 0.0f || ay <= 0.0f) break;
        out.points[0] = centre;
        out.radius = r;
        out.count = 1;
        break;
    }
    case ShapeType::Capsule: {
        // Work in scaled units along the capsule's own axes, then rotate.
        const float w = std::abs(shape.size.x) * ax, h = std::abs(shape.size.y) * ay;
        if (w <= 0.0f || h <= 0.0f) break;
        const bool vertical = shape.direction == CapsuleDirection::Vertical;
        const float r = (vertical ? w : h) * 0.5f;
        const float half = std::max(0.0f, (vertical ? h : w) * 0.5f - r);
        out.radius = r;
        if (half <= 0.0f) {
            out.points[0] = centre;
            out.count = 1;
            break;
        }
        const b2Vec2 axis = vertical ? b2Vec2(0.0f, half) : b2Vec2(half, 0.0f);
        const b2Vec2 d = b2Mul(frame.rot, axis);
        out.points[0] = centre - d;
        out.points[1] = centre + d;
        out.count = 2;
        break;
    }
    }
    if (out.count > 0) finishBounds(out);
    // A non-finite pose or size (a division by zero upstream) must not reach
    // the tree: such a shape simply has no area.
    if (out.count > 0 && !(out.aabb.IsValid() && std::isfinite(out.radius))) out = WorldShape{};
    return out;
}

namespace {

// Squared distance from p to the segment a-b.
float pointSegmentDistanceSquared(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    const b2Vec2 ab = b - a;
    const float len2 = b2Dot(ab, ab);
    float t = len2 > 0.0f ? b2Dot(p - a, ab) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return b2DistanceSquared(p, a + t * ab);
}

// Squared distance from p to the point set's outline (its edges, or the
// point itself); the caller knows p lies outside.
float pointOutlineDistanceSquared(b2Vec2 p, const WorldShape& s) {
    if (s.count == 1) return b2DistanceSquared(p, s.points[0]);
    if (s.count == 2) return pointSegmentDistanceSquared(p, s.points[0], s.points[1]);
    float best = pointSegmentDistanceSquared(p, s.points[0], s.points[1]);
    for (int i = 1; i < s.count; ++i)
        best = std::min(best, pointSegmentDistanceSquared(p, s.points[i], s.points[(i + 1) % s.count]));
    return best;
}

// The directions that can separate the shape from another: a box's two edge
// directions (opposite edges are parallel), a segment's direction and its
// normal. A point has none.
int separatingAxes(const WorldShape& s, b2Vec2* out) {
    if (s.count == 4) {
        out[0] = s.points[1] - s.points[0];
        out[1] = s.points[3] - s.points[0];
        return 2;
    }
    if (s.count == 2) {
        const b2Vec2 d = s.points[1] - s.points[0];
        out[0] = d;
        out[1] = b2Vec2(-d.y, d.x);
        return 2;
    }
    return 0;
}

void project(const WorldShape& s, b2Vec2 axis, float& lo, float& hi) {
    lo = hi = b2Dot(s.points[0], axis);
    for (int i = 1; i < s.count; ++i) {
        const float d = b2Dot(s.points[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

} // namespace

// Exact for every pair of shapes the game bakes (points, segments and
// rectangles swept by radii). The shapes' cores overlap unless some edge
// direction or normal separates them; when one does, the cores are apart and
// their distance is the nearest corner of one to the outline of the other.
// A direction that separates them by more than both radii ends the test at
// once, which is the usual answer for a pair whose fat boxes merely meet.
//
// Overlapping cores are as deep in each other as their least overlap along
// those directions (they include every edge normal of both, the only
// directions a shortest way apart can take); the radii add to that.
float overlapDepth(const WorldShape& a, const WorldShape& b) {
    constexpr float kApart = -1.0f;
    if (a.count == 0 || b.count == 0) return kApart;
    if (!b2TestOverlap(a.aabb, b.aabb)) return kApart;
    const float radii = a.radius + b.radius;
    const float reach = radii + kTouchTolerance;
    if (a.count == 1 && b.count == 1) {
        const float d2 = b2DistanceSquared(a.points[0], b.points[0]);
        return d2 <= reach * reach ? std::max(0.0f, radii - std::sqrt(d2)) : kApart;
    }
    b2Vec2 axes[4];
    int n = separatingAxes(a, axes);
    n += separatingAxes(b, axes + n);
    bool separated = false;
    float least = b2_maxFloat; // the cores' least overlap along an axis
    for (int i = 0; i < n; ++i) {
        const float len = axes[i].Length();
        if (len <= 0.0f) continue;
        float loA, hiA, loB, hiB;
        project(a, axes[i], loA, hiA);
        project(b, axes[i], loB, hiB);
        const float gap = std::max(loB - hiA, loA - hiB);
        if (gap > reach * len) return kApart;
        if (gap > 0.0f) separated = true;
        else least = std::min(least, -gap / len);
    }
    // Touching for sure; without a single axis to measure along, no depth is claimed.
    if (!separated) return least < b2_maxFloat ? radii + least : 0.0f;
    float best = b2_maxFloat;
    for (int i = 0; i < a.count; ++i) best = std::min(best, pointOutlineDistanceSquared(a.points[i], b));
    for (int i = 0; i < b.count; ++i) best = std::min(best, pointOutlineDistanceSquared(b.points[i], a));
    return best <= reach * reach ? std::max(0.0f, radii - std::sqrt(best)) : kApart;
}

bool shapesOverlap(const WorldShape& a, const WorldShape& b) { return overlapDepth(a, b) >= 0.0f; }

bool shapeContains(const WorldShape& s, b2Vec2 point) {
    WorldShape p;
    p.points[0] = point;
    p.count = 1;
    p.aabb.lowerBound = point;
    p.aabb.upperBound = point;
    return shapesOverlap(s, p);
}

} // namespace engine::detail
