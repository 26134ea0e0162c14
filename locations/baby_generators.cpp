/*
 * Picks a random baby template and creates it at a marker in the scene, with a particle effect and
 * a sound. Each Generate operation first chooses the template, which is left in the shared field
 * baby, then settles the marker, and last calls deliver(), which reads baby. Houses and tower
 * apartments have fixed markers, while the day care alternates between two and the hospital
 * nursery cycles through five cots. The hospital's delivery room instead takes the kind of baby
 * from the doll lying in the bed.
 */
#include "locations/baby_generators.h"

#include "characters/env_bed.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

// ---- Common ----

void BabyGenerator::selectFourKinds() {
    // The upper bound has to be exclusive: the draw is 1 to 4, and randomInt - 1 indexes four
    // entries. A draw of 3 gives index 2, Bunny_Girl. The table holds pointers, so only the chosen
    // template is copied into baby.
    randomInt = engine::randomRange(1, 5);
    const engine::TemplateRef* kinds[] = {&Kitty_Girl, &Kitty_Boy, &Bunny_Girl, &Bunny_Boy};
    baby = *kinds[randomInt - 1];
}

// Uses whatever template the last selection left in baby, so a selection must run first. If
// nothing could be created, neither effect nor sound plays. A null effect means that the caller
// has already played one while choosing the place, as the day care and the nursery do.
void BabyGenerator::deliver(const engine::Ref<engine::GameObject>& marker, const std::string& markerName,
                            engine::Ref<engine::ParticleSystem>* effect, const std::string& generator) {
    if (!createAtMarker(baby, marker, markerName, generator)) return;
    if (effect) play(*effect);
    if (mySE) mySE->play();
}

void BabyGenerator::describe(engine::Describe<BabyGenerator>& d) {
    d.field("Kitty_Girl", &BabyGenerator::Kitty_Girl);
    d.field("Kitty_Boy", &BabyGenerator::Kitty_Boy);
    d.field("Bunny_Girl", &BabyGenerator::Bunny_Girl);
    d.field("Bunny_Boy", &BabyGenerator::Bunny_Boy);
    d.field("baby", &BabyGenerator::baby);
    d.field("randomInt", &BabyGenerator::randomInt);
}

// Same scheme as selectFourKinds() with eight entries: the draw is 1 to 8, odd numbers are girls
// and even ones boys, so 6 gives Fluffy_Boy. A new kind needs both a table entry and a higher
// bound.
void EightKindBabies::SelectRandomBaby() {
    randomInt = engine::randomRange(1, 9);
    const engine::TemplateRef* kinds[] = {&Kitty_Girl,  &Kitty_Boy,  &Bunny_Girl, &Bunny_Boy,
                                          &Fluffy_Girl, &Fluffy_Boy, &Pug_Girl,   &Pug_Boy};
    baby = *kinds[randomInt - 1];
}

void EightKindBabies::describe(engine::Describe<EightKindBabies>& d) {
    d.field("Fluffy_Girl", &EightKindBabies::Fluffy_Girl);
    d.field("Fluffy_Boy", &EightKindBabies::Fluffy_Boy);
    d.field("Pug_Girl", &EightKindBabies::Pug_Girl);
    d.field("Pug_Boy", &EightKindBabies::Pug_Boy);
    d.op("SelectRandomBaby", &EightKindBabies::SelectRandomBaby);
}

void HouseBabies::houseBaby(const std::string& generator) {
    SelectRandomBaby();
    deliver(babyPosition_House, "babyPosition_House", &PE_House, generator);
}

void HouseBabies::describe(engine::Describe<HouseBabies>& d) {
    d.field("babyPosition_House", &HouseBabies::babyPosition_House);
    d.field("PE_House", &HouseBabies::PE_House);
}

// ---- Houses ----

void TOWN_BabyController::GenerateBaby() { houseBaby("GenerateBaby"); }
void TOWN_BabyController::describe(engine::Describe<TOWN_BabyController>& d) {
    d.op("GenerateBaby", &TOWN_BabyController::GenerateBaby);
}

void AIRPORT_BabyController::GenerateBaby_House() { houseBaby("GenerateBaby_House"); }
void AIRPORT_BabyController::describe(engine::Describe<AIRPORT_BabyController>& d) {
    d.op("GenerateBaby_House", &AIRPORT_BabyController::GenerateBaby_House);
}

