#pragma once
// Item dispensers: the vending machine, backpack and luggage belts, shopping
// bags, and the fixed sets of food and flight tickets (see dispenser.h for
// the recent-pick draw, the hand-over to the persistent prop list and what
// short or broken content does).
//
// - SCHOOL_VendingMachineController: three snacks from foodList on
//   foodTrayPositions01 with myPE01, or three drinks from drinksList on
//   foodTrayPositions02 with myPE02; both lists share one history. In the
//   shipped content a second button calls the drinks generator.
// - TOWN_BagsController, AIRPORT_LuggageController: two cases from casesList
//   on LuggagePositionsShop 0 and 1 with PEShop; the airport's house belt puts
//   them on LuggagePositionsHouse 0 and 1 (number 1, PEHouse01) or 2 and 3
//   (number 2, PEHouse02); any other number creates and plays nothing.
// - TOWN_ShoppingBagsController: two copies of ShoppingBag on its two
//   markers, no draw.
// - TOWN_FoodController, AIRPORT_TicketController: every template of Food or
//   Tickets, in list order, at the template's own position and rotation.
// Every batch ends with its particle effect, then mySE.
#include "locations/dispenser.h"

class SCHOOL_VendingMachineController : public RecentPickDispenser {
    DH_COMPONENT(SCHOOL_VendingMachineController, RecentPickDispenser)
  public:
    std::vector<engine::TemplateRef> foodList, drinksList;
    std::vector<engine::Ref<engine::GameObject>> foodTrayPositions01, foodTrayPositions02;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    engine::Ref<engine::GameObject> foodItem01, foodItem02, foodItem03; ///< the last batch
    int NextCostume01 = 0, NextCostume02 = 0, NextCostume03 = 0;       ///< the last three picks

    void GenerateFoodItemsFromList01();
    void GenerateFoodItemsFromList02();
    void SelectNextFoodItemsFromList01(); ///< on foodList
    void SelectNextFoodItemsFromList02(); ///< on drinksList
    static void describe(engine::Describe<SCHOOL_VendingMachineController>& d);

  private:
    template <class Select>
    void dispense(const std::string& generator, const std::vector<engine::TemplateRef>& list,
                  const std::string& listName, const std::vector<engine::Ref<engine::GameObject>>& tray,
                  const std::string& trayName, engine::Ref<engine::ParticleSystem>& effect, Select select);
};

/// The shop belt every case dispenser has.
class CaseDispenser : public RecentPickDispenser {
    DH_COMPONENT(CaseDispenser, RecentPickDispenser)
  public:
    std::vector<engine::TemplateRef> casesList;
    std::vector<engine::Ref<engine::GameObject>> LuggagePositionsShop; ///< two markers
    engine::Ref<engine::ParticleSystem> PEShop;
    engine::Ref<engine::GameObject> newLuggage01, newLuggage02; ///< the last batch
    int NextCase01 = 0, NextCase02 = 0;                         ///< the last two picks

    void SelectNextCase();
    static void describe(engine::Describe<CaseDispenser>& d);

  protected:
    void dispenseCases(const std::string& generator, const std::vector<engine::Ref<engine::GameObject>>& markers,
                       const std::string& markersName, std::size_t firstMarker,
                       engine::Ref<engine::ParticleSystem>& effect);
};

class TOWN_BagsController : public CaseDispenser {
    DH_COMPONENT(TOWN_BagsController, CaseDispenser)
  public:
    void GenerateBackpacks();
    static void describe(engine::Describe<TOWN_BagsController>& d);
};

class AIRPORT_LuggageController : public CaseDispenser {
    DH_COMPONENT(AIRPORT_LuggageController, CaseDispenser)
  public:
    std::vector<engine::Ref<engine::GameObject>> LuggagePositionsHouse; ///< four markers, two per button
    engine::Ref<engine::ParticleSystem> PEHouse01, PEHouse02;

    void GenerateCases_House(int buttonNumber);
    void GenerateCases_Shop();
    static void describe(engine::Describe<AIRPORT_LuggageController>& d);
};

class TOWN_ShoppingBagsController : public Dispenser {
    DH_COMPONENT(TOWN_ShoppingBagsController, Dispenser)
  public:
    engine::TemplateRef ShoppingBag;
    std::vector<engine::Ref<engine::GameObject>> LuggagePositionsShop; ///< two markers
    engine::Ref<engine::ParticleSystem> PEShop;
    engine::Ref<engine::GameObject> newShoppingBag01, newShoppingBag02; ///< the last pair

    void GenerateShoppingBags();
    static void describe(engine::Describe<TOWN_ShoppingBagsController>& d);
};

class TOWN_FoodController : public Dispenser {
    DH_COMPONENT(TOWN_FoodController, Dispenser)
  public:
    std::vector<engine::TemplateRef> Food;
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateFood();
    static void describe(engine::Describe<TOWN_FoodController>& d);
};

class AIRPORT_TicketController : public Dispenser {
    DH_COMPONENT(AIRPORT_TicketController, Dispenser)
  public:
    std::vector<engine::TemplateRef> Tickets;
    engine::Ref<engine::ParticleSystem> myPE;

    void IssueTickets();
    static void describe(engine::Describe<AIRPORT_TicketController>& d);
};
