// Doll_Arm: holding and bending come with the body parts; until then the
// calls change nothing.
#include "props/doll_arm.h"

void Doll_Arm::UpdateHoldingStatus(bool) {}
void Doll_Arm::BendArm(bool) {}
void Doll_Arm::describe(engine::Describe<Doll_Arm>& d) {
    d.field("thisArm", &Doll_Arm::thisArm);
    d.field("currentlyHoldingProp", &Doll_Arm::currentlyHoldingProp);
    d.field("itemBeingHeld", &Doll_Arm::itemBeingHeld);
    d.op("UpdateHoldingStatus", &Doll_Arm::UpdateHoldingStatus);
    d.op("BendArm", &Doll_Arm::BendArm);
}
