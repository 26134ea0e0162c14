/*
 * Passes a body's enabling, disabling and field changes on to the physics service.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game.h"
#include "engine/physics/physics_service.h"

namespace engine {

void Rigidbody2D::onEnable() {
    // Looked up once and kept; while no game or service is found it stays null, and the next
    // enable tries again.
    if (!service_)
        if (Game* g = gameObject().game()) service_ = g->service<PhysicsService>();
    if (service_) service_->bodyEnabled(*this);
}

void Rigidbody2D::onDisable() {
    if (service_) service_->bodyDisabled(*this);
}

// A field set before the first enable has no service to tell, so that change goes unreported.
void Rigidbody2D::physicsFieldChanged() {
    if (service_) service_->bodyChanged(*this);
}

void Rigidbody2D::describe(Describe<Rigidbody2D>& d) {
    d.field("bodyType", &Rigidbody2D::bodyType);
    d.field("velocity", &Rigidbody2D::velocity);
    d.field("gravityScale", &Rigidbody2D::gravityScale);
    d.field("simulated", &Rigidbody2D::simulated);
}

} // namespace engine
