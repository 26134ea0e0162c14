#include "props/prop_foot.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "props/prop_controller.h"

void Prop_Foot::onCreate() { propParent = gameObject().getComponentInParent<Prop_Controller>(); }

bool Prop_Foot::counts(const engine::GameObject& floor) const {
    if (floor.layer() != Prop_Controller::LayerPropFloor && floor.layer() != Prop_Controller::LayerFloor) return false;
    if (floor.compareTag("ShopCounter"))
        return propParent && propParent->gameObject().compareTag("Unpurchased");
    return true;
}

void Prop_Foot::onContactBegin(engine::Collider& other) {
    if (!counts(other.gameObject())) return;
    floorsUnderFoot_.entered(other);
    meetFloor(other);
}

void Prop_Foot::meetFloor(engine::Collider& other) {
    engine::GameObject& floor = other.gameObject();
    if (auto* marker = floor.getComponent<ENV_FloorCollider>()) {
        level = marker->floorColliderLevel;
        x = marker->collidesWith;
    }
    floorColliderVector = floor.position();
    Prop_Controller* prop = propParent.get();
    if (!prop) return;
    prop->collidingWithFloor = true;
    prop->FloorLayer = level;
    prop->floorLayerChanged();
    prop->FloorCollisionEnum = x;
    prop->floorVector = floorColliderVector;
    // Before the landing, which closes a barn animal's eyes only once it is marked asleep:
    // the first time one is put on the straw counts too.
    if (prop->isFarmAnimal && floor.compareTag("SleepArea")) prop->farmAnimalIsSleeping = true;
    prop->SetFloorLayer(x);
}

void Prop_Foot::onContactEnd(engine::Collider& other) {
    // A shop counter this prop ignored on the way in is ignored on the way out too,
    // or it would clear the contact with the floor the prop still stands on.
    if (!counts(other.gameObject())) return;
    if (engine::Collider* still = floorsUnderFoot_.left(other)) {
        meetFloor(*still);
        return;
    }
    level = kNoFloor;
    if (Prop_Controller* prop = propParent.get()) prop->collidingWithFloor = false;
}

void Prop_Foot::describe(engine::Describe<Prop_Foot>& d) {
    d.field("propParent", &Prop_Foot::propParent);
    d.field("level", &Prop_Foot::level);
    d.field("x", &Prop_Foot::x);
    d.field("floorColliderVector", &Prop_Foot::floorColliderVector);
}
