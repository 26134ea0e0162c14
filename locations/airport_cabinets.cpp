/*
 * Lists the cabinets that each airport controller can open and registers their fields and
 * operations with the engine. A Generate method in the header passes a fixed row number to the
 * inherited open(), and that number is a position in the vector returned by cabinets(). A row ties
 * together an operation name, an open flag in PERSISTENCE and pointers to the controller's own
 * window, colliders, contents, particle effects and unlock button. Row order, the numbers given to
 * open() and the names registered in describe() therefore have to be changed together.
 */
#include "locations/airport_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// The single row is reached by open(0). Its last entry is nullptr because this controller has no
// button field to point at, so whatever reads a row must accept a null button.
std::vector<CabinetController::Cabinet> AIRPORT_CabinetController_01::cabinets() {
    return {
        {"GenerateHouseLuggage",
         &PERSISTENCE::A01_HouseCabinetIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         nullptr},
    };
}
void AIRPORT_CabinetController_01::describe(engine::Describe<AIRPORT_CabinetController_01>& d) {
    using C = AIRPORT_CabinetController_01;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("myPE01", &C::myPE01);
    // Spelled the same as the first entry of row 0, so a rename has to touch both places to keep
    // them alike.
    d.op("GenerateHouseLuggage", &C::GenerateHouseLuggage);
    describeSetUp(d);
}

// Rows 0, 1 and 2 answer to GenerateLuggageShop, GeneratePharmacy and GenerateCoffeeShop. A row
// inserted at the front would shift the rest, and GeneratePharmacy, which calls open(1), would
// then open the luggage shop. The rows hold addresses of this controller's members, not copies, so
// a returned vector must not outlive the controller.
std::vector<CabinetController::Cabinet> AIRPORT_CabinetController_02::cabinets() {
    return {
        {"GenerateLuggageShop",
         &PERSISTENCE::A02_LuggageShopIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &luggagePaidButton01},
        {"GeneratePharmacy",
         &PERSISTENCE::A02_PharmacyIsOpen,
         &cabinetWindow02,
         &cabinetColliders02,
         &cabinetProps02,
         {&myPE02},
         &pharmacyPaidButton02},
        {"GenerateCoffeeShop",
         &PERSISTENCE::A02_CoffeeShopIsOpen,
         &cabinetWindow03,
         &cabinetColliders03,
         &cabinetProps03,
         {&myPE03},
         &shopPaidButton03},
    };
}
void AIRPORT_CabinetController_02::describe(engine::Describe<AIRPORT_CabinetController_02>& d) {
    using C = AIRPORT_CabinetController_02;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetWindow02", &C::cabinetWindow02);
    d.field("cabinetWindow03", &C::cabinetWindow03);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetColliders02", &C::cabinetColliders02);
    d.field("cabinetColliders03", &C::cabinetColliders03);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("cabinetProps02", &C::cabinetProps02);
    d.field("cabinetProps03", &C::cabinetProps03);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    // The number at the end of a field name is its row plus one: pharmacyPaidButton02 goes with
    // cabinetWindow02 in row 1.
    d.field("luggagePaidButton01", &C::luggagePaidButton01);
    d.field("pharmacyPaidButton02", &C::pharmacyPaidButton02);
    d.field("shopPaidButton03", &C::shopPaidButton03);
    d.op("GenerateLuggageShop", &C::GenerateLuggageShop);
    d.op("GeneratePharmacy", &C::GeneratePharmacy);
    d.op("GenerateCoffeeShop", &C::GenerateCoffeeShop);
    describeSetUp(d);
}

