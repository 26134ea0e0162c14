#pragma once
// Doll_Arm: a character's arm (tag "DollArm", physics layer 15), which can
// hold a prop. Declared here with only the call a prop makes when it is taken
// out of the paw; holding and bending come with the body parts, until then
// the call changes nothing.
#include "engine/core/component.h"

class Doll_Arm : public engine::Component {
    DH_COMPONENT(Doll_Arm, engine::Component)
public:
    void UpdateHoldingStatus(bool holding);
    static void describe(engine::Describe<Doll_Arm>& d);
};
