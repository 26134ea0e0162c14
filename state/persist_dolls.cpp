#include "state/persist_dolls.h"

#include "state/singleton.h"

void PERSIST_DOLLS::onCreate() { dollhouse::claimSingleton(*this, instance); }

void PERSIST_DOLLS::UpdateCameraCollider(engine::BoxCollider2D* collider) {
    // Pending: needs the character core's CameraCollider field.
    (void)collider;
}

void PERSIST_DOLLS::describe(engine::Describe<PERSIST_DOLLS>& d) {
    d.field("allDolls", &PERSIST_DOLLS::allDolls);
    d.field("lastScene", &PERSIST_DOLLS::lastScene);
    d.field("thisScene", &PERSIST_DOLLS::thisScene);
}
