// Doll_Controller operations of the character drawer. The character core
// already calls them at release; until the drawer is built they do nothing.
#include "characters/doll_controller.h"

engine::Sequence Doll_Controller::ReturnDollToCD() {
    co_return;
}
engine::Sequence Doll_Controller::PushDollOutOfCD() {
    co_return;
}
void Doll_Controller::DollHiddenInCD(bool) {}
void Doll_Controller::DollInCDOnSceneChange() {}
void Doll_Controller::UpdateDollOccupancyCD() {}
