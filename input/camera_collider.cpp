/*
 * Passes this scene's camera collider to the persistent character list after a scene load. The
 * collider is looked up when the event arrives, not when subscribing, and the load is ignored if
 * this component or the list is gone.
 */
#include "input/camera_collider.h"

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "state/persist_dolls.h"

void CameraCollider::onEnable() {
    engine::Ref<CameraCollider> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        CameraCollider* c = self.get();
        PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance.get();
        if (c && dolls) dolls->UpdateCameraCollider(c->myBoxCollider.get());
    });
}

void CameraCollider::onDisable() {
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void CameraCollider::describe(engine::Describe<CameraCollider>& d) {
    d.field("myBoxCollider", &CameraCollider::myBoxCollider);
}
