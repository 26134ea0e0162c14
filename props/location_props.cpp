// Pieces of the holiday, Halloween and farm locations: built with those
// locations; until then the calls change nothing.
#include "props/location_props.h"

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
void XMAS_Plate::describe(engine::Describe<XMAS_Plate>&) {}
void XMAS_Stocking::OnSelect() {}
void XMAS_Stocking::describe(engine::Describe<XMAS_Stocking>& d) { d.op("OnSelect", &XMAS_Stocking::OnSelect); }
void HALLOWEEN_Candy::OnSelect() {}
void HALLOWEEN_Candy::describe(engine::Describe<HALLOWEEN_Candy>& d) { d.op("OnSelect", &HALLOWEEN_Candy::OnSelect); }
void HALLOWEEN_Potion::OnSelect() {}
void HALLOWEEN_Potion::describe(engine::Describe<HALLOWEEN_Potion>& d) { d.op("OnSelect", &HALLOWEEN_Potion::OnSelect); }
void FARM_Animal_Face::Sleep(bool) {}
void FARM_Animal_Face::describe(engine::Describe<FARM_Animal_Face>& d) { d.op("Sleep", &FARM_Animal_Face::Sleep); }
