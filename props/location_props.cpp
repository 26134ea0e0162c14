// The Halloween candy and potion. The holiday pieces are in xmas_props.cpp.
#include "props/location_props.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "locations/halloween_mechanics.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <algorithm>

namespace {

/// Appends `prop` to the run-long prop list under PERSISTENCE.PropsParent.
void makePersistent(engine::GameObject& prop) {
    // The search keeps the list free of duplicates, so a prop that is made persistent twice still
    // has one entry.
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) {
        auto& all = list->allProps;
        if (std::find(all.begin(), all.end(), engine::Ref<engine::GameObject>(&prop)) == all.end())
            all.emplace_back(&prop);
    }
    if (PERSISTENCE* p = PERSISTENCE::instance.get())
        if (engine::GameObject* parent = p->PropsParent.get()) prop.setParent(parent, true);
    if (Prop_Controller* c = prop.getComponent<Prop_Controller>()) c->propIsOnLevel = engine::activeSceneIndex();
}

// The set reference wins over the search through the children. The result can be null, so callers
// test it before use.
engine::SpriteRenderer* spriteOf(engine::Ref<engine::SpriteRenderer>& r, engine::GameObject& self) {
    return r ? r.get() : self.getComponentInChildren<engine::SpriteRenderer>(true);
}

} // namespace

void HALLOWEEN_Candy::onCreate() {
    Offset1 = {-0.5f, 0, 0};
    Offset2 = {-0.2f, 0, 0};
    Offset3 = {0.2f, 0, 0};
    Offset4 = {0.5f, 0, 0};
}

void HALLOWEEN_Candy::onFirstFrame() { rememberRestingPlace(); }

// Records parent, pose and draw order for a bowl candy that is still uncollected; for other
// candies it returns with restRecorded_ unchanged. It has to run before the candy is reparented or
// marked as collected.
void HALLOWEEN_Candy::rememberRestingPlace() {
    if (!uncollected || thisCandyFrom != CandySource::bowl) return;
    engine::GameObject& self = gameObject();
    restParent_ = self.parent();
    restPosition_ = self.localPosition();
    restRotation_ = self.localRotation();
    restScale_ = self.localScale();
    if (Prop_Controller* c = self.getComponent<Prop_Controller>())
        if (engine::SortingGroup* g = c->mySortingGroup.get()) {
            restLayer_ = g->sortingLayerName;
            restOrder_ = g->sortingOrder;
        }
    restRecorded_ = true;
}

// One selection does one thing: the first only collects the candy, and a later one bursts it if it
// came from a house. bursting_ stays set once the burst has begun, so further selections start no
// second one.
void HALLOWEEN_Candy::OnSelect() {
    if (uncollected) {
        firstPickUp();
        return;
    }
    if (thisCandyFrom == CandySource::house && !bursting_) startSequence(Burst());
}

// Puts a copy of this candy at the recorded resting place, not at the candy's current one, which
// may have changed since the record was made.
void HALLOWEEN_Candy::leaveReplacement() {
    engine::GameObject& self = gameObject();
    // Picked before its first frame (not in play): it rests where it stands.
    if (!restRecorded_) rememberRestingPlace();
    engine::GameObject* copy = engine::game().instantiate(self, restParent_.get());
    copy->setLocalPosition(restPosition_);
    copy->setLocalRotation(restRotation_);
    copy->setLocalScale(restScale_);
    if (Prop_Controller* c = copy->getComponent<Prop_Controller>()) {
        // The copy is made while this candy is being selected, so the flag is cleared in case it
        // was copied as true.
        c->isSelected = false;
        if (engine::SortingGroup* g = c->mySortingGroup.get()) {
            g->sortingLayerName = restLayer_;
            g->sortingOrder = restOrder_;
        }
    }
    // Hands the record on, so the copy can leave a replacement of its own in the same spot even
    // when it is picked before its first frame.
    if (HALLOWEEN_Candy* k = copy->getComponentInChildren<HALLOWEEN_Candy>(true)) {
        k->restParent_ = restParent_;
        k->restPosition_ = restPosition_;
        k->restRotation_ = restRotation_;
        k->restScale_ = restScale_;
        k->restLayer_ = restLayer_;
        k->restOrder_ = restOrder_;
        k->restRecorded_ = true;
    }
}

