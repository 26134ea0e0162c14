/*
 * Creates props from template lists for three hotel controllers and, for the shops, also switches
 * scene objects to an open look. The tea tables and the terrace keep no state here, so each call
 * serves again. A shop is bundled with a reference to its open flag, which lets one routine open
 * either shop and write the result through to the registry. The first frame reads the same flags
 * to restore the look.
 */
#include "locations/hotel_services.h"

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "props/xmas_props.h"
#include "state/persistence.h"

namespace {

// An empty reference is skipped, so a scene that lacks one of the objects still gets the rest of
// the look.
void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

} // namespace

// ---- Afternoon tea ----

void HOTEL_AfternoonTeaController::serveTable(const std::vector<engine::TemplateRef>& cupCakes,
                                              const std::vector<engine::TemplateRef>& pies,
                                              const engine::TemplateRef& teaPot,
                                              engine::Ref<engine::ParticleSystem>& effect,
                                              const std::string& generator) {
    for (const engine::TemplateRef& tpl : cupCakes)
        handOver(create(tpl, nullptr, generator), generator);
    for (const engine::TemplateRef& tpl : pies) {
        engine::GameObject* pie = create(tpl, nullptr, generator);
        // create() can yield null, and both the component lookup and the name in the message below
        // dereference the pie.
        if (!pie) continue;
        if (XMAS_Dinner_Dish* dish = pie->getComponent<XMAS_Dinner_Dish>())
            dish->UncoverDishOnTable();
        else
            problem(generator, "the pie '" + pie->name() + "' has no XMAS_Dinner_Dish, no portions come from it");
        // Reached from both branches, so a pie without the dish component still joins the prop
        // list; uncovering happens before the hand-over.
        handOver(pie, generator);
    }
    handOver(create(teaPot, nullptr, generator), generator);
    // Runs once per table whatever the lists held, after all the creations.
    playBatchEffects(effect);
}

void HOTEL_AfternoonTeaController::ServeDinnerTable01() {
    serveTable(cupCakesTable01, PiesTable01, TeaPot01, myPE01, "ServeDinnerTable01()");
}

void HOTEL_AfternoonTeaController::ServeDinnerTable02() {
    serveTable(cupCakesTable02, PiesTable02, TeaPot02, myPE02, "ServeDinnerTable02()");
}

void HOTEL_AfternoonTeaController::describe(engine::Describe<HOTEL_AfternoonTeaController>& d) {
    using C = HOTEL_AfternoonTeaController;
    d.field("cupCakesTable01", &C::cupCakesTable01);
    d.field("PiesTable01", &C::PiesTable01);
    d.field("TeaPot01", &C::TeaPot01);
    d.field("myPE01", &C::myPE01);
    d.field("cupCakesTable02", &C::cupCakesTable02);
    d.field("PiesTable02", &C::PiesTable02);
    d.field("TeaPot02", &C::TeaPot02);
    d.field("myPE02", &C::myPE02);
    d.op("ServeDinnerTable01", &C::ServeDinnerTable01);
    d.op("ServeDinnerTable02", &C::ServeDinnerTable02);
}

// ---- Pool terrace ----

void HOTEL_PoolTerraceController::ServeIcecreams() { dispenseWholeList(Icecreams, myPE01, "ServeIcecreams()"); }
void HOTEL_PoolTerraceController::ServeDrinks() { dispenseWholeList(Drinks, myPE02, "ServeDrinks()"); }

void HOTEL_PoolTerraceController::describe(engine::Describe<HOTEL_PoolTerraceController>& d) {
    using C = HOTEL_PoolTerraceController;
    d.field("Icecreams", &C::Icecreams);
    d.field("Drinks", &C::Drinks);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.op("ServeIcecreams", &C::ServeIcecreams);
    d.op("ServeDrinks", &C::ServeDrinks);
}

// ---- Shops ----

