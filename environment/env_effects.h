#pragma once
// Fixtures that only play something: a particle effect with its sound, an
// animation, or a sound effect. References left unset are skipped.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"

/// A particle effect and its sound, switched on and off together.
class ENV_TriggerPE : public engine::Component {
    DH_COMPONENT(ENV_TriggerPE, engine::Component)
  public:
    bool isActive = false;
    engine::Ref<engine::ParticleSystem> MyPE;
    engine::Ref<engine::AudioSource> MySE;

    void ActivatePE();

    static void describe(engine::Describe<ENV_TriggerPE>& d);
};

/// An animated fixture: every tap fires "activate", or, when it can be
/// switched off, taps alternate "activate" and "deactivate".
class ENV_TriggerAnimation : public engine::Component {
    DH_COMPONENT(ENV_TriggerAnimation, engine::Component)
  public:
    bool canBeSwitchedOff = false; ///< (scene data)
    bool animationIsActive = false;
    engine::Ref<engine::Animator> myAnimator;

    void TriggerAnimation();

    static void describe(engine::Describe<ENV_TriggerAnimation>& d);
};

/// A sound effect played on every tap.
class ENV_SE : public engine::Component {
    DH_COMPONENT(ENV_SE, engine::Component)
  public:
    engine::Ref<engine::AudioSource> myAudioSource;

    void ActivateSE();

    static void describe(engine::Describe<ENV_SE>& d);
};
