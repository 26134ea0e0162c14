#pragma once
// Shop_Trolley: the trolley inside a prop tagged "Trolley". Declared here with
// only the calls the prop core makes at pick-up and release; pushing comes
// with the trolley work, until then the calls change nothing.
#include "engine/core/component.h"

class Shop_Trolley : public engine::Component {
    DH_COMPONENT(Shop_Trolley, engine::Component)
public:
    void UpdateAppearance();
    void CheckIfTrolleyBeingHeld();
    static void describe(engine::Describe<Shop_Trolley>& d);
};
