#pragma once
// HOSPITAL_XrayController: the hospital's X-ray room. The X-ray button calls
// GenerateCostumes01(): one recent-pick draw over costumeList (never its last
// template, never one of the five picks before it; see dispenser.h), then one
// copy of the drawn outfit at the first garment-bag marker with no rotation,
// remembered in newCostume01, listed in PERSIST_PROPS.allProps and parented
// under propsParent, so it persists like any other prop. Then myPE01 and mySE
// play.
//
// The history belongs to the room and starts afresh with each load of the
// level. Short lists, missing markers and empty entries are handled by the
// Dispenser base: a log line naming the list or marker, and nothing created
// when nothing can be drawn or placed.
#include "locations/dispenser.h"

#include <vector>

class HOSPITAL_XrayController : public RecentPickDispenser {
    DH_COMPONENT(HOSPITAL_XrayController, RecentPickDispenser)
  public:
    std::vector<engine::TemplateRef> costumeList;
    std::vector<engine::Ref<engine::GameObject>> garmentBags01; ///< the outfit appears at the first
    engine::Ref<engine::GameObject> newCostume01;               ///< the last outfit made
    int NextCostume01 = 0;                                      ///< the last index drawn
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateCostumes01();
    /// Draws NextCostume01 from costumeList and enters it in the history.
    void SelectNextCostume();

    static void describe(engine::Describe<HOSPITAL_XrayController>& d);
};
