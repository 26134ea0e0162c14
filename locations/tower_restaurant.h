#pragma once
// The tower's restaurant and coffee shop on the high street. Each serving
// operation is called by an in-scene button and creates every template of its
// list, in list order, at the template's own position and rotation (the
// templates stand where the dish is served), handing each copy to the
// persistent prop list under propsParent; then the dish's particle effect and
// mySE play.
//
//   ServeRamen        RamenProps         myPE01
//   ServeDumplings01  DumplingProps01    myPE02
//   ServeBirthdayCake BirthdayCakeProps  myPE03
//   ServeDumplings02  DumplingProps02    myPE04
//
// The birthday cake first puts the Balloons up and at the end sets
// PERSISTENCE.birthdayPartyActivated; the balloons go up again on every
// later visit of the run (CheckForDecorations on the first frame).
//
// The coffee shop's ServeCoffees is also called by the coffee machine
// generator button (AIRPORT_Purchased_CoffeeMachine) on levels 2 and 3.
#include "locations/dispenser.h"

class TOWER_RestaurantController : public Dispenser {
    DH_COMPONENT(TOWER_RestaurantController, Dispenser)
  public:
    std::vector<engine::TemplateRef> RamenProps, DumplingProps01, DumplingProps02, BirthdayCakeProps;
    engine::Ref<engine::GameObject> Balloons;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04;

    void ServeRamen();
    void ServeDumplings01();
    void ServeBirthdayCake();
    void ServeDumplings02();
    /// Balloons up when the birthday party was held earlier in the run.
    void CheckForDecorations();
    void onFirstFrame() override;
    static void describe(engine::Describe<TOWER_RestaurantController>& d);
};

class TOWER_CoffeeShopController : public Dispenser {
    DH_COMPONENT(TOWER_CoffeeShopController, Dispenser)
  public:
    std::vector<engine::TemplateRef> Coffees;
    engine::Ref<engine::ParticleSystem> myPE;

    void ServeCoffees();
    static void describe(engine::Describe<TOWER_CoffeeShopController>& d);
};
