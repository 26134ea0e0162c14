/*
 * Moves the player to another level behind the loading curtain. A press on ChangeScene starts a
 * sequence that raises the curtain, shuts an open drawer, pauses the audio, waits and then asks
 * for the load. Undoing this is left to the scene-change component of the level that arrives, on
 * its first frame; if the level did not change, the sequence does it itself. Elevator buttons take
 * another way in and hand the press to ENV_Elevator. The changing_ flag keeps a second press from
 * starting another sequence while one is running.
 */
#include "state/ui_scene_change.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "environment/env_elevator.h"
#include "input/camera_controller.h"
#include "state/persistence.h"

#include <string>

namespace scene_change {

// Null when there is no registry or it has no curtain. showCurtain accepts that, so a change of
// level then goes ahead without one.
engine::GameObject* registryCurtain() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    return registry ? registry->LoadingCurtain.get() : nullptr;
}

void showCurtain(const engine::Ref<engine::GameObject>& curtain, bool shown) {
    if (engine::GameObject* c = curtain.get()) c->setActive(shown);
}

void closeDrawerAtOnce() {
    Camera_Controller* camera = Camera_Controller::instance.get();
    if (camera && camera->drawerIsOpen) camera->CloseCDInOneFrame();
}

void showDrawerButton(bool shown) {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (engine::GameObject* button = registry ? registry->CDButton.get() : nullptr) button->setActive(shown);
}

// Valid levels run from 0 to one less than the pack's scene count: with 8 scenes, 7 passes and 8
// is logged under the caller's name and refused.
bool levelExists(int level, const char* who) {
    if (level >= 0 && level < engine::game().pack().sceneCount()) return true;
    engine::log(std::string(who) + ": there is no level " + std::to_string(level));
    return false;
}

} // namespace scene_change

namespace {

void playSound(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->play();
}

/// What both scene-change components do on their first frame: the previous change ends here.
void endPreviousChange(engine::Ref<engine::GameObject>& curtain) {
    // Replaces whatever the field held, so the curtain lifted here is the registry's, the same one
    // a change of level raises when its own field is empty.
    curtain = scene_change::registryCurtain();
    engine::Audio::resumeAll();
    scene_change::showCurtain(curtain, false);
}

/// The load was asked for a frame ago and this level is still here: it failed.
void liftCurtainAfterFailedLoad(const engine::Ref<engine::GameObject>& curtain, int level, const char* who) {
    engine::log(std::string(who) + ": level " + std::to_string(level) + " did not load");
    scene_change::showCurtain(curtain, false);
    engine::Audio::resumeAll();
}

} // namespace

// ---- UI_SceneChange ----

void UI_SceneChange::onFirstFrame() { endPreviousChange(LoadingCurtain); }

void UI_SceneChange::ChangeScene() {
    // Checked before anything is touched, so a press with a bad level number makes no sound and
    // raises no curtain.
    if (changing_ || !scene_change::levelExists(SceneIndex, "UI_SceneChange")) return;
    if (isCar)
        if (Camera_Controller* camera = Camera_Controller::instance.get()) {
            // Colour and flag are left on the camera controller because this component belongs to
            // the level being left, while the controller is carried into the next one.
            camera->CarColour = carColour;
            camera->arrivingByCar = true; // the next level opens on this car
        }
    engine::usageEvent("SceneChange", {{"level", SceneIndex}});
    playSound(myAudioSource);
    startSequence(CurtainThenLoad());
}

engine::Sequence UI_SceneChange::CurtainThenLoad() {
    changing_ = true;
    // The curtain may be asked for before this component's first frame (a press in the same frame).
    if (!LoadingCurtain) LoadingCurtain = scene_change::registryCurtain();
    scene_change::showCurtain(LoadingCurtain, true);
    scene_change::closeDrawerAtOnce();
    engine::Audio::pauseAll();
    co_await engine::waitSeconds(kCurtainSeconds);
    // Copied so that the request, the check a frame later and the log message all speak of the
    // same level, even if SceneIndex changes in between.
    const int level = SceneIndex;
    engine::loadScene(level);
    // The load takes effect at the end of the frame, so only in the next one does the active scene
    // index tell whether it worked.
    co_await engine::nextFrame();
    changing_ = false;
    if (engine::activeSceneIndex() != level) {
        liftCurtainAfterFailedLoad(LoadingCurtain, level, "UI_SceneChange");
        // No trip took place: the next load, by whatever way, is not a car's arrival.
        Camera_Controller* camera = isCar ? Camera_Controller::instance.get() : nullptr;
        if (camera) camera->arrivingByCar = false;
    }
}

