// Doll_Arm: holding and bending come with the body parts; until then taking a
// prop out of the paw changes nothing.
#include "props/doll_arm.h"

void Doll_Arm::UpdateHoldingStatus(bool) {}
void Doll_Arm::describe(engine::Describe<Doll_Arm>& d) { d.op("UpdateHoldingStatus", &Doll_Arm::UpdateHoldingStatus); }
