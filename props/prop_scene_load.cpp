// The scene-load rules for one prop, run by PERSIST_PROPS after levels 1 to 7
// load, in list order. With L the level that loaded and V the prop's level:
// in levels 1 to 4 a prop of L is shown and a prop of another of levels 1 to 4
// hidden in place; level 5 hides every prop of levels 1 to 7; levels 6 and 7 leave
// them as they are. A prop that travels with a holder (in a paw, on a plate a
// character or the drawer carries) is left alone. A prop a finger was
// holding has been let go in its own level first (LetGoAtSceneChange): the
// finger's lift belongs to a drag controller that has gone with the old level.
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "props/farm_animal_face.h"
#include "props/hospital_tray.h"
#include "props/location_props.h"
#include "props/prop_controller.h"
#include "props/prop_costume.h"
#include "props/prop_interactive_button.h"
#include "props/shop_trolley.h"
#include "state/persist_dolls.h"
#include "state/persistence.h"
#include "state/scene_levels.h"

namespace {

enum class Visibility { Show, Hide, Leave };

Visibility visibilityIn(int level, int recorded) {
    if (dollhouse::isSortedLevel(level)) {
        if (recorded == level) return Visibility::Show;
        if (recorded >= 1 && recorded <= 4) return Visibility::Hide;
        return Visibility::Leave;
    }
    // Every prop of a known level; one whose level was never recorded would
    // otherwise stay hidden for good, since no level shows it again.
    if (level == dollhouse::kLevelWithoutVisitors)
        return recorded >= 1 && recorded <= 7 ? Visibility::Hide : Visibility::Leave;
    return Visibility::Leave;
}

/// The top of the prop's hierarchy is something that carries it across levels.
bool carriedByHolder(engine::GameObject& prop) {
    engine::GameObject& root = prop.root();
    return root.getComponent<PERSIST_DOLLS>() || root.getComponent<Camera_Controller>() ||
           root.getComponent<Doll_Controller>();
}

/// Switched off and on again, so the collider's contacts are reported afresh.
void refresh(engine::Collider* collider) {
    if (!collider || !collider->enabled()) return;
    collider->setEnabled(false);
    collider->setEnabled(true);
}

} // namespace

void Prop_Controller::hideInPlace() {
    gameObject().setLocalScale(engine::Vec3(0.0f));
    if (myBoxCollider2D) myBoxCollider2D->setEnabled(false);
    if (myRigidbody2D) myRigidbody2D->simulated = false;
}

void Prop_Controller::LetGoAtSceneChange(int level) {
    if (!isSelected) return;
    engine::GameObject& self = gameObject();
    isSelected = false;
    hasBeenReleased = true;
    overCD = false;
    setDrawLayer(kFallingLayer);
    self.setLocalScale(OriginalScale);
    if (!isInteractable && myBoxCollider2D) {
        myBoxCollider2D->size = originalSize;
        myBoxCollider2D->offset = originalOffset;
    }
    if (Prop_Costume* costume = self.getComponentInChildren<Prop_Costume>(true)) {
        costume->touchingADoll = false;
        costume->OnTouchEnded();
    }
    if (!isChildedToDoll) self.setRotation(engine::Quat(1, 0, 0, 0));
    if (isInteractable)
        if (auto* button = self.getComponentInChildren<Prop_InteractiveButton>(true)) button->HideButton(true);
    if (parentIsProps() && !inMachine && myRigidbody2D) myRigidbody2D->bodyType = engine::BodyType::Dynamic;
    if (level != propIsOnLevel) hideInPlace();
}

void Prop_Controller::SAMURAIkitty() {
    const int level = engine::activeSceneIndex();
    engine::GameObject& self = gameObject();

    if (isFarmAnimal && farmAnimalIsSleeping && farmAnimalType == farmAnimal::barn && AnimalFace)
        AnimalFace->Sleep(false);
    Shop_Trolley* trolley = self.getComponentInChildren<Shop_Trolley>(true);
    if (trolley) {
        isChildedToDoll = false;
        overDoll = false;
        self.setParent(Props.get(), true);
        trolley->DetachFromDoll();
    }
    if (onPlate && carriedByHolder(self)) isChildedToDoll = true;
    LetGoAtSceneChange(level);
    if (isChildedToDoll) return;

    switch (visibilityIn(level, propIsOnLevel)) {
    case Visibility::Leave:
        return;
    case Visibility::Hide:
        hideInPlace();
        return;
    case Visibility::Show:
        break;
    }

    self.setLocalScale(OriginalScale);
    if (myBoxCollider2D) myBoxCollider2D->setEnabled(true);
    if (myRigidbody2D) myRigidbody2D->simulated = true;
    cupboardCount = 0;
    if (level == 1 && inMachine)
        if (PERSISTENCE* registry = PERSISTENCE::instance.get()) machine = registry->WashingMachine;
    if (isFoodTray)
        if (HOSPITAL_Tray* tray = self.getComponent<HOSPITAL_Tray>()) tray->RepositionFoodProps();
    if (level == 1 && trolley) {
        if (mySortingGroup) refresh(mySortingGroup->gameObject().getComponent<engine::BoxCollider2D>());
        if (mySpriteRenderer) refresh(mySpriteRenderer->gameObject().getComponent<engine::BoxCollider2D>());
    }
    if (XMAS_Plate* plate = self.getComponentInChildren<XMAS_Plate>(true))
        refresh(plate->gameObject().getComponent<engine::BoxCollider2D>());
}
