#pragma once
// Cabinet controllers of the halloween location (see cabinet_controller.h).
// The haunted house: bathroom and pantry cabinets (upstairs, level 1), two witch cabinets and the
// lab (downstairs, level 2). Their open flags are the school's: opening one here shows the
// matching school cabinet open too. Their unlock buttons call HALLOWEEN_Purchased_Cabinet.
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class HALLOWEEN_CabinetController_Upstairs : public CabinetController {
    DH_COMPONENT(HALLOWEEN_CabinetController_Upstairs, CabinetController)
  public:
    engine::Ref<engine::GameObject> BathroomCabinetWindow, PantryCabinetWindow; ///< covers, hidden when open
    engine::Ref<engine::GameObject> BathroomCabinetColliders,
        PantryCabinetColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> BathroomCabinetProps, PantryCabinetProps; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    engine::Ref<engine::GameObject> BathroomCabinetPaidButton,
        PantryCabinetPaidButton; ///< unlock buttons, hidden when open

    void GenerateBathroomCabinet() { open(0); }
    void GeneratePantryCabinet() { open(1); }

    static void describe(engine::Describe<HALLOWEEN_CabinetController_Upstairs>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};

/// Level 2.
class HALLOWEEN_CabinetController_Downstairs : public CabinetController {
    DH_COMPONENT(HALLOWEEN_CabinetController_Downstairs, CabinetController)
  public:
    engine::Ref<engine::GameObject> WitchCabinetWindow01, WitchCabinetWindow02,
        LabWindow; ///< covers, hidden when open
    engine::Ref<engine::GameObject> WitchCabinetColliders01, WitchCabinetColliders02,
        LabColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> WitchCabinetProps01, WitchCabinetProps02, LabProps; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> WitchCabinetPaidButton01, WitchCabinetPaidButton02,
        LabPaidButton; ///< unlock buttons, hidden when open

    void GenerateWitchCabinet01() { open(0); }
    void GenerateWitchCabinet02() { open(1); }
    void GenerateLabCabinet() { open(2); }

    static void describe(engine::Describe<HALLOWEEN_CabinetController_Downstairs>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
};
