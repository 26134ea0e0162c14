// Doll_Controller operations of seats, beds and cars. The character core
// already calls them at pick-up and release; until seating is built they do
// nothing.
#include "characters/doll_controller.h"

void Doll_Controller::CheckIfDollIsSeated(bool, engine::GameObject*) {}
void Doll_Controller::CheckIfDollIsSleeping(bool, engine::GameObject*) {}
void Doll_Controller::PutDollToBed(bool, engine::GameObject*) {}
void Doll_Controller::RemoveDollFromBed() {}
void Doll_Controller::RemoveDollFromCar() {}
void Doll_Controller::ResetDollInBed() {}
void Doll_Controller::WakeDollUp() {}
