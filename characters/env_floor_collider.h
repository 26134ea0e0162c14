#pragma once
// The floor marker: sits on each floor's trigger collider (physics layer 10,
// LayerFloor) and tells the feet of characters and props who lands on this
// floor and which floor number it is. The collider's object position is the
// floor's reference point: a landing character stands 0.9 above it (2.6 while
// pushing a trolley).
#include "engine/core/component.h"

class ENV_FloorCollider : public engine::Component {
    DH_COMPONENT(ENV_FloorCollider, engine::Component)
public:
    /// Who lands on a floor; shared with props.
    DH_ENUM(FloorCollidesWith, Both = 0, Doll = 1, Prop = 2)

    FloorCollidesWith collidesWith = FloorCollidesWith::Both;
    /// The floor number N reported to the feet (see floor_numbers.h).
    int floorColliderLevel = 1;

    static void describe(engine::Describe<ENV_FloorCollider>& d);
};
