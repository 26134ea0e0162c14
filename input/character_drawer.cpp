#include "input/character_drawer.h"

void Character_Drawer::ActivateCharacterDrawer() {}
