#pragma once
// Prop_Costume: on the root of a costume prop (tagged "Costume"). Declared
// here with the calls the drag controller makes right after the prop's own
// pick-up and release, and the flag paws read; dressing a character comes
// with the wearables work, until then the calls change nothing.
#include "engine/core/component.h"

class Prop_Costume : public engine::Component {
    DH_COMPONENT(Prop_Costume, engine::Component)
public:
    /// editor: only a costume with this flag can be held in a paw.
    bool isStacked = false;

    void OnTouchBegan();
    void OnTouchEnded();
    static void describe(engine::Describe<Prop_Costume>& d);
};
