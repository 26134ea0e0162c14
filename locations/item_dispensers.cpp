/*
 * Turns button calls into batches of created props in three ways. The vending machine and the case
 * dispensers hand a template list, markers, pick fields, item references and a draw callback to
 * dispenseBatch(), so the pick history sits in fields of the dispenser itself. The shopping bags
 * place two copies of one template on markers without a draw. Food and tickets dispense their
 * complete list and keep no history.
 */
#include "locations/item_dispensers.h"

#include "engine/particles/particle_system.h"

// ---- the vending machine ----
template <class Select>
void SCHOOL_VendingMachineController::dispense(const std::string& generator,
                                               const std::vector<engine::TemplateRef>& list,
                                               const std::string& listName,
                                               const std::vector<engine::Ref<engine::GameObject>>& tray,
                                               const std::string& trayName,
                                               engine::Ref<engine::ParticleSystem>& effect, Select select) {
    // Food and drinks pass the same pick fields and item references, so foodItem01 to foodItem03
    // refer to the last batch from either list. The 0 is the first marker used, as each tray holds
    // just one batch.
    dispenseBatch(generator, list, listName, tray, trayName, 0, {&NextCostume01, &NextCostume02, &NextCostume03},
                  {&foodItem01, &foodItem02, &foodItem03}, effect, select);
}
// Creates nothing; it only draws new values into the NextCostume fields. The list size is read on
// each call, so the draw follows the list's current length.
void SCHOOL_VendingMachineController::SelectNextFoodItemsFromList01() {
    drawPicks(foodList.size(), {&NextCostume01, &NextCostume02, &NextCostume03}, "foodList");
}
void SCHOOL_VendingMachineController::SelectNextFoodItemsFromList02() {
    drawPicks(drinksList.size(), {&NextCostume01, &NextCostume02, &NextCostume03}, "drinksList");
}
// The callback must draw over the same list that is passed for creation. If the two were mixed, a
// pick made for a foodList of 8 could have no counterpart in a drinksList of 5.
void SCHOOL_VendingMachineController::GenerateFoodItemsFromList01() {
    dispense("GenerateFoodItemsFromList01()", foodList, "foodList", foodTrayPositions01, "foodTrayPositions01", myPE01,
             [this] { SelectNextFoodItemsFromList01(); });
}
void SCHOOL_VendingMachineController::GenerateFoodItemsFromList02() {
    dispense("GenerateFoodItemsFromList02()", drinksList, "drinksList", foodTrayPositions02, "foodTrayPositions02",
             myPE02, [this] { SelectNextFoodItemsFromList02(); });
}
void SCHOOL_VendingMachineController::describe(engine::Describe<SCHOOL_VendingMachineController>& d) {
    using C = SCHOOL_VendingMachineController;
    d.field("foodList", &C::foodList);
    d.field("drinksList", &C::drinksList);
    d.field("foodTrayPositions01", &C::foodTrayPositions01);
    d.field("foodTrayPositions02", &C::foodTrayPositions02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("foodItem01", &C::foodItem01);
    d.field("foodItem02", &C::foodItem02);
    d.field("foodItem03", &C::foodItem03);
    d.field("NextCostume01", &C::NextCostume01);
    d.field("NextCostume02", &C::NextCostume02);
    d.field("NextCostume03", &C::NextCostume03);
    // The draws are not described as operations; the generators here reach them through their
    // callbacks.
    d.op("GenerateFoodItemsFromList01", &C::GenerateFoodItemsFromList01);
    d.op("GenerateFoodItemsFromList02", &C::GenerateFoodItemsFromList02);
}

// ---- cases ----
void CaseDispenser::SelectNextCase() { drawPicks(casesList.size(), {&NextCase01, &NextCase02}, "casesList"); }
// Shared by all the belts: the caller chooses the markers, the starting marker and the effect,
// while the case list, the two picks and the two item references stay the same. An airport's shop
// and house belts therefore share one pick history, and newLuggage01 and newLuggage02 refer to the
// batch of whichever belt ran last.
void CaseDispenser::dispenseCases(const std::string& generator,
                                  const std::vector<engine::Ref<engine::GameObject>>& markers,
                                  const std::string& markersName, std::size_t firstMarker,
                                  engine::Ref<engine::ParticleSystem>& effect) {
    // firstMarker counts from 0 and a batch fills two markers in a row, so a value of 2 means
    // markers 2 and 3.
    dispenseBatch(generator, casesList, "casesList", markers, markersName, firstMarker, {&NextCase01, &NextCase02},
                  {&newLuggage01, &newLuggage02}, effect, [this] { SelectNextCase(); });
}
void CaseDispenser::describe(engine::Describe<CaseDispenser>& d) {
    using C = CaseDispenser;
    d.field("casesList", &C::casesList);
    d.field("LuggagePositionsShop", &C::LuggagePositionsShop);
    d.field("PEShop", &C::PEShop);
    d.field("newLuggage01", &C::newLuggage01);
    d.field("newLuggage02", &C::newLuggage02);
    d.field("NextCase01", &C::NextCase01);
    d.field("NextCase02", &C::NextCase02);
}

void TOWN_BagsController::GenerateBackpacks() {
    dispenseCases("GenerateBackpacks()", LuggagePositionsShop, "LuggagePositionsShop", 0, PEShop);
}
void TOWN_BagsController::describe(engine::Describe<TOWN_BagsController>& d) {
    // The case list, shop markers, picks and item references are described by CaseDispenser, so
    // only the added operation appears here.
    d.op("GenerateBackpacks", &TOWN_BagsController::GenerateBackpacks);
}

// Each button has two of the four house markers and its own effect: 1 starts at marker 0, 2 at
// marker 2. There is no final else, so a number such as 0 or 3 returns without a draw and leaves
// the pick history as it was.
void AIRPORT_LuggageController::GenerateCases_House(int buttonNumber) {
    if (buttonNumber == 1)
        dispenseCases("GenerateCases_House(1)", LuggagePositionsHouse, "LuggagePositionsHouse", 0, PEHouse01);
    else if (buttonNumber == 2)
        dispenseCases("GenerateCases_House(2)", LuggagePositionsHouse, "LuggagePositionsHouse", 2, PEHouse02);
}
void AIRPORT_LuggageController::GenerateCases_Shop() {
    dispenseCases("GenerateCases_Shop()", LuggagePositionsShop, "LuggagePositionsShop", 0, PEShop);
}
void AIRPORT_LuggageController::describe(engine::Describe<AIRPORT_LuggageController>& d) {
    using C = AIRPORT_LuggageController;
    d.field("LuggagePositionsHouse", &C::LuggagePositionsHouse);
    d.field("PEHouse01", &C::PEHouse01);
    d.field("PEHouse02", &C::PEHouse02);
    d.op("GenerateCases_House", &C::GenerateCases_House);
    d.op("GenerateCases_Shop", &C::GenerateCases_Shop);
}

// ---- shopping bags ----
void TOWN_ShoppingBagsController::GenerateShoppingBags() {
    const std::string generator = "GenerateShoppingBags()";
    // Asks for two positions starting at marker 0, before any bag is created.
    const std::vector<engine::Vec3> at = markerPositions(LuggagePositionsShop, 0, 2, "LuggagePositionsShop", generator);
    // An empty result ends the call with no bag, hand-over or effect, and the previous pair stays
    // recorded. The code below reads at[1], so it relies on a non-empty result holding both
    // positions.
    if (at.empty()) return;
    engine::GameObject* first = create(ShoppingBag, &at[0], generator);
    engine::GameObject* second = create(ShoppingBag, &at[1], generator);
    // Each call overwrites the references to the previous pair; the earlier bags themselves are
    // not touched here.
    newShoppingBag01 = first;
    newShoppingBag02 = second;
    handOver(first, generator);
    handOver(second, generator);
    playBatchEffects(PEShop);
}
void TOWN_ShoppingBagsController::describe(engine::Describe<TOWN_ShoppingBagsController>& d) {
    using C = TOWN_ShoppingBagsController;
    d.field("ShoppingBag", &C::ShoppingBag);
    d.field("LuggagePositionsShop", &C::LuggagePositionsShop);
    d.field("PEShop", &C::PEShop);
    d.field("newShoppingBag01", &C::newShoppingBag01);
    d.field("newShoppingBag02", &C::newShoppingBag02);
    d.op("GenerateShoppingBags", &C::GenerateShoppingBags);
}

// ---- fixed sets ----
void TOWN_FoodController::GenerateFood() { dispenseWholeList(Food, myPE01, "GenerateFood()"); }
void TOWN_FoodController::describe(engine::Describe<TOWN_FoodController>& d) {
    d.field("Food", &TOWN_FoodController::Food);
    d.field("myPE01", &TOWN_FoodController::myPE01);
    d.op("GenerateFood", &TOWN_FoodController::GenerateFood);
}

// No flag or history guards this, so each call asks for the full set of tickets again.
void AIRPORT_TicketController::IssueTickets() { dispenseWholeList(Tickets, myPE, "IssueTickets()"); }
void AIRPORT_TicketController::describe(engine::Describe<AIRPORT_TicketController>& d) {
    d.field("Tickets", &AIRPORT_TicketController::Tickets);
    d.field("myPE", &AIRPORT_TicketController::myPE);
    d.op("IssueTickets", &AIRPORT_TicketController::IssueTickets);
}
