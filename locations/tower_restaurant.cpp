/*
 * Serves the restaurant's and the coffee shop's dishes by passing a template list, an effect and a
 * label for messages to dispenseWholeList. The cake also leaves a mark in PERSISTENCE, which
 * CheckForDecorations reads on the first frame of a later visit to put the balloons back.
 */
#include "locations/tower_restaurant.h"

#include "engine/particles/particle_system.h"
#include "state/persistence.h"

void TOWER_RestaurantController::ServeRamen() { dispenseWholeList(RamenProps, myPE01, "ServeRamen()"); }
void TOWER_RestaurantController::ServeDumplings01() {
    dispenseWholeList(DumplingProps01, myPE02, "ServeDumplings01()");
}
// Uses myPE04, not myPE03, which belongs to the cake; the effect numbers don't follow the order of
// the dishes.
void TOWER_RestaurantController::ServeDumplings02() {
    dispenseWholeList(DumplingProps02, myPE04, "ServeDumplings02()");
}

void TOWER_RestaurantController::ServeBirthdayCake() {
    if (engine::GameObject* b = Balloons.get()) b->setActive(true);
    dispenseWholeList(BirthdayCakeProps, myPE03, "ServeBirthdayCake()");
    // Set without looking at how the serving went, and skipped when there is no PERSISTENCE
    // instance; the balloons then still show for this visit.
    if (PERSISTENCE* p = PERSISTENCE::instance.get()) p->birthdayPartyActivated = true;
}

// Only ever switches the balloons on. With the flag unset or no PERSISTENCE instance they stay as
// the scene has them.
void TOWER_RestaurantController::CheckForDecorations() {
    PERSISTENCE* p = PERSISTENCE::instance.get();
    if (p && p->birthdayPartyActivated)
        if (engine::GameObject* b = Balloons.get()) b->setActive(true);
}

void TOWER_RestaurantController::onFirstFrame() {
    // This override replaces the base hook, so the base's own first-frame work runs only through
    // this call.
    Dispenser::onFirstFrame();
    CheckForDecorations();
}

void TOWER_RestaurantController::describe(engine::Describe<TOWER_RestaurantController>& d) {
    using C = TOWER_RestaurantController;
    d.field("RamenProps", &C::RamenProps);
    d.field("DumplingProps01", &C::DumplingProps01);
    d.field("DumplingProps02", &C::DumplingProps02);
    d.field("BirthdayCakeProps", &C::BirthdayCakeProps);
    d.field("Balloons", &C::Balloons);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("myPE04", &C::myPE04);
    d.op("ServeRamen", &C::ServeRamen);
    d.op("ServeDumplings01", &C::ServeDumplings01);
    d.op("ServeBirthdayCake", &C::ServeBirthdayCake);
    d.op("ServeDumplings02", &C::ServeDumplings02);
    d.op("CheckForDecorations", &C::CheckForDecorations);
}

void TOWER_CoffeeShopController::ServeCoffees() { dispenseWholeList(Coffees, myPE, "ServeCoffees()"); }

void TOWER_CoffeeShopController::describe(engine::Describe<TOWER_CoffeeShopController>& d) {
    d.field("Coffees", &TOWER_CoffeeShopController::Coffees);
    d.field("myPE", &TOWER_CoffeeShopController::myPE);
    d.op("ServeCoffees", &TOWER_CoffeeShopController::ServeCoffees);
}
