/*
 * Turns the feet's floor contacts into the character's floor state. Entering a floor records it in
 * the contact list and reports it to the character. Leaving one either reports a floor that
 * remains or ends the contact. Both callbacks filter on the same layer, which keeps entries and
 * exits in the list paired.
 */
#include "characters/doll_foot.h"

#include "characters/doll_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void Doll_Foot::describe(engine::Describe<Doll_Foot>& d) {
    d.field("floorColliderVector", &Doll_Foot::floorColliderVector);
    d.field("dollParent", &Doll_Foot::dollParent);
    d.field("level", &Doll_Foot::level);
    d.field("x", &Doll_Foot::x);
}

void Doll_Foot::onCreate() {
    dollParent = gameObject().getComponentInParent<Doll_Controller>();
}

void Doll_Foot::onContactBegin(engine::Collider& other) {
    if (other.gameObject().layer() != kFloorLayer) return;
    floorsUnderFeet_.entered(other);
    meetFloor(other);
}

void Doll_Foot::meetFloor(engine::Collider& other) {
    engine::GameObject& floor = other.gameObject();
    // A layer-10 collider without a marker keeps the last floor's values
    // (0 after leaving a floor, which the character reports as an error).
    if (const ENV_FloorCollider* marker = floor.getComponent<ENV_FloorCollider>()) {
        level = marker->floorColliderLevel;
        x = marker->collidesWith;
    }
    floorColliderVector = floor.position();
    // The foot's own fields are already updated at this point, even without a parent character.
    // SetFloorLayer comes last, once the character's floor fields hold the new values.
    Doll_Controller* doll = dollParent.get();
    if (!doll) return;
    doll->collidingWithFloor = true;
    doll->FloorLayer = level;
    doll->FloorCollisionEnum = x;
    doll->floorVector = floorColliderVector;
    doll->SetFloorLayer(x);
}

void Doll_Foot::onContactEnd(engine::Collider& other) {
    if (other.gameObject().layer() != kFloorLayer) return;
    // With floors numbered 1 and 2 both underfoot, leaving 1 reports 2 again and the contact stays
    // true. Leaving 2 as well sets level to 0, while x and floorColliderVector keep their last
    // values.
    if (engine::Collider* still = floorsUnderFeet_.left(other)) {
        meetFloor(*still);
        return;
    }
    level = 0;
    if (Doll_Controller* doll = dollParent.get()) doll->collidingWithFloor = false;
}
