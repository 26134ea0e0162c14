#pragma once
// Doll_Arm: a character's arm (tag "DollArm", physics layer 15), which can
// hold a prop. The arm's parent carries the character's draw group and its
// grandparent is the character root. Declared here with what a prop reads and
// calls when it goes into or out of the paw; holding and bending come with the
// body parts, until then the calls change nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Doll_Arm : public engine::Component {
    DH_COMPONENT(Doll_Arm, engine::Component)
public:
    DH_ENUM(whichArm, right = 0, left = 1)

    whichArm thisArm = whichArm::right;            ///< scene
    bool currentlyHoldingProp = false;
    engine::Ref<engine::GameObject> itemBeingHeld; ///< the prop in this paw

    void UpdateHoldingStatus(bool holding);
    void BendArm(bool bend);
    static void describe(engine::Describe<Doll_Arm>& d);
};
