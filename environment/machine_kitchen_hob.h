#pragma once
// Machine_Kitchen_Hob: the cooking hob as the burner switch sees it. The
// burner fixture (ENV_Hob_Burners) tells it whether its burners are lit;
// frying pans read `isOn` and hear the two notifications. The rest of the
// kitchen appliances come with the containers and machines work.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"

class Machine_Kitchen_Hob : public engine::Component {
    DH_COMPONENT(Machine_Kitchen_Hob, engine::Component)
  public:
    /// The burners are lit.
    bool isOn = false;

    /// Raised when the burners are switched on / off (frying pans subscribe).
    static inline engine::RunEvent OnActivateBurners;
    static inline engine::RunEvent OnDeactivateBurners;

    /// Records the burners' state and tells the subscribers.
    void BurnersTapped(bool switchedOn);

    static void describe(engine::Describe<Machine_Kitchen_Hob>& d);
};
