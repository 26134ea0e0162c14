#pragma once
// Doors the tap dispatcher opens and shuts: cupboard and appliance doors,
// wardrobe-style double doors and sliding doors. Declared here with the tap
// operations the dispatcher calls; what the doors do comes with the doors
// and elevators work, until then a tap on them changes nothing.
#include "engine/core/component.h"

class ENV_Door : public engine::Component {
    DH_COMPONENT(ENV_Door, engine::Component)
  public:
    void ActivateDoor();
    static void describe(engine::Describe<ENV_Door>& d) { d.op("ActivateDoor", &ENV_Door::ActivateDoor); }
};

class ENV_DoubleDoor : public engine::Component {
    DH_COMPONENT(ENV_DoubleDoor, engine::Component)
  public:
    void ActivateDoubleDoor();
    static void describe(engine::Describe<ENV_DoubleDoor>& d) {
        d.op("ActivateDoubleDoor", &ENV_DoubleDoor::ActivateDoubleDoor);
    }
};

class ENV_SlidingDoors : public engine::Component {
    DH_COMPONENT(ENV_SlidingDoors, engine::Component)
  public:
    void ActivateDoors();
    static void describe(engine::Describe<ENV_SlidingDoors>& d) {
        d.op("ActivateDoors", &ENV_SlidingDoors::ActivateDoors);
    }
};
