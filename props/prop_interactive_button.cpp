/*
 * Shows or hides the button object through InteractableButton, with pendingHide_ holding the one
 * delayed hide so that every later show or hide call first cancels it.
 */
#include "props/prop_interactive_button.h"

#include "engine/core/game_object.h"

void Prop_InteractiveButton::ShowButton() {
    pendingHide_.stop();
    if (InteractableButton) InteractableButton->setActive(true);
}

void Prop_InteractiveButton::HideButton(bool hideWithTimer) {
    // A second loose drop restarts the wait instead of stacking another hide.
    pendingHide_.stop();
    if (hideWithTimer) {
        pendingHide_ = startSequence(HideAfterDelay());
    } else if (InteractableButton) {
        InteractableButton->setActive(false);
    }
}

engine::Sequence Prop_InteractiveButton::HideAfterDelay() {
    co_await engine::waitSeconds(kHideDelay);
    // Tested after the wait, not before it, because the button reference can become empty during
    // those seconds.
    if (InteractableButton) InteractableButton->setActive(false);
}

void Prop_InteractiveButton::describe(engine::Describe<Prop_InteractiveButton>& d) {
    d.field("InteractableButton", &Prop_InteractiveButton::InteractableButton);
    d.op("ShowButton", &Prop_InteractiveButton::ShowButton);
    d.op("HideButton", &Prop_InteractiveButton::HideButton);
}
