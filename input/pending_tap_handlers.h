#pragma once
// Handlers the tap dispatcher forwards to whose behaviour comes with later
// work: shopping bags, suitcases and presents, the holiday dinner's covered
// dishes and the hotel's ATM. Declared here with the tap operations the
// dispatcher calls, so their taps are routed already; until they are built,
// the calls change nothing. Each belongs with its own subsystem (props/,
// locations/) once built there.
#include "engine/core/component.h"

class Prop_ShoppingBag : public engine::Component {
    DH_COMPONENT(Prop_ShoppingBag, engine::Component)
  public:
    void RemoveItemsFromBag();
    static void describe(engine::Describe<Prop_ShoppingBag>& d);
};

class Prop_Suitcase : public engine::Component {
    DH_COMPONENT(Prop_Suitcase, engine::Component)
  public:
    void TriggerSuitcase();
    static void describe(engine::Describe<Prop_Suitcase>& d);
};

class Prop_Present : public engine::Component {
    DH_COMPONENT(Prop_Present, engine::Component)
  public:
    void TriggerPresent();
    static void describe(engine::Describe<Prop_Present>& d);
};

class XMAS_Dinner_CoveredDish : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_CoveredDish, engine::Component)
  public:
    void UncoverDish();
    static void describe(engine::Describe<XMAS_Dinner_CoveredDish>& d);
};

/// The hotel's ATM, which pays out money props on a tap.
class HOTEL_Ad_ATM : public engine::Component {
    DH_COMPONENT(HOTEL_Ad_ATM, engine::Component)
  public:
    void MoneyMoneyMoney();
    static void describe(engine::Describe<HOTEL_Ad_ATM>& d);
};