// Fields are numbered by cabinet, but the duty-free operations and flags count from 01 on their
// own. GenerateDutyFree01 calls open(2), which is the third row: flag A03_DutyFreeIsOpen_01 with
// window, colliders, contents, effect and button 03. Each duty-free cabinet has its own flag, so
// one can be open while the others stay closed.
std::vector<CabinetController::Cabinet> AIRPORT_CabinetController_03::cabinets() {
    return {
        {"GenerateCoffeeShop",
         &PERSISTENCE::A03_CoffeeShopIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &CoffeeshopCabinetPaidButton01},
        {"GenerateSushi",
         &PERSISTENCE::A03_SushiBarIsOpen,
         &cabinetWindow02,
         &cabinetColliders02,
         &cabinetProps02,
         {&myPE02},
         &SushiCabinetPaidButton02},
        {"GenerateDutyFree01",
         &PERSISTENCE::A03_DutyFreeIsOpen_01,
         &cabinetWindow03,
         &cabinetColliders03,
         &cabinetProps03,
         {&myPE03},
         &DutyFreeCabinetPaidButton03},
        {"GenerateDutyFree02",
         &PERSISTENCE::A03_DutyFreeIsOpen_02,
         &cabinetWindow04,
         &cabinetColliders04,
         &cabinetProps04,
         {&myPE04},
         &DutyFreeCabinetPaidButton04},
        {"GenerateDutyFree03",
         &PERSISTENCE::A03_DutyFreeIsOpen_03,
         &cabinetWindow05,
         &cabinetColliders05,
         &cabinetProps05,
         {&myPE05},
         &DutyFreeCabinetPaidButton05},
        {"GeneratePlane",
         &PERSISTENCE::A03_PlaneCabinetIsOpen,
         &cabinetWindow06,
         &cabinetColliders06,
         &cabinetProps06,
         {&myPE06},
         &PlaneCabinetPaidButton06},
    };
}
void AIRPORT_CabinetController_03::describe(engine::Describe<AIRPORT_CabinetController_03>& d) {
    using C = AIRPORT_CabinetController_03;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetWindow02", &C::cabinetWindow02);
    d.field("cabinetWindow03", &C::cabinetWindow03);
    d.field("cabinetWindow04", &C::cabinetWindow04);
    d.field("cabinetWindow05", &C::cabinetWindow05);
    d.field("cabinetWindow06", &C::cabinetWindow06);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetColliders02", &C::cabinetColliders02);
    d.field("cabinetColliders03", &C::cabinetColliders03);
    d.field("cabinetColliders04", &C::cabinetColliders04);
    d.field("cabinetColliders05", &C::cabinetColliders05);
    d.field("cabinetColliders06", &C::cabinetColliders06);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("cabinetProps02", &C::cabinetProps02);
    d.field("cabinetProps03", &C::cabinetProps03);
    d.field("cabinetProps04", &C::cabinetProps04);
    d.field("cabinetProps05", &C::cabinetProps05);
    d.field("cabinetProps06", &C::cabinetProps06);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.field("myPE05", &C::myPE05);
    d.field("myPE06", &C::myPE06);
    d.field("CoffeeshopCabinetPaidButton01", &C::CoffeeshopCabinetPaidButton01);
    d.field("SushiCabinetPaidButton02", &C::SushiCabinetPaidButton02);
    d.field("DutyFreeCabinetPaidButton03", &C::DutyFreeCabinetPaidButton03);
    d.field("DutyFreeCabinetPaidButton04", &C::DutyFreeCabinetPaidButton04);
    d.field("DutyFreeCabinetPaidButton05", &C::DutyFreeCabinetPaidButton05);
    d.field("PlaneCabinetPaidButton06", &C::PlaneCabinetPaidButton06);
    // AIRPORT_CabinetController_02 has an operation of the same name, but there it opens row 2 and
    // uses A02_CoffeeShopIsOpen. Here it opens row 0 and uses A03_CoffeeShopIsOpen, so the two
    // coffee shops keep separate states.
    d.op("GenerateCoffeeShop", &C::GenerateCoffeeShop);
    d.op("GenerateSushi", &C::GenerateSushi);
    d.op("GenerateDutyFree01", &C::GenerateDutyFree01);
    d.op("GenerateDutyFree02", &C::GenerateDutyFree02);
    d.op("GenerateDutyFree03", &C::GenerateDutyFree03);
    d.op("GeneratePlane", &C::GeneratePlane);
    describeSetUp(d);
}