// Follows the same steps as houseBaby(), written out because the marker here is babyPosition and
// not babyPosition_House.
void FARM_BabyController::GenerateBaby() {
    SelectRandomBaby();
    deliver(babyPosition, "babyPosition", &PE_House, "GenerateBaby");
}
void FARM_BabyController::describe(engine::Describe<FARM_BabyController>& d) {
    d.field("babyPosition", &FARM_BabyController::babyPosition);
    d.field("PE_House", &FARM_BabyController::PE_House);
    d.op("GenerateBaby", &FARM_BabyController::GenerateBaby);
}

// ---- Day care ----

void DaycareBabies::onFirstFrame() {
    ContentGenerator::onFirstFrame();
    // Overrides any value loaded for this registered field, so the first baby goes to
    // babyPosition_Daycare01.
    babyOnLeft = true;
}

// The flag is read as the side to use now and is flipped for the next call. This is also an
// operation of its own, so calling it directly uses up a turn. The effect plays here, before the
// baby is created.
void DaycareBabies::SelectNextLocation() {
    if (babyOnLeft) {
        NurseryBabyPosition = babyPosition_Daycare01;
        play(PE_Mall_01);
        babyOnLeft = false;
    } else {
        NurseryBabyPosition = babyPosition_Daycare02;
        play(PE_Mall_02);
        babyOnLeft = true;
    }
}

void DaycareBabies::GenerateBaby_Daycare() {
    SelectRandomBaby();
    SelectNextLocation();
    // The flag has already been flipped, so the names look reversed: false now means that
    // Daycare01 was just chosen.
    deliver(NurseryBabyPosition, babyOnLeft ? "babyPosition_Daycare02" : "babyPosition_Daycare01", nullptr,
            "GenerateBaby_Daycare");
}

void DaycareBabies::describe(engine::Describe<DaycareBabies>& d) {
    d.field("babyPosition_Daycare01", &DaycareBabies::babyPosition_Daycare01);
    d.field("babyPosition_Daycare02", &DaycareBabies::babyPosition_Daycare02);
    d.field("PE_Mall_01", &DaycareBabies::PE_Mall_01);
    d.field("PE_Mall_02", &DaycareBabies::PE_Mall_02);
    d.field("babyOnLeft", &DaycareBabies::babyOnLeft);
    d.field("NurseryBabyPosition", &DaycareBabies::NurseryBabyPosition);
    d.op("SelectNextLocation", &DaycareBabies::SelectNextLocation);
    d.op("GenerateBaby_Daycare", &DaycareBabies::GenerateBaby_Daycare);
}

void ISLAND_BabyController::GenerateBaby() { houseBaby("GenerateBaby"); }
void ISLAND_BabyController::describe(engine::Describe<ISLAND_BabyController>& d) {
    d.op("GenerateBaby", &ISLAND_BabyController::GenerateBaby);
}

void MALL_BabyController::GenerateBaby_House() { houseBaby("GenerateBaby_House"); }
void MALL_BabyController::describe(engine::Describe<MALL_BabyController>& d) {
    d.op("GenerateBaby_House", &MALL_BabyController::GenerateBaby_House);
}

// ---- Tower ----

void TOWER_BabyController::GenerateBaby_NewApartment() {
    selectFourKinds();
    deliver(babyPosition_New, "babyPosition_New", &myPE01, "GenerateBaby_NewApartment");
}

void TOWER_BabyController::GenerateBaby_OldApartment() {
    selectFourKinds();
    deliver(babyPosition_Old, "babyPosition_Old", &myPE02, "GenerateBaby_OldApartment");
}

void TOWER_BabyController::describe(engine::Describe<TOWER_BabyController>& d) {
    d.field("babyPosition_New", &TOWER_BabyController::babyPosition_New);
    d.field("babyPosition_Old", &TOWER_BabyController::babyPosition_Old);
    d.field("myPE01", &TOWER_BabyController::myPE01);
    d.field("myPE02", &TOWER_BabyController::myPE02);
    d.op("GenerateBaby_NewApartment", &TOWER_BabyController::GenerateBaby_NewApartment);
    d.op("GenerateBaby_OldApartment", &TOWER_BabyController::GenerateBaby_OldApartment);
}

// ---- Hospital ----

