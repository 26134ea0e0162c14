/*
 * Binds each outfit generator to one template list, one set of markers and one particle effect,
 * and leaves the work to the shared batch routine. A generator reaches dispenseBatch through
 * dispenseOutfits and hands it a lambda that leads back to the class's own select method, then to
 * selectThree and drawPicks. The picks travel through NextCostume01 to 03: selectThree has them
 * filled and dispenseOutfits passes their addresses on. A generator's list and the list behind its
 * lambda therefore have to be the same one.
 */
#include "locations/outfit_dispensers.h"

#include "engine/particles/particle_system.h"

// drawPicks gets the size of the list and not its entries, so the results are indices that mean
// something only together with this list. With 8 templates, a pick of 5 stands for list[5].
void OutfitDispenser::selectThree(const std::vector<engine::TemplateRef>& list, const std::string& listName) {
    drawPicks(list.size(), {&NextCostume01, &NextCostume02, &NextCostume03}, listName);
}

// The quoted names are separate from the C++ members, so renaming a member here does not change
// the name it is registered under.
void OutfitDispenser::describe(engine::Describe<OutfitDispenser>& d) {
    d.field("newCostume01", &OutfitDispenser::newCostume01);
    d.field("newCostume02", &OutfitDispenser::newCostume02);
    d.field("newCostume03", &OutfitDispenser::newCostume03);
    d.field("NextCostume01", &OutfitDispenser::NextCostume01);
    d.field("NextCostume02", &OutfitDispenser::NextCostume02);
    d.field("NextCostume03", &OutfitDispenser::NextCostume03);
}

// ---- TOWN ----
void TOWN_CostumeController::SelectNextCostume() { selectThree(costumeListShop, "costumeListShop"); }
void TOWN_CostumeController::GenerateCostumes_Shop() {
    // The lambda captures this because SelectNextCostume writes its picks into the component's own
    // fields, the same ones dispenseOutfits passes by address.
    dispenseOutfits("GenerateCostumes_Shop()", costumeListShop, "costumeListShop", garmentBagsShop, "garmentBagsShop",
                    PEShop, [this] { SelectNextCostume(); });
}
void TOWN_CostumeController::describe(engine::Describe<TOWN_CostumeController>& d) {
    using C = TOWN_CostumeController;
    d.field("costumeListShop", &C::costumeListShop);
    d.field("garmentBagsShop", &C::garmentBagsShop);
    d.field("PEShop", &C::PEShop);
    // Only the generator is registered as an operation; SelectNextCostume is reached through the
    // lambda above.
    d.op("GenerateCostumes_Shop", &C::GenerateCostumes_Shop);
}

// ---- AIRPORT, MALL ----
void ShopHouseCostumes::SelectNextCostume() { selectThree(costumeListShop, "costumeListShop"); }
// Writes to the same NextCostume fields as the shop's select method, so the picks of one rack
// replace those of the other.
void ShopHouseCostumes::SelectNextCostume02() { selectThree(costumeListHouse, "costumeListHouse"); }
void ShopHouseCostumes::GenerateCostumes_Shop() {
    dispenseOutfits("GenerateCostumes_Shop()", costumeListShop, "costumeListShop", garmentBagsShop, "garmentBagsShop",
                    PEShop, [this] { SelectNextCostume(); });
}
void ShopHouseCostumes::GenerateCostumes_House() {
    // List and select method change together here. Were the house list paired with
    // SelectNextCostume, an index drawn for a shop list of 10, say 7, could lie beyond the end of
    // a house list of 4.
    dispenseOutfits("GenerateCostumes_House()", costumeListHouse, "costumeListHouse", garmentBagsHouse,
                    "garmentBagsHouse", PEHouse, [this] { SelectNextCostume02(); });
}
void ShopHouseCostumes::describe(engine::Describe<ShopHouseCostumes>& d) {
    using C = ShopHouseCostumes;
    d.field("costumeListShop", &C::costumeListShop);
    d.field("costumeListHouse", &C::costumeListHouse);
    d.field("garmentBagsShop", &C::garmentBagsShop);
    d.field("garmentBagsHouse", &C::garmentBagsHouse);
    d.field("PEShop", &C::PEShop);
    d.field("PEHouse", &C::PEHouse);
    d.op("GenerateCostumes_Shop", &C::GenerateCostumes_Shop);
    d.op("GenerateCostumes_House", &C::GenerateCostumes_House);
}

