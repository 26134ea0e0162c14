#pragma once
// ENV_WaterCooler: each tap pours two cups of water, copies of the two
// pattern cups made where those stand. The copies are ordinary props from
// then on: listed in PERSIST_PROPS.allProps and parented under
// PERSISTENCE.PropsParent, so they persist like every other prop. Every tap
// uses up two of `remainingCups`; at 0 or below the cooler is dry.
//
// Without the registry or the prop list (a scene played on its own) the
// cups are still poured, into the scene, and do not persist.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ENV_WaterCooler : public engine::Component {
    DH_COMPONENT(ENV_WaterCooler, engine::Component)
  public:
    int remainingCups = 0;                                   ///< (scene data)
    engine::Ref<engine::GameObject> leftCup, rightCup;       ///< the pattern cups (scene data)
    engine::Ref<engine::GameObject> newLeftCup, newRightCup; ///< the copies made by the last tap

    void DispenseWater();

    static void describe(engine::Describe<ENV_WaterCooler>& d);
};
