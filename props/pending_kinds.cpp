// The prop kinds, containers and fixtures the prop core calls into. Their
// behaviour is built with their own subsystems and is not built yet; until
// then the calls do nothing, so a prop can already be picked, dropped, landed
// and handed to paws, bins and toilets (plates, hats, accessories and paper
// rolls in holders refuse it, and it falls).
#include "props/location_props.h"
#include "props/prop_costume.h"
#include "props/prop_food.h"
#include "props/prop_parcels.h"
#include "props/prop_wearables.h"
#include "props/shop_trolley.h"

// ---- Wearables ----
void Prop_Hat::TuckDollEars(bool) {}
// Differs from the field hideWigAccessory only in the case of its first letter; the call leaves
// that field unchanged whatever the argument.
void Prop_Hat::HideWigAccessory(bool) {}
// Neither argument is read, so a null object is accepted and isOnWigStand, isRotated and
// hatDirection keep their values.
void Prop_Hat::CheckIfDollShouldWearHat(engine::GameObject*, bool) {}
// The names are plain strings: renaming a member forces a change to the pointer beside its name,
// but the compiler does not notice a string left behind. CheckIfDollShouldWearHat, which takes an
// object pointer, is not registered; the two registered operations take a single bool.
void Prop_Hat::describe(engine::Describe<Prop_Hat>& d) {
    d.field("isOnWigStand", &Prop_Hat::isOnWigStand);
    d.field("isRotated", &Prop_Hat::isRotated);
    d.field("hatDirection", &Prop_Hat::hatDirection);
    d.field("hideWigAccessory", &Prop_Hat::hideWigAccessory);
    d.op("TuckDollEars", &Prop_Hat::TuckDollEars);
    d.op("HideWigAccessory", &Prop_Hat::HideWigAccessory);
}
void Prop_Accessory::CheckIfDollShouldWearAccessory(engine::GameObject*, bool) {}
// As with the hat, the fields are registered and the check that takes an object pointer is not.
void Prop_Accessory::describe(engine::Describe<Prop_Accessory>& d) {
    d.field("isRotated", &Prop_Accessory::isRotated);
    d.field("accessoryDirection", &Prop_Accessory::accessoryDirection);
}
// Neither touch handler changes isStacked, so a costume comes through a touch with the value it
// had.
void Prop_Costume::OnTouchBegan() {}
void Prop_Costume::OnTouchEnded() {}
void Prop_Costume::describe(engine::Describe<Prop_Costume>& d) {
    d.field("isStacked", &Prop_Costume::isStacked);
    d.op("OnTouchBegan", &Prop_Costume::OnTouchBegan);
    d.op("OnTouchEnded", &Prop_Costume::OnTouchEnded);
}

// ---- Food, drink and consumables ----
void Prop_Food::OnTouchEnded() {}
void Prop_Food::describe(engine::Describe<Prop_Food>& d) { d.op("OnTouchEnded", &Prop_Food::OnTouchEnded); }
// Neither portion call invokes the other, so a caller that wants both has to make both.
void Prop_Food_PizzaSlice::SelectPortion() {}
void Prop_Food_PizzaSlice::CheckIfLastPortion() {}
void Prop_Food_PizzaSlice::describe(engine::Describe<Prop_Food_PizzaSlice>& d) {
    d.op("SelectPortion", &Prop_Food_PizzaSlice::SelectPortion);
    d.op("CheckIfLastPortion", &Prop_Food_PizzaSlice::CheckIfLastPortion);
}
void Prop_Candy::OnSelect() {}
void Prop_Candy::describe(engine::Describe<Prop_Candy>& d) { d.op("OnSelect", &Prop_Candy::OnSelect); }
void Prop_ToiletPaper::OnSelect() {}
void Prop_ToiletPaper::describe(engine::Describe<Prop_ToiletPaper>& d) { d.op("OnSelect", &Prop_ToiletPaper::OnSelect); }
void Prop_KitchenPaper_Sheet::OnSelect() {}
void Prop_KitchenPaper_Sheet::describe(engine::Describe<Prop_KitchenPaper_Sheet>& d) {
    d.op("OnSelect", &Prop_KitchenPaper_Sheet::OnSelect);
}
void Prop_Toiletry::SprayPerfume(bool) {}
// The capital H in SHould is part of this name, of the same name in Prop_KitchenPaper_Roll and of
// both registered strings; a respelling has to cover declarations, definitions and strings
// together.
void Prop_Toiletry::CheckIfRollSHouldGoInHolder() {}
void Prop_Toiletry::describe(engine::Describe<Prop_Toiletry>& d) {
    d.op("SprayPerfume", &Prop_Toiletry::SprayPerfume);
    d.op("CheckIfRollSHouldGoInHolder", &Prop_Toiletry::CheckIfRollSHouldGoInHolder);
}
void Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder() {}
void Prop_KitchenPaper_Roll::describe(engine::Describe<Prop_KitchenPaper_Roll>& d) {
    d.op("CheckIfRollSHouldGoInHolder", &Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder);
}
// Registers nothing; the parameter is unnamed because the body does not use it.
void Prop_FryingPan::describe(engine::Describe<Prop_FryingPan>&) {}

