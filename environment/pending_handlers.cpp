// Tap operations of fixtures built with their own work; until then a tap on
// them changes nothing.
#include "environment/env_doors.h"
#include "environment/env_paper_holders.h"

void ENV_Door::ActivateDoor() {}
void ENV_DoubleDoor::ActivateDoubleDoor() {}
void ENV_SlidingDoors::ActivateDoors() {}
