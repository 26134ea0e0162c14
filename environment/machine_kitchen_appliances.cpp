// The oven, dishwasher and washing machine: what their doors switch.
#include "environment/fixture_helpers.h"
#include "environment/machine_kitchen_dishwasher.h"
#include "environment/machine_kitchen_oven.h"
#include "environment/machine_washing_machine.h"

// Switches only the glow's renderer, so the object that carries it stays active. With the
// reference unset or its target gone, the call does nothing.
void Machine_Kitchen_Oven::TriggerLights(bool lightsOn) {
    if (auto* light = OvenLight.get()) light->setEnabled(lightsOn);
}

void Machine_Kitchen_Oven::describe(engine::Describe<Machine_Kitchen_Oven>& d) {
    d.field("OvenDoor", &Machine_Kitchen_Oven::OvenDoor);
    d.field("OvenLight", &Machine_Kitchen_Oven::OvenLight);
    d.op("TriggerLights", &Machine_Kitchen_Oven::TriggerLights);
}

void Machine_Kitchen_Dishwasher::TriggerParticleEffect(bool open) {
    if (auto* drawer = DishwasherDrawer.get()) drawer->setEnabled(open);
    // The drawer follows the door both ways, but the steam reacts to opening only: closing does
    // not call stop(), so steam already let out is not cut off here.
    if (open) fixtures::playEffect(myParticleSystem, true);
}

void Machine_Kitchen_Dishwasher::describe(engine::Describe<Machine_Kitchen_Dishwasher>& d) {
    d.field("DishwasherDoor", &Machine_Kitchen_Dishwasher::DishwasherDoor);
    d.field("DishwasherDrawer", &Machine_Kitchen_Dishwasher::DishwasherDrawer);
    d.field("myParticleSystem", &Machine_Kitchen_Dishwasher::myParticleSystem);
    d.op("TriggerParticleEffect", &Machine_Kitchen_Dishwasher::TriggerParticleEffect);
}

// The flag is the door's state, not the machine's, hence the inversion: true fires "Deactivate",
// false fires "Activate". No state is kept here, so a repeated call with the same value fires the
// trigger again.
void Machine_WashingMachine::TriggerWashCycle(bool open) {
    fixtures::trigger(washCycleAnimator, open ? "Deactivate" : "Activate");
}

void Machine_WashingMachine::describe(engine::Describe<Machine_WashingMachine>& d) {
    d.field("WashingMachineDoor", &Machine_WashingMachine::WashingMachineDoor);
    d.field("washCycleAnimator", &Machine_WashingMachine::washCycleAnimator);
    d.op("TriggerWashCycle", &Machine_WashingMachine::TriggerWashCycle);
}
