#pragma once
// Doll_Body: a character's torso, outfit and pose. Declared here with the
// fields and the operation the character core uses; poses and outfits come
// with the body parts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class Doll_Body : public engine::Component {
    DH_COMPONENT(Doll_Body, engine::Component)
public:
    bool isStandingOnFloor = false; ///< written true by a landing
    float floorYposition = 0;       ///< y of the floor the character last landed on
    /// scene: the fur body behind an outfit, also tinted by fur colour changes
    engine::Ref<engine::SpriteRenderer> myBodySpriteRenderer;
    int currentOutfitIndex = 0; ///< set from Doll_Controller.currentCostume on the character's first frame

    /// Sitting (true) or standing (false) pose. Not built yet: does nothing.
    void DollHasBeenSeated(bool hasBeenSeated);

    static void describe(engine::Describe<Doll_Body>& d);
};
