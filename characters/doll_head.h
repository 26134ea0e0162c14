#pragma once
// Doll_Head: a character's head (collider tagged "DollHead"). It blinks in a
// loop while active, tucks its ears under hats and wigs, closes its eyes in
// bed, turns a worn hat sideways with a sleeper and shows hair-wash foam.
//
// Blinking: on enable the animator gets "Blink", then the head waits a random
// whole number of seconds from minimumDelay up to but not including
// maximumDelay (6 to 9 by default) and blinks again. Deactivating the object
// ends the loop; enabling it starts a new one. A range that is empty or starts
// below one second is a content error: it is logged and the pause becomes
// minimumDelay, but never less than one second.
//
// A wig stand (isWigStand) uses the same component but never blinks, has no
// species and never changes its ears.
#include "characters/doll_controller.h"
#include "characters/env_bed.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"

#include <string>

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

class Doll_Head : public engine::Component {
    DH_COMPONENT(Doll_Head, engine::Component)
public:
    bool isdog = false;      ///< scene: a wig shows headForWig
    bool isWigStand = false; ///< scene: a wig stand, not a character's head
    Doll_Controller::species dollSpecies = Doll_Controller::species::cat; ///< copied from the character
    bool dollIsSleeping = false;
    ENV_Bed::bedDirection directionDollIsSleeping = ENV_Bed::bedDirection::left;
    std::string dollSortingGroup; ///< the character's current draw-layer name, written at each landing
    bool isWearingHat = false;    ///< scene, then hats
    engine::Ref<engine::GameObject> hatOnHead; ///< scene, then hats
    engine::Asset<engine::Sprite> headWithEars, headForHat, headForWig; ///< scene
    engine::Asset<engine::Sprite> closedEyeSprite;                      ///< scene
    engine::Ref<engine::SpriteRenderer> leftEye, rightEye;              ///< scene
    engine::Ref<engine::Animator> myAnimator; ///< scene: plays "Blink" and "Yummy"
    /// scene: the head sprite, tinted by fur and face colour changes
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::ParticleSystem> shampooPE; ///< scene: hair-wash foam
    int minimumDelay = 6;  ///< shortest pause between blinks, seconds
    int maximumDelay = 10; ///< exclusive upper bound of that pause, seconds
    int timeStep = 0;      ///< the pause drawn for the next blink, seconds

    /// Fires "Blink", draws the next pause and keeps the blink loop running.
    void Blink();
    /// Fires "Yummy" (after eating, drinking or a new outfit).
    void JustEaten();
    /// Head sprite with ears, tucked for a hat, or for a wig (dogs only).
    void HideEars(bool hideThem, bool propIsWig);
    /// Closed eyes stop the animator and show closedEyeSprite; open eyes restart it.
    void CloseEyes(bool closeThem);
    /// Asleep or awake; a worn hat lies sideways in the bed's direction while asleep.
    void SleepyTime(bool isAsleep, ENV_Bed::bedDirection bedOrientation);
    void WashHair();

    void onCreate() override;
    void onEnable() override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Doll_Head>& d);

private:
    engine::Sequence PauseBetweenBlinks();
    engine::SequenceHandle blinkLoop_;
};
