/*
 * Lists the mall's cabinets as tables for the shared CabinetController, with eight, six and one
 * cabinets for the three controllers. A row ties an operation name to its open flag, window,
 * colliders, props and effects, all given as addresses so that the base class works on the live
 * fields. The describe functions register those same fields and operations by name, so a cabinet
 * has to appear in both places.
 */
#include "locations/mall_cabinets.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

// Supermarkets take positions 0 to 3 and kiosks 4 to 7, so GenerateKiosk02 is at 5. The base
// class's open() takes such a position, as the island controller's open(0) shows, so inserting or
// moving a row shifts the index of those after it; a new cabinet fits best at the end.
std::vector<CabinetController::Cabinet> MALL_CabinetController_01::cabinets() {
    // A row holds, in order, the operation name, open flag, window, colliders, props, effects and
    // paid button. Window and colliders have the same pointer type, so swapping them would compile
    // but hide the shelves and show the cover. Effects are a braced list because a cabinet may
    // have several, as the island shop does. The closing nullptr means that the cabinet has no
    // paid button to hide. The flags are pointers to members, so the table can be built without a
    // registry.
    return {
        {"GenerateSupermarket01",
         &PERSISTENCE::M01_SupermarketIsOpen_01,
         &SupermarketWindow01,
         &SupermarketColliders01,
         &SupermarketProps01,
         {&myPE01},
         nullptr},
        {"GenerateSupermarket02",
         &PERSISTENCE::M01_SupermarketIsOpen_02,
         &SupermarketWindow02,
         &SupermarketColliders02,
         &SupermarketProps02,
         {&myPE02},
         nullptr},
        {"GenerateSupermarket03",
         &PERSISTENCE::M01_SupermarketIsOpen_03,
         &SupermarketWindow03,
         &SupermarketColliders03,
         &SupermarketProps03,
         {&myPE03},
         nullptr},
        {"GenerateSupermarket04",
         &PERSISTENCE::M01_SupermarketIsOpen_04,
         &SupermarketWindow04,
         &SupermarketColliders04,
         &SupermarketProps04,
         {&myPE04},
         nullptr},
        {"GenerateKiosk01",
         &PERSISTENCE::M01_KioskIsOpen_01,
         &KioskWindow01,
         &KioskColliders01,
         &KioskProps01,
         {&myPE05},
         nullptr},
        {"GenerateKiosk02",
         &PERSISTENCE::M01_KioskIsOpen_02,
         &KioskWindow02,
         &KioskColliders02,
         &KioskProps02,
         {&myPE06},
         nullptr},
        {"GenerateKiosk03",
         &PERSISTENCE::M01_KioskIsOpen_03,
         &KioskWindow03,
         &KioskColliders03,
         &KioskProps03,
         {&myPE07},
         nullptr},
        {"GenerateKiosk04",
         &PERSISTENCE::M01_KioskIsOpen_04,
         &KioskWindow04,
         &KioskColliders04,
         &KioskProps04,
         {&myPE08},
         nullptr},
    };
}
// Each of the eight cabinets contributes a window, colliders, props and an effect, which makes 32
// fields, plus 8 operations. The open flags are left out because they belong to PERSISTENCE.
void MALL_CabinetController_01::describe(engine::Describe<MALL_CabinetController_01>& d) {
    using C = MALL_CabinetController_01;
    d.field("SupermarketWindow01", &C::SupermarketWindow01);
    d.field("SupermarketWindow02", &C::SupermarketWindow02);
    d.field("SupermarketWindow03", &C::SupermarketWindow03);
    d.field("SupermarketWindow04", &C::SupermarketWindow04);
    d.field("KioskWindow01", &C::KioskWindow01);
    d.field("KioskWindow02", &C::KioskWindow02);
    d.field("KioskWindow03", &C::KioskWindow03);
    d.field("KioskWindow04", &C::KioskWindow04);
    d.field("SupermarketColliders01", &C::SupermarketColliders01);
    d.field("SupermarketColliders02", &C::SupermarketColliders02);
    d.field("SupermarketColliders03", &C::SupermarketColliders03);
    d.field("SupermarketColliders04", &C::SupermarketColliders04);
    d.field("KioskColliders01", &C::KioskColliders01);
    d.field("KioskColliders02", &C::KioskColliders02);
    d.field("KioskColliders03", &C::KioskColliders03);
    d.field("KioskColliders04", &C::KioskColliders04);
    d.field("SupermarketProps01", &C::SupermarketProps01);
    d.field("SupermarketProps02", &C::SupermarketProps02);
    d.field("SupermarketProps03", &C::SupermarketProps03);
    d.field("SupermarketProps04", &C::SupermarketProps04);
    d.field("KioskProps01", &C::KioskProps01);
    d.field("KioskProps02", &C::KioskProps02);
    d.field("KioskProps03", &C::KioskProps03);
    d.field("KioskProps04", &C::KioskProps04);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    // The effects are numbered across both groups: a kiosk's effect is its own number plus four,
    // so KioskWindow01 goes with myPE05 and KioskWindow04 with myPE08.
    d.field("myPE05", &C::myPE05);
    d.field("myPE06", &C::myPE06);
    d.field("myPE07", &C::myPE07);
    d.field("myPE08", &C::myPE08);
    // The same names open the rows of cabinets(); rename them in both places to keep the two in
    // step.
    d.op("GenerateSupermarket01", &C::GenerateSupermarket01);
    d.op("GenerateSupermarket02", &C::GenerateSupermarket02);
    d.op("GenerateSupermarket03", &C::GenerateSupermarket03);
    d.op("GenerateSupermarket04", &C::GenerateSupermarket04);
    d.op("GenerateKiosk01", &C::GenerateKiosk01);
    d.op("GenerateKiosk02", &C::GenerateKiosk02);
    d.op("GenerateKiosk03", &C::GenerateKiosk03);
    d.op("GenerateKiosk04", &C::GenerateKiosk04);
    describeSetUp(d);
}

