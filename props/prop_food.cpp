// Food, drink and consumables: built with them; until then eating,
// portions, paper and perfume change nothing.
#include "props/prop_food.h"

void Prop_Food::OnTouchEnded() {}
void Prop_Food::describe(engine::Describe<Prop_Food>& d) { d.op("OnTouchEnded", &Prop_Food::OnTouchEnded); }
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
void Prop_Toiletry::CheckIfRollSHouldGoInHolder() {}
void Prop_Toiletry::describe(engine::Describe<Prop_Toiletry>& d) {
    d.op("SprayPerfume", &Prop_Toiletry::SprayPerfume);
    d.op("CheckIfRollSHouldGoInHolder", &Prop_Toiletry::CheckIfRollSHouldGoInHolder);
}
void Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder() {}
void Prop_KitchenPaper_Roll::describe(engine::Describe<Prop_KitchenPaper_Roll>& d) {
    d.op("CheckIfRollSHouldGoInHolder", &Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder);
}
void Prop_FryingPan::describe(engine::Describe<Prop_FryingPan>&) {}
