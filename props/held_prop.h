#pragma once
// What containers, machines and stacks reach on a prop they hold: its
// Prop_Controller and, through it, its collider, draw group and body (falling
// back to the root's own components when the prop has no controller).
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"

namespace held_prop {

inline Prop_Controller* controller(engine::GameObject* prop) {
    return prop ? prop->getComponent<Prop_Controller>() : nullptr;
}

inline engine::BoxCollider2D* collider(engine::GameObject* prop) {
    if (!prop) return nullptr;
    if (auto* pc = controller(prop); pc && pc->myBoxCollider2D) return pc->myBoxCollider2D.get();
    return prop->getComponent<engine::BoxCollider2D>();
}

inline void setTouchable(engine::GameObject* prop, bool on) {
    if (auto* c = collider(prop)) c->setEnabled(on);
}

inline engine::SortingGroup* drawGroup(engine::GameObject* prop) {
    if (!prop) return nullptr;
    if (auto* pc = controller(prop); pc && pc->mySortingGroup) return pc->mySortingGroup.get();
    return prop->getComponentInChildren<engine::SortingGroup>(true);
}

inline void stopBody(engine::GameObject* prop) {
    if (!prop) return;
    engine::Rigidbody2D* body = nullptr;
    if (auto* pc = controller(prop); pc && pc->myRigidbody2D) body = pc->myRigidbody2D.get();
    if (!body) body = prop->getComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->bodyType = engine::BodyType::Kinematic;
    body->velocity = {0.0f, 0.0f};
}

/// Containers never nest: a prop that is or carries a container is refused.
inline bool carriesContainer(const engine::GameObject& prop) {
    return prop.getComponentInChildren<Prop_Container>(true) != nullptr;
}

} // namespace held_prop
