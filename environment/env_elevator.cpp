/*
 * Runs a lift ride in two stages: a button press records what was asked for, then ChangeScene
 * passes it to a scene-change button. The recorded fields are the only link between the stages, so
 * they must be set before closeDoors, which without an animator calls ChangeScene before it
 * returns.
 */
#include "environment/env_elevator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void ENV_Elevator::CloseDoors(UI_SceneChange::ElevatorDirection towards) {
    direction = towards;
    closeDoors();
}

void ENV_Elevator::CloseDoors_FloorNumbers(int floor, UI_SceneChange* button) {
    targetFloor = floor;
    NumberedButton = button;
    closeDoors();
}

void ENV_Elevator::closeDoors() {
    if (engine::Animator* animator = myAnimator.get())
        animator->setTrigger("Close");
    else
        ChangeScene();
}

void ENV_Elevator::ChangeScene() {
    UI_SceneChange* button = nullptr;
    // The elevator's own type picks the branch, not the CloseDoors variant that was called: a
    // numbers elevator ignores direction, and a direction elevator ignores NumberedButton.
    if (thisElevator == ElevatorButtonsType::numbers) {
        button = NumberedButton.get();
        if (button) button->SceneIndex = button->ElevatorTargetFloor;
    } else {
        button = (direction == UI_SceneChange::ElevatorDirection::down ? DownButton : UpButton).get();
    }
    if (!button) {
        engine::log("ENV_Elevator on " + gameObject().path() + ": no button to take the ride");
        return;
    }
    button->ChangeScene();
}

void ENV_Elevator::describe(engine::Describe<ENV_Elevator>& d) {
    using C = ENV_Elevator;
    d.field("thisElevator", &C::thisElevator);
    d.field("myAnimator", &C::myAnimator);
    d.field("UpButton", &C::UpButton);
    d.field("DownButton", &C::DownButton);
    d.field("NumberedButton", &C::NumberedButton);
    d.field("direction", &C::direction);
    d.field("targetFloor", &C::targetFloor);
    d.op("ChangeScene", &C::ChangeScene);
}
