#pragma once
// Doll_Persistence: one per character, on the character's own object. The
// character core records here where the character was last put down in its
// level and in which draw layer, unless it was put into the character drawer.
// Declared with the fields the character core writes; the scene-load handling
// comes with the cross-scene persistence.
#include "engine/core/component.h"
#include "engine/core/types.h"

#include <string>

class Doll_Persistence : public engine::Component {
    DH_COMPONENT(Doll_Persistence, engine::Component)
public:
    engine::Vec3 lastPosition{0.0f, 0.0f, 0.0f}; ///< where the character was last put down in its level
    std::string lastSortingLayer;                ///< the draw layer it had there

    static void describe(engine::Describe<Doll_Persistence>& d) {
        d.field("lastPosition", &Doll_Persistence::lastPosition);
        d.field("lastSortingLayer", &Doll_Persistence::lastSortingLayer);
    }
};
