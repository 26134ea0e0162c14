#pragma once
// ENV_Seat: the fixture on chairs and car seats (collider tagged "Chair").
// Declared here with the fields a character reads when it touches a seat;
// sitting down and the rest of the seat's fields come with seats, beds and cars.
#include "engine/core/component.h"

class ENV_Seat : public engine::Component {
    DH_COMPONENT(ENV_Seat, engine::Component)
public:
    bool isCarSeat = false; ///< scene: this seat is a car seat
    int carSeatNumber = 0;  ///< scene: number of the car seat, 1 to 8

    static void describe(engine::Describe<ENV_Seat>& d) {
        d.field("isCarSeat", &ENV_Seat::isCarSeat);
        d.field("carSeatNumber", &ENV_Seat::carSeatNumber);
    }
};
