// Parcels: built with them; until then opening a parcel changes nothing.
#include "props/prop_parcels.h"

void Prop_DeliveryBox::OnSelect() {}
void Prop_DeliveryBox::describe(engine::Describe<Prop_DeliveryBox>& d) { d.op("OnSelect", &Prop_DeliveryBox::OnSelect); }
void Prop_PizzaBox_Closed::OnSelect() {}
void Prop_PizzaBox_Closed::describe(engine::Describe<Prop_PizzaBox_Closed>& d) {
    d.op("OnSelect", &Prop_PizzaBox_Closed::OnSelect);
}
void Prop_GroceryBag::OnSelect() {}
void Prop_GroceryBag::describe(engine::Describe<Prop_GroceryBag>& d) { d.op("OnSelect", &Prop_GroceryBag::OnSelect); }
void Prop_GroceryBag_SCHOOL::OnSelect() {}
void Prop_GroceryBag_SCHOOL::describe(engine::Describe<Prop_GroceryBag_SCHOOL>& d) {
    d.op("OnSelect", &Prop_GroceryBag_SCHOOL::OnSelect);
}
