/*
 * Ties the cabinets of the four tower levels to the shared opening logic in CabinetController.
 * Each controller's cabinets() returns one row per cabinet, joining a label, the PERSISTENCE flag,
 * the cover, the shelf group, the contents and the effects; the last slot, for an unlock button,
 * is null. The Generate operations in the header pass a fixed index to open(), so the order of the
 * rows and those indices have to change together. describe() publishes the fields and operations
 * by name and ends with the base's describeSetUp.
 */
#include "locations/tower_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// GenerateCoffeeShop() calls open(1), which stands for the second row: CafeWindow,
// CafeCabinetColliders, CafeCabinetProps and myPE02. The rows hold addresses of this object's own
// fields, not copies, so they are good only while the controller exists.
std::vector<CabinetController::Cabinet> TOWER_CabinetController_01::cabinets() {
    return {
        {"GenerateKiosk01",
         &PERSISTENCE::L01_KioskIsOpen_01,
         &KioskWindow01,
         &KioskColliders01,
         &KioskProps01,
         {&myPE01},
         nullptr},
        {"GenerateCoffeeShop",
         &PERSISTENCE::L01_CoffeeShopIsOpen,
         &CafeWindow,
         &CafeCabinetColliders,
         &CafeCabinetProps,
         {&myPE02},
         nullptr},
        {"GenerateKiosk02",
         &PERSISTENCE::L01_KioskIsOpen_02,
         &KioskWindow02,
         &KioskColliders02,
         &KioskProps02,
         {&myPE03},
         nullptr},
    };
}
// The published name and the member pointer are separate arguments, so renaming a member in C++
// leaves the published name as it was until the string is changed too.
void TOWER_CabinetController_01::describe(engine::Describe<TOWER_CabinetController_01>& d) {
    using C = TOWER_CabinetController_01;
    d.field("KioskWindow01", &C::KioskWindow01);
    d.field("CafeWindow", &C::CafeWindow);
    d.field("KioskWindow02", &C::KioskWindow02);
    d.field("KioskColliders01", &C::KioskColliders01);
    d.field("CafeCabinetColliders", &C::CafeCabinetColliders);
    d.field("KioskColliders02", &C::KioskColliders02);
    d.field("KioskProps01", &C::KioskProps01);
    d.field("CafeCabinetProps", &C::CafeCabinetProps);
    d.field("KioskProps02", &C::KioskProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.op("GenerateKiosk01", &C::GenerateKiosk01);
    d.op("GenerateCoffeeShop", &C::GenerateCoffeeShop);
    d.op("GenerateKiosk02", &C::GenerateKiosk02);
    describeSetUp(d);
}

// One row, so 0 is the one index that GenerateCanteen() can pass.
std::vector<CabinetController::Cabinet> TOWER_CabinetController_02::cabinets() {
    return {
        {"GenerateCanteen",
         &PERSISTENCE::L02_CanteenIsOpen,
         &CanteenWindow,
         &CanteenColliders,
         &CanteenProps,
         {&myPE01},
         nullptr},
    };
}
void TOWER_CabinetController_02::describe(engine::Describe<TOWER_CabinetController_02>& d) {
    using C = TOWER_CabinetController_02;
    d.field("CanteenWindow", &C::CanteenWindow);
    d.field("CanteenColliders", &C::CanteenColliders);
    d.field("CanteenProps", &C::CanteenProps);
    d.field("myPE01", &C::myPE01);
    d.op("GenerateCanteen", &C::GenerateCanteen);
    describeSetUp(d);
}

// Row 0 is also the index that afterOpened() tests, so swapping the two shops would move the
// costume reveal to the other cabinet.
std::vector<CabinetController::Cabinet> TOWER_CabinetController_03::cabinets() {
    return {
        {"GenerateShop01",
         &PERSISTENCE::L03_ShopCabinetIsOpen_01,
         &ShopWindow01,
         &ShopColliders01,
         &ShopProps01,
         {&myPE01},
         nullptr},
        {"GenerateShop02",
         &PERSISTENCE::L03_ShopCabinetIsOpen_02,
         &ShopWindow02,
         &ShopColliders02,
         &ShopProps02,
         {&myPE02},
         nullptr},
    };
}
// Adds the costume reveal to the first shop; index 1, the second shop, leaves at the guard.
void TOWER_CabinetController_03::afterOpened(std::size_t cabinet) {
    if (cabinet != 0) return;
    // The two references are tested one by one, so a scene that sets just one of them still gets
    // that half of the reveal.
    if (CostumeButton) CostumeButton->setActive(true);
    if (CostumeAnimator) CostumeAnimator->setTrigger("Reveal");
}
void TOWER_CabinetController_03::describe(engine::Describe<TOWER_CabinetController_03>& d) {
    using C = TOWER_CabinetController_03;
    d.field("ShopWindow01", &C::ShopWindow01);
    d.field("ShopWindow02", &C::ShopWindow02);
    d.field("ShopColliders01", &C::ShopColliders01);
    d.field("ShopColliders02", &C::ShopColliders02);
    d.field("ShopProps01", &C::ShopProps01);
    d.field("ShopProps02", &C::ShopProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("CostumeButton", &C::CostumeButton);
    d.field("CostumeAnimator", &C::CostumeAnimator);
    d.op("GenerateShop01", &C::GenerateShop01);
    d.op("GenerateShop02", &C::GenerateShop02);
    describeSetUp(d);
}

// The flag belongs to level 4 (L04), while myPE01 is this controller's own field and shares just
// its name with the other levels' effects.
std::vector<CabinetController::Cabinet> TOWER_CabinetController_04::cabinets() {
    return {
        {"GenerateSushi",
         &PERSISTENCE::L04_SushiBarIsOpen,
         &SushiWindow,
         &SushiColliders,
         &SushiProps,
         {&myPE01},
         nullptr},
    };
}
void TOWER_CabinetController_04::describe(engine::Describe<TOWER_CabinetController_04>& d) {
    using C = TOWER_CabinetController_04;
    d.field("SushiWindow", &C::SushiWindow);
    d.field("SushiColliders", &C::SushiColliders);
    d.field("SushiProps", &C::SushiProps);
    d.field("myPE01", &C::myPE01);
    d.op("GenerateSushi", &C::GenerateSushi);
    describeSetUp(d);
}
