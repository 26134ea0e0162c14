#pragma once
// Fixtures that step through a short cycle, one step per tap: bowling lane,
// growing plant, picture looper, luggage scales and number counter. The
// state is an int that starts again from its initial value whenever the
// location's scene is loaded (the lane, the plant and the looper set theirs
// when created, whatever the scene data says). A state outside its cycle,
// which only code can cause, restarts the cycle at its first step.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

/// Full pins -> spare -> strike -> full pins; the reset is silent.
class ENV_BowlingLane : public engine::Component {
    DH_COMPONENT(ENV_BowlingLane, engine::Component)
  public:
    int currentState = 0;
    engine::Asset<engine::Sprite> FullPins, Spare, Strike;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;

    void GoBowling();

    void onCreate() override { currentState = 0; }
    static void describe(engine::Describe<ENV_BowlingLane>& d);
};

/// A plant that grows first leaves -> second leaves -> full grown (with a
/// burst of its effect) and starts again; it starts at state 1, so the
/// first tap shows the second leaves. The sound plays on every step.
class ENV_GrowingPlant : public engine::Component {
    DH_COMPONENT(ENV_GrowingPlant, engine::Component)
  public:
    int currentState = 1;
    engine::Asset<engine::Sprite> firstLeaves, secondLeaves, fullyGrown;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::ParticleSystem> myPE;

    void Grow();

    void onCreate() override { currentState = 1; }
    static void describe(engine::Describe<ENV_GrowingPlant>& d);
};

/// Three pictures in a loop, 1 -> 2 -> 3 -> 1, with an optional sound.
class ENV_Looper : public engine::Component {
    DH_COMPONENT(ENV_Looper, engine::Component)
  public:
    int currentSprite = 1;
    engine::Asset<engine::Sprite> sprite01, sprite02, sprite03;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    bool hasSoundEffect = false;

    void LoopSpriteSwap();

    void onCreate() override { currentSprite = 1; }
    static void describe(engine::Describe<ENV_Looper>& d);
};

/// Luggage scales: the fixture's own object (the needle) turns a quarter
/// clockwise per tap and is back at 0 degrees after four.
class ENV_LuggageScales : public engine::Component {
    DH_COMPONENT(ENV_LuggageScales, engine::Component)
  public:
    int weightValue = 0;
    engine::Ref<engine::AudioSource> mySE;

    void WeighLuggage();

    static void describe(engine::Describe<ENV_LuggageScales>& d);
};

/// A counter display: each tap shows the next of its six number pictures.
class ENV_NumberCounter : public engine::Component {
    DH_COMPONENT(ENV_NumberCounter, engine::Component)
  public:
    static constexpr int kNumbers = 6;
    int Counter = 0;
    std::vector<engine::Asset<engine::Sprite>> numberImages; ///< six pictures (scene data)
    engine::Ref<engine::SpriteRenderer> MySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;

    void UpdateCounter();

    /// Reports a picture list that is not six long (the missing steps show no change).
    void onCreate() override;
    static void describe(engine::Describe<ENV_NumberCounter>& d);
};
