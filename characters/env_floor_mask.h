#pragma once
// A trigger area over floors a trolley-pushing character must not stand on:
// any collider of a character inside it sets the character's isOverFloorMask
// (the character itself reacts to the contact, see Doll_Controller).
#include "engine/core/component.h"

class ENV_FloorMask : public engine::Component {
    DH_COMPONENT(ENV_FloorMask, engine::Component)
};
