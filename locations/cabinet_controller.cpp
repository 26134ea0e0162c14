/*
 * Opens a level's cabinets and shows the open ones again on later visits. Both paths work from the
 * list cabinets() returns, whose entries point at the owning controller's fields and at a flag in
 * PERSISTENCE. open() creates the props and sets the flag; creation and the first frame read that
 * flag and go through showOpen(), which only switches objects. afterOpened() ends both an opening
 * and the first-frame set-up of a cabinet.
 */
#include "locations/cabinet_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "props/hospital_tray.h"
#include "state/fsm.h"
#include "state/persist_props.h"
#include "state/persistence.h"

namespace {

void setActive(engine::Ref<engine::GameObject>* field, bool active) {
    // Two kinds of absence are tolerated: a null pointer, for a cabinet that has no such part, and
    // a field that holds no object.
    if (!field) return;
    if (engine::GameObject* o = field->get()) o->setActive(active);
}

} // namespace

void CabinetController::onCreate() {
    if (FSM::instance)
        if (engine::Ref<engine::Component>* slot = fsmRegistration()) *slot = this;
    // The frame a level loads in is drawn before any first frame runs: showing
    // the open cabinets already here keeps them from flashing shut for a frame.
    if (PERSISTENCE* registry = PERSISTENCE::instance.get())
        for (const Cabinet& c : cabinets())
            if (registry->*c.flag) showOpen(c);
}

void CabinetController::onFirstFrame() {
    // Has to come before any opening, because createProps() parents the copies to propsParent.
    // Without a registry the field keeps the value it had.
    if (PERSISTENCE::instance) propsParent = PERSISTENCE::instance->PropsParent;
    SetUpCabinets();
}

void CabinetController::SetUpCabinets() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    const std::vector<Cabinet> all = cabinets();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!(registry->*all[i].flag)) continue;
        showOpen(all[i]);
        // The hook gets the position in cabinets(), the same index open() takes, so reordering
        // that list changes which cabinet an override acts on.
        afterOpened(i);
    }
}

bool CabinetController::cabinetIsOpen(std::string_view generator) {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return false;
    // The text is compared, so the name must equal the entry's generator exactly; the first match
    // decides.
    for (const Cabinet& c : cabinets())
        if (generator == c.generator) return registry->*c.flag;
    return false;
}

void CabinetController::showOpen(const Cabinet& c) {
    setActive(c.cover, false);
    if (collidersBeforeButton()) {
        setActive(c.colliders, true);
        setActive(c.button, false);
    } else {
        setActive(c.button, false);
        setActive(c.colliders, true);
    }
}

void CabinetController::open(std::size_t index) {
    const std::vector<Cabinet> all = cabinets();
    if (index >= all.size()) return;
    const Cabinet& c = all[index];
    setActive(c.cover, false);
    setActive(c.colliders, true);
    createProps(c);
    for (engine::Ref<engine::ParticleSystem>* effect : c.effects)
        if (effect && *effect) (*effect)->play();
    if (mySE) mySE->play();
    setActive(c.button, false);
    // Set after the props are created and before afterOpened(), so the hook already finds the
    // cabinet marked open.
    if (PERSISTENCE::instance)
        PERSISTENCE::instance.get()->*c.flag = true;
    else
        engine::log(std::string("Problem inside ") + typeInfo().name + " > " + c.generator +
                    ": no PERSISTENCE, the cabinet will not stay open");
    afterOpened(index);
}

void CabinetController::createProps(const Cabinet& c) {
    if (!c.props) return;
    engine::Game* game = engine::Game::current();
    PERSIST_PROPS* list = PERSIST_PROPS::instance.get();
    engine::GameObject* parent = propsParent.get();
    // This only logs: the copies are still made below, and each later step checks for the part it
    // needs.
    if (!list || !parent)
        engine::log(std::string("Problem inside ") + typeInfo().name + " > " + c.generator + ": no " +
                    (!list ? "PERSIST_PROPS" : "propsParent") + ", its props will not outlive the level");
    for (const engine::TemplateRef& tpl : *c.props) {
        // An empty entry is skipped and the rest of the list is still created.
        if (!tpl) continue;
        // Keeping the template's local transform at the top of the scene puts
        // the copy at the template's own position and rotation.
        engine::GameObject* copy = game->instantiate(tpl.target->root());
        if (!copy) continue;
        if (list) list->allProps.emplace_back(copy);
        if (parent) copy->setParent(parent, true);
        if (c.trays)
            if (auto* tray = copy->getComponent<HOSPITAL_Tray>()) tray->AddContentsOfTrayToPersistence();
    }
}

void CabinetController::describe(engine::Describe<CabinetController>& d) {
    d.field("propsParent", &CabinetController::propsParent);
    d.field("mySE", &CabinetController::mySE);
}