// Tells the bowl or the house that the candy is gone, then shows the candy and makes it
// persistent. A missing bowl or house is logged, but the candy still counts as collected.
void HALLOWEEN_Candy::firstPickUp() {
    engine::GameObject& self = gameObject();
    if (thisCandyFrom == CandySource::bowl) {
        HALLOWEEN_CandyBowl* bowl = myBowl.get();
        if (bowl) {
            // The bowl is told first, so the count tested below is the one that holds after this
            // pick.
            bowl->CandyCollected();
            // The copy is made while this candy is still uncollected, so it waits in the bowl.
            if (bowl->candiesInBowl > 0) leaveReplacement();
        } else {
            engine::log("Problem inside HALLOWEEN_Candy > OnSelect: " + self.path() + " has no myBowl");
        }
        if (engine::CircleCollider2D* c = bowlCollider.get()) c->setEnabled(false);
    } else if (HALLOWEEN_TrickOrTreat* house = myHouse.get()) {
        house->HideButton();
    } else {
        engine::log("Problem inside HALLOWEEN_Candy > OnSelect: " + self.path() + " has no myHouse");
    }
    if (engine::SpriteRenderer* r = spriteOf(mySpriteRenderer, self)) r->setEnabled(true);
    // Cleared only after the replacement is made, because rememberRestingPlace refuses a collected
    // candy. makePersistent follows for a similar reason: it may change the parent that the record
    // needs.
    uncollected = false;
    makePersistent(self);
}

// Creates up to four treats around the bag, hides the bag's sprite, and after kBurstSeconds takes
// the bag off the persistent list and deactivates it.
engine::Sequence HALLOWEEN_Candy::Burst() {
    engine::GameObject& self = gameObject();
    bursting_ = true;
    if (myPE) myPE->play();
    if (mySE) mySE->play();
    // A short bag is logged but still gives what it has: two entries make two treats. Entries
    // after the fourth are ignored.
    if (contentsOfBag.size() < 4)
        engine::log("Problem inside HALLOWEEN_Candy > OnSelect: " + self.path() + " contentsOfBag holds " +
                    std::to_string(contentsOfBag.size()) + " treats, 4 expected");
    const engine::Vec3 at{self.position().x, self.position().y, -2.0f};
    const engine::Vec3 offsets[] = {Offset1, Offset2, Offset3, Offset4};
    engine::Ref<engine::GameObject>* gifts[] = {&newGift01, &newGift02, &newGift03, &newGift04};
    for (std::size_t k = 0; k < 4 && k < contentsOfBag.size(); ++k) {
        const engine::Template* tpl = contentsOfBag[k].target;
        if (!tpl) {
            engine::log("Problem inside HALLOWEEN_Candy > OnSelect: " + self.path() + " contentsOfBag[" +
                        std::to_string(k) + "] is empty");
            // An empty entry leaves a gap and the others keep their places: with entry 1 empty,
            // the treats appear at x offsets -0.5, 0.2 and 0.5.
            continue;
        }
        engine::GameObject* treat = engine::game().instantiate(*tpl, at + offsets[k], engine::Quat{1, 0, 0, 0});
        if (!treat) continue;
        *gifts[k] = treat;
        if (engine::Rigidbody2D* body = treat->getComponent<engine::Rigidbody2D>())
            body->bodyType = engine::BodyType::Dynamic;
        // Each treat is listed in its own right, so it stays on the list when the bag's entry is
        // removed below.
        makePersistent(*treat);
    }
    // Only the sprite is hidden at this point; the object stays active during the wait, while its
    // effect and sound play.
    if (engine::SpriteRenderer* r = spriteOf(mySpriteRenderer, self)) r->setEnabled(false);
    co_await engine::waitSeconds(kBurstSeconds);
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) {
        auto& all = list->allProps;
        all.erase(std::remove(all.begin(), all.end(), engine::Ref<engine::GameObject>(&self)), all.end());
    }
    self.setActive(false);
}

void HALLOWEEN_Candy::describe(engine::Describe<HALLOWEEN_Candy>& d) {
    using C = HALLOWEEN_Candy;
    d.field("thisCandyFrom", &C::thisCandyFrom);
    d.field("uncollected", &C::uncollected);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myHouse", &C::myHouse);
    d.field("myBowl", &C::myBowl);
    d.field("bowlCollider", &C::bowlCollider);
    d.field("contentsOfBag", &C::contentsOfBag);
    d.field("myPE", &C::myPE);
    d.field("mySE", &C::mySE);
    d.field("Offset1", &C::Offset1);
    d.field("Offset2", &C::Offset2);
    d.field("Offset3", &C::Offset3);
    d.field("Offset4", &C::Offset4);
    d.field("newGift01", &C::newGift01);
    d.field("newGift02", &C::newGift02);
    d.field("newGift03", &C::newGift03);
    d.field("newGift04", &C::newGift04);
    d.op("OnSelect", &C::OnSelect);
}

// Works once, on the first selection. An unset cauldron is passed over without a log entry, and
// the potion is still marked as collected and made persistent.
void HALLOWEEN_Potion::OnSelect() {
    if (!uncollected) return;
    if (HALLOWEEN_CauldronController* c = myCauldron.get()) c->PotionCollected();
    uncollected = false;
    makePersistent(gameObject());
}

void HALLOWEEN_Potion::describe(engine::Describe<HALLOWEEN_Potion>& d) {
    d.field("uncollected", &HALLOWEEN_Potion::uncollected);
    d.field("myCauldron", &HALLOWEEN_Potion::myCauldron);
    d.op("OnSelect", &HALLOWEEN_Potion::OnSelect);
}
