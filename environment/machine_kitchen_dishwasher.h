#pragma once
// Machine_Kitchen_Dishwasher: the dishwasher behind an appliance door. While
// the door is open its drawer shows; opening it lets a puff of steam out.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

class Machine_Kitchen_Dishwasher : public engine::Component {
    DH_COMPONENT(Machine_Kitchen_Dishwasher, engine::Component)
  public:
    engine::Ref<engine::GameObject> DishwasherDoor;           ///< the door fixture (scene data)
    engine::Ref<engine::SpriteRenderer> DishwasherDrawer;     ///< the pulled-out rack (scene data)
    engine::Ref<engine::ParticleSystem> myParticleSystem;     ///< steam (scene data)

    /// Shows the drawer when `open` and plays the steam; hides the drawer otherwise.
    void TriggerParticleEffect(bool open);

    static void describe(engine::Describe<Machine_Kitchen_Dishwasher>& d);
};
