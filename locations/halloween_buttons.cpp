/*
 * Handles the presses of three paid buttons in two ways. Dinner and laser go through
 * CooldownButton's press, so a timer brings them back. The cauldron has no timer: it hides itself
 * after a successful brew and stays hidden until HideButton(false) is called, a call that must
 * come from outside this class.
 */
#include "locations/halloween_buttons.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/ui_button.h"
#include "locations/halloween_mechanics.h"

void HALLOWEEN_Purchased_Dinner::ServeDinner() {
    press(1, [this] {
        if (HALLOWEEN_DinnerController* c = myDinnerController.get()) c->ServeDinnerTable01();
    });
}

void HALLOWEEN_Purchased_Dinner::describe(engine::Describe<HALLOWEEN_Purchased_Dinner>& d) {
    d.field("myDinnerController", &HALLOWEEN_Purchased_Dinner::myDinnerController);
    d.op("ServeDinner", &HALLOWEEN_Purchased_Dinner::ServeDinner);
}

void HALLOWEEN_Purchased_LaserBeam::ActivateLaser() {
    press(1, [this] {
        if (HALLOWEEN_LaserController* c = myLaserController.get()) c->GenerateLaserBeam();
    });
}

void HALLOWEEN_Purchased_LaserBeam::describe(engine::Describe<HALLOWEEN_Purchased_LaserBeam>& d) {
    d.field("myLaserController", &HALLOWEEN_Purchased_LaserBeam::myLaserController);
    d.op("ActivateLaser", &HALLOWEEN_Purchased_LaserBeam::ActivateLaser);
}

void HALLOWEEN_Purchased_Cauldron::CreatePotion() {
    if (myAudioSource) myAudioSource->play();
    HALLOWEEN_CauldronController* c = myCauldronController.get();
    // The sound has already played, so an unset controller gives a sound and a log line, and the
    // button stays as it was.
    if (!c) {
        engine::log("Problem inside HALLOWEEN_Purchased_Cauldron > CreatePotion: myCauldronController is not set");
        return;
    }
    // The result is read straight after this call, so newPotion must be set by the time
    // GeneratePotion returns.
    c->GeneratePotion();
    // Hidden until the potion is taken; a brew that made nothing keeps the button.
    if (c->newPotion) HideButton(true);
}

void HALLOWEEN_Purchased_Cauldron::HideButton(bool hideTheButton) {
    // The trigger and interactable change together, because the animation alone would leave the
    // button pressable. The flag is set even if the animator or button is missing, so it records
    // what was asked for.
    if (engine::Animator* a = myAnimator.get()) a->setTrigger(hideTheButton ? "Hide" : "Reveal");
    if (engine::UIButton* b = myButton.get()) b->interactable = !hideTheButton;
    buttonIsHidden = hideTheButton;
}

void HALLOWEEN_Purchased_Cauldron::describe(engine::Describe<HALLOWEEN_Purchased_Cauldron>& d) {
    d.field("myAnimator", &HALLOWEEN_Purchased_Cauldron::myAnimator);
    d.field("myButton", &HALLOWEEN_Purchased_Cauldron::myButton);
    d.field("myAudioSource", &HALLOWEEN_Purchased_Cauldron::myAudioSource);
    d.field("myCauldronController", &HALLOWEEN_Purchased_Cauldron::myCauldronController);
    d.field("buttonIsHidden", &HALLOWEEN_Purchased_Cauldron::buttonIsHidden);
    d.op("CreatePotion", &HALLOWEEN_Purchased_Cauldron::CreatePotion);
    d.op("HideButton", &HALLOWEEN_Purchased_Cauldron::HideButton);
}