// ---- HOSPITAL ----
void HOSPITAL_CostumeController::SelectNextCostume() { selectThree(costumeList, "costumeList"); }
void HOSPITAL_CostumeController::GenerateCostumes01() {
    dispenseOutfits("GenerateCostumes01()", costumeList, "costumeList", garmentBags01, "garmentBags01", myPE01,
                    [this] { SelectNextCostume(); });
}
// Differs from GenerateCostumes01 in markers and effect alone. Both racks share costumeList and
// the base class's three result fields, so those fields describe the latest batch, whichever rack
// it was for.
void HOSPITAL_CostumeController::GenerateCostumes02() {
    dispenseOutfits("GenerateCostumes02()", costumeList, "costumeList", garmentBags02, "garmentBags02", myPE02,
                    [this] { SelectNextCostume(); });
}
void HOSPITAL_CostumeController::describe(engine::Describe<HOSPITAL_CostumeController>& d) {
    using C = HOSPITAL_CostumeController;
    d.field("costumeList", &C::costumeList);
    d.field("garmentBags01", &C::garmentBags01);
    d.field("garmentBags02", &C::garmentBags02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.op("GenerateCostumes01", &C::GenerateCostumes01);
    d.op("GenerateCostumes02", &C::GenerateCostumes02);
}

// ---- HOTEL, HALLOWEEN, TOWER level 5 ----
void TwoListCostumes::SelectNextCostume() { selectThree(costumeList, "costumeList"); }
void TwoListCostumes::SelectNextCostume02() { selectThree(costumeList02, "costumeList02"); }
// Takes the rack and its effect as arguments so that one list can serve either rack. The caller
// has to pass a matching pair, such as garmentBags02 with myPE02, since nothing here checks it.
void TwoListCostumes::fromFirstList(const std::string& generator, std::vector<engine::Ref<engine::GameObject>>& bags,
                                    engine::Ref<engine::ParticleSystem>& effect) {
    // Compares addresses, not contents, to find the rack's name, so bags has to be the member
    // itself. A copy of garmentBags01 would be labelled garmentBags02.
    dispenseOutfits(generator, costumeList, "costumeList", bags, &bags == &garmentBags01 ? "garmentBags01" : "garmentBags02",
                    effect, [this] { SelectNextCostume(); });
}
// Needs no rack argument because the second list is tied to garmentBags02 and myPE02.
void TwoListCostumes::fromSecondList(const std::string& generator) {
    dispenseOutfits(generator, costumeList02, "costumeList02", garmentBags02, "garmentBags02", myPE02,
                    [this] { SelectNextCostume02(); });
}
// Registers the shared data but no operations, because the generators belong to the derived
// classes and differ between them.
void TwoListCostumes::describe(engine::Describe<TwoListCostumes>& d) {
    using C = TwoListCostumes;
    d.field("costumeList", &C::costumeList);
    d.field("costumeList02", &C::costumeList02);
    d.field("garmentBags01", &C::garmentBags01);
    d.field("garmentBags02", &C::garmentBags02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
}

void ThreeButtonCostumes::GenerateCostumes01() { fromFirstList("GenerateCostumes01()", garmentBags01, myPE01); }
// Still draws from the first list; only the rack and effect move to the second set.
// GenerateCostumes03 then fills that same rack from costumeList02.
void ThreeButtonCostumes::GenerateCostumes02() { fromFirstList("GenerateCostumes02()", garmentBags02, myPE02); }
void ThreeButtonCostumes::GenerateCostumes03() { fromSecondList("GenerateCostumes03()"); }
void ThreeButtonCostumes::describe(engine::Describe<ThreeButtonCostumes>& d) {
    d.op("GenerateCostumes01", &ThreeButtonCostumes::GenerateCostumes01);
    d.op("GenerateCostumes02", &ThreeButtonCostumes::GenerateCostumes02);
    d.op("GenerateCostumes03", &ThreeButtonCostumes::GenerateCostumes03);
}

void TOWER_CostumeController_L05::GenerateCostumes01() { fromFirstList("GenerateCostumes01()", garmentBags01, myPE01); }
// Goes straight to the second list, unlike the method of the same name in ThreeButtonCostumes,
// which puts the first list on the second rack.
void TOWER_CostumeController_L05::GenerateCostumes02() { fromSecondList("GenerateCostumes02()"); }
void TOWER_CostumeController_L05::describe(engine::Describe<TOWER_CostumeController_L05>& d) {
    d.op("GenerateCostumes01", &TOWER_CostumeController_L05::GenerateCostumes01);
    d.op("GenerateCostumes02", &TOWER_CostumeController_L05::GenerateCostumes02);
}

// ---- SCHOOL, TOWER level 3 ----
void OneRackCostumes::SelectNextCostume() { selectThree(costumeList, "costumeList"); }
void OneRackCostumes::GenerateCostumes() {
    dispenseOutfits("GenerateCostumes()", costumeList, "costumeList", garmentBags01, "garmentBags01", myPE01,
                    [this] { SelectNextCostume(); });
}
void OneRackCostumes::describe(engine::Describe<OneRackCostumes>& d) {
    using C = OneRackCostumes;
    d.field("costumeList", &C::costumeList);
    d.field("garmentBags01", &C::garmentBags01);
    d.field("myPE01", &C::myPE01);
    d.op("GenerateCostumes", &C::GenerateCostumes);
}

// ---- the town's washing machine ----
void TOWN_WashingMachineController::SelectNextCostume() { selectThree(costumesList, "costumesList"); }
void TOWN_WashingMachineController::GenerateCostumes_WashingMachine() {
    // Follows the same path as the racks, with costumeLocations in place of garment bags as the
    // markers.
    dispenseOutfits("GenerateCostumes_WashingMachine()", costumesList, "costumesList", costumeLocations,
                    "costumeLocations", PEShop, [this] { SelectNextCostume(); });
}
void TOWN_WashingMachineController::describe(engine::Describe<TOWN_WashingMachineController>& d) {
    using C = TOWN_WashingMachineController;
    d.field("costumesList", &C::costumesList);
    d.field("costumeLocations", &C::costumeLocations);
    d.field("PEShop", &C::PEShop);
    d.op("GenerateCostumes_WashingMachine", &C::GenerateCostumes_WashingMachine);
}
