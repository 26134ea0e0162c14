#pragma once
// Machine_Kitchen_Oven: the oven behind an appliance door. The door tells it
// when it shuts or opens; the oven light is lit while the door is shut.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class Machine_Kitchen_Oven : public engine::Component {
    DH_COMPONENT(Machine_Kitchen_Oven, engine::Component)
  public:
    engine::Ref<engine::GameObject> OvenDoor;      ///< the door fixture in front (scene data)
    engine::Ref<engine::SpriteRenderer> OvenLight; ///< the glow inside (scene data)

    /// Shows the light when `lightsOn`, hides it otherwise. The door passes
    /// true while it is shut.
    void TriggerLights(bool lightsOn);

    static void describe(engine::Describe<Machine_Kitchen_Oven>& d);
};
