/*
 * Binds the room's costume list, marker and result fields to the shared recent-pick dispenser,
 * which does the drawing and placing.
 */
#include "locations/hospital_xray.h"

#include "engine/particles/particle_system.h"

void HOSPITAL_XrayController::SelectNextCostume() { drawPicks(costumeList.size(), {&NextCostume01}, "costumeList"); }

void HOSPITAL_XrayController::GenerateCostumes01() {
    // The draw goes in as a callback and NextCostume01 by address, so the base can read the index
    // after drawing.
    dispenseBatch("GenerateCostumes01()", costumeList, "costumeList", garmentBags01, "garmentBags01", 0,
                  {&NextCostume01}, {&newCostume01}, myPE01, [this] { SelectNextCostume(); });
}

void HOSPITAL_XrayController::describe(engine::Describe<HOSPITAL_XrayController>& d) {
    using C = HOSPITAL_XrayController;
    d.field("costumeList", &C::costumeList);
    d.field("garmentBags01", &C::garmentBags01);
    d.field("newCostume01", &C::newCostume01);
    d.field("NextCostume01", &C::NextCostume01);
    d.field("myPE01", &C::myPE01);
    d.op("GenerateCostumes01", &C::GenerateCostumes01);
}
