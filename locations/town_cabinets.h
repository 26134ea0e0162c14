#pragma once
// Cabinet controllers of the town location (see cabinet_controller.h).
// The town: the house (level 1), the fixtures house (level 2) and the salon and shop (level 3).
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1. Registers as FSM.Town01CabinetController when created.
class TOWN_CabinetController_01 : public CabinetController {
    DH_COMPONENT(TOWN_CabinetController_01, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01, cabinetWindow02; ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01;               ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01, cabinetProps02;  ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    engine::Ref<engine::GameObject> supermarketPaidButton01,
        supermarketPaidButton02; ///< unlock buttons, hidden when open

    void GenerateSupermarketShelves01() { open(0); }
    void GenerateSupermarketShelves02() { open(1); }

    static void describe(engine::Describe<TOWN_CabinetController_01>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};

/// Level 2. Registers as FSM.Town02CabinetController when created.
class TOWN_CabinetController_02 : public CabinetController {
    DH_COMPONENT(TOWN_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;
    engine::Ref<engine::GameObject> hospitalPaidButton; ///< unlock buttons, hidden when open

    void GenerateHospitalShelves01() { open(0); }

    static void describe(engine::Describe<TOWN_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};

/// Level 3. Registers as FSM.Town03CabinetController when created.
class TOWN_CabinetController_03 : public CabinetController {
    DH_COMPONENT(TOWN_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01, cabinetWindow02, cabinetWindow03, cabinetWindow04,
        cabinetWindow05; ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01, cabinetColliders02, cabinetColliders03,
        cabinetColliders04, cabinetColliders05; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01, cabinetProps02, cabinetProps03, cabinetProps04,
        cabinetProps05; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05;
    engine::Ref<engine::GameObject> SalonCabinetPaidButton01, SalonCabinetPaidButton02,
        SalonCabinetPaidButton03, ShopCabinetPaidButton01,
        ShopCabinetPaidButton02; ///< unlock buttons, hidden when open

    void GenerateSalon01() { open(0); }
    void GenerateSalon02() { open(1); }
    void GenerateSalon03() { open(2); }
    void GenerateShop01() { open(3); }
    void GenerateShop02() { open(4); }

    static void describe(engine::Describe<TOWN_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    engine::Ref<engine::Component>* fsmRegistration() override;
};
