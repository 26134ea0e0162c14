/*
 * Supplies the tables that tell the shared CabinetController which parts belong to each cabinet.
 * Each row ties a name and a PERSISTENCE flag to the component's own window, colliders, props,
 * particle system and paid button. The Generate methods call open with fixed indices that follow
 * the order of the rows, so the two must change together. The describe methods register the same
 * fields and methods by name.
 */
#include "locations/halloween_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// GenerateBathroomCabinet calls open(0) for the first row and GeneratePantryCabinet open(1) for
// the second. The rows hold addresses of this component's fields, so a list must not be used after
// the component is gone.
std::vector<CabinetController::Cabinet> HALLOWEEN_CabinetController_Upstairs::cabinets() {
    return {
        {"GenerateBathroomCabinet",
         &PERSISTENCE::SanCabinetIsOpen,
         &BathroomCabinetWindow,
         &BathroomCabinetColliders,
         &BathroomCabinetProps,
         {&myPE01},
         &BathroomCabinetPaidButton},
        {"GeneratePantryCabinet",
         &PERSISTENCE::LabCabinetIsOpen,
         &PantryCabinetWindow,
         &PantryCabinetColliders,
         &PantryCabinetProps,
         {&myPE02},
         &PantryCabinetPaidButton},
    };
}
void HALLOWEEN_CabinetController_Upstairs::describe(
    engine::Describe<HALLOWEEN_CabinetController_Upstairs>& d) {
    using C = HALLOWEEN_CabinetController_Upstairs;
    d.field("BathroomCabinetWindow", &C::BathroomCabinetWindow);
    d.field("PantryCabinetWindow", &C::PantryCabinetWindow);
    d.field("BathroomCabinetColliders", &C::BathroomCabinetColliders);
    d.field("PantryCabinetColliders", &C::PantryCabinetColliders);
    d.field("BathroomCabinetProps", &C::BathroomCabinetProps);
    d.field("PantryCabinetProps", &C::PantryCabinetProps);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("BathroomCabinetPaidButton", &C::BathroomCabinetPaidButton);
    d.field("PantryCabinetPaidButton", &C::PantryCabinetPaidButton);
    // Both op names are the same strings that head the rows in cabinets(), so a rename has to
    // cover both places.
    d.op("GenerateBathroomCabinet", &C::GenerateBathroomCabinet);
    d.op("GeneratePantryCabinet", &C::GeneratePantryCabinet);
    describeSetUp(d);
}

// Flag names do not follow cabinet names: the lab here uses CanteenIsOpen, while LabCabinetIsOpen
// belongs to the pantry upstairs. The five rows of the two controllers use five different flags;
// reusing one would tie two cabinets' open states together.
std::vector<CabinetController::Cabinet> HALLOWEEN_CabinetController_Downstairs::cabinets() {
    return {
        {"GenerateWitchCabinet01",
         &PERSISTENCE::TrophyCabinetIsOpen,
         &WitchCabinetWindow01,
         &WitchCabinetColliders01,
         &WitchCabinetProps01,
         {&myPE01},
         &WitchCabinetPaidButton01},
        {"GenerateWitchCabinet02",
         &PERSISTENCE::SportEquipmentCabinetIsOpen,
         &WitchCabinetWindow02,
         &WitchCabinetColliders02,
         &WitchCabinetProps02,
         {&myPE02},
         &WitchCabinetPaidButton02},
        {"GenerateLabCabinet",
         &PERSISTENCE::CanteenIsOpen,
         &LabWindow,
         &LabColliders,
         &LabProps,
         {&myPE03},
         &LabPaidButton},
    };
}
// A fourth cabinet would need its fields and op here, a row at the end of cabinets() and a method
// calling open(3). Adding the row at the end keeps indices 0 to 2 valid.
void HALLOWEEN_CabinetController_Downstairs::describe(
    engine::Describe<HALLOWEEN_CabinetController_Downstairs>& d) {
    using C = HALLOWEEN_CabinetController_Downstairs;
    d.field("WitchCabinetWindow01", &C::WitchCabinetWindow01);
    d.field("WitchCabinetWindow02", &C::WitchCabinetWindow02);
    d.field("LabWindow", &C::LabWindow);
    d.field("WitchCabinetColliders01", &C::WitchCabinetColliders01);
    d.field("WitchCabinetColliders02", &C::WitchCabinetColliders02);
    d.field("LabColliders", &C::LabColliders);
    d.field("WitchCabinetProps01", &C::WitchCabinetProps01);
    d.field("WitchCabinetProps02", &C::WitchCabinetProps02);
    d.field("LabProps", &C::LabProps);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("WitchCabinetPaidButton01", &C::WitchCabinetPaidButton01);
    d.field("WitchCabinetPaidButton02", &C::WitchCabinetPaidButton02);
    d.field("LabPaidButton", &C::LabPaidButton);
    d.op("GenerateWitchCabinet01", &C::GenerateWitchCabinet01);
    d.op("GenerateWitchCabinet02", &C::GenerateWitchCabinet02);
    d.op("GenerateLabCabinet", &C::GenerateLabCabinet);
    describeSetUp(d);
}
