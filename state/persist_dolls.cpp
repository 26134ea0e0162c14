#include "state/persist_dolls.h"

#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "state/singleton.h"

void PERSIST_DOLLS::onCreate() { dollhouse::claimSingleton(*this, instance); }

void PERSIST_DOLLS::UpdateCameraCollider(engine::BoxCollider2D* collider) {
    for (const engine::Ref<engine::GameObject>& entry : allDolls)
        if (engine::GameObject* doll = entry.get())
            if (Doll_Controller* controller = doll->getComponent<Doll_Controller>())
                controller->CameraCollider = collider;
}

void PERSIST_DOLLS::describe(engine::Describe<PERSIST_DOLLS>& d) {
    d.field("allDolls", &PERSIST_DOLLS::allDolls);
    d.field("lastScene", &PERSIST_DOLLS::lastScene);
    d.field("thisScene", &PERSIST_DOLLS::thisScene);
}
