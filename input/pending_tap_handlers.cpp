#include "input/pending_tap_handlers.h"

void XMAS_Dinner_CoveredDish::UncoverDish() {}
void XMAS_Dinner_CoveredDish::describe(engine::Describe<XMAS_Dinner_CoveredDish>& d) {
    d.op("UncoverDish", &XMAS_Dinner_CoveredDish::UncoverDish);
}

void HOTEL_Ad_ATM::MoneyMoneyMoney() {}
void HOTEL_Ad_ATM::describe(engine::Describe<HOTEL_Ad_ATM>& d) {
    d.op("MoneyMoneyMoney", &HOTEL_Ad_ATM::MoneyMoneyMoney);
}
