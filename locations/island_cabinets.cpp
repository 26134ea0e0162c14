/*
 * Supplies the data with which the shared cabinet base classes open the island's cabinets: the
 * PERSISTENCE flag of each, the scene fields that belong to it and the FSM slot for the
 * controller. Flags are pointers to members, so naming them needs no registry, while the slot
 * lookups go through FSM::instance and need it to exist.
 */
#include "locations/island_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

std::pair<bool PERSISTENCE::*, bool PERSISTENCE::*> ISLAND_CabinetController_01::openFlags() const {
    return {&PERSISTENCE::I01_DivingEquipmentIsOpen, &PERSISTENCE::I01_SchoolCanteenIsOpen};
}
engine::Ref<engine::Component>* ISLAND_CabinetController_01::fsmRegistration() {
    return &FSM::instance->Island01CabinetController;
}

// The single row has position 0, the index GenerateUnlockedCabinet01() passes to open(). Its
// pointers refer to this object's fields, so rows must not outlive it.
std::vector<CabinetController::Cabinet> ISLAND_CabinetController_02::cabinets() {
    return {
        {"GenerateUnlockedCabinet01",
         &PERSISTENCE::I02_ShopIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01, &myPE02},
         &supermarketPaidButton01},
    };
}
engine::Ref<engine::Component>* ISLAND_CabinetController_02::fsmRegistration() {
    return &FSM::instance->Island02CabinetController;
}
void ISLAND_CabinetController_02::describe(engine::Describe<ISLAND_CabinetController_02>& d) {
    using C = ISLAND_CabinetController_02;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("supermarketPaidButton01", &C::supermarketPaidButton01);
    d.op("GenerateUnlockedCabinet01", &C::GenerateUnlockedCabinet01);
    describeSetUp(d);
}
