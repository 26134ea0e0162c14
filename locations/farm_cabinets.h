#pragma once
// Cabinet controllers of the farm location (see cabinet_controller.h).
// The farm: pony equipment and the chickens' school (level 1), three groups of sleeping animals (level 2),
// the garden shed (level 3). Level 2 has no covers or colliders: waking a group hides the sleeping
// animals drawn in the scene and creates awake ones.
#include "locations/cabinet_controller.h"
#include "locations/two_cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1. Registers as FSM.Farm01CabinetController when created.
class FARM_CabinetController_01 : public TwoCabinetController {
    DH_COMPONENT(FARM_CabinetController_01, TwoCabinetController)
  public:
    static void describe(engine::Describe<FARM_CabinetController_01>&) {}

  protected:
    std::pair<bool PERSISTENCE::*, bool PERSISTENCE::*> openFlags() const override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};

/// Level 2. Registers as FSM.Farm02CabinetController when created.
class FARM_CabinetController_02 : public CabinetController {
    DH_COMPONENT(FARM_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> sleepingPigs, sleepingCows,
        sleepingSheep; ///< the sleeping animals, hidden when woken
    std::vector<engine::TemplateRef> unlockedPigs, unlockedCows, unlockedSheep; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> supermarketPaidButton01, supermarketPaidButton02,
        supermarketPaidButton03; ///< unlock buttons, hidden when open

    void GenerateUnlockedPigs() { open(0); }
    void GenerateUnlockedCows() { open(1); }
    void GenerateUnlockedSheep() { open(2); }

    static void describe(engine::Describe<FARM_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};

/// Level 3. Registers as FSM.Farm03CabinetController when created.
class FARM_CabinetController_03 : public CabinetController {
    DH_COMPONENT(FARM_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;
    engine::Ref<engine::GameObject> supermarketPaidButton01; ///< unlock buttons, hidden when open

    void GenerateUnlockedGardenShed() { open(0); }

    static void describe(engine::Describe<FARM_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};
