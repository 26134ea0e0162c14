/*
 * Bakes a collider's local shape and pose into world-space points with a radius, and tests such
 * baked shapes against each other. bakeShape picks the points by shape type, adds the bounds and
 * returns an empty shape when there is no usable area. shapesOverlap rejects by emptiness and
 * bounds first, then compares circles directly and hands the rest to Box2D's distance routine. A
 * point query is the same test with a one-point shape of radius zero.
 */
#include "engine/physics/detail/world_shape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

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
    WorldShape out;
    const Frame frame{{pose.position.x, pose.position.y}, b2Rot(pose.rotation),
                      {pose.scale.x, pose.scale.y}};
    const float ax = std::abs(pose.scale.x), ay = std::abs(pose.scale.y);
    const b2Vec2 centre = frame.apply({shape.offset.x, shape.offset.y});
    switch (shape.type) {
    case ShapeType::Box: {
        const float hx = std::abs(shape.size.x) * 0.5f, hy = std::abs(shape.size.y) * 0.5f;
        // Leaving here keeps count at 0, which overlaps nothing. A NaN fails this comparison and
        // goes on to the finite check at the end.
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
        // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 with
        // scale (2, -3) gives 1.5.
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
        // The segment is what remains of the length once both caps are taken off. A vertical 0.5
        // by 1 capsule at scale 1 has r = 0.25 and half = 0.25, so its points lie 0.25 either side
        // of the centre and it is 1 tall in all.
        const float half = std::max(0.0f, (vertical ? h : w) * 0.5f - r);
        out.radius = r;
        // A capsule no longer than it is wide becomes a circle: vertical 2 by 1 gives r = 1 and
        // half = 0.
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

bool shapesOverlap(const WorldShape& a, const WorldShape& b, OverlapCache* warm) {
    if (a.count == 0 || b.count == 0) return false;
    if (!b2TestOverlap(a.aabb, b.aabb)) return false;
    if (a.count == 1 && b.count == 1) {
        const float r = a.radius + b.radius + kTouchTolerance;
        // Comparing squares avoids a square root.
        return b2DistanceSquared(a.points[0], b.points[0]) <= r * r;
    }
    b2DistanceInput input;
    input.proxyA.Set(a.points, a.count, a.radius);
    input.proxyB.Set(b.points, b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The distance is then measured between the rounded surfaces, and is 0 when they overlap.
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    // The cached indices are only valid while both shapes keep their vertex
    // counts; b2Distance re-derives the simplex from them and the new points.
    if (warm && warm->count > 0) {
        cache.count = warm->count;
        cache.metric = warm->metric; // lets b2Distance drop a simplex that changed too much
        for (int i = 0; i < 3; ++i) {
            // An index left from a shape with more points falls back to 0, so it cannot reach past
            // the current ones.
            cache.indexA[i] = warm->indexA[i] < a.count ? warm->indexA[i] : 0;
            cache.indexB[i] = warm->indexB[i] < b.count ? warm->indexB[i] : 0;
        }
    }
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (warm) {
        warm->metric = cache.metric;
        warm->count = cache.count;
        for (int i = 0; i < 3; ++i) {
            warm->indexA[i] = cache.indexA[i];
            warm->indexB[i] = cache.indexB[i];
        }
    }
    return output.distance <= kTouchTolerance;
}

bool shapeContains(const WorldShape& s, b2Vec2 point) {
    WorldShape p;
    p.points[0] = point;
    p.count = 1;
    p.aabb.lowerBound = point;
    p.aabb.upperBound = point;
    return shapesOverlap(s, p);
}

} // namespace engine::detail
