/*
 * Creates props from templates and enters them among the persistent props. release drives the
 * work: it makes the copy, passes it to listProp, asks propsRoot for a parent when the caller
 * gives none, then records the active scene index on the copy's Prop_Controller. The helpers look
 * up the shared PERSISTENCE and PERSIST_PROPS objects on each call and tolerate their absence.
 * usage stands apart and only forwards an event.
 */
#include "props/parcel_release.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <algorithm>
#include <string>

namespace parcels {

engine::GameObject* propsRoot() {
    if (PERSISTENCE* registry = PERSISTENCE::instance.get(); registry && registry->PropsParent)
        return registry->PropsParent.get();
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) return &list->gameObject();
    return nullptr;
}

void listProp(engine::GameObject* prop) {
    PERSIST_PROPS* list = PERSIST_PROPS::instance.get();
    if (!list || !prop) return;
    const bool listed = std::any_of(list->allProps.begin(), list->allProps.end(),
                                    [prop](const engine::Ref<engine::GameObject>& p) { return p.get() == prop; });
    if (!listed) list->allProps.emplace_back(prop);
}

engine::GameObject* release(const engine::TemplateRef& tpl, engine::Vec3 at, engine::GameObject* parent, bool falls,
                            std::string_view owner) {
    if (!tpl) {
        engine::log("Problem inside " + std::string(owner) + ": a template to create is unset");
        return nullptr;
    }
    engine::GameObject* copy = engine::instantiate(*tpl.target, at, engine::Quat(1, 0, 0, 0));
    if (!copy) return nullptr;
    listProp(copy);
    // With no root to be found either, the copy is left without a new parent and is still
    // returned.
    if (!parent) parent = propsRoot();
    if (parent) copy->setParent(parent, true);
    // Only a copy with a Prop_Controller on its own object gets a level and a falling body; for
    // another copy, falls has no effect.
    if (auto* prop = copy->getComponent<Prop_Controller>()) {
        prop->propIsOnLevel = engine::activeSceneIndex();
        if (falls) {
            engine::Rigidbody2D* body = prop->myRigidbody2D.get();
            if (!body) body = copy->getComponent<engine::Rigidbody2D>();
            if (body) body->bodyType = engine::BodyType::Dynamic;
        }
    }
    return copy;
}

void usage(std::string_view event, std::string_view kind) { engine::usageEvent(event, {{"parcel", std::string(kind)}}); }

} // namespace parcels
