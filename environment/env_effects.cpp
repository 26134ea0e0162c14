/*
 * Tap operations that drive particles, sounds and animator triggers through the shared fixture
 * helpers. The two switchable fixtures flip a bool first and derive the output from its new value,
 * so the stored bool decides what the next call does, not what is really playing. Describe
 * registers fields and operations under string names.
 */
#include "environment/env_effects.h"

#include "environment/fixture_helpers.h"

using namespace fixtures;

void ENV_TriggerPE::ActivatePE() {
    isActive = !isActive;
    playEffect(MyPE, isActive);
    isActive ? play(MySE) : stop(MySE);
}

void ENV_TriggerPE::describe(engine::Describe<ENV_TriggerPE>& d) {
    d.field("isActive", &ENV_TriggerPE::isActive);
    d.field("MyPE", &ENV_TriggerPE::MyPE);
    d.field("MySE", &ENV_TriggerPE::MySE);
    d.op("ActivatePE", &ENV_TriggerPE::ActivatePE);
}

void ENV_TriggerAnimation::TriggerAnimation() {
    // Returns before touching animationIsActive, so the flag keeps its loaded value here.
    if (!canBeSwitchedOff) {
        trigger(myAnimator, "activate");
        return;
    }
    // From false, the first call sends "activate" and the second "deactivate".
    animationIsActive = !animationIsActive;
    trigger(myAnimator, animationIsActive ? "activate" : "deactivate");
}

void ENV_TriggerAnimation::describe(engine::Describe<ENV_TriggerAnimation>& d) {
    d.field("canBeSwitchedOff", &ENV_TriggerAnimation::canBeSwitchedOff);
    d.field("animationIsActive", &ENV_TriggerAnimation::animationIsActive);
    d.field("myAnimator", &ENV_TriggerAnimation::myAnimator);
    d.op("TriggerAnimation", &ENV_TriggerAnimation::TriggerAnimation);
}

void ENV_SE::ActivateSE() {
    play(myAudioSource);
}

void ENV_SE::describe(engine::Describe<ENV_SE>& d) {
    d.field("myAudioSource", &ENV_SE::myAudioSource);
    d.op("ActivateSE", &ENV_SE::ActivateSE);
}
