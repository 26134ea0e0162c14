#pragma once
// Cabinet controllers of the airport location (see cabinet_controller.h).
// The airport: house luggage (level 1), luggage shop, pharmacy and coffee shop (level 2), coffee shop,
// sushi bar, three duty-free cabinets and the plane (level 3). Most unlock buttons call
// AIRPORT_Purchased_Cabinet; the house luggage and the luggage shop are opened directly.
// AIRPORT_CabinetController_01 holds no unlock button; UI_CabinetUnlockButton hides its own.
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class AIRPORT_CabinetController_01 : public CabinetController {
    DH_COMPONENT(AIRPORT_CabinetController_01, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateHouseLuggage() { open(0); }

    static void describe(engine::Describe<AIRPORT_CabinetController_01>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 2.
class AIRPORT_CabinetController_02 : public CabinetController {
    DH_COMPONENT(AIRPORT_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01, cabinetWindow02,
        cabinetWindow03; ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01, cabinetColliders02,
        cabinetColliders03; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01, cabinetProps02, cabinetProps03; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> luggagePaidButton01, pharmacyPaidButton02,
        shopPaidButton03; ///< unlock buttons, hidden when open

    void GenerateLuggageShop() { open(0); }
    void GeneratePharmacy() { open(1); }
    void GenerateCoffeeShop() { open(2); }

    static void describe(engine::Describe<AIRPORT_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 3.
class AIRPORT_CabinetController_03 : public CabinetController {
    DH_COMPONENT(AIRPORT_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01, cabinetWindow02, cabinetWindow03, cabinetWindow04,
        cabinetWindow05, cabinetWindow06; ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01, cabinetColliders02, cabinetColliders03,
        cabinetColliders04, cabinetColliders05, cabinetColliders06; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01, cabinetProps02, cabinetProps03, cabinetProps04,
        cabinetProps05, cabinetProps06; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05, myPE06;
    engine::Ref<engine::GameObject> CoffeeshopCabinetPaidButton01, SushiCabinetPaidButton02,
        DutyFreeCabinetPaidButton03, DutyFreeCabinetPaidButton04, DutyFreeCabinetPaidButton05,
        PlaneCabinetPaidButton06; ///< unlock buttons, hidden when open

    void GenerateCoffeeShop() { open(0); }
    void GenerateSushi() { open(1); }
    void GenerateDutyFree01() { open(2); }
    void GenerateDutyFree02() { open(3); }
    void GenerateDutyFree03() { open(4); }
    void GeneratePlane() { open(5); }

    static void describe(engine::Describe<AIRPORT_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};
