#pragma once
// Cabinet controllers of the school location (see cabinet_controller.h).
// The school: trophy, sports and canteen cabinets (ground floor, level 1), sanatorium and lab (top floor,
// level 2). They share their open flags with the haunted house's cabinets. These controllers have no
// SetUpCabinets operation: their first frame shows the open cabinets directly, cover, then button, then
// colliders.
#include "locations/cabinet_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Level 1.
class SCHOOL_CabinetController_GroundFloor : public CabinetController {
    DH_COMPONENT(SCHOOL_CabinetController_GroundFloor, CabinetController)
  public:
    engine::Ref<engine::GameObject> TrophyCabinetWindow, SportsEquipmentCabinetWindow,
        CanteenWindow; ///< covers, hidden when open
    engine::Ref<engine::GameObject> TrophyCabinetColliders, SportsEquipmentCabinetColliders,
        CanteenColliders; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> TrophyCabinetProps, SportsEquipmentCabinetProps,
        CanteenProps; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> TrophyCabinetPaidButton, SportsEquipmentCabinetPaidButton,
        CanteenPaidButton; ///< unlock buttons, hidden when open

    void GenerateTrophyCabinet() { open(0); }
    void GenerateSportsEquipmentCabinet() { open(1); }
    void GenerateCanteen() { open(2); }

    static void describe(engine::Describe<SCHOOL_CabinetController_GroundFloor>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    bool collidersBeforeButton() const override { return false; }
};

/// Level 2.
class SCHOOL_CabinetController_TopFloor : public CabinetController {
    DH_COMPONENT(SCHOOL_CabinetController_TopFloor, CabinetController)
  public:
    engine::Ref<engine::GameObject> SanCabinetWindow, LabCabinetWindow; ///< covers, hidden when open
    engine::Ref<engine::GameObject> SanCabinetColliders,
        LabCabinetColliders;                                           ///< shelves, inactive until open
    std::vector<engine::TemplateRef> SanCabinetProps, LabCabinetProps; ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    engine::Ref<engine::GameObject> SanCabinetPaidButton,
        LabCabinetPaidButton; ///< unlock buttons, hidden when open

    void GenerateSanCabinet() { open(0); }
    void GenerateLabCabinet() { open(1); }

    static void describe(engine::Describe<SCHOOL_CabinetController_TopFloor>& d);

  protected:
    std::vector<Cabinet> cabinets() override;
    bool collidersBeforeButton() const override { return false; }
};
