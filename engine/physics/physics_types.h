#pragma once
// Plain value types shared by the trigger world and the physics components.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/type_info.h"

namespace engine {

/// How a body moves: dynamic bodies integrate velocity and gravity each fixed
/// step; kinematic and static bodies move only when their owner moves them.
/// Scene data writes the name or the number.
DH_ENUM_AT_NAMESPACE(BodyType, Dynamic, Kinematic, Static)

enum class ShapeType : std::uint8_t { Box, Circle, Capsule };

/// The long axis of a capsule in its local frame.
DH_ENUM_AT_NAMESPACE(CapsuleDirection, Vertical, Horizontal)

/// A collider's shape in the local frame of its object, before the pose is
/// applied. Box and capsule use `size`, circle uses `radius`.
///
/// A capsule of size (w, h) along Vertical is two half circles of radius w/2
/// joined by a box; if h < w it is a circle of radius w/2 (the same with the
/// axes swapped for Horizontal).
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{1.0f, 1.0f};
    float radius = 0.5f;
    CapsuleDirection direction = CapsuleDirection::Vertical;

    static ColliderShape box(glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
        return {ShapeType::Box, offset, size, 0.5f, CapsuleDirection::Vertical};
    }
    static ColliderShape circle(float radius, glm::vec2 offset = {0.0f, 0.0f}) {
        return {ShapeType::Circle, offset, {1.0f, 1.0f}, radius, CapsuleDirection::Vertical};
    }
    static ColliderShape capsule(glm::vec2 size, CapsuleDirection direction,
                                 glm::vec2 offset = {0.0f, 0.0f}) {
        return {ShapeType::Capsule, offset, size, 0.5f, direction};
    }
    bool operator==(const ColliderShape&) const = default;
};

/// Where a collider stands in the world: its object's world position, z
/// rotation (radians, counter-clockwise) and 2D scale. The scale applies to the
/// shape and its offset in the shape's own frame, then the rotation, then the
/// position. A circle takes the larger of |scale.x| and |scale.y|. A shape whose
/// scaled extent is zero along either axis has no area and overlaps nothing
/// (a hidden object scaled to zero drops out of contacts and queries).
struct Pose2D {
    glm::vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f, 1.0f};
    bool operator==(const Pose2D&) const = default;
};

/// Which of the 32 physics layers may meet. Symmetric; every pair may meet by
/// default.
class LayerMatrix {
public:
    LayerMatrix() {
        for (auto& row : rows_) row = ~0u;
    }
    /// Layers outside 0..31 never meet anything.
    bool canMeet(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return (rows_[a] >> b) & 1u;
    }
    void set(int a, int b, bool meet) {
        if (a < 0 || a > 31 || b < 0 || b > 31) return;
        if (meet) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    /// Bit b of row a says whether layers a and b meet.
    std::uint32_t row(int a) const { return (a < 0 || a > 31) ? 0u : rows_[a]; }
    /// From 32 rows as the pack's settings keep them (expected symmetric;
    /// a pair meets only when both rows say so).
    static LayerMatrix fromRows(const std::uint32_t* rows) {
        LayerMatrix m;
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                if (!((rows[a] >> b) & 1u) || !((rows[b] >> a) & 1u)) m.rows_[a] &= ~(1u << b);
        return m;
    }
    bool operator==(const LayerMatrix&) const = default;

private:
    std::uint32_t rows_[32];
};

} // namespace engine
