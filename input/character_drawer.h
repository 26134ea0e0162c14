#pragma once
// Character_Drawer: sits on the drawer object, a child of the camera object.
// The drawer's six tabs can be seen and tapped only while it is open:
// opening shows tab 1 (the slots switch to it) and enables the tab sprites and
// their colliders; closing disables them again. The camera controller moves
// the camera and the drawer; the drawer control in the scene data calls
// ActivateCharacterDrawer beside the camera's glide.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
} // namespace engine

class Character_Drawer : public engine::Component {
    DH_COMPONENT(Character_Drawer, engine::Component)
public:
    bool isOpen = false;
    engine::Ref<engine::SpriteRenderer> Tab01, Tab02, Tab03, Tab04, Tab05, Tab06; ///< scene: the tab sprites
    engine::Ref<engine::BoxCollider2D> TabCollider01, TabCollider02, TabCollider03, TabCollider04,
        TabCollider05, TabCollider06; ///< scene: the tabs' colliders

    /// Opens the tabs (tab 1 shown) when closed, closes them when open.
    void ActivateCharacterDrawer();

    void onCreate() override;
    /// Content check: every slot's shown and hidden places (1.4 and 13 below
    /// it) lie inside the drawer's trigger tagged "CharacterDrawer"; a stored
    /// character whose collider left that trigger would lose its slot.
    void onFirstFrame() override;

    static void describe(engine::Describe<Character_Drawer>& d);

private:
    void showTabs(bool shown);
};

/// Whether a world point lies in the character drawer's area (a trigger
/// tagged "CharacterDrawer"). A release asks this as well as its contacts: a
/// quick flick lets go in the frame the finger got there, before any physics
/// step saw the object over the drawer.
bool isOverCharacterDrawerArea(engine::Vec2 point);
