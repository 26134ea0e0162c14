#pragma once
// Character_Drawer: sits on the drawer object, a child of the camera object.
// Only the call the camera controller makes is declared so far; the drawer's
// tabs and their colliders come with the character drawer.
#include "engine/core/component.h"

class Character_Drawer : public engine::Component {
    DH_COMPONENT(Character_Drawer, engine::Component)
public:
    /// Toggles the drawer's tabs (shown while the drawer is open). Does nothing yet.
    void ActivateCharacterDrawer();

    static void describe(engine::Describe<Character_Drawer>& d) {
        d.op("ActivateCharacterDrawer", &Character_Drawer::ActivateCharacterDrawer);
    }
};
