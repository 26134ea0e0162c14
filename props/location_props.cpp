// Pieces of the Halloween and farm locations: built with those locations;
// until then the calls change nothing. The holiday pieces are in xmas_props.cpp.
#include "props/location_props.h"

void HALLOWEEN_Candy::OnSelect() {}
void HALLOWEEN_Candy::describe(engine::Describe<HALLOWEEN_Candy>& d) { d.op("OnSelect", &HALLOWEEN_Candy::OnSelect); }
void HALLOWEEN_Potion::OnSelect() {}
void HALLOWEEN_Potion::describe(engine::Describe<HALLOWEEN_Potion>& d) { d.op("OnSelect", &HALLOWEEN_Potion::OnSelect); }
