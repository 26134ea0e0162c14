#pragma once
// Lights a tap switches: lamps, Christmas-tree lights, fireplace flames and
// the red/green alternating light. Each holds its state in one bool (or the
// colour) that starts off whenever the location's scene is loaded; the
// dispatcher (Tap_Controller) calls the one tap operation. References left
// unset in the scene data are skipped, so a half-dressed fixture still
// toggles its state.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

/// A lamp: the light picture is shown while it is on.
class ENV_Lamp : public engine::Component {
    DH_COMPONENT(ENV_Lamp, engine::Component)
  public:
    bool lampOn = false;
    engine::Ref<engine::SpriteRenderer> lightSpriteRenderer; ///< the glow (scene data)
    engine::Ref<engine::AudioSource> myAudioSource;          ///< the switch click (scene data)

    /// Light on when off, off when on; the click plays either way.
    void FlipLampState();

    static void describe(engine::Describe<ENV_Lamp>& d);
};

/// A Christmas tree whose lights object is shown while they are on.
class ENV_XmasTree : public engine::Component {
    DH_COMPONENT(ENV_XmasTree, engine::Component)
  public:
    bool lightsOn = false;
    engine::Ref<engine::GameObject> Lights;         ///< the lights overlay (scene data)
    engine::Ref<engine::AudioSource> myAudioSource; ///< (scene data)

    void SwitchOnXmasLights();

    static void describe(engine::Describe<ENV_XmasTree>& d);
};

/// A fireplace whose flames picture is shown while it burns.
class ENV_Fireplace : public engine::Component {
    DH_COMPONENT(ENV_Fireplace, engine::Component)
  public:
    bool isOn = false;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< the flames (scene data)

    void ActivateFlame();

    static void describe(engine::Describe<ENV_Fireplace>& d);
};

/// A light that alternates between red and green, logging "go green" and
/// "go red"; its sound plays on every tap.
class ENV_Walternate : public engine::Component {
    DH_COMPONENT(ENV_Walternate, engine::Component)
  public:
    DH_ENUM(LightColour, red, green)
    LightColour currentColour = LightColour::red;
    engine::Ref<engine::GameObject> RedLightGO;   ///< (scene data)
    engine::Ref<engine::GameObject> GreenLightGO; ///< (scene data)
    engine::Ref<engine::AudioSource> mySE;        ///< (scene data)

    void Walternate();

    static void describe(engine::Describe<ENV_Walternate>& d);
};
