/*
 * Keeps the list of characters and forwards each scene load to them. The handler subscribed in
 * onEnable first updates lastScene and thisScene, then calls NINJAkitty on each listed character
 * that has a Doll_Persistence, so those rules run with both levels already current.
 * UpdateCameraCollider is a separate entry that walks the same list.
 */
#include "state/persist_dolls.h"

#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "state/doll_persistence.h"
#include "state/singleton.h"

void PERSIST_DOLLS::onCreate() { dollhouse::claimSingleton(*this, instance); }

void PERSIST_DOLLS::onEnable() {
    // Captured as a Ref so that a late call after destruction resolves to null.
    engine::Ref<PERSIST_DOLLS> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (PERSIST_DOLLS* lists = self.get()) lists->OnLevelFinishedLoading();
    });
}

void PERSIST_DOLLS::onDisable() {
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void PERSIST_DOLLS::OnLevelFinishedLoading() {
    // A copy brought by a reload of the first scene hears this load before it goes.
    if (instance.get() != this) return;
    // Must come before thisScene is overwritten: loading level 1 and then level 3 leaves lastScene
    // at 1 and thisScene at 3.
    lastScene = thisScene;
    thisScene = engine::activeSceneIndex();
    // Handlers may reparent characters; walk a copy of the list.
    const std::vector<engine::Ref<engine::GameObject>> dolls = allDolls;
    for (const engine::Ref<engine::GameObject>& entry : dolls) {
        engine::GameObject* doll = entry.get();
        // An empty entry keeps its place in the list, since the index is the dollID.
        if (!doll) continue;
        if (Doll_Persistence* p = doll->getComponent<Doll_Persistence>()) p->NINJAkitty();
    }
}

void PERSIST_DOLLS::UpdateCameraCollider(engine::BoxCollider2D* collider) {
    // Walks the list itself without a copy, because only a field is assigned here.
    for (const engine::Ref<engine::GameObject>& entry : allDolls)
        if (engine::GameObject* doll = entry.get())
            if (Doll_Controller* controller = doll->getComponent<Doll_Controller>())
                controller->CameraCollider = collider;
}

void PERSIST_DOLLS::describe(engine::Describe<PERSIST_DOLLS>& d) {
    d.field("allDolls", &PERSIST_DOLLS::allDolls);
    d.field("lastScene", &PERSIST_DOLLS::lastScene);
    d.field("thisScene", &PERSIST_DOLLS::thisScene);
    d.op("OnLevelFinishedLoading", &PERSIST_DOLLS::OnLevelFinishedLoading);
}
