#include "engine/physics/collider.h"

#include "engine/core/game.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// The search starts on the collider's own object, so the nearest body wins. A Rigidbody2D without
// a world body is passed over and the walk goes on upward.
Rigidbody2D* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) return rb;
    return nullptr;
}

void Collider::onEnable() {
    // Looked up once and kept. Without a game it stays null, and the disable and destroy hooks
    // then do nothing.
    if (!service_)
        if (Game* g = gameObject().game()) service_ = g->service<PhysicsService>();
    if (service_) service_->colliderEnabled(*this);
}

void Collider::onDisable() {
    if (service_) service_->colliderDisabled(*this);
}

void Collider::onDestroy() {
    if (service_) service_->colliderDestroyed(*this);
}

void Collider::physicsFieldChanged() {
    if (service_) service_->colliderChanged(*this);
}

void Collider::describe(Describe<Collider>& d) {
    d.field("offset", &Collider::offset);
    d.field("isTrigger", &Collider::isTrigger);
}

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) { d.field("size", &BoxCollider2D::size); }

void CircleCollider2D::describe(Describe<CircleCollider2D>& d) {
    d.field("radius", &CircleCollider2D::radius).range(0.0, 1e6);
}

void CapsuleCollider2D::describe(Describe<CapsuleCollider2D>& d) {
    d.field("size", &CapsuleCollider2D::size);
    d.field("direction", &CapsuleCollider2D::direction);
}

} // namespace engine
