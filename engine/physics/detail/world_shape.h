#pragma once
// A collider baked into world space: a convex point set (1, 2 or 4 points)
// swept by a radius. Box = 4 corners, radius 0; circle = 1 centre; capsule =
// its segment with the half width as radius. Overlap tests work on these
// directly, so no transform is applied per test and boxes carry no polygon
// skin (touching counts, a gap never does).
#include <cstdint>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "engine/physics/physics_types.h"

namespace engine::detail {

struct WorldShape {
    b2Vec2 points[4];
    int count = 0;      // 0 = no area: overlaps nothing
    float radius = 0.0f;
    b2AABB aabb{};      // tight bounds
};

WorldShape bakeShape(const ColliderShape& shape, const Pose2D& pose);
/// The same with the pose's rotation already turned into sine and cosine.
WorldShape bakeShape(const ColliderShape& shape, const Pose2D& pose, const b2Rot& rotation);
bool shapesOverlap(const WorldShape& a, const WorldShape& b);
/// Negative when the shapes do not overlap; otherwise how far at least one of
/// them must be moved (without turning) to take them apart, 0 when that is
/// not known.
float overlapDepth(const WorldShape& a, const WorldShape& b);
bool shapeContains(const WorldShape& s, b2Vec2 point);

} // namespace engine::detail
