#pragma once
// UI_Button_CharacterDrawer: raises a drawer control. Bound in the scene data
// to a control (a button's click), never called by game code. The object's
// local position moves: world units for a scene object, reference pixels for
// a UI element (whose local position adds to its layout offset).
#include "engine/core/component.h"

class UI_Button_CharacterDrawer : public engine::Component {
    DH_COMPONENT(UI_Button_CharacterDrawer, engine::Component)
public:
    float moveUpBy = 0.0f; ///< scene: how far MoveButtonUp raises the control

    void MoveButtonUp();

    static void describe(engine::Describe<UI_Button_CharacterDrawer>& d) {
        d.field("moveUpBy", &UI_Button_CharacterDrawer::moveUpBy);
        d.op("MoveButtonUp", &UI_Button_CharacterDrawer::MoveButtonUp);
    }
};
