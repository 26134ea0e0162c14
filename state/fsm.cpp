/*
 * Claims the run-wide FSM instance when the component is created and describes its cabinet and
 * party controller registrations as fields.
 */
#include "state/fsm.h"

#include "state/singleton.h"

void FSM::onCreate() { dollhouse::claimSingleton(*this, instance); }

// dollCount and propCount have no entry here: they are class statics owned by the run, while these
// entries are pointers to members of one object.
void FSM::describe(engine::Describe<FSM>& d) {
    d.field("Town01CabinetController", &FSM::Town01CabinetController);
    d.field("Town02CabinetController", &FSM::Town02CabinetController);
    d.field("Town03CabinetController", &FSM::Town03CabinetController);
    d.field("TownPartyController", &FSM::TownPartyController);
    d.field("Island01CabinetController", &FSM::Island01CabinetController);
    d.field("Island02CabinetController", &FSM::Island02CabinetController);
    d.field("IslandPartyController", &FSM::IslandPartyController);
    d.field("Farm01CabinetController", &FSM::Farm01CabinetController);
    d.field("Farm02CabinetController", &FSM::Farm02CabinetController);
    d.field("Farm03CabinetController", &FSM::Farm03CabinetController);
    d.field("FarmPartyController", &FSM::FarmPartyController);
}
