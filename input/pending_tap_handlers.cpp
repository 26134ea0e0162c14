#include "input/pending_tap_handlers.h"

void Prop_ShoppingBag::RemoveItemsFromBag() {}
void Prop_ShoppingBag::describe(engine::Describe<Prop_ShoppingBag>& d) {
    d.op("RemoveItemsFromBag", &Prop_ShoppingBag::RemoveItemsFromBag);
}

void Prop_Suitcase::TriggerSuitcase() {}
void Prop_Suitcase::describe(engine::Describe<Prop_Suitcase>& d) {
    d.op("TriggerSuitcase", &Prop_Suitcase::TriggerSuitcase);
}

void Prop_Present::TriggerPresent() {}
void Prop_Present::describe(engine::Describe<Prop_Present>& d) {
    d.op("TriggerPresent", &Prop_Present::TriggerPresent);
}

void XMAS_Dinner_CoveredDish::UncoverDish() {}
void XMAS_Dinner_CoveredDish::describe(engine::Describe<XMAS_Dinner_CoveredDish>& d) {
    d.op("UncoverDish", &XMAS_Dinner_CoveredDish::UncoverDish);
}

void HOTEL_Ad_ATM::MoneyMoneyMoney() {}
void HOTEL_Ad_ATM::describe(engine::Describe<HOTEL_Ad_ATM>& d) {
    d.op("MoneyMoneyMoney", &HOTEL_Ad_ATM::MoneyMoneyMoney);
}
