#pragma once
// HALLOWEEN_LaserBeam: the haunted house's colour laser (trigger tagged
// "HalloweenLaser"). Declared here with the one field a character reads when
// the beam touches it; the laser itself comes with the Halloween mechanics,
// which may move this declaration to the locations.
#include "engine/core/component.h"

class HALLOWEEN_LaserBeam : public engine::Component {
    DH_COMPONENT(HALLOWEEN_LaserBeam, engine::Component)
public:
    int NextColour = 0; ///< index into PERSISTENCE.furColours of the colour the beam gives

    static void describe(engine::Describe<HALLOWEEN_LaserBeam>& d) {
        d.field("NextColour", &HALLOWEEN_LaserBeam::NextColour);
    }
};
