/*
 * Two components that run without input, each driven differently. ENV_Sun reacts to the game's
 * scene-load event and sets its object's active state from the level index, while Star_Controller
 * runs an endless timed sequence. In both, onEnable starts the work and keeps the id or handle
 * that onDisable needs to end it.
 */
#include "environment/env_sky.h"

#include "engine/core/game.h"

void ENV_Sun::onEnable() {
    engine::Ref<ENV_Sun> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (ENV_Sun* sun = self.get()) sun->OnLevelFinishedLoading();
    });
}

void ENV_Sun::onDisable() {
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void ENV_Sun::OnLevelFinishedLoading() {
    engine::GameObject* sun = Sun.get();
    if (!sun) return;
    int level = engine::activeSceneIndex();
    if (level >= 1 && level <= 3)
        sun->setActive(false);
    else if (level == 4)
        sun->setActive(true);
}

void ENV_Sun::describe(engine::Describe<ENV_Sun>& d) {
    d.field("Sun", &ENV_Sun::Sun);
    d.op("OnLevelFinishedLoading", &ENV_Sun::OnLevelFinishedLoading);
}

void Star_Controller::onEnable() {
    // Stopping the old sequence first keeps two of them from blinking the same animator.
    blinking_.stop();
    blinking_ = startSequence(Blinking());
}

// Disabling the component does not end its sequences by itself.
void Star_Controller::onDisable() {
    blinking_.stop();
}

engine::Sequence Star_Controller::Blinking() {
    for (;;) {
        if (engine::Animator* a = myAnimator.get()) a->setTrigger("Blink");
        // With the defaults 6 and 10 this draws 6, 7, 8 or 9. The field keeps the raw draw: a 0
        // stays 0 here although the wait lasts one second.
        timeStep = engine::randomRange(minimumDelay, maximumDelay);
        // A delay below one second in the scene data would blink every frame: at least a second.
        co_await engine::waitSeconds(static_cast<float>(std::max(timeStep, 1)));
    }
}

void Star_Controller::describe(engine::Describe<Star_Controller>& d) {
    d.field("myAnimator", &Star_Controller::myAnimator);
    d.field("minimumDelay", &Star_Controller::minimumDelay);
    d.field("maximumDelay", &Star_Controller::maximumDelay);
    d.field("timeStep", &Star_Controller::timeStep);
}
