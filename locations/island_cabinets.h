#pragma once
// Cabinet controllers of the island location (see cabinet_controller.h).
// The island: diving equipment and the school canteen (level 1), a shop (level 2). Their unlock
// buttons call TOWN_Purchased_Cabinet, which picks the generator.
#include "locations/cabinet_controller.h"
#include "locations/two_cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1. Registers as FSM.Island01CabinetController when created.
class ISLAND_CabinetController_01 : public TwoCabinetController {
    DH_COMPONENT(ISLAND_CabinetController_01, TwoCabinetController)
  public:
    static void describe(engine::Describe<ISLAND_CabinetController_01>&) {}

  protected:
    std::pair<bool PERSISTENCE::*, bool PERSISTENCE::*> openFlags() const override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};

/// Level 2. Registers as FSM.Island02CabinetController when created.
class ISLAND_CabinetController_02 : public CabinetController {
    DH_COMPONENT(ISLAND_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    engine::Ref<engine::GameObject> supermarketPaidButton01; ///< unlock buttons, hidden when open

    void GenerateUnlockedCabinet01() { open(0); }

    static void describe(engine::Describe<ISLAND_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};
