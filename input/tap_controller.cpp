#include "input/tap_controller.h"

void Tap_Controller::OnTap() {}
