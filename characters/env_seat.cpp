/*
 * Registers the seat's fields and frees the seat when its occupant leaves. The leaving object is
 * compared by identity with dollInChair, so other colliders change nothing and a seat without a
 * recorded anchor ignores the exit.
 */
#include "characters/env_seat.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void ENV_Seat::describe(engine::Describe<ENV_Seat>& d) {
    d.field("isCarSeat", &ENV_Seat::isCarSeat);
    d.field("carSeatNumber", &ENV_Seat::carSeatNumber).range(0, 8);
    d.field("isOccupied", &ENV_Seat::isOccupied);
    d.field("seatPosition", &ENV_Seat::seatPosition);
    d.field("dollInChair", &ENV_Seat::dollInChair);
    d.field("CustomLayer", &ENV_Seat::CustomLayer);
    d.field("CustomLayerName", &ENV_Seat::CustomLayerName).drawLayer();
}

void ENV_Seat::onContactEnd(engine::Collider& other) {
    if (dollInChair && &other.gameObject() == dollInChair.get()) {
        isOccupied = false;
        dollInChair = nullptr;
    }
}
