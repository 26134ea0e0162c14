#pragma once
// Tap_Controller: sits on a tappable fixture (physics layer 8) and is told by
// the drag controller when a finger that began on the fixture lifts. Only the
// call the drag controller makes is declared so far; forwarding the tap to the
// fixture component it is set up for comes with the tap dispatcher.
#include "engine/core/component.h"

class Tap_Controller : public engine::Component {
    DH_COMPONENT(Tap_Controller, engine::Component)
public:
    /// The finger that began on this fixture lifted, wherever it is by then.
    /// Does nothing yet.
    void OnTap();

    static void describe(engine::Describe<Tap_Controller>& d) { d.op("OnTap", &Tap_Controller::OnTap); }
};