HOTEL_ShopController::Shop HOTEL_ShopController::tennis(bool& open) {
    // The values follow the member order of Shop. Window, button and costume button share one
    // type, so swapping two of them would still compile and then hide or show the wrong object.
    // Every member is a reference, so the result must not outlive this controller or the bool
    // passed in.
    return {TennisShopProps, TennisShopWindow, TennisShopButton, TennisCostumeButton, TennisCostumeAnimator,
            myPE01, open};
}

HOTEL_ShopController::Shop HOTEL_ShopController::pool(bool& open) {
    return {PoolShopProps, PoolShopWindow, PoolShopButton, PoolCostumeButton, PoolCostumeAnimator, myPE02, open};
}

// Creates no props and leaves the flag alone, so it serves both the first-frame restore and a
// repeated opening call. The trigger is set again each time.
void HOTEL_ShopController::showOpen(Shop& shop) {
    show(shop.window, false);
    show(shop.button, false);
    show(shop.costumeButton, true);
    if (engine::Animator* a = shop.costumeAnimator.get()) a->setTrigger("Reveal");
}

// Shop is taken by value, yet its members still refer to the controller's fields and the caller's
// flag, so nothing done here is lost with the copy.
void HOTEL_ShopController::openShop(Shop shop, const std::string& generator) {
    if (shop.open) {
        showOpen(shop);
        return;
    }
    show(shop.window, false);
    dispenseWholeList(shop.props, shop.effect, generator);
    show(shop.costumeButton, true);
    if (engine::Animator* a = shop.costumeAnimator.get()) a->setTrigger("Reveal");
    show(shop.button, false);
    // Writes through the reference, into PERSISTENCE when it exists and otherwise into the
    // caller's visitOnly.
    shop.open = true;
}

// Without the registry nothing can remember the shop: it opens for this visit only.
void HOTEL_ShopController::GenerateTennisShop() {
    // Must stay alive until openShop() returns, because the Shop holds a reference to it when
    // there is no registry.
    bool visitOnly = false;
    PERSISTENCE* p = PERSISTENCE::instance.get();
    // Both arms are bool lvalues, so the conditional yields the chosen flag itself, not a copy; a
    // literal false in place of visitOnly would not bind to bool&.
    openShop(tennis(p ? p->tennisShopOpen : visitOnly), "GenerateTennisShop()");
}

void HOTEL_ShopController::GeneratePoolShop() {
    bool visitOnly = false;
    PERSISTENCE* p = PERSISTENCE::instance.get();
    openShop(pool(p ? p->poolShopOpen : visitOnly), "GeneratePoolShop()");
}

void HOTEL_ShopController::onFirstFrame() {
    // The base step comes first and also runs when there is no registry.
    Dispenser::onFirstFrame();
    PERSISTENCE* p = PERSISTENCE::instance.get();
    if (!p) return;
    if (p->tennisShopOpen) {
        // A named variable is needed because showOpen() takes a non-const reference, which a
        // temporary cannot bind to.
        Shop s = tennis(p->tennisShopOpen);
        showOpen(s);
    }
    if (p->poolShopOpen) {
        Shop s = pool(p->poolShopOpen);
        showOpen(s);
    }
}

// The open flags are not among these fields, since they live in PERSISTENCE and not in the
// controller.
void HOTEL_ShopController::describe(engine::Describe<HOTEL_ShopController>& d) {
    using C = HOTEL_ShopController;
    d.field("TennisShopProps", &C::TennisShopProps);
    d.field("PoolShopProps", &C::PoolShopProps);
    d.field("TennisShopWindow", &C::TennisShopWindow);
    d.field("PoolShopWindow", &C::PoolShopWindow);
    d.field("TennisShopButton", &C::TennisShopButton);
    d.field("PoolShopButton", &C::PoolShopButton);
    d.field("TennisCostumeButton", &C::TennisCostumeButton);
    d.field("PoolCostumeButton", &C::PoolCostumeButton);
    d.field("TennisCostumeAnimator", &C::TennisCostumeAnimator);
    d.field("PoolCostumeAnimator", &C::PoolCostumeAnimator);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.op("GenerateTennisShop", &C::GenerateTennisShop);
    d.op("GeneratePoolShop", &C::GeneratePoolShop);
}
