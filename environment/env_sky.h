#pragma once
// Decorations of the sky that run by themselves: the sun that shows only on
// the levels it belongs to, and the star that blinks every few seconds.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

/// After every scene load the `Sun` object is hidden on levels 1 to 3 and
/// shown on level 4; on other levels it keeps its state.
class ENV_Sun : public engine::Component {
    DH_COMPONENT(ENV_Sun, engine::Component)
  public:
    engine::Ref<engine::GameObject> Sun; ///< (scene data)

    /// Applies the rule above for the active level.
    void OnLevelFinishedLoading();

    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<ENV_Sun>& d);

  private:
    engine::Event::Id sceneLoaded_ = 0;
};

/// While enabled, fires "Blink" on its animator, waits `timeStep` seconds (a
/// whole number drawn from [minimumDelay, maximumDelay)) and blinks again.
class Star_Controller : public engine::Component {
    DH_COMPONENT(Star_Controller, engine::Component)
  public:
    engine::Ref<engine::Animator> myAnimator;
    int minimumDelay = 6;
    int maximumDelay = 10;
    int timeStep = 0;

    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<Star_Controller>& d);

  private:
    engine::Sequence Blinking();
    engine::SequenceHandle blinking_;
};
