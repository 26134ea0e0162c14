#pragma once
// Handlers the tap dispatcher forwards to whose behaviour comes with later
// work: the hotel's ATM. Declared here with the tap operations the dispatcher
// calls, so their taps are routed already; until they are built, the calls
// change nothing. Each belongs with its own subsystem (locations/) once built
// there. Shopping bags, suitcases and presents are built in
// props/prop_gifts.h, the holiday dinner's covered dishes in
// locations/xmas_holiday.h.
#include "engine/core/component.h"
#include "props/prop_gifts.h"
#include "locations/xmas_holiday.h" // XMAS_Dinner_CoveredDish

/// The hotel's ATM, which pays out money props on a tap.
class HOTEL_Ad_ATM : public engine::Component {
    DH_COMPONENT(HOTEL_Ad_ATM, engine::Component)
  public:
    void MoneyMoneyMoney();
    static void describe(engine::Describe<HOTEL_Ad_ATM>& d);
};
