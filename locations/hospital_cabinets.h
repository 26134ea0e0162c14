#pragma once
// Cabinet controllers of the hospital location (see cabinet_controller.h).
// The hospital: a canteen and two gift shops (level 1), food, pharmacy and lab cabinets (level 2), food
// (level 3). The food cabinets release trays whose HOSPITAL_Tray persists the food lying on them.
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class HOSPITAL_CabinetController_01 : public CabinetController {
    DH_COMPONENT(HOSPITAL_CabinetController_01, CabinetController)
  public:
    engine::Ref<engine::GameObject> FoodCabinetWindow, ShopCabinetWindow01,
        ShopCabinetWindow02; ///< covers, hidden when open
    engine::Ref<engine::GameObject> FoodCabinetColliders, ShopCabinetColliders01,
        ShopCabinetColliders02; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> FoodCabinetProps, ShopCabinetProps01, ShopCabinetProps02; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> FoodCabinetPaidButton, ShopCabinetPaidButton01,
        ShopCabinetPaidButton02; ///< unlock buttons, hidden when open

    void GenerateRestaurantCabinet() { open(0); }
    void GenerateShopFlowers() { open(1); }
    void GenerateShopGifts() { open(2); }

    static void describe(engine::Describe<HOSPITAL_CabinetController_01>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 2.
class HOSPITAL_CabinetController_02 : public CabinetController {
    DH_COMPONENT(HOSPITAL_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> FoodCabinetWindow01, PharmacyCabinetWindow01, PharmacyCabinetWindow02,
        LabCabinetWindow, FoodCabinetWindow02; ///< covers, hidden when open
    engine::Ref<engine::GameObject> FoodCabinetColliders01, PharmacyCabinetColliders01,
        PharmacyCabinetColliders02, LabCabinetColliders,
        FoodCabinetColliders02; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> FoodCabinetProps01, PharmacyCabinetProps01, PharmacyCabinetProps02,
        LabCabinetProps, FoodCabinetProps02; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05;
    engine::Ref<engine::GameObject> FoodCabinetPaidButton01, PharmacyCabinetPaidButton01,
        PharmacyCabinetPaidButton02, LabCabinetPaidButton,
        FoodCabinetPaidButton02; ///< unlock buttons, hidden when open

    void GenerateFood01() { open(0); }
    void GeneratePharmacy01() { open(1); }
    void GeneratePharmacy02() { open(2); }
    void GenerateLabCabinet() { open(3); }
    void GenerateFood02() { open(4); }

    static void describe(engine::Describe<HOSPITAL_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 3.
class HOSPITAL_CabinetController_03 : public CabinetController {
    DH_COMPONENT(HOSPITAL_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> FoodCabinetWindow;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> FoodCabinetColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> FoodCabinetProps;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;
    engine::Ref<engine::GameObject> FoodCabinetPaidButton; ///< unlock buttons, hidden when open

    void GenerateFood01() { open(0); }

    static void describe(engine::Describe<HOSPITAL_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};
