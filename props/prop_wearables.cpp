// Hats, accessories and costumes: built with the wearables; until then a
// hat or accessory let go over a character falls like any prop.
#include "props/prop_wearables.h"
#include "props/prop_costume.h"

void Prop_Hat::TuckDollEars(bool) {}
void Prop_Hat::HideWigAccessory(bool) {}
void Prop_Hat::CheckIfDollShouldWearHat(engine::GameObject*, bool) {}
void Prop_Hat::describe(engine::Describe<Prop_Hat>& d) {
    d.field("isOnWigStand", &Prop_Hat::isOnWigStand);
    d.field("isRotated", &Prop_Hat::isRotated);
    d.field("hatDirection", &Prop_Hat::hatDirection);
    d.field("hideWigAccessory", &Prop_Hat::hideWigAccessory);
    d.op("TuckDollEars", &Prop_Hat::TuckDollEars);
    d.op("HideWigAccessory", &Prop_Hat::HideWigAccessory);
}
void Prop_Accessory::CheckIfDollShouldWearAccessory(engine::GameObject*, bool) {}
void Prop_Accessory::describe(engine::Describe<Prop_Accessory>& d) {
    d.field("isRotated", &Prop_Accessory::isRotated);
    d.field("accessoryDirection", &Prop_Accessory::accessoryDirection);
}
void Prop_Costume::OnTouchBegan() {}
void Prop_Costume::OnTouchEnded() {}
void Prop_Costume::describe(engine::Describe<Prop_Costume>& d) {
    d.field("isStacked", &Prop_Costume::isStacked);
    d.op("OnTouchBegan", &Prop_Costume::OnTouchBegan);
    d.op("OnTouchEnded", &Prop_Costume::OnTouchEnded);
}
