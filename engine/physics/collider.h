#pragma once
// Collider components: the shapes trigger physics tests. A collider belongs to
// the nearest live Rigidbody2D on its object or above it (a body's colliders
// are those on its object and its descendants down to the next body); one
// with no body there is a lone static collider, met only by simulated bodies.
//
// The shape follows the object's world position, z rotation and scale (a
// mirrored object - negative scale, or turned round about y - mirrors its
// offset). Game code simply sets the fields and the object's transform and
// layer; they count from the next physics step. `enabled` is the component's
// enabled flag. (Fields report their changes and objects their moves, so a
// step reads only the colliders that changed: a resting scene costs nothing.)
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/physics/physics_field.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/trigger_world.h"

#include <cstdint>

namespace engine {

class Rigidbody2D;
class PhysicsService;

/// Scene data: "offset", "isTrigger".
class Collider : public Component {
    DH_COMPONENT(Collider, Component)
public:
    PhysicsField<Vec2, Collider> offset{this, {0.0f, 0.0f}};
    PhysicsField<bool, Collider> isTrigger{this, false};

    /// The body this collider belongs to; null when none.
    Rigidbody2D* attachedRigidbody() const;
    /// The shape in the object's own frame, before its transform.
    virtual ColliderShape localShape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Describe<Collider>& d);

private:
    friend class PhysicsService;
    template <class, class> friend class PhysicsField;
    void physicsFieldChanged();

    // What the world was last told, so unchanged fields cost no world call; next
    // to the fields, so that the step's comparison of a collider reads little memory.
    bool syncedTrigger_ = false;
    bool syncedStay_ = true;
    bool queued_ = false; // in the service's list of changed colliders
    ColliderShape syncedShape_;
    ProxyHandle proxy_;
    int syncedLayer_ = 0;
    std::uint32_t slot_ = UINT32_MAX; // in the service's list of colliders
    PhysicsService* service_ = nullptr;
    std::uint64_t poseStamp_ = 0;
    Ref<Rigidbody2D> body_;
};

/// Scene data: "size" (1, 1 by default).
class BoxCollider2D : public Collider {
    DH_COMPONENT(BoxCollider2D, Collider)
public:
    PhysicsField<Vec2, Collider> size{this, {1.0f, 1.0f}};
    ColliderShape localShape() const override { return ColliderShape::box(size, offset); }
    static void describe(Describe<BoxCollider2D>& d);
};

/// Scene data: "radius" (0.5 by default). Scaled by the larger of |scale.x|, |scale.y|.
class CircleCollider2D : public Collider {
    DH_COMPONENT(CircleCollider2D, Collider)
public:
    PhysicsField<float, Collider> radius{this, 0.5f};
    ColliderShape localShape() const override { return ColliderShape::circle(radius, offset); }
    static void describe(Describe<CircleCollider2D>& d);
};

/// Scene data: "size" (0.5, 1 by default), "direction" ("Vertical" or "Horizontal").
/// Along Vertical the width is the diameter of the end caps (see ColliderShape).
class CapsuleCollider2D : public Collider {
    DH_COMPONENT(CapsuleCollider2D, Collider)
public:
    PhysicsField<Vec2, Collider> size{this, {0.5f, 1.0f}};
    PhysicsField<CapsuleDirection, Collider> direction{this, CapsuleDirection::Vertical};
    ColliderShape localShape() const override { return ColliderShape::capsule(size, direction, offset); }
    static void describe(Describe<CapsuleCollider2D>& d);
};

} // namespace engine