// Starts no curtain sequence itself: the elevator gets the button's direction and takes over from
// there. Without an elevator the press is logged with the object's path and dropped.
void UI_SceneChange::ChangeSceneWithElevator() {
    ENV_Elevator* elevator = Elevator.get();
    if (!elevator) {
        engine::log("UI_SceneChange on " + gameObject().path() + ": no Elevator to call");
        return;
    }
    elevator->CloseDoors(ButtonDirection);
}

void UI_SceneChange::ChangeSceneWithElevator_FloorNumbers() {
    ENV_Elevator* elevator = Elevator.get();
    if (!elevator) {
        engine::log("UI_SceneChange on " + gameObject().path() + ": no Elevator to call");
        return;
    }
    // Unlike the direction buttons, this passes the target floor together with this component, so
    // the elevator knows which button's scene change it is serving.
    elevator->CloseDoors_FloorNumbers(ElevatorTargetFloor, this);
}

void UI_SceneChange::describe(engine::Describe<UI_SceneChange>& d) {
    d.field("SceneIndex", &UI_SceneChange::SceneIndex);
    d.field("isCar", &UI_SceneChange::isCar);
    d.field("carColour", &UI_SceneChange::carColour);
    d.field("myAudioSource", &UI_SceneChange::myAudioSource);
    d.field("LoadingCurtain", &UI_SceneChange::LoadingCurtain);
    d.field("Elevator", &UI_SceneChange::Elevator);
    d.field("ElevatorTargetFloor", &UI_SceneChange::ElevatorTargetFloor);
    d.field("ButtonDirection", &UI_SceneChange::ButtonDirection);
    d.op("ChangeScene", &UI_SceneChange::ChangeScene);
    d.op("ChangeSceneWithElevator", &UI_SceneChange::ChangeSceneWithElevator);
    d.op("ChangeSceneWithElevator_FloorNumbers", &UI_SceneChange::ChangeSceneWithElevator_FloorNumbers);
}

// ---- UI_SceneChange_School ----

void UI_SceneChange_School::onFirstFrame() { endPreviousChange(LoadingCurtain); }

// There is no level check here, since the target is worked out only after the wait, inside the
// sequence.
void UI_SceneChange_School::ChangeScene() {
    if (changing_) return;
    playSound(myAudioSource);
    startSequence(CurtainThenLoad());
}

engine::Sequence UI_SceneChange_School::CurtainThenLoad() {
    changing_ = true;
    if (!LoadingCurtain) LoadingCurtain = scene_change::registryCurtain();
    scene_change::showCurtain(LoadingCurtain, true);
    scene_change::closeDrawerAtOnce();
    engine::Audio::pauseAll();
    co_await engine::waitSeconds(UI_SceneChange::kCurtainSeconds);
    const int from = engine::activeSceneIndex();
    // Levels 1 and 2 lead to 3, and every other level leads to 1. The target therefore always
    // differs from the level being left, which makes the comparison at the end a sure sign of
    // failure.
    const int level = (from == 1 || from == 2) ? 3 : 1;
    // If the level does not exist the load and the frame's wait are skipped, and the check below
    // finds the old level still active, lifts the curtain and resumes the audio.
    if (scene_change::levelExists(level, "UI_SceneChange_School")) {
        engine::loadScene(level);
        co_await engine::nextFrame();
    }
    changing_ = false;
    if (engine::activeSceneIndex() != level)
        liftCurtainAfterFailedLoad(LoadingCurtain, level, "UI_SceneChange_School");
}

void UI_SceneChange_School::describe(engine::Describe<UI_SceneChange_School>& d) {
    d.field("myAudioSource", &UI_SceneChange_School::myAudioSource);
    d.field("LoadingCurtain", &UI_SceneChange_School::LoadingCurtain);
    d.op("ChangeScene", &UI_SceneChange_School::ChangeScene);
}
