#pragma once
// Cabinet controllers of the mall location (see cabinet_controller.h).
// The mall: supermarket shelves and kiosks (level 1), shops and salons (level 2), the house table (level 3).
// These controllers hold no unlock buttons; UI_CabinetUnlockButton hides its own.
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class MALL_CabinetController_01 : public CabinetController {
    DH_COMPONENT(MALL_CabinetController_01, CabinetController)
  public:
    engine::Ref<engine::GameObject> SupermarketWindow01, SupermarketWindow02, SupermarketWindow03,
        SupermarketWindow04, KioskWindow01, KioskWindow02, KioskWindow03,
        KioskWindow04; ///< covers, hidden when open
    engine::Ref<engine::GameObject> SupermarketColliders01, SupermarketColliders02, SupermarketColliders03,
        SupermarketColliders04, KioskColliders01, KioskColliders02, KioskColliders03,
        KioskColliders04; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> SupermarketProps01, SupermarketProps02, SupermarketProps03,
        SupermarketProps04, KioskProps01, KioskProps02, KioskProps03, KioskProps04; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05, myPE06, myPE07, myPE08;

    void GenerateSupermarket01() { open(0); }
    void GenerateSupermarket02() { open(1); }
    void GenerateSupermarket03() { open(2); }
    void GenerateSupermarket04() { open(3); }
    void GenerateKiosk01() { open(4); }
    void GenerateKiosk02() { open(5); }
    void GenerateKiosk03() { open(6); }
    void GenerateKiosk04() { open(7); }

    static void describe(engine::Describe<MALL_CabinetController_01>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 2.
class MALL_CabinetController_02 : public CabinetController {
    DH_COMPONENT(MALL_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> ShopWindow01, ShopWindow02, ShopWindow03, SalonWindow01, SalonWindow02,
        SalonWindow03; ///< covers, hidden when open
    engine::Ref<engine::GameObject> ShopColliders01, ShopColliders02, ShopColliders03, SalonColliders01,
        SalonColliders02, SalonColliders03; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> ShopProps01, ShopProps02, ShopProps03, SalonProps01, SalonProps02,
        SalonProps03; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05, myPE06;

    void GenerateShop01() { open(0); }
    void GenerateShop02() { open(1); }
    void GenerateShop03() { open(2); }
    void GenerateSalon01() { open(3); }
    void GenerateSalon02() { open(4); }
    void GenerateSalon03() { open(5); }

    static void describe(engine::Describe<MALL_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 3.
class MALL_CabinetController_03 : public CabinetController {
    DH_COMPONENT(MALL_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> TableWindow;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> TableColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> TableProps;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE;

    void GenerateHouseCabinet() { open(0); }

    static void describe(engine::Describe<MALL_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};
