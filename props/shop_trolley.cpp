// Shop_Trolley: pushing is built with the trolley work; until then its
// calls change nothing.
#include "props/shop_trolley.h"

void Shop_Trolley::DetachFromDoll() {}
void Shop_Trolley::UpdateAppearance() {}
void Shop_Trolley::CheckIfTrolleyBeingHeld() {}
void Shop_Trolley::describe(engine::Describe<Shop_Trolley>& d) {
    d.op("UpdateAppearance", &Shop_Trolley::UpdateAppearance);
    d.op("CheckIfTrolleyBeingHeld", &Shop_Trolley::CheckIfTrolleyBeingHeld);
}
