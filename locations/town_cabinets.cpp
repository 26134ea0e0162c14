/*
 * Ties the town's cabinets to the shared opening logic, with one controller per level. cabinets()
 * lists the rows that open() picks by index, and unlike the tower's rows each of these names the
 * unlock button to hide. fsmRegistration() hands the base the FSM slot in which the controller is
 * recorded, so other code can reach it through FSM. describe() publishes the fields and operations
 * by name. Adding a cabinet means a new row, its fields in the header and in describe(), and a
 * Generate operation with the matching index.
 */
#include "locations/town_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// Index 0 is the first supermarket cabinet and index 1 the second. The second row has a null shelf
// group, as this level has no cabinetColliders02 field, so opening it involves just a cover,
// contents, an effect and a button.
std::vector<CabinetController::Cabinet> TOWN_CabinetController_01::cabinets() {
    return {
        {"GenerateSupermarketShelves01",
         &PERSISTENCE::T01_SupermarketIsOpen_01,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &supermarketPaidButton01},
        {"GenerateSupermarketShelves02",
         &PERSISTENCE::T01_SupermarketIsOpen_02,
         &cabinetWindow02,
         nullptr,
         &cabinetProps02,
         {&myPE02},
         &supermarketPaidButton02},
    };
}
// Returns the address of the slot, not its value, so that the caller can write the controller into
// it. FSM::instance is dereferenced here, so the FSM has to exist before this is called.
engine::Ref<engine::Component>* TOWN_CabinetController_01::fsmRegistration() {
    return &FSM::instance->Town01CabinetController;
}
// Lists one shelf group against two covers, in step with the null in the second row of cabinets().
void TOWN_CabinetController_01::describe(engine::Describe<TOWN_CabinetController_01>& d) {
    using C = TOWN_CabinetController_01;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetWindow02", &C::cabinetWindow02);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("cabinetProps02", &C::cabinetProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("supermarketPaidButton01", &C::supermarketPaidButton01);
    d.field("supermarketPaidButton02", &C::supermarketPaidButton02);
    d.op("GenerateSupermarketShelves01", &C::GenerateSupermarketShelves01);
    d.op("GenerateSupermarketShelves02", &C::GenerateSupermarketShelves02);
    describeSetUp(d);
}

// The hospital has a single cabinet, yet its fields keep the 01 suffix; only the flag and the
// button go without a number.
std::vector<CabinetController::Cabinet> TOWN_CabinetController_02::cabinets() {
    return {
        {"GenerateHospitalShelves01",
         &PERSISTENCE::T02_HospitalIsOpen,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &hospitalPaidButton},
    };
}
// Each level has its own slot. Returning another level's slot here would put this controller in
// that one's place.
engine::Ref<engine::Component>* TOWN_CabinetController_02::fsmRegistration() {
    return &FSM::instance->Town02CabinetController;
}
void TOWN_CabinetController_02::describe(engine::Describe<TOWN_CabinetController_02>& d) {
    using C = TOWN_CabinetController_02;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("myPE01", &C::myPE01);
    d.field("hospitalPaidButton", &C::hospitalPaidButton);
    d.op("GenerateHospitalShelves01", &C::GenerateHospitalShelves01);
    describeSetUp(d);
}

// Salons take indices 0 to 2 and shops 3 and 4, while the numbered fields run on from 01 to 05
// across both. GenerateShop01() thus calls open(3), which is the row with cabinetWindow04,
// cabinetProps04 and myPE04, but with the flag T03_ShopIsOpen_01 and ShopCabinetPaidButton01.
// Flags and buttons start again at 01 for the shops, so take care not to pair them with the field
// numbers.
std::vector<CabinetController::Cabinet> TOWN_CabinetController_03::cabinets() {
    return {
        {"GenerateSalon01",
         &PERSISTENCE::T03_SalonIsOpen_01,
         &cabinetWindow01,
         &cabinetColliders01,
         &cabinetProps01,
         {&myPE01},
         &SalonCabinetPaidButton01},
        {"GenerateSalon02",
         &PERSISTENCE::T03_SalonIsOpen_02,
         &cabinetWindow02,
         &cabinetColliders02,
         &cabinetProps02,
         {&myPE02},
         &SalonCabinetPaidButton02},
        {"GenerateSalon03",
         &PERSISTENCE::T03_SalonIsOpen_03,
         &cabinetWindow03,
         &cabinetColliders03,
         &cabinetProps03,
         {&myPE03},
         &SalonCabinetPaidButton03},
        {"GenerateShop01",
         &PERSISTENCE::T03_ShopIsOpen_01,
         &cabinetWindow04,
         &cabinetColliders04,
         &cabinetProps04,
         {&myPE04},
         &ShopCabinetPaidButton01},
        {"GenerateShop02",
         &PERSISTENCE::T03_ShopIsOpen_02,
         &cabinetWindow05,
         &cabinetColliders05,
         &cabinetProps05,
         {&myPE05},
         &ShopCabinetPaidButton02},
    };
}
// Same contract as on the other two town levels: the address stays owned by FSM, and this class
// keeps no copy of it.
engine::Ref<engine::Component>* TOWN_CabinetController_03::fsmRegistration() {
    return &FSM::instance->Town03CabinetController;
}
// The covers, shelves, contents and effects are published under their running numbers 01 to 05,
// the buttons under salon and shop numbers, just as the rows above combine them.
void TOWN_CabinetController_03::describe(engine::Describe<TOWN_CabinetController_03>& d) {
    using C = TOWN_CabinetController_03;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetWindow02", &C::cabinetWindow02);
    d.field("cabinetWindow03", &C::cabinetWindow03);
    d.field("cabinetWindow04", &C::cabinetWindow04);
    d.field("cabinetWindow05", &C::cabinetWindow05);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetColliders02", &C::cabinetColliders02);
    d.field("cabinetColliders03", &C::cabinetColliders03);
    d.field("cabinetColliders04", &C::cabinetColliders04);
    d.field("cabinetColliders05", &C::cabinetColliders05);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("cabinetProps02", &C::cabinetProps02);
    d.field("cabinetProps03", &C::cabinetProps03);
    d.field("cabinetProps04", &C::cabinetProps04);
    d.field("cabinetProps05", &C::cabinetProps05);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.field("myPE05", &C::myPE05);
    d.field("SalonCabinetPaidButton01", &C::SalonCabinetPaidButton01);
    d.field("SalonCabinetPaidButton02", &C::SalonCabinetPaidButton02);
    d.field("SalonCabinetPaidButton03", &C::SalonCabinetPaidButton03);
    d.field("ShopCabinetPaidButton01", &C::ShopCabinetPaidButton01);
    d.field("ShopCabinetPaidButton02", &C::ShopCabinetPaidButton02);
    d.op("GenerateSalon01", &C::GenerateSalon01);
    d.op("GenerateSalon02", &C::GenerateSalon02);
    d.op("GenerateSalon03", &C::GenerateSalon03);
    d.op("GenerateShop01", &C::GenerateShop01);
    d.op("GenerateShop02", &C::GenerateShop02);
    describeSetUp(d);
}
