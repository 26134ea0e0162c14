/*
 * Starts each trip from a press handler that turns away a repeat press, closes the drawer and
 * hands over to a sequence. The sequence sets the flag, turns the button off, raises the curtain,
 * loads a level and puts flag and button back. The boat waits first and loads afterwards; the
 * bonus button loads first and then waits, so its sequence has to outlive the load for the curtain
 * to come down.
 */
#include "state/ui_trip_buttons.h"

#include "engine/core/game.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "state/persistence.h"
#include "state/ui_scene_change.h"

namespace {

void setInteractable(const engine::Ref<engine::UIButton>& button, bool on) {
    if (engine::UIButton* b = button.get()) b->interactable = on;
}

engine::Ref<engine::GameObject> curtain() { return scene_change::registryCurtain(); }

} // namespace

// ---- UI_BoatButton ----

void UI_BoatButton::ReturnToHotel() {
    if (sailing_) return;
    scene_change::closeDrawerAtOnce();
    startSequence(Trip());
}

engine::Sequence UI_BoatButton::Trip() {
    sailing_ = true;
    setInteractable(myButton, false);
    scene_change::showCurtain(curtain(), true);
    co_await engine::waitSeconds(kCurtainSeconds);
    scene_change::showDrawerButton(true);
    if (scene_change::levelExists(kMainLevel, "UI_BoatButton")) engine::loadScene(kMainLevel);
    co_await engine::nextFrame();
    // Still here: the button lives on a persistent object, or the load failed.
    sailing_ = false;
    setInteractable(myButton, true);
    // After a good load this is skipped and the curtain is left to the new level's UI_SceneChange.
    // It runs when another level is still active, for instance level 4 because level 1 was
    // refused, where no new level arrives to lift the curtain.
    if (engine::activeSceneIndex() != kMainLevel) scene_change::showCurtain(curtain(), false);
}

void UI_BoatButton::describe(engine::Describe<UI_BoatButton>& d) {
    d.field("myButton", &UI_BoatButton::myButton);
    d.op("ReturnToHotel", &UI_BoatButton::ReturnToHotel);
}

// ---- BonusLevelButton ----

void BonusLevelButton::TriggerSceneChange() {
    if (travelling_) return;
    scene_change::closeDrawerAtOnce();
    startSequence(Trip());
}

engine::Sequence BonusLevelButton::Trip() {
    travelling_ = true;
    setInteractable(myButton, false);
    scene_change::showCurtain(curtain(), true);
    const int level = engine::activeSceneIndex();
    const bool toBonus = level >= 1 && level <= 3;
    const bool back = level == kBonusLevel;
    // At most one direction holds, and && asks levelExists only for that one: from level 2 it
    // checks level 4, from level 4 it checks level 1, and from level 0 it checks neither and logs
    // nothing.
    if ((toBonus && scene_change::levelExists(kBonusLevel, "BonusLevelButton")) ||
        (back && scene_change::levelExists(kMainLevel, "BonusLevelButton"))) {
        scene_change::showDrawerButton(back);
        engine::loadScene(back ? kMainLevel : kBonusLevel);
        if (engine::UIImage* image = myImage.get()) image->sprite = back ? bonusLevelSprite : backButtonSprite;
    }
    co_await engine::waitSeconds(kCurtainSeconds);
    travelling_ = false;
    setInteractable(myButton, true);
    scene_change::showCurtain(curtain(), false);
}

void BonusLevelButton::describe(engine::Describe<BonusLevelButton>& d) {
    d.field("myButton", &BonusLevelButton::myButton);
    d.field("myImage", &BonusLevelButton::myImage);
    d.field("bonusLevelSprite", &BonusLevelButton::bonusLevelSprite);
    d.field("backButtonSprite", &BonusLevelButton::backButtonSprite);
    d.op("TriggerSceneChange", &BonusLevelButton::TriggerSceneChange);
}
