// Prop_Tray: a tray in a dispenser leaves a fresh one behind when first taken.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"
#include "state/persistence.h"

void Prop_Tray::onCreate() {
    // Taken at creation, before the tray can be carried off, so the copy appears where this tray
    // began.
    spawnLocation = gameObject().position();
    oneUse = true;
}

void Prop_Tray::OnSelect() {
    if (!oneUse) return;
    // Cleared before the copy is tried, so a missing template or a failed copy is not tried again
    // at the next pick-up.
    oneUse = false;
    engine::GameObject& self = gameObject();
    if (clonedTray) {
        engine::GameObject* copy =
            engine::instantiate(*clonedTray.target, spawnLocation, engine::Quat(1, 0, 0, 0));
        if (copy) {
            if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) list->allProps.emplace_back(copy);
            if (PERSISTENCE* registry = PERSISTENCE::instance.get(); registry && registry->PropsParent)
                copy->setParent(registry->PropsParent.get(), true);
            // The scene-load rules compare this number with the loaded level, so the copy needs it
            // to be shown here and hidden in the other sorted levels.
            if (auto* pc = copy->getComponent<Prop_Controller>()) pc->propIsOnLevel = engine::activeSceneIndex();
            newTray = copy;
        }
    } else {
        engine::log("Problem inside Prop_Tray > OnSelect: " + self.path() + " has no clonedTray");
    }
    // Runs in both branches: the taken tray's sprite is switched on even when no copy could be
    // made.
    if (auto* sprite = self.getComponentInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(true);
}

void Prop_Tray::describe(engine::Describe<Prop_Tray>& d) {
    d.field("oneUse", &Prop_Tray::oneUse);
    d.field("clonedTray", &Prop_Tray::clonedTray);
    d.field("spawnLocation", &Prop_Tray::spawnLocation);
    d.field("newTray", &Prop_Tray::newTray);
    d.op("OnSelect", &Prop_Tray::OnSelect);
}
