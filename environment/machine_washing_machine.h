#pragma once
// Machine_WashingMachine: the drum animation behind the washing machine's
// door. Shutting the door starts the wash cycle, opening it stops it. What
// the machine holds is MACHINE_Container's business (props/).
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Machine_WashingMachine : public engine::Component {
    DH_COMPONENT(Machine_WashingMachine, engine::Component)
  public:
    engine::Ref<engine::GameObject> WashingMachineDoor; ///< the door fixture (scene data)
    engine::Ref<engine::Animator> washCycleAnimator;    ///< has the triggers "Activate" and "Deactivate" (scene data)

    /// Fires "Deactivate" when `open`, "Activate" when shut.
    void TriggerWashCycle(bool open);

    static void describe(engine::Describe<Machine_WashingMachine>& d);
};
