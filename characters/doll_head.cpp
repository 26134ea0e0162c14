/*
 * Drives a head's sprites and animator through blinking, eating, sleeping and wearing hats.
 * Enabling a character's head calls Blink, which starts a sequence that waits and calls Blink
 * again. The two share timeStep: Blink draws it and the sequence reads it for its next wait. The
 * worn hat is held as a flag plus a reference, which sleep changes consult and the end of contact
 * clears.
 */
#include "characters/doll_head.h"

#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_wearables.h"

void Doll_Head::describe(engine::Describe<Doll_Head>& d) {
    d.field("isdog", &Doll_Head::isdog);
    d.field("isWigStand", &Doll_Head::isWigStand);
    d.field("dollSpecies", &Doll_Head::dollSpecies);
    d.field("dollIsSleeping", &Doll_Head::dollIsSleeping);
    d.field("directionDollIsSleeping", &Doll_Head::directionDollIsSleeping);
    d.field("dollSortingGroup", &Doll_Head::dollSortingGroup);
    d.field("isWearingHat", &Doll_Head::isWearingHat);
    d.field("hatOnHead", &Doll_Head::hatOnHead);
    d.field("headWithEars", &Doll_Head::headWithEars);
    d.field("headForHat", &Doll_Head::headForHat);
    d.field("headForWig", &Doll_Head::headForWig);
    d.field("closedEyeSprite", &Doll_Head::closedEyeSprite);
    d.field("leftEye", &Doll_Head::leftEye);
    d.field("rightEye", &Doll_Head::rightEye);
    d.field("myAnimator", &Doll_Head::myAnimator);
    d.field("mySpriteRenderer", &Doll_Head::mySpriteRenderer);
    d.field("shampooPE", &Doll_Head::shampooPE);
    d.field("minimumDelay", &Doll_Head::minimumDelay);
    d.field("maximumDelay", &Doll_Head::maximumDelay);
    d.field("timeStep", &Doll_Head::timeStep);
    d.op("Blink", &Doll_Head::Blink);
    d.op("JustEaten", &Doll_Head::JustEaten);
    d.op("CloseEyes", &Doll_Head::CloseEyes);
    d.op("WashHair", &Doll_Head::WashHair);
}

// A wig stand skips the species lookup but still fits a hat it starts with.
void Doll_Head::onCreate() {
    if (!isWigStand) {
        if (const Doll_Controller* character = gameObject().getComponentInParent<Doll_Controller>())
            dollSpecies = character->thisDoll;
    }
    // A hat the scene data puts on the head fits itself to this head.
    if (isWearingHat && hatOnHead)
        if (Prop_Hat* hat = hatOnHead->getComponent<Prop_Hat>()) hat->CheckIfDollShouldWearHat(&gameObject(), true);
}

void Doll_Head::onEnable() {
    if (!isWigStand) Blink();
}

// Also registered as an operation, so it can be called from outside the loop. That fires an extra
// blink and redraws timeStep, but a wait already in progress keeps its old length.
void Doll_Head::Blink() {
    if (myAnimator) myAnimator->setTrigger("Blink");
    if (maximumDelay <= minimumDelay || minimumDelay < 1) {
        engine::log("Doll_Head on " + gameObject().path() + ": blink delays " + std::to_string(minimumDelay) +
                    " to " + std::to_string(maximumDelay) +
                    " must be at least 1 second and maximumDelay above minimumDelay");
        // Delays of 8 and 8 give a pause of 8; delays of 0 and 10 give 1. Without the floor of 1,
        // a zero delay would leave the loop with no pause between blinks.
        timeStep = std::max(minimumDelay, 1);
    } else {
        timeStep = engine::randomRange(minimumDelay, maximumDelay);
    }
    // One loop per head: a blink from inside the loop only draws the next pause.
    if (!blinkLoop_.running() && gameObject().activeInHierarchy()) blinkLoop_ = startSequence(PauseBetweenBlinks());
}

engine::Sequence Doll_Head::PauseBetweenBlinks() {
    for (;;) {
        co_await engine::waitSeconds(static_cast<float>(timeStep));
        Blink();
    }
}

void Doll_Head::JustEaten() {
    if (myAnimator) myAnimator->setTrigger("Yummy");
}

// propIsWig counts only while hiding. A dog in a wig gets headForWig; a dog in a hat, or any other
// head in either, gets headForHat.
void Doll_Head::HideEars(bool hideThem, bool propIsWig) {
    if (isWigStand) return;
    if (!mySpriteRenderer) {
        engine::log("Doll_Head on " + gameObject().path() + ": mySpriteRenderer is not set");
        return;
    }
    if (!hideThem)
        mySpriteRenderer->sprite = headWithEars;
    else
        mySpriteRenderer->sprite = propIsWig && isdog ? headForWig : headForHat;
}

void Doll_Head::CloseEyes(bool closeThem) {
    // The animator stops before the eye sprites are replaced, so a running animation can't write
    // over the closed eyes. On opening, the sprites aren't restored here; that is left to the
    // re-enabled animator.
    if (myAnimator) myAnimator->setEnabled(!closeThem);
    if (!closeThem) return;
    for (const auto* eye : {&leftEye, &rightEye})
        if (*eye) (*eye)->sprite = closedEyeSprite;
}

void Doll_Head::SleepyTime(bool isAsleep, ENV_Bed::bedDirection bedOrientation) {
    dollIsSleeping = isAsleep;
    Prop_Hat* hat = isWearingHat && hatOnHead ? hatOnHead->getComponent<Prop_Hat>() : nullptr;
    if (hat) hat->isRotated = isAsleep;
    // Waking stops here: the hat is no longer rotated, but it and the head keep the direction of
    // the last bed.
    if (!isAsleep) return;
    if (hat) hat->hatDirection = bedOrientation;
    directionDollIsSleeping = bedOrientation;
}

void Doll_Head::WashHair() {
    if (shampooPE) shampooPE->play();
}

void Doll_Head::onContactEnd(engine::Collider& other) {
    // Only the recorded hat leaving counts; other colliders are ignored.
    if (!hatOnHead || &other.gameObject() != hatOnHead.get()) return;
    isWearingHat = false;
    hatOnHead = nullptr;
}
