// Containers, stacks and trays: built with containers and stacks; until then
// taking a prop out of one changes nothing.
#include "props/prop_containers.h"

void Prop_Stackable::UnStackProp() {}
void Prop_Stackable::describe(engine::Describe<Prop_Stackable>& d) { d.op("UnStackProp", &Prop_Stackable::UnStackProp); }
void Prop_Container::AddProp(engine::GameObject*) {}
void Prop_Container::RemoveProp(engine::GameObject*) {}
void Prop_Container::describe(engine::Describe<Prop_Container>&) {}
void MACHINE_Container::AddProp(engine::GameObject*) {}
void MACHINE_Container::RemoveProp(engine::GameObject*) {}
void MACHINE_Container::describe(engine::Describe<MACHINE_Container>&) {}
void Prop_Tray::OnSelect() {}
void Prop_Tray::describe(engine::Describe<Prop_Tray>& d) { d.op("OnSelect", &Prop_Tray::OnSelect); }

