#pragma once
// The rigid body component. Trigger physics only: bodies never push each
// other. Dynamic bodies move their object by velocity and gravity
// (0, -9.81) x gravityScale each fixed step; kinematic and static bodies move
// only when code moves their object; a body with `simulated` false neither
// moves nor has contacts, and its colliders are not hit by point queries.
//
// Game code simply sets the fields; they count from the next physics step
// (each field reports its change, so a step reads only the bodies that
// changed), and `velocity` is written back after each step. A disabled or inactive body does not
// exist for physics: its colliders belong to the next body above, if any.
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/physics/physics_field.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/trigger_world.h"

#include <cstdint>

namespace engine {

class PhysicsService;

/// Scene data: "bodyType" ("Dynamic", "Kinematic", "Static"), "velocity",
/// "gravityScale", "simulated".
class Rigidbody2D : public Component {
    DH_COMPONENT(Rigidbody2D, Component)
public:
    PhysicsField<BodyType, Rigidbody2D> bodyType{this, BodyType::Dynamic};
    PhysicsField<Vec2, Rigidbody2D> velocity{this, {0.0f, 0.0f}};
    PhysicsField<float, Rigidbody2D> gravityScale{this, 1.0f};
    PhysicsField<bool, Rigidbody2D> simulated{this, true};

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Rigidbody2D>& d);

private:
    friend class PhysicsService;
    friend class Collider;
    template <class, class> friend class PhysicsField;
    void physicsFieldChanged();
    // The velocity the world integrated, written back without reporting a change.
    void writeBackVelocity(Vec2 v) { velocity.value_ = syncedVelocity_ = v; }
    // What the world was last told, so unchanged fields cost no world call; next
    // to the fields, so that the step's comparison of a body reads one stretch of memory.
    BodyType syncedType_ = BodyType::Dynamic;
    bool syncedSimulated_ = true;
    bool queued_ = false; // in the service's list of changed bodies
    float syncedGravityScale_ = 1.0f;
    Vec2 syncedVelocity_{0.0f, 0.0f};
    Vec2 syncedPosition_{0.0f, 0.0f};
    std::uint32_t slot_ = UINT32_MAX;       // in the service's list of bodies
    PhysicsService* service_ = nullptr;
    BodyHandle body_;
    std::uint64_t poseStamp_ = 0;
    std::uint32_t fallerSlot_ = UINT32_MAX; // in the service's list of simulated dynamic bodies
};

} // namespace engine
