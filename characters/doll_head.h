#pragma once
// Doll_Head: a character's head. Declared here with the fields the character
// core writes and tints; blinking, hats, ears and eyes come with the body parts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

#include <string>

class Doll_Head : public engine::Component {
    DH_COMPONENT(Doll_Head, engine::Component)
public:
    std::string dollSortingGroup; ///< the character's current draw-layer name, written at each landing
    /// scene: the head sprite, tinted by fur and face colour changes
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;

    static void describe(engine::Describe<Doll_Head>& d) {
        d.field("dollSortingGroup", &Doll_Head::dollSortingGroup);
        d.field("mySpriteRenderer", &Doll_Head::mySpriteRenderer);
    }
};
