#pragma once
// Two cabinets side by side, each with a cover, a shelf group, contents and
// an unlock button; the first plays two effects as it opens, the second one.
// The farm's and the island's level-1 controllers are this pair with their
// own registry flags (see cabinet_controller.h for what opening does).
#include "locations/cabinet_controller.h"

#include <utility>

namespace engine {
class ParticleSystem;
} // namespace engine

class TwoCabinetController : public CabinetController {
    DH_COMPONENT(TwoCabinetController, CabinetController)
  public:
    engine::Ref<engine::GameObject> cabinetWindow01, cabinetWindow02;       ///< covers, hidden when open
    engine::Ref<engine::GameObject> cabinetColliders01, cabinetColliders02; ///< shelves, inactive until open
    std::vector<engine::TemplateRef> cabinetProps01, cabinetProps02;        ///< contents
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03;
    engine::Ref<engine::GameObject> supermarketPaidButton01,
        supermarketPaidButton02; ///< unlock buttons, hidden when open

    void GenerateUnlockedCabinet01() { open(0); }
    void GenerateUnlockedCabinet02() { open(1); }

    static void describe(engine::Describe<TwoCabinetController>& d);

  protected:
    /// The registry flags that keep the first and the second cabinet open for the run.
    virtual std::pair<bool PERSISTENCE::*, bool PERSISTENCE::*> openFlags() const = 0;
    std::vector<Cabinet> cabinets() override;
};
