#pragma once
// FSM: the run-long holder of the two draw-order counters and of the
// registrations of the current scene's cabinet and party controllers.
//
// The counters only grow during a run (each new run starts them at 0), so the
// object that takes the current count as its draw order is drawn in front of
// every other of its kind. They are class statics owned by the run (PerRun):
// characters and props created before the FSM object (the first scene builds
// in hierarchy order) still count, and each location's run counts its own.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/handle.h"

class FSM : public engine::Component {
    DH_COMPONENT(FSM, engine::Component)
public:
    static inline engine::RunRef<FSM> instance;

    /// Character components created during the run; each Doll_Controller adds 1 when created.
    static inline engine::PerRun<int> dollCount;
    /// Prop components created during the run; each Prop_Controller adds 1 when created.
    static inline engine::PerRun<int> propCount;

    // Registrations, written by the controllers themselves when they are
    // created (cabinet and party controllers of the town, island and farm).
    // A registration from an earlier scene stays (reading as unset once its
    // object is gone) until the next controller of that kind registers.
    // Typed as plain components: nothing in the game reads them back.
    engine::Ref<engine::Component> Town01CabinetController; ///< TOWN_CabinetController_01
    engine::Ref<engine::Component> Town02CabinetController; ///< TOWN_CabinetController_02
    engine::Ref<engine::Component> Town03CabinetController; ///< TOWN_CabinetController_03
    engine::Ref<engine::Component> TownPartyController;     ///< TOWN_PartyController
    engine::Ref<engine::Component> Island01CabinetController; ///< ISLAND_CabinetController_01
    engine::Ref<engine::Component> Island02CabinetController; ///< ISLAND_CabinetController_02
    engine::Ref<engine::Component> IslandPartyController;     ///< ISLAND_PartyController
    engine::Ref<engine::Component> Farm01CabinetController; ///< FARM_CabinetController_01
    engine::Ref<engine::Component> Farm02CabinetController; ///< FARM_CabinetController_02
    engine::Ref<engine::Component> Farm03CabinetController; ///< FARM_CabinetController_03
    engine::Ref<engine::Component> FarmPartyController;     ///< FARM_PartyController

    void onCreate() override;

    static void describe(engine::Describe<FSM>& d);
};