// ---- Parcels ----
void Prop_DeliveryBox::OnSelect() {}
void Prop_DeliveryBox::describe(engine::Describe<Prop_DeliveryBox>& d) { d.op("OnSelect", &Prop_DeliveryBox::OnSelect); }
void Prop_PizzaBox_Closed::OnSelect() {}
void Prop_PizzaBox_Closed::describe(engine::Describe<Prop_PizzaBox_Closed>& d) {
    d.op("OnSelect", &Prop_PizzaBox_Closed::OnSelect);
}
void Prop_GroceryBag::OnSelect() {}
void Prop_GroceryBag::describe(engine::Describe<Prop_GroceryBag>& d) { d.op("OnSelect", &Prop_GroceryBag::OnSelect); }
// Shares no body with Prop_GroceryBag, so a change to one bag's pick-up leaves the other as it is.
void Prop_GroceryBag_SCHOOL::OnSelect() {}
void Prop_GroceryBag_SCHOOL::describe(engine::Describe<Prop_GroceryBag_SCHOOL>& d) {
    d.op("OnSelect", &Prop_GroceryBag_SCHOOL::OnSelect);
}

// ---- Trolley ----
void Shop_Trolley::UpdateAppearance() {}
void Shop_Trolley::CheckIfTrolleyBeingHeld() {}
void Shop_Trolley::describe(engine::Describe<Shop_Trolley>& d) {
    d.op("UpdateAppearance", &Shop_Trolley::UpdateAppearance);
    d.op("CheckIfTrolleyBeingHeld", &Shop_Trolley::CheckIfTrolleyBeingHeld);
}

// ---- Location pieces ----
void XMAS_Dinner_Dish::RemoveDishFromOven() {}
void XMAS_Dinner_Dish::describe(engine::Describe<XMAS_Dinner_Dish>& d) {
    d.op("RemoveDishFromOven", &XMAS_Dinner_Dish::RemoveDishFromOven);
}
void XMAS_Dinner_Serving::SelectPortion() {}
void XMAS_Dinner_Serving::CheckIfLastPortion() {}
void XMAS_Dinner_Serving::describe(engine::Describe<XMAS_Dinner_Serving>& d) {
    d.op("SelectPortion", &XMAS_Dinner_Serving::SelectPortion);
    d.op("CheckIfLastPortion", &XMAS_Dinner_Serving::CheckIfLastPortion);
}
void XMAS_Present::RemoveGiftFromTree() {}
void XMAS_Present::describe(engine::Describe<XMAS_Present>& d) { d.op("RemoveGiftFromTree", &XMAS_Present::RemoveGiftFromTree); }
void XMAS_Plate::AddFoodProp(engine::GameObject*) {}
void XMAS_Plate::RemoveFoodProp(engine::GameObject*) {}
// AddFoodProp and RemoveFoodProp both take an object pointer, and neither is registered here.
void XMAS_Plate::describe(engine::Describe<XMAS_Plate>&) {}
void XMAS_Stocking::OnSelect() {}
void XMAS_Stocking::describe(engine::Describe<XMAS_Stocking>& d) { d.op("OnSelect", &XMAS_Stocking::OnSelect); }
// uncollected and bursting_ stay as they are, so a second pick-up runs exactly like the first, and
// myHouse and myBowl may be unset.
void HALLOWEEN_Candy::OnSelect() {}
void HALLOWEEN_Candy::describe(engine::Describe<HALLOWEEN_Candy>& d) { d.op("OnSelect", &HALLOWEEN_Candy::OnSelect); }
// myCauldron is not followed, so a potion with none set takes the same path.
void HALLOWEEN_Potion::OnSelect() {}
void HALLOWEEN_Potion::describe(engine::Describe<HALLOWEEN_Potion>& d) { d.op("OnSelect", &HALLOWEEN_Potion::OnSelect); }
void FARM_Animal_Face::Sleep(bool) {}
// The pointer carries the signature, so changing Sleep's parameter also changes the type handed to
// op.
void FARM_Animal_Face::describe(engine::Describe<FARM_Animal_Face>& d) { d.op("Sleep", &FARM_Animal_Face::Sleep); }