void HOSPITAL_BabyController::CheckDeliveryBed() {
    using S = Doll_Controller::species;
    // Each step may come up empty: no bed, a bed not occupied, no dollInBed, no parent object or
    // no Doll_Controller from that parent upward. Any of these leaves parent null, and the baby is
    // then drawn from all four kinds, with dollToClone keeping its earlier value.
    ENV_Bed* bed = DeliveryRoomBed.get();
    engine::GameObject* anchor = bed && bed->isOccupied ? bed->dollInBed.get() : nullptr;
    engine::GameObject* owner = anchor ? anchor->parent() : nullptr;
    Doll_Controller* parent = owner ? owner->getComponentInParent<Doll_Controller>() : nullptr;
    if (!parent) {
        selectFourKinds();
        return;
    }
    dollToClone = parent->thisDoll;
    // Draws 1 or 2, which decides only between girl and boy. The species decides the kind: cat and
    // kitten give a Kitty, every other species a Bunny.
    randomInt = engine::randomRange(1, 3);
    const bool kitty = dollToClone == S::cat || dollToClone == S::kitten;
    baby = kitty ? (randomInt == 1 ? Kitty_Girl : Kitty_Boy) : (randomInt == 1 ? Bunny_Girl : Bunny_Boy);
}

void HOSPITAL_BabyController::SelectNextLocation() {
    // Zero or a negative counter would index before the start of the tables below, so it starts
    // again at the first cot.
    if (DeliveryPositionCounter <= 0) DeliveryPositionCounter = 1;
    engine::log("delivery counter = " + std::to_string(DeliveryPositionCounter));
    nurseryCounter = DeliveryPositionCounter;
    engine::Ref<engine::GameObject>* cots[] = {&NurseryBabyPosition01, &NurseryBabyPosition02,
                                               &NurseryBabyPosition03, &NurseryBabyPosition04,
                                               &NurseryBabyPosition05};
    // Shifted by one against the cots, because myPE01 belongs to the delivery room: cot 1 plays
    // myPE02 and cot 5 plays myPE06.
    engine::Ref<engine::ParticleSystem>* effects[] = {&myPE02, &myPE03, &myPE04, &myPE05, &myPE06};
    // A counter above 5 (set from outside) goes back to the first cot.
    const int cot = nurseryCounter > 5 ? 1 : nurseryCounter;
    NurseryBabyPosition = *cots[cot - 1];
    play(*effects[cot - 1]);
    // Moves on for the next call and wraps after the fifth cot: 5 becomes 6 and then 1. A counter
    // of 8 uses cot 1 and is also reset to 1, so the following baby goes to cot 1 again.
    ++DeliveryPositionCounter;
    if (DeliveryPositionCounter > 5) DeliveryPositionCounter = 1;
}

void HOSPITAL_BabyController::GenerateBaby_DeliveryRoom() {
    CheckDeliveryBed();
    deliver(DeliveryRoomBabyPosition, "DeliveryRoomBabyPosition", &myPE01, "GenerateBaby_DeliveryRoom");
}

void HOSPITAL_BabyController::GenerateBaby_Nursery() {
    selectFourKinds();
    SelectNextLocation();
    // The name comes from nurseryCounter, since DeliveryPositionCounter already points to the next
    // cot. nurseryCounter keeps the raw value, so the fallback from above 5 to cot 1 is repeated
    // here to match the marker chosen.
    deliver(NurseryBabyPosition, "NurseryBabyPosition0" + std::to_string(nurseryCounter > 5 ? 1 : nurseryCounter),
            nullptr, "GenerateBaby_Nursery");
}

void HOSPITAL_BabyController::describe(engine::Describe<HOSPITAL_BabyController>& d) {
    using C = HOSPITAL_BabyController;
    d.field("DeliveryRoomBabyPosition", &C::DeliveryRoomBabyPosition);
    d.field("NurseryBabyPosition01", &C::NurseryBabyPosition01);
    d.field("NurseryBabyPosition02", &C::NurseryBabyPosition02);
    d.field("NurseryBabyPosition03", &C::NurseryBabyPosition03);
    d.field("NurseryBabyPosition04", &C::NurseryBabyPosition04);
    d.field("NurseryBabyPosition05", &C::NurseryBabyPosition05);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.field("myPE05", &C::myPE05);
    d.field("myPE06", &C::myPE06);
    d.field("DeliveryRoomBed", &C::DeliveryRoomBed);
    d.field("dollToClone", &C::dollToClone);
    d.field("nurseryCounter", &C::nurseryCounter);
    d.field("NurseryBabyPosition", &C::NurseryBabyPosition);
    d.op("CheckDeliveryBed", &C::CheckDeliveryBed);
    d.op("SelectNextLocation", &C::SelectNextLocation);
    d.op("GenerateBaby_DeliveryRoom", &C::GenerateBaby_DeliveryRoom);
    d.op("GenerateBaby_Nursery", &C::GenerateBaby_Nursery);
}
