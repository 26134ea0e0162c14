#pragma once
// Cabinet controllers of the tower location (see cabinet_controller.h).
// The tower: kiosks and a cafe (level 1), a canteen (level 2), two shops (level 3), a sushi bar (level 4).
// These controllers hold no unlock buttons; UI_CabinetUnlockButton hides its own.
#include "engine/anim/animator.h"
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class TOWER_CabinetController_01 : public CabinetController {
    DH_COMPONENT(TOWER_CabinetController_01, CabinetController)
  public:
    engine::Ref<engine::GameObject> KioskWindow01, CafeWindow, KioskWindow02; ///< covers, hidden when open
    engine::Ref<engine::GameObject> KioskColliders01, CafeCabinetColliders,
        KioskColliders02; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> KioskProps01, CafeCabinetProps, KioskProps02; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;

    void GenerateKiosk01() { open(0); }
    void GenerateCoffeeShop() { open(1); }
    void GenerateKiosk02() { open(2); }

    static void describe(engine::Describe<TOWER_CabinetController_01>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 2.
class TOWER_CabinetController_02 : public CabinetController {
    DH_COMPONENT(TOWER_CabinetController_02, CabinetController)
  public:
    engine::Ref<engine::GameObject> CanteenWindow;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> CanteenColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> CanteenProps;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateCanteen() { open(0); }

    static void describe(engine::Describe<TOWER_CabinetController_02>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 3.
class TOWER_CabinetController_03 : public CabinetController {
    DH_COMPONENT(TOWER_CabinetController_03, CabinetController)
  public:
    engine::Ref<engine::GameObject> ShopWindow01, ShopWindow02;       ///< covers, hidden when open
    engine::Ref<engine::GameObject> ShopColliders01, ShopColliders02; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> ShopProps01, ShopProps02;        ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    /// Shown once shop cabinet 1 is open (scene data keeps it inactive until then).
    engine::Ref<engine::GameObject> CostumeButton;
    /// The level's costume dispenser button; told "Reveal" when shop cabinet 1 opens.
    engine::Ref<engine::Animator> CostumeAnimator;

    void GenerateShop01() { open(0); }
    void GenerateShop02() { open(1); }

    static void describe(engine::Describe<TOWER_CabinetController_03>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    void afterOpened(std::size_t cabinet) override;
};

/// Level 4.
class TOWER_CabinetController_04 : public CabinetController {
    DH_COMPONENT(TOWER_CabinetController_04, CabinetController)
  public:
    engine::Ref<engine::GameObject> SushiWindow;    ///< covers, hidden when open
    engine::Ref<engine::GameObject> SushiColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> SushiProps;    ///< contents
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateSushi() { open(0); }

    static void describe(engine::Describe<TOWER_CabinetController_04>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};
