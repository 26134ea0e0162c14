/*
 * Supplies the tables that tell the shared cabinet controller which parts belong to each school
 * cabinet. A Generate operation passes a fixed position to open, and cabinets() lists the entries
 * in that same order, so the two must be changed together. Each entry ties an operation name and
 * an open flag in PERSISTENCE to the cover, colliders, contents, effect and paid button held by
 * this controller. The opening itself is left to the base class.
 */
#include "locations/school_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

std::vector<CabinetController::Cabinet> SCHOOL_CabinetController_GroundFloor::cabinets() {
    // Order matters: open(0) is the trophy cabinet, open(1) the sports equipment and open(2) the
    // canteen. The entries hold addresses of this controller's own members, so they must not be
    // used after it is gone.
    return {
        {"GenerateTrophyCabinet",
         &PERSISTENCE::TrophyCabinetIsOpen,
         &TrophyCabinetWindow,
         &TrophyCabinetColliders,
         &TrophyCabinetProps,
         {&myPE01},
         &TrophyCabinetPaidButton},
        {"GenerateSportsEquipmentCabinet",
         &PERSISTENCE::SportEquipmentCabinetIsOpen,
         &SportsEquipmentCabinetWindow,
         &SportsEquipmentCabinetColliders,
         &SportsEquipmentCabinetProps,
         {&myPE02},
         &SportsEquipmentCabinetPaidButton},
        {"GenerateCanteen",
         &PERSISTENCE::CanteenIsOpen,
         &CanteenWindow,
         &CanteenColliders,
         &CanteenProps,
         {&myPE03},
         &CanteenPaidButton},
    };
}
// A cabinet added to the table also needs its fields and its operation registered here, under the
// same operation name as in its entry.
void SCHOOL_CabinetController_GroundFloor::describe(
    engine::Describe<SCHOOL_CabinetController_GroundFloor>& d) {
    using C = SCHOOL_CabinetController_GroundFloor;
    d.field("TrophyCabinetWindow", &C::TrophyCabinetWindow);
    d.field("SportsEquipmentCabinetWindow", &C::SportsEquipmentCabinetWindow);
    d.field("CanteenWindow", &C::CanteenWindow);
    d.field("TrophyCabinetColliders", &C::TrophyCabinetColliders);
    d.field("SportsEquipmentCabinetColliders", &C::SportsEquipmentCabinetColliders);
    d.field("CanteenColliders", &C::CanteenColliders);
    d.field("TrophyCabinetProps", &C::TrophyCabinetProps);
    d.field("SportsEquipmentCabinetProps", &C::SportsEquipmentCabinetProps);
    d.field("CanteenProps", &C::CanteenProps);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("TrophyCabinetPaidButton", &C::TrophyCabinetPaidButton);
    d.field("SportsEquipmentCabinetPaidButton", &C::SportsEquipmentCabinetPaidButton);
    d.field("CanteenPaidButton", &C::CanteenPaidButton);
    d.op("GenerateTrophyCabinet", &C::GenerateTrophyCabinet);
    d.op("GenerateSportsEquipmentCabinet", &C::GenerateSportsEquipmentCabinet);
    d.op("GenerateCanteen", &C::GenerateCanteen);
}

std::vector<CabinetController::Cabinet> SCHOOL_CabinetController_TopFloor::cabinets() {
    // Positions start again at 0 for this class, so open(1) means the lab here but the sports
    // equipment on the ground floor. The effects, too, are this class's own members, despite
    // sharing names with those of the other floor.
    return {
        {"GenerateSanCabinet",
         &PERSISTENCE::SanCabinetIsOpen,
         &SanCabinetWindow,
         &SanCabinetColliders,
         &SanCabinetProps,
         {&myPE01},
         &SanCabinetPaidButton},
        {"GenerateLabCabinet",
         &PERSISTENCE::LabCabinetIsOpen,
         &LabCabinetWindow,
         &LabCabinetColliders,
         &LabCabinetProps,
         {&myPE02},
         &LabCabinetPaidButton},
    };
}
// Follows the same pattern as the ground floor: each member that the table points to is
// registered, then the two operations that open the entries.
void SCHOOL_CabinetController_TopFloor::describe(engine::Describe<SCHOOL_CabinetController_TopFloor>& d) {
    using C = SCHOOL_CabinetController_TopFloor;
    d.field("SanCabinetWindow", &C::SanCabinetWindow);
    d.field("LabCabinetWindow", &C::LabCabinetWindow);
    d.field("SanCabinetColliders", &C::SanCabinetColliders);
    d.field("LabCabinetColliders", &C::LabCabinetColliders);
    d.field("SanCabinetProps", &C::SanCabinetProps);
    d.field("LabCabinetProps", &C::LabCabinetProps);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("SanCabinetPaidButton", &C::SanCabinetPaidButton);
    d.field("LabCabinetPaidButton", &C::LabCabinetPaidButton);
    d.op("GenerateSanCabinet", &C::GenerateSanCabinet);
    d.op("GenerateLabCabinet", &C::GenerateLabCabinet);
}
