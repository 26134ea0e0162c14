#pragma once
// ENV_Elevator: a lift between levels. Its buttons are scene-change
// components (UI_SceneChange); a press asks the elevator to close its doors
// (animation trigger "Close"), and the end of the closing animation calls
// ChangeScene, which hands over to the right button:
// - a direction elevator (up and down buttons) calls UpButton or DownButton
//   by the direction it recorded;
// - a numbered elevator (one button per floor) sets the calling button's
//   SceneIndex to that button's ElevatorTargetFloor and calls it.
// An elevator without an animator changes scene at once, so a lift whose
// animation is missing still works.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "state/ui_scene_change.h"

class ENV_Elevator : public engine::Component {
    DH_COMPONENT(ENV_Elevator, engine::Component)
  public:
    DH_ENUM(ElevatorButtonsType, direction = 0, numbers = 1)

    ElevatorButtonsType thisElevator = ElevatorButtonsType::direction;
    engine::Ref<engine::Animator> myAnimator; ///< has the trigger "Close"
    engine::Ref<UI_SceneChange> UpButton, DownButton;
    engine::Ref<UI_SceneChange> NumberedButton; ///< the numbered button that called, set at run time
    UI_SceneChange::ElevatorDirection direction = UI_SceneChange::ElevatorDirection::up;
    int targetFloor = 0; ///< recorded only

    /// A direction button: records the direction and closes the doors.
    void CloseDoors(UI_SceneChange::ElevatorDirection towards);
    /// A numbered button: records the floor and the button and closes the doors.
    void CloseDoors_FloorNumbers(int floor, UI_SceneChange* button);
    /// The doors have closed: the recorded button changes the scene.
    void ChangeScene();

    static void describe(engine::Describe<ENV_Elevator>& d);

  private:
    void closeDoors();
};
