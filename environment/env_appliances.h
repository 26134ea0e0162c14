#pragma once
// Two-state appliances a tap switches: bins, windows, grills, radios,
// bathtubs and hob burners. Each keeps its state in one bool that starts from
// its initial value whenever the location's scene is loaded (false, except a
// window, which starts open). References left unset are skipped.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class Machine_Kitchen_Hob;

/// A bin whose lid opens and shuts; props are dropped in through
/// `triggerCollider`, which is enabled only while the lid is open.
class ENV_Bin : public engine::Component {
    DH_COMPONENT(ENV_Bin, engine::Component)
  public:
    bool binOpen = false;
    engine::Asset<engine::Sprite> openLid, closedLid;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Asset<engine::AudioClip> openClip, closeClip;
    engine::Ref<engine::Collider> triggerCollider;

    void FlipBinLid();

    static void describe(engine::Describe<ENV_Bin>& d);
};

/// A window; it starts open, so the first tap shuts it.
class ENV_Window : public engine::Component {
    DH_COMPONENT(ENV_Window, engine::Component)
  public:
    bool windowOpen = true;
    engine::Asset<engine::Sprite> openWindow, closedWindow;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Asset<engine::AudioClip> openClip, closeClip;

    void ActivateWindow();

    static void describe(engine::Describe<ENV_Window>& d);
};

/// A grill: `grillSpriteRenderer` is the cold grill, hidden while it is on;
/// the sizzle and the smoke run while it is on.
class ENV_Grill : public engine::Component {
    DH_COMPONENT(ENV_Grill, engine::Component)
  public:
    bool grillOn = false;
    engine::Ref<engine::SpriteRenderer> grillSpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::ParticleSystem> myPE;

    void FlipGrillState();

    static void describe(engine::Describe<ENV_Grill>& d);
};

/// A radio: the music pauses and goes on from the same point; two effects
/// (music notes) play along.
class ENV_Radio : public engine::Component {
    DH_COMPONENT(ENV_Radio, engine::Component)
  public:
    bool isPlaying = false;
    engine::Ref<engine::AudioSource> myAudioSource; ///< the music
    engine::Ref<engine::ParticleSystem> myPE_01, myPE_02;

    void PlayRadio();

    static void describe(engine::Describe<ENV_Radio>& d);

  private:
    bool paused_ = false; // the music was started and is held at a point it goes on from
};

/// A bathtub: its animation fills or empties it, the bubbles play while full.
class ENV_Bathtub : public engine::Component {
    DH_COMPONENT(ENV_Bathtub, engine::Component)
  public:
    bool bathtubIsActive = false;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::ParticleSystem> myParticleSystem;

    void ActivateBathtub();

    static void describe(engine::Describe<ENV_Bathtub>& d);
};

/// The hob's burner switch: animates the burners and tells the hob whether they burn.
class ENV_Hob_Burners : public engine::Component {
    DH_COMPONENT(ENV_Hob_Burners, engine::Component)
  public:
    bool animationIsActive = false;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<Machine_Kitchen_Hob> myHob;

    void ActivateBurners();

    static void describe(engine::Describe<ENV_Hob_Burners>& d);
};
