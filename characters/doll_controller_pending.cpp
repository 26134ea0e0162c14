// Doll_Controller operations that belong to seats, beds and cars, the
// character drawer and trolley pushing. The character core already calls
// them at pick-up and release; their behaviour is built with those
// subsystems, and until then they do nothing.
#include "characters/doll_controller.h"

void Doll_Controller::CheckIfDollIsSeated(bool, engine::GameObject*) {}
void Doll_Controller::CheckIfDollIsSleeping(bool, engine::GameObject*) {}
void Doll_Controller::PutDollToBed(bool, engine::GameObject*) {}
void Doll_Controller::RemoveDollFromBed() {}
void Doll_Controller::RemoveDollFromCar() {}
void Doll_Controller::ResetDollInBed() {}

engine::Sequence Doll_Controller::ReturnDollToCD() {
    co_return;
}
engine::Sequence Doll_Controller::PushDollOutOfCD() {
    co_return;
}
void Doll_Controller::DollHiddenInCD(bool) {}
void Doll_Controller::DollInCDOnSceneChange() {}
void Doll_Controller::UpdateDollOccupancyCD() {}

void Doll_Controller::PushTrolley(bool) {}
