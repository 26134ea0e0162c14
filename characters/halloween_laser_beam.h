#pragma once
// HALLOWEEN_LaserBeam: the haunted house's colour laser (trigger tagged
// "HalloweenLaser"). A character the beam touches reads NextColour. The beam
// picks it (SelectNextColour, built with the laser in
// locations/halloween_mechanics.cpp) each time the laser switches it on:
// HALLOWEEN_LaserController draws the colour just before it shows the beam,
// so one colour holds for a whole shining and the next shining repeats
// neither of the last two. A beam that shines from the scene data keeps the
// NextColour the scene gives it until the laser first switches it on. A
// sprite on the beam is tinted with the colour it gives (its transparency kept).
#include "engine/core/component.h"

#include <vector>

class HALLOWEEN_LaserBeam : public engine::Component {
    DH_COMPONENT(HALLOWEEN_LaserBeam, engine::Component)
public:
    int NextColour = 0; ///< index into PERSISTENCE.furColours of the colour the beam gives
    std::vector<int> LastTwoColours{1000, 1000}; ///< entry 1 the newest

    void SelectNextColour();

    static void describe(engine::Describe<HALLOWEEN_LaserBeam>& d) {
        d.field("NextColour", &HALLOWEEN_LaserBeam::NextColour);
        d.field("LastTwoColours", &HALLOWEEN_LaserBeam::LastTwoColours);
        d.op("SelectNextColour", &HALLOWEEN_LaserBeam::SelectNextColour);
    }
};
