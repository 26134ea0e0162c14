/*
 * Registers the ATM's tap operation by name; its body is empty.
 */
#include "input/pending_tap_handlers.h"

void HOTEL_Ad_ATM::MoneyMoneyMoney() {}
void HOTEL_Ad_ATM::describe(engine::Describe<HOTEL_Ad_ATM>& d) {
    d.op("MoneyMoneyMoney", &HOTEL_Ad_ATM::MoneyMoneyMoney);
}
