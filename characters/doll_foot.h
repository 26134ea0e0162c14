#pragma once
// Doll_Foot: on a character's feet object, next to the feet's trigger
// collider. Only floors (physics layer 10, LayerFloor) count: entering one
// reports its floor number, landing rule and reference point to the character
// and lands it; leaving a floor clears the character's floor contact. Floors
// that touch (a room beside a garden) are both under the feet for a moment as
// a character is carried across: leaving the first then hands the contact to
// the floor still under the feet instead of clearing it, or a character let
// go there would fall through that floor for good.
#include "characters/env_floor_collider.h"
#include "characters/floor_contacts.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

class Doll_Controller;

class Doll_Foot : public engine::Component {
    DH_COMPONENT(Doll_Foot, engine::Component)
public:
    static constexpr int kFloorLayer = 10; ///< LayerFloor

    engine::Vec3 floorColliderVector{0.0f, 0.0f, 0.0f}; ///< position of the last floor collider's object
    engine::Ref<Doll_Controller> dollParent;            ///< found among the parents when created
    int level = 0; ///< floor number of the last floor met; 0 after leaving a floor
    ENV_FloorCollider::FloorCollidesWith x = ENV_FloorCollider::FloorCollidesWith::Both; ///< its collidesWith

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<Doll_Foot>& d);

private:
    void meetFloor(engine::Collider& floor);
    FloorContacts floorsUnderFeet_;
};
