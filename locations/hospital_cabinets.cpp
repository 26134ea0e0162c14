/*
 * Describes each hospital level's cabinets as a table of rows, which the shared CabinetController
 * base works from. A row ties together an operation name, an open flag in PERSISTENCE, and the
 * addresses of the controller's cover, shelf, contents, effect and button fields. The public
 * Generate operations pass a fixed row number to open, so the order of the rows is part of the
 * contract. The describe functions register the same fields and operations by name.
 */
#include "locations/hospital_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// Rows hold addresses of this controller's own members, not copies, so they show the current field
// values and must not outlive the controller.
std::vector<CabinetController::Cabinet> HOSPITAL_CabinetController_01::cabinets() {
    // Row order must match the numbers in the header: GenerateRestaurantCabinet opens 0,
    // GenerateShopFlowers 1, GenerateShopGifts 2. For example, open(2) stands for the gift row,
    // with L01_GiftCabinetIsOpen, the 02 shop fields and myPE03. Moving a row without changing its
    // number would unlock another cabinet.
    return {
        {"GenerateRestaurantCabinet",
         &PERSISTENCE::L01_CanteenIsOpen,
         &FoodCabinetWindow,
         &FoodCabinetColliders,
         &FoodCabinetProps,
         {&myPE01},
         &FoodCabinetPaidButton},
        {"GenerateShopFlowers",
         &PERSISTENCE::L01_FlowerCabinetIsOpen,
         &ShopCabinetWindow01,
         &ShopCabinetColliders01,
         &ShopCabinetProps01,
         {&myPE02},
         &ShopCabinetPaidButton01},
        {"GenerateShopGifts",
         &PERSISTENCE::L01_GiftCabinetIsOpen,
         &ShopCabinetWindow02,
         &ShopCabinetColliders02,
         &ShopCabinetProps02,
         {&myPE03},
         &ShopCabinetPaidButton02},
    };
}
// Fields are grouped by kind here, so this order says nothing about row numbers. A new cabinet
// needs its fields and operation registered here as well as a row in the table.
void HOSPITAL_CabinetController_01::describe(engine::Describe<HOSPITAL_CabinetController_01>& d) {
    using C = HOSPITAL_CabinetController_01;
    d.field("FoodCabinetWindow", &C::FoodCabinetWindow);
    d.field("ShopCabinetWindow01", &C::ShopCabinetWindow01);
    d.field("ShopCabinetWindow02", &C::ShopCabinetWindow02);
    d.field("FoodCabinetColliders", &C::FoodCabinetColliders);
    d.field("ShopCabinetColliders01", &C::ShopCabinetColliders01);
    d.field("ShopCabinetColliders02", &C::ShopCabinetColliders02);
    d.field("FoodCabinetProps", &C::FoodCabinetProps);
    d.field("ShopCabinetProps01", &C::ShopCabinetProps01);
    d.field("ShopCabinetProps02", &C::ShopCabinetProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("FoodCabinetPaidButton", &C::FoodCabinetPaidButton);
    d.field("ShopCabinetPaidButton01", &C::ShopCabinetPaidButton01);
    d.field("ShopCabinetPaidButton02", &C::ShopCabinetPaidButton02);
    // The operation names repeat the first string of each row; keep the two spellings alike.
    d.op("GenerateRestaurantCabinet", &C::GenerateRestaurantCabinet);
    d.op("GenerateShopFlowers", &C::GenerateShopFlowers);
    d.op("GenerateShopGifts", &C::GenerateShopGifts);
    // Inherited rather than declared in this class; each of the three controllers ends its
    // registration with it.
    describeSetUp(d);
}

// Five rows on the same pattern, with effects myPE01 to myPE05 following rows 0 to 4.
std::vector<CabinetController::Cabinet> HOSPITAL_CabinetController_02::cabinets() {
    // The two food cabinets are the first and the last row, so GenerateFood02 is open(4), not
    // open(1). Both carry a trailing true, which the pharmacy and lab rows leave at its default,
    // as does the canteen row of level 1. A new row belongs at the end, where it does not shift
    // the existing numbers.
    return {
        {"GenerateFood01",
         &PERSISTENCE::L02_FoodCabinetIsOpen01,
         &FoodCabinetWindow01,
         &FoodCabinetColliders01,
         &FoodCabinetProps01,
         {&myPE01},
         &FoodCabinetPaidButton01,
         true},
        {"GeneratePharmacy01",
         &PERSISTENCE::L02_PharmacyCabinetIsOpen01,
         &PharmacyCabinetWindow01,
         &PharmacyCabinetColliders01,
         &PharmacyCabinetProps01,
         {&myPE02},
         &PharmacyCabinetPaidButton01},
        {"GeneratePharmacy02",
         &PERSISTENCE::L02_PharmacyCabinetIsOpen02,
         &PharmacyCabinetWindow02,
         &PharmacyCabinetColliders02,
         &PharmacyCabinetProps02,
         {&myPE03},
         &PharmacyCabinetPaidButton02},
        {"GenerateLabCabinet",
         &PERSISTENCE::L02_LabCabinetIsOpen,
         &LabCabinetWindow,
         &LabCabinetColliders,
         &LabCabinetProps,
         {&myPE04},
         &LabCabinetPaidButton},
        {"GenerateFood02",
         &PERSISTENCE::L02_FoodCabinetIsOpen02,
         &FoodCabinetWindow02,
         &FoodCabinetColliders02,
         &FoodCabinetProps02,
         {&myPE05},
         &FoodCabinetPaidButton02,
         true},
    };
}
// The cabinets with 01 and 02 in their names have separate fields throughout, so a swapped pair
// would still compile and attach the wrong object.
void HOSPITAL_CabinetController_02::describe(engine::Describe<HOSPITAL_CabinetController_02>& d) {
    using C = HOSPITAL_CabinetController_02;
    d.field("FoodCabinetWindow01", &C::FoodCabinetWindow01);
    d.field("PharmacyCabinetWindow01", &C::PharmacyCabinetWindow01);
    d.field("PharmacyCabinetWindow02", &C::PharmacyCabinetWindow02);
    d.field("LabCabinetWindow", &C::LabCabinetWindow);
    d.field("FoodCabinetWindow02", &C::FoodCabinetWindow02);
    d.field("FoodCabinetColliders01", &C::FoodCabinetColliders01);
    d.field("PharmacyCabinetColliders01", &C::PharmacyCabinetColliders01);
    d.field("PharmacyCabinetColliders02", &C::PharmacyCabinetColliders02);
    d.field("LabCabinetColliders", &C::LabCabinetColliders);
    d.field("FoodCabinetColliders02", &C::FoodCabinetColliders02);
    d.field("FoodCabinetProps01", &C::FoodCabinetProps01);
    d.field("PharmacyCabinetProps01", &C::PharmacyCabinetProps01);
    d.field("PharmacyCabinetProps02", &C::PharmacyCabinetProps02);
    d.field("LabCabinetProps", &C::LabCabinetProps);
    d.field("FoodCabinetProps02", &C::FoodCabinetProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.field("myPE05", &C::myPE05);
    d.field("FoodCabinetPaidButton01", &C::FoodCabinetPaidButton01);
    d.field("PharmacyCabinetPaidButton01", &C::PharmacyCabinetPaidButton01);
    d.field("PharmacyCabinetPaidButton02", &C::PharmacyCabinetPaidButton02);
    d.field("LabCabinetPaidButton", &C::LabCabinetPaidButton);
    d.field("FoodCabinetPaidButton02", &C::FoodCabinetPaidButton02);
    // Operations are listed in row order, 0 to 4, unlike the fields above.
    d.op("GenerateFood01", &C::GenerateFood01);
    d.op("GeneratePharmacy01", &C::GeneratePharmacy01);
    d.op("GeneratePharmacy02", &C::GeneratePharmacy02);
    d.op("GenerateLabCabinet", &C::GenerateLabCabinet);
    d.op("GenerateFood02", &C::GenerateFood02);
    describeSetUp(d);
}

// A single row, so open(0) is the one valid call.
std::vector<CabinetController::Cabinet> HOSPITAL_CabinetController_03::cabinets() {
    // The operation shares its name with one on level 2, but the flag is L03_FoodCabinetIsOpen, so
    // opening one level's food cabinet does not mark the other's as open.
    return {
        {"GenerateFood01",
         &PERSISTENCE::L03_FoodCabinetIsOpen,
         &FoodCabinetWindow,
         &FoodCabinetColliders,
         &FoodCabinetProps,
         {&myPE01},
         &FoodCabinetPaidButton,
         true},
    };
}
// The field names carry no number, unlike the level 2 food cabinets, so registered names cannot be
// carried over between the two controllers.
void HOSPITAL_CabinetController_03::describe(engine::Describe<HOSPITAL_CabinetController_03>& d) {
    using C = HOSPITAL_CabinetController_03;
    d.field("FoodCabinetWindow", &C::FoodCabinetWindow);
    d.field("FoodCabinetColliders", &C::FoodCabinetColliders);
    d.field("FoodCabinetProps", &C::FoodCabinetProps);
    d.field("myPE01", &C::myPE01);
    d.field("FoodCabinetPaidButton", &C::FoodCabinetPaidButton);
    d.op("GenerateFood01", &C::GenerateFood01);
    describeSetUp(d);
}
