// Doll_Controller's trolley pushing. The character core and the scene-load
// rules already call it; until trolley pushing is built it does nothing.
#include "characters/doll_controller.h"

void Doll_Controller::PushTrolley(bool) {}