// Shops take positions 0 to 2 and salons 3 to 5. A salon's position is its number plus two and its
// effect its number plus three, so GenerateSalon02 is at 4 with myPE05.
std::vector<CabinetController::Cabinet> MALL_CabinetController_02::cabinets() {
    // The list is built anew on each call, but its pointers refer to this controller's own fields,
    // so a row must not be kept longer than the controller.
    return {
        {"GenerateShop01",
         &PERSISTENCE::M02_ShopIsOpen_01,
         &ShopWindow01,
         &ShopColliders01,
         &ShopProps01,
         {&myPE01},
         nullptr},
        {"GenerateShop02",
         &PERSISTENCE::M02_ShopIsOpen_02,
         &ShopWindow02,
         &ShopColliders02,
         &ShopProps02,
         {&myPE02},
         nullptr},
        {"GenerateShop03",
         &PERSISTENCE::M02_ShopIsOpen_03,
         &ShopWindow03,
         &ShopColliders03,
         &ShopProps03,
         {&myPE03},
         nullptr},
        {"GenerateSalon01",
         &PERSISTENCE::M02_SalonIsOpen_01,
         &SalonWindow01,
         &SalonColliders01,
         &SalonProps01,
         {&myPE04},
         nullptr},
        {"GenerateSalon02",
         &PERSISTENCE::M02_SalonIsOpen_02,
         &SalonWindow02,
         &SalonColliders02,
         &SalonProps02,
         {&myPE05},
         nullptr},
        {"GenerateSalon03",
         &PERSISTENCE::M02_SalonIsOpen_03,
         &SalonWindow03,
         &SalonColliders03,
         &SalonProps03,
         {&myPE06},
         nullptr},
    };
}
// Six cabinets with four fields each give 24 fields and 6 operations. Effect numbers have meaning
// only within one controller: myPE04 is a salon's effect here and a supermarket's in the first
// controller.
void MALL_CabinetController_02::describe(engine::Describe<MALL_CabinetController_02>& d) {
    using C = MALL_CabinetController_02;
    d.field("ShopWindow01", &C::ShopWindow01);
    d.field("ShopWindow02", &C::ShopWindow02);
    d.field("ShopWindow03", &C::ShopWindow03);
    d.field("SalonWindow01", &C::SalonWindow01);
    d.field("SalonWindow02", &C::SalonWindow02);
    d.field("SalonWindow03", &C::SalonWindow03);
    d.field("ShopColliders01", &C::ShopColliders01);
    d.field("ShopColliders02", &C::ShopColliders02);
    d.field("ShopColliders03", &C::ShopColliders03);
    d.field("SalonColliders01", &C::SalonColliders01);
    d.field("SalonColliders02", &C::SalonColliders02);
    d.field("SalonColliders03", &C::SalonColliders03);
    d.field("ShopProps01", &C::ShopProps01);
    d.field("ShopProps02", &C::ShopProps02);
    d.field("ShopProps03", &C::ShopProps03);
    d.field("SalonProps01", &C::SalonProps01);
    d.field("SalonProps02", &C::SalonProps02);
    d.field("SalonProps03", &C::SalonProps03);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.field("myPE05", &C::myPE05);
    d.field("myPE06", &C::myPE06);
    d.op("GenerateShop01", &C::GenerateShop01);
    d.op("GenerateShop02", &C::GenerateShop02);
    d.op("GenerateShop03", &C::GenerateShop03);
    d.op("GenerateSalon01", &C::GenerateSalon01);
    d.op("GenerateSalon02", &C::GenerateSalon02);
    d.op("GenerateSalon03", &C::GenerateSalon03);
    describeSetUp(d);
}

std::vector<CabinetController::Cabinet> MALL_CabinetController_03::cabinets() {
    // The outer braces are the vector and the inner ones its only row, at position 0. The
    // operation and flag speak of a house while the fields are named Table; this row is what
    // connects them.
    return {
        {"GenerateHouseCabinet",
         &PERSISTENCE::M03_HouseIsOpen,
         &TableWindow,
         &TableColliders,
         &TableProps,
         {&myPE},
         nullptr},
    };
}
// Follows the same pattern for one cabinet: four fields and one operation, with an unnumbered
// effect.
void MALL_CabinetController_03::describe(engine::Describe<MALL_CabinetController_03>& d) {
    using C = MALL_CabinetController_03;
    d.field("TableWindow", &C::TableWindow);
    d.field("TableColliders", &C::TableColliders);
    d.field("TableProps", &C::TableProps);
    d.field("myPE", &C::myPE);
    d.op("GenerateHouseCabinet", &C::GenerateHouseCabinet);
    describeSetUp(d);
}
