#pragma once
// ENV_Bed: the fixture on beds (collider tagged "Bed"). Declared here with the
// enumerations a character keeps about the bed it sleeps in; the bed's fields
// and behaviour come with seats, beds and cars.
#include "engine/core/component.h"

class ENV_Bed : public engine::Component {
    DH_COMPONENT(ENV_Bed, engine::Component)
public:
    DH_ENUM(blanketColour, red = 0, purple = 1, yellow = 2, blue = 3, pink = 4, green = 5, lilac = 6)
    DH_ENUM(bedDirection, left = 0, right = 1)
};
