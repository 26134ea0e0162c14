#pragma once
// ENV_Seat: the fixture on chairs, sofas and car seats. Its object carries the
// seat's trigger collider, tagged "Chair"; a character let go over it sits
// down on `seatPosition` (Doll_Controller::CheckIfDollIsSeated does the
// sitting). The seat records its occupant by the character's seat anchor
// (`Doll_Controller.dollsArse`) and is free again when that anchor's collider
// leaves the seat's trigger, so the anchor must meet the seat's physics layer
// and `seatPosition` must put the anchor inside the trigger.
//
// A car seat (`isCarSeat`) is sat on exactly like a chair; its number, 1 to 8,
// tells the cross-scene persistence where a passenger arrives.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <string>

class ENV_Seat : public engine::Component {
    DH_COMPONENT(ENV_Seat, engine::Component)
public:
    bool isCarSeat = false;  ///< scene: this seat is a car seat
    int carSeatNumber = 0;   ///< scene: number of the car seat, 1 to 8 (0 on chairs)
    bool isOccupied = false; ///< someone sits here
    engine::Vec2 seatPosition{0.0f, 0.0f};      ///< scene: world position of a seated character
    engine::Ref<engine::GameObject> dollInChair; ///< the occupant's seat anchor
    bool CustomLayer = false;                    ///< scene: seat in CustomLayerName, not "Furniture"
    std::string CustomLayerName;                 ///< scene: draw layer of a seated character

    /// The seat anchor the seat records leaves the trigger: the seat is free.
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<ENV_Seat>& d);
};
