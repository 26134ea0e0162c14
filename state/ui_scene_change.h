#pragma once
// Scene changes by button, staircase and elevator. Every level holds one of
// these components: on its first frame it hides the loading curtain and lifts
// the global audio pause that the previous level's change began, so the
// curtain stays up exactly while a level loads.
//
// UI_SceneChange.ChangeScene shows the curtain (PERSISTENCE.LoadingCurtain),
// pauses all audio and loads `SceneIndex` 0.5 s later. Decisions of this game:
// - An open character drawer is closed at once when the curtain goes up (as
//   the school staircase does): the camera would otherwise arrive in the next
//   level lowered by the drawer while the drawer still counted as open.
// - A level the pack does not have is refused with a log line before the
//   curtain shows, and a second press while a change is under way is ignored.
// - If the load did not happen after all (the level's data is broken), the
//   curtain comes down and the audio goes on, so the player is not stuck.
//
// UI_SceneChange_School.ChangeScene: the school staircase goes from levels 1
// and 2 to level 3 and from any other level to level 1.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "input/paint_colour.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine
class ENV_Elevator;

class UI_SceneChange : public engine::Component {
    DH_COMPONENT(UI_SceneChange, engine::Component)
  public:
    DH_ENUM(ElevatorDirection, up = 0, down = 1)

    static constexpr float kCurtainSeconds = 0.5f;

    int SceneIndex = 0; ///< the level to load (scene data; a numbered elevator rewrites it)
    bool isCar = false; ///< this button drives the car to the other location
    paintColour carColour = paintColour::red;
    engine::Ref<engine::AudioSource> myAudioSource; ///< button sound
    /// The loading curtain, taken from the registry on the first frame.
    engine::Ref<engine::GameObject> LoadingCurtain;
    engine::Ref<ENV_Elevator> Elevator; ///< the elevator this button calls
    int ElevatorTargetFloor = 0;        ///< numbered elevator button: the level it goes to
    ElevatorDirection ButtonDirection = ElevatorDirection::up;

    /// Starts the change to `SceneIndex`.
    void ChangeScene();
    /// Asks `Elevator` to close its doors; it calls ChangeScene on its up or down button.
    void ChangeSceneWithElevator();
    /// Asks `Elevator` to close its doors and then send the player to `ElevatorTargetFloor`.
    void ChangeSceneWithElevator_FloorNumbers();

    void onFirstFrame() override;

    static void describe(engine::Describe<UI_SceneChange>& d);

  private:
    engine::Sequence CurtainThenLoad();
    bool changing_ = false;
};

class UI_SceneChange_School : public engine::Component {
    DH_COMPONENT(UI_SceneChange_School, engine::Component)
  public:
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::GameObject> LoadingCurtain;

    /// The school staircase: level 3 from levels 1 and 2, level 1 from anywhere else.
    void ChangeScene();

    void onFirstFrame() override;

    static void describe(engine::Describe<UI_SceneChange_School>& d);

  private:
    engine::Sequence CurtainThenLoad();
    bool changing_ = false;
};

namespace scene_change {

/// The registry's loading curtain, or null without a registry.
engine::GameObject* registryCurtain();
/// Shows or hides the curtain when it is set.
void showCurtain(const engine::Ref<engine::GameObject>& curtain, bool shown);
/// Closes the character drawer at once when it is open.
void closeDrawerAtOnce();
/// Shows or hides the registry's character drawer button.
void showDrawerButton(bool shown);
/// True when the pack has `level`; logs "<who>: there is no level N" otherwise.
bool levelExists(int level, const char* who);

} // namespace scene_change
