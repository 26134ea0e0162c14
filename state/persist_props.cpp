#include "state/persist_props.h"

#include "state/singleton.h"

void PERSIST_PROPS::onCreate() { dollhouse::claimSingleton(*this, instance); }

void PERSIST_PROPS::describe(engine::Describe<PERSIST_PROPS>& d) {
    d.field("allProps", &PERSIST_PROPS::allProps);
    d.field("PresentProps", &PERSIST_PROPS::PresentProps);
    d.field("iceCreamBag", &PERSIST_PROPS::iceCreamBag);
    d.field("pizzaBox", &PERSIST_PROPS::pizzaBox);
    d.field("burgerBag", &PERSIST_PROPS::burgerBag);
}
