/*
 * Switches the two-state appliances. Each operation flips its component's bool first and then
 * works out picture, sound, effect or animation from the new value, so these are set outright and
 * a part that disagreed with the bool falls into line at the next tap. The hob burners also pass
 * their state on to a separate hob component. The radio alone needs a second flag, because being
 * off is not enough to tell a held piece of music from one not yet started.
 */
#include "environment/env_appliances.h"

#include "environment/fixture_helpers.h"
#include "environment/machine_kitchen_hob.h"

using namespace fixtures;

// From a shut lid, binOpen goes false to true: the open picture and clip are chosen and the
// trigger collider is enabled. The collider takes its value from the bool, so it cannot get out of
// step with the lid over repeated taps.
void ENV_Bin::FlipBinLid() {
    binOpen = !binOpen;
    setSprite(mySpriteRenderer, binOpen ? openLid : closedLid);
    play(myAudioSource, binOpen ? openClip : closeClip);
    if (auto* c = triggerCollider.get()) c->setEnabled(binOpen);
}

void ENV_Bin::describe(engine::Describe<ENV_Bin>& d) {
    d.field("binOpen", &ENV_Bin::binOpen);
    d.field("openLid", &ENV_Bin::openLid);
    d.field("closedLid", &ENV_Bin::closedLid);
    d.field("mySpriteRenderer", &ENV_Bin::mySpriteRenderer);
    d.field("myAudioSource", &ENV_Bin::myAudioSource);
    d.field("openClip", &ENV_Bin::openClip);
    d.field("closeClip", &ENV_Bin::closeClip);
    d.field("triggerCollider", &ENV_Bin::triggerCollider);
    d.op("FlipBinLid", &ENV_Bin::FlipBinLid);
}

void ENV_Window::ActivateWindow() {
    windowOpen = !windowOpen;
    setSprite(mySpriteRenderer, windowOpen ? openWindow : closedWindow);
    play(myAudioSource, windowOpen ? openClip : closeClip);
}

void ENV_Window::describe(engine::Describe<ENV_Window>& d) {
    d.field("windowOpen", &ENV_Window::windowOpen);
    d.field("openWindow", &ENV_Window::openWindow);
    d.field("closedWindow", &ENV_Window::closedWindow);
    d.field("mySpriteRenderer", &ENV_Window::mySpriteRenderer);
    d.field("myAudioSource", &ENV_Window::myAudioSource);
    d.field("openClip", &ENV_Window::openClip);
    d.field("closeClip", &ENV_Window::closeClip);
    d.op("ActivateWindow", &ENV_Window::ActivateWindow);
}

void ENV_Grill::FlipGrillState() {
    grillOn = !grillOn;
    // This renderer holds the cold picture, so it takes the inverse of grillOn, while the sound
    // and the effect below take the state as it is.
    if (auto* cold = grillSpriteRenderer.get()) cold->setEnabled(!grillOn);
    grillOn ? play(myAudioSource) : stop(myAudioSource);
    playEffect(myPE, grillOn);
}

void ENV_Grill::describe(engine::Describe<ENV_Grill>& d) {
    d.field("grillOn", &ENV_Grill::grillOn);
    d.field("grillSpriteRenderer", &ENV_Grill::grillSpriteRenderer);
    d.field("myAudioSource", &ENV_Grill::myAudioSource);
    d.field("myPE", &ENV_Grill::myPE);
    d.op("FlipGrillState", &ENV_Grill::FlipGrillState);
}

void ENV_Radio::PlayRadio() {
    isPlaying = !isPlaying;
    // Without a music source the state still flips and both effects still follow it; only paused_
    // stays as it was.
    if (auto* music = myAudioSource.get()) {
        if (isPlaying) {
            // A source that was switched off since (its object hidden, say) has
            // lost its place: then the music starts again from the top.
            if (paused_ && !music->isPlaying()) music->unPause();
            // Asked again after unPause: play() serves the first start and a source that unPause
            // did not bring back, and is skipped when the music is already running.
            if (!music->isPlaying()) music->play();
            paused_ = false;
        } else {
            music->pause();
            paused_ = true;
        }
    }
    playEffect(myPE_01, isPlaying);
    playEffect(myPE_02, isPlaying);
}

void ENV_Radio::describe(engine::Describe<ENV_Radio>& d) {
    // paused_ is not registered with the other fields. It is false in a new component, so the
    // first tap that switches the radio on goes to play() and not to unPause().
    d.field("isPlaying", &ENV_Radio::isPlaying);
    d.field("myAudioSource", &ENV_Radio::myAudioSource);
    d.field("myPE_01", &ENV_Radio::myPE_01);
    d.field("myPE_02", &ENV_Radio::myPE_02);
    d.op("PlayRadio", &ENV_Radio::PlayRadio);
}

void ENV_Bathtub::ActivateBathtub() {
    bathtubIsActive = !bathtubIsActive;
    trigger(myAnimator, bathtubIsActive ? "activate" : "deactivate");
    playEffect(myParticleSystem, bathtubIsActive);
}

void ENV_Bathtub::describe(engine::Describe<ENV_Bathtub>& d) {
    d.field("bathtubIsActive", &ENV_Bathtub::bathtubIsActive);
    d.field("myAnimator", &ENV_Bathtub::myAnimator);
    d.field("myParticleSystem", &ENV_Bathtub::myParticleSystem);
    d.op("ActivateBathtub", &ENV_Bathtub::ActivateBathtub);
}

void ENV_Hob_Burners::ActivateBurners() {
    animationIsActive = !animationIsActive;
    trigger(myAnimator, animationIsActive ? "activate" : "deactivate");
    // The hob gets the value after the flip, the same one that chose the trigger above, so
    // animation and hob agree.
    if (auto* hob = myHob.get()) hob->BurnersTapped(animationIsActive);
}

void ENV_Hob_Burners::describe(engine::Describe<ENV_Hob_Burners>& d) {
    d.field("animationIsActive", &ENV_Hob_Burners::animationIsActive);
    d.field("myAnimator", &ENV_Hob_Burners::myAnimator);
    d.field("myHob", &ENV_Hob_Burners::myHob);
    d.op("ActivateBurners", &ENV_Hob_Burners::ActivateBurners);
}
