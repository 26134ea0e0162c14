#include "state/persist_props.h"

#include "engine/core/game.h"
#include "props/prop_controller.h"
#include "state/singleton.h"

void PERSIST_PROPS::onCreate() { dollhouse::claimSingleton(*this, instance); }

void PERSIST_PROPS::onEnable() {
    engine::Ref<PERSIST_PROPS> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (PERSIST_PROPS* lists = self.get()) lists->OnLevelFinishedLoading();
    });
}

void PERSIST_PROPS::onDisable() {
    // Skipped when the game itself is already gone; the id is reset either way.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void PERSIST_PROPS::OnLevelFinishedLoading() {
    // A copy brought by a reload of the first scene hears this load before it goes.
    if (instance.get() != this) return;
    const int level = engine::activeSceneIndex();
    // Handlers may reparent props; walk a copy of the list.
    const std::vector<engine::Ref<engine::GameObject>> props = allProps;
    for (const engine::Ref<engine::GameObject>& entry : props) {
        engine::GameObject* prop = entry.get();
        Prop_Controller* controller = prop ? prop->getComponent<Prop_Controller>() : nullptr;
        if (!controller) continue;
        // Levels without prop rules (the map among them) still end a hold the
        // old level's drag controller can no longer end.
        if (level < 1 || level > 7) controller->LetGoAtSceneChange(level);
        else controller->SAMURAIkitty();
    }
}

void PERSIST_PROPS::describe(engine::Describe<PERSIST_PROPS>& d) {
    d.field("allProps", &PERSIST_PROPS::allProps);
    d.field("PresentProps", &PERSIST_PROPS::PresentProps);
    d.field("iceCreamBag", &PERSIST_PROPS::iceCreamBag);
    d.field("pizzaBox", &PERSIST_PROPS::pizzaBox);
    d.field("burgerBag", &PERSIST_PROPS::burgerBag);
    d.op("OnLevelFinishedLoading", &PERSIST_PROPS::OnLevelFinishedLoading);
}
