#pragma once
// The two car colours. The car fixture (a later environment piece) owns this
// enumeration as its `paintColour`; it is declared here because the camera
// controller keeps the colour of the car the player last drove across scene loads.
#include "engine/core/type_info.h"

DH_ENUM_AT_NAMESPACE(paintColour, red = 0, yellow = 1)
