#pragma once
// ENV_Car: marks a car and says which of the two it is. No behaviour: the car's
// seats are ENV_Seat with isCarSeat, and the colour travels with the
// scene-change buttons and the camera controller.
#include "engine/core/component.h"
#include "input/paint_colour.h"

class ENV_Car : public engine::Component {
    DH_COMPONENT(ENV_Car, engine::Component)
public:
    using paintColour = ::paintColour;
    paintColour currentCar = paintColour::red; ///< scene

    static void describe(engine::Describe<ENV_Car>& d);
};
