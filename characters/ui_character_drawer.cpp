// The drawer's tabs and slots: built with the character drawer; until then a
// slot's occupancy is not recorded.
#include "characters/ui_character_drawer.h"

void UI_CharacterDrawer_Slot::UpdateDollOccupancy(bool, int) {}
