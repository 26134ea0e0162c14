/*
 * Tells the shared cabinet logic what the farm's three levels contain. The first level only names
 * two saved flags, while the other two return tables linking an operation name and a saved flag to
 * the objects, templates, effects and button involved. The Generate operations pass a position in
 * that table to the base class, so table order and operation indices must change together.
 */
#include "locations/farm_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// Member pointers name the flags without needing a PERSISTENCE object at this point.
std::pair<bool PERSISTENCE::*, bool PERSISTENCE::*> FARM_CabinetController_01::openFlags() const {
    return {&PERSISTENCE::F01_PonyEquipmentIsOpen, &PERSISTENCE::F01_SchoolChickensOpen};
}
// Hands out the address of the slot itself so the base class can fill it; FSM::instance must exist
// by then.
engine::Ref<engine::Component>* FARM_CabinetController_01::fsmRegistration() {
    return &FSM::instance->Farm01CabinetController;
}

// Row order is fixed by the operations in the header: pigs open row 0, cows row 1, sheep row 2.
// The rows hold addresses of this component's fields, so a table must not be kept longer than the
// component. The null pointer stands where the garden shed lists its colliders.
std::vector<CabinetController::Cabinet> FARM_CabinetController_02::cabinets() {
    return {
        {"GenerateUnlockedPigs",
         &PERSISTENCE::F02_PigsAwake,
         &sleepingPigs,
         nullptr,
         &unlockedPigs,
         {&myPE01},
         &supermarketPaidButton01},
        {"GenerateUnlockedCows",
         &PERSISTENCE::F02_CowsAwake,
         &sleepingCows,
         nullptr,
         &unlockedCows,
         {&myPE02},
         &supermarketPaidButton02},
        {"GenerateUnlockedSheep",
         &PERSISTENCE::F02_SheepAwake,
         &sleepingSheep,
         nullptr,
         &unlockedSheep,
         {&myPE03},
         &supermarketPaidButton03},
    };
}
engine::Ref<engine::Component>* FARM_CabinetController_02::fsmRegistration() {
    return &FSM::instance->Farm02CabinetController;
}
void FARM_CabinetController_02::describe(engine::Describe<FARM_CabinetController_02>& d) {
    using C = FARM_CabinetController_02;
    d.field("sleepingPigs", &C::sleepingPigs);
    d.field("sleepingCows", &C::sleepingCows);
    d.field("sleepingSheep", &C::sleepingSheep);
    d.field("unlockedPigs", &C::unlockedPigs);
    d.field("unlockedCows", &C::unlockedCows);
    d.field("unlockedSheep", &C::unlockedSheep);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("supermarketPaidButton01", &C::supermarketPaidButton01);
    d.field("supermarketPaidButton02", &C::supermarketPaidButton02);
    d.field("supermarketPaidButton03", &C::supermarketPaidButton03);
    d.op("GenerateUnlockedPigs", &C::GenerateUnlockedPigs);
    d.op("GenerateUnlockedCows", &C::GenerateUnlockedCows);
    d.op("GenerateUnlockedSheep", &C::GenerateUnlockedSheep);
    describeSetUp(d);
}

// The single row answers open(0); another cabinet needs its own row after this one and an
// operation with the matching index.
std::vector<CabinetController::Cabinet> FARM_CabinetController_03::cabinets() {
    return {
        {"GenerateUnlockedGardenShed",
         &PERSISTENCE::F03_GardenShedIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &supermarketPaidButton01},
    };
}
engine::Ref<engine::Component>* FARM_CabinetController_03::fsmRegistration() {
    return &FSM::instance->Farm03CabinetController;
}
void FARM_CabinetController_03::describe(engine::Describe<FARM_CabinetController_03>& d) {
    using C = FARM_CabinetController_03;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("myPE01", &C::myPE01);
    d.field("supermarketPaidButton01", &C::supermarketPaidButton01);
    d.op("GenerateUnlockedGardenShed", &C::GenerateUnlockedGardenShed);
    describeSetUp(d);
}
