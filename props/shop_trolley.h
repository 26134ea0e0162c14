#pragma once
// Shop_Trolley: the trolley inside a prop tagged "Trolley". Declared here with
// only the calls the prop core and the scene-load rules make; pushing comes
// with the trolley work, until then the calls change nothing.
#include "engine/core/component.h"

class Shop_Trolley : public engine::Component {
    DH_COMPONENT(Shop_Trolley, engine::Component)
public:
    void UpdateAppearance();
    void CheckIfTrolleyBeingHeld();
    /// Clears the trolley's attachment to a character (a scene load gives it back to the props).
    void DetachFromDoll();
    static void describe(engine::Describe<Shop_Trolley>& d);
};
