/*
 * Creates copies of templates for the generators and hands each one over by kind. createAtMarker()
 * and createEach() both end in handOverCreated(), which first offers the copy to
 * adoptGeneratedCharacter() and passes it to handOver() only when it is not a character. Adoption
 * enters the character in the persistent list, finds it a drawer home, records its level and
 * position and lets it fall.
 */
#include "locations/content_generator.h"

#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "state/doll_persistence.h"
#include "state/persist_dolls.h"

namespace {

/// The first drawer entry (tab t, slot s) no character is homed in.
bool giveDrawerHome(Doll_Controller& doll) {
    engine::Game& game = engine::game();
    std::vector<UI_CharacterDrawer_Tab*> tabs = game.findAll<UI_CharacterDrawer_Tab>();
    // The outer loop fixes the order by tab number, so the order in which findAll returns the tabs
    // does not decide between differently numbered tabs.
    for (int t = 1; t <= 6; ++t)
        for (UI_CharacterDrawer_Tab* tab : tabs) {
            if (tab->tabNumber != t) continue;
            UI_CharacterDrawer_Slot* slots[] = {tab->Slot01.get(), tab->Slot02.get(), tab->Slot03.get(),
                                                tab->Slot04.get(), tab->Slot05.get(), tab->Slot06.get()};
            for (UI_CharacterDrawer_Slot* slot : slots) {
                // A slot object has one entry for each tab number, so it counts as taken only if
                // its entry for tab t is filled.
                if (!slot || slot->dollEntry(t)) continue;
                // The entry index is one below the tab number: a free slot on tab 3 is written
                // through entries[2], which is tab03Doll.
                engine::Ref<Doll_Controller>* entries[] = {&slot->tab01Doll, &slot->tab02Doll, &slot->tab03Doll,
                                                           &slot->tab04Doll, &slot->tab05Doll, &slot->tab06Doll};
                *entries[t - 1] = &doll;
                // The character gets links back to the tab and slot, both as objects and as
                // components, so the two sides agree on the home.
                doll.myCharacterDrawerTab = &tab->gameObject();
                doll.myCharacterDrawerSlot = &slot->gameObject();
                doll.myCDTab_Component = tab;
                doll.myCDSlot_Component = slot;
                return true;
            }
        }
    return false;
}

} // namespace

bool adoptGeneratedCharacter(engine::GameObject& copy) {
    Doll_Controller* doll = copy.getComponent<Doll_Controller>();
    // False tells the caller that the copy is a prop and has not been touched.
    if (!doll) return false;
    engine::markPersistent(copy);
    if (PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance.get()) {
        // Read before the append, so the ID equals the character's index in allDolls: with 12
        // listed, the new one gets 12.
        doll->dollID = static_cast<int>(dolls->allDolls.size());
        dolls->allDolls.emplace_back(&copy);
        // The camera collider is borrowed from the first other character that has one. The copy is
        // already in the list by now, hence the test against itself.
        for (const engine::Ref<engine::GameObject>& other : dolls->allDolls)
            if (Doll_Controller* o = other ? other->getComponent<Doll_Controller>() : nullptr)
                if (o != doll && o->CameraCollider) {
                    doll->CameraCollider = o->CameraCollider;
                    break;
                }
    } else {
        engine::log("Problem inside ContentGenerator: no PERSIST_DOLLS, " + copy.path() +
                    " will not outlive the level");
    }
    if (giveDrawerHome(*doll))
        doll->isShopDoll = false;
    else
        engine::log("Problem inside ContentGenerator: the character drawer has no free home for " + copy.path() +
                    ", it cannot be stored there");
    doll->currentLevel = engine::activeSceneIndex();
    // The drawer home is only reserved; the character itself starts out in the level.
    doll->isInCD = false;
    if (Doll_Persistence* p = copy.getComponent<Doll_Persistence>()) {
        // Taken from the copy's present position, so it must already stand at its marker when it
        // is adopted.
        p->lastPosition = copy.position();
        p->dollIsOnLevel = doll->currentLevel;
    }
    // Created in the air above its marker: it falls until its feet meet a floor.
    if (doll->myRigidbody2D) doll->myRigidbody2D->bodyType = engine::BodyType::Dynamic;
    return true;
}

engine::GameObject* ContentGenerator::createAtMarker(const engine::TemplateRef& tpl,
                                                     const engine::Ref<engine::GameObject>& marker,
                                                     const std::string& markerName, const std::string& generator) {
    const engine::GameObject* at = marker.get();
    if (!at) {
        problem(generator, markerName + " is not set, nothing created");
        return nullptr;
    }
    const engine::Vec3 position = at->position();
    engine::GameObject* copy = create(tpl, &position, generator);
    handOverCreated(copy, generator);
    return copy;
}

void ContentGenerator::createEach(const std::vector<engine::TemplateRef>& list, const std::string& generator) {
    // No position is passed here, unlike in createAtMarker(). A creation that yields null is
    // skipped by handOverCreated(), and the rest of the list still follows.
    for (const engine::TemplateRef& tpl : list)
        handOverCreated(create(tpl, nullptr, generator), generator);
}

void ContentGenerator::handOverCreated(engine::GameObject* copy, const std::string& generator) {
    if (!copy) return;
    if (!adoptGeneratedCharacter(*copy)) handOver(copy, generator);
}

void ContentGenerator::play(engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* e = effect.get()) e->play();
}
