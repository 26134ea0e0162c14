/*
 * Stores the burners' new state and raises the matching event; isOn is written first, so a
 * subscriber reading it sees the new state.
 */
#include "environment/machine_kitchen_hob.h"

void Machine_Kitchen_Hob::BurnersTapped(bool switchedOn) {
    isOn = switchedOn;
    engine::RunEvent& e = switchedOn ? OnActivateBurners : OnDeactivateBurners;
    if (e.subscriberCount() > 0) e.raise();
}

void Machine_Kitchen_Hob::describe(engine::Describe<Machine_Kitchen_Hob>& d) {
    d.field("isOn", &Machine_Kitchen_Hob::isOn);
    d.op("BurnersTapped", &Machine_Kitchen_Hob::BurnersTapped);
}
