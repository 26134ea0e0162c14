#pragma once
// Prop_Foot: on a child of a prop, next to its own trigger collider. It
// senses floor colliders (physics layers 9, LayerPropFloor, and 10,
// LayerFloor): entering one reports its floor number, landing rule and
// reference point to the prop and lands it; leaving one clears the prop's
// floor contact, unless the foot still stands in another floor (floors that
// touch, as a room beside a garden): that one is then the floor under it, so
// a prop let go there does not fall through it. A collider tagged
// "ShopCounter" counts only for a prop tagged "Unpurchased", so shop counters
// carry shop stock alone.
#include "characters/env_floor_collider.h"
#include "characters/floor_contacts.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"


class Prop_Controller;

class Prop_Foot : public engine::Component {
    DH_COMPONENT(Prop_Foot, engine::Component)
public:
    /// The floor number kept after leaving a floor; a later floor collider without
    /// ENV_FloorCollider reports it again.
    static constexpr int kNoFloor = 30;

    engine::Ref<Prop_Controller> propParent; ///< found among the parents when created
    int level = 0;                           ///< last floor number; kNoFloor after leaving a floor
    ENV_FloorCollider::FloorCollidesWith x = ENV_FloorCollider::FloorCollidesWith::Both; ///< last collidesWith
    engine::Vec3 floorColliderVector{0.0f};  ///< position of the last floor collider

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<Prop_Foot>& d);

private:
    /// A floor collider this foot listens to.
    bool counts(const engine::GameObject& floor) const;
    void meetFloor(engine::Collider& floor);
    FloorContacts floorsUnderFoot_;
};
