#pragma once
// Doll_Face: a character's face (glasses, beards, sleeping direction).
// Declared here with the field the character core writes; the rest comes with
// the body parts.
#include "engine/core/component.h"

#include <string>

class Doll_Face : public engine::Component {
    DH_COMPONENT(Doll_Face, engine::Component)
public:
    std::string dollSortingGroup; ///< the character's current draw-layer name, written at each landing

    static void describe(engine::Describe<Doll_Face>& d) {
        d.field("dollSortingGroup", &Doll_Face::dollSortingGroup);
    }
};
