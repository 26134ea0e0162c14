/*
 * Raises the object's local y by moveUpBy; repeated calls add up.
 */
#include "characters/ui_button_character_drawer.h"

#include "engine/core/game.h"

void UI_Button_CharacterDrawer::MoveButtonUp() {
    engine::GameObject& self = gameObject();
    engine::Vec3 p = self.localPosition();
    p.y += moveUpBy;
    self.setLocalPosition(p);
}
