#pragma once
// The character drawer's tab and slot. Declared here with what a character
// reads and calls when it is released; the drawer's behaviour comes with the
// character drawer.
#include "engine/core/component.h"

class UI_CharacterDrawer_Tab : public engine::Component {
    DH_COMPONENT(UI_CharacterDrawer_Tab, engine::Component)
public:
    int tabNumber = 1; ///< scene: 1 to 6

    static void describe(engine::Describe<UI_CharacterDrawer_Tab>& d) {
        d.field("tabNumber", &UI_CharacterDrawer_Tab::tabNumber);
    }
};

class UI_CharacterDrawer_Slot : public engine::Component {
    DH_COMPONENT(UI_CharacterDrawer_Slot, engine::Component)
public:
    /// Marks whether the character homed here on that tab is stored in the drawer.
    /// Not built yet: does nothing.
    void UpdateDollOccupancy(bool x, int thisDollsTabNumber);
};
