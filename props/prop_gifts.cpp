/*
 * Opens, fills and changes gift and container props. A present releases one prop drawn from the
 * registry's PresentProps and hides itself later; a shopping bag collects up to five templates and
 * creates them when emptied; a suitcase flips between open and closed; a plant steps through its
 * growth sprites and back to nothing. The four components do not call each other, and each keeps
 * its progress in its own fields. References to sprites, colliders, effects and sounds are checked
 * before use, so a missing one costs only its own effect.
 */
#include "props/prop_gifts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/pack.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/parcel_release.h"
#include "state/persist_props.h"

#include <array>

// ---------------------------------------------------------------- present

void Prop_Present::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!myBoxCollider2D) myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
}

void Prop_Present::TriggerPresent() {
    if (opened_) return;
    // Set before anything is released, so a second call cannot draw another prop.
    opened_ = true;
    // Only the button, collider and sprite go now. The object stays active so that the effects and
    // sound can play until RemovePresent hides it.
    if (auto* button = presentButton.get()) button->setActive(false);
    if (auto* c = myBoxCollider2D.get()) c->setEnabled(false);
    if (auto* s = mySpriteRenderer.get()) s->setEnabled(false);

    PERSIST_PROPS* list = PERSIST_PROPS::instance.get();
    // With no registry the count is 0. The release below then depends on draw returning a negative
    // index, because list is null in that case.
    const int count = list ? static_cast<int>(list->PresentProps.size()) : 0;
    nextPresent = LastFivePresents.draw(count, "Prop_Present > TriggerPresent");
    if (nextPresent >= 0) {
        engine::Vec3 at = gameObject().position();
        // Only the depth is replaced: a present at (3, 1, 0) releases its prop at (3, 1, -2).
        at.z = -2.0f;
        newPresent = parcels::release(list->PresentProps[static_cast<size_t>(nextPresent)], at, parcels::propsRoot(),
                                      true, "Prop_Present > TriggerPresent");
    }
    if (auto* pe = myPE.get()) pe->play();
    if (auto* se = mySE.get()) se->play();
    if (auto* pe = myPEsparkles.get()) pe->play();
    parcels::usage("ParcelOpened", "Present");
    startSequence(RemovePresent());
}

// Hides the object two levels up, or the present's own object when there is no grandparent. The
// parents are looked up after the wait, so the hierarchy at that later moment decides what
// disappears.
engine::Sequence Prop_Present::RemovePresent() {
    co_await engine::waitSeconds(10.0f);
    engine::GameObject* root = gameObject().parent();
    if (root) root = root->parent();
    (root ? root : &gameObject())->setActive(false);
}

void Prop_Present::describe(engine::Describe<Prop_Present>& d) {
    using C = Prop_Present;
    d.field("presentButton", &C::presentButton);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myBoxCollider2D", &C::myBoxCollider2D);
    d.field("mySE", &C::mySE);
    d.field("myPE", &C::myPE);
    d.field("myPEsparkles", &C::myPEsparkles);
    d.field("newPresent", &C::newPresent);
    d.field("nextPresent", &C::nextPresent);
    d.op("TriggerPresent", &C::TriggerPresent);
}

// ---------------------------------------------------------------- shopping bag

void Prop_ShoppingBag::RemoveItemsFromBag() {
    // Every slot is tested by itself and itemCount plays no part, so items placed directly in the
    // slots come out too. Gaps between filled slots do no harm.
    engine::GameObject& self = gameObject();
    for (const engine::TemplateRef* item : {&item01, &item02, &item03, &item04, &item05})
        if (*item) engine::instantiate(*item->target, self.position(), engine::Quat(1, 0, 0, 0));
    self.setActive(false);
}

// itemCount is both the number of items added and the index of the next slot. At 2 the new item
// goes into item03 and the count becomes 3; at 5 the bag is full, and the item is logged and
// dropped.
void Prop_ShoppingBag::AddItemToBag(const engine::TemplateRef& newProp) {
    const std::array<engine::TemplateRef*, 5> slots{&item01, &item02, &item03, &item04, &item05};
    // The count is also exposed through describe, so both ends are checked before it is used as an
    // index.
    if (itemCount < 0 || itemCount >= 5) {
        engine::log("Problem inside : Prop_ShoppingBag");
        return;
    }
    *slots[static_cast<size_t>(itemCount)] = newProp;
    ++itemCount;
}

// An unknown name is logged with the bag's path and leaves the bag unchanged. Nothing is created
// here: the slot only refers to the pack's template until RemoveItemsFromBag.
void Prop_ShoppingBag::AddItemToBagNamed(const std::string& templateName) {
    const engine::Template* tpl = engine::game().pack().findTemplate(templateName);
    if (!tpl) {
        engine::log("Problem inside Prop_ShoppingBag > AddItemToBag on " + gameObject().path() +
                    ": the pack has no template \"" + templateName + "\"");
        return;
    }
    AddItemToBag(engine::TemplateRef{tpl});
}

void Prop_ShoppingBag::describe(engine::Describe<Prop_ShoppingBag>& d) {
    using C = Prop_ShoppingBag;
    d.field("itemCount", &C::itemCount);
    d.field("item01", &C::item01);
    d.field("item02", &C::item02);
    d.field("item03", &C::item03);
    d.field("item04", &C::item04);
    d.field("item05", &C::item05);
    d.op("RemoveItemsFromBag", &C::RemoveItemsFromBag);
    // The operation is published as AddItemToBag but takes a template name, so callers by name
    // reach the lookup version and not the method that shares its name.
    d.op("AddItemToBag", &C::AddItemToBagNamed);
}

// ---------------------------------------------------------------- suitcase

void Prop_Suitcase::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!myBoxCollider2D) myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
}

// isOpen is flipped first and everything after it follows the new value. onCreate does not apply
// isOpen, so until the first call the suitcase looks the way the scene set it up.
void Prop_Suitcase::TriggerSuitcase() {
    isOpen = !isOpen;
    if (auto* s = mySpriteRenderer.get()) s->sprite = isOpen ? openSuitcaseSprite : closedSuitcaseSprite;
    if (auto* c = myBoxCollider2D.get()) {
        // Offset and size change together to keep the top edge in place. Closed, the box spans
        // -0.65 to 0.65 in height; open, it spans -1.05 to 0.65, so it grows by 0.4 at the bottom
        // only.
        c->offset = isOpen ? engine::Vec2(0.0f, -0.2f) : engine::Vec2(0.0f, 0.0f);
        c->size = isOpen ? engine::Vec2(1.76f, 1.7f) : engine::Vec2(1.76f, 1.3f);
    }
    if (auto* back = SuitcaseBack.get()) back->setActive(isOpen);
    if (auto* container = ContainerGO.get()) container->setActive(isOpen);
    if (auto* se = mySE.get()) se->play();
}

void Prop_Suitcase::describe(engine::Describe<Prop_Suitcase>& d) {
    using C = Prop_Suitcase;
    d.field("openSuitcaseSprite", &C::openSuitcaseSprite);
    d.field("closedSuitcaseSprite", &C::closedSuitcaseSprite);
    d.field("SuitcaseBack", &C::SuitcaseBack);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myBoxCollider2D", &C::myBoxCollider2D);
    d.field("ContainerGO", &C::ContainerGO);
    d.field("mySE", &C::mySE);
    d.field("isOpen", &C::isOpen);
    d.op("TriggerSuitcase", &C::TriggerSuitcase);
}

// ---------------------------------------------------------------- growing plant

void Prop_GrowingPlant::onCreate() {
    currentState = 0;
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

// Four calls make a full cycle: first leaves, second leaves, fully grown with its effect, then
// hidden and back to state 0.
void Prop_GrowingPlant::Grow() {
    engine::SpriteRenderer* sprite = mySpriteRenderer.get();
    auto show = [sprite](const engine::Asset<engine::Sprite>& s) {
        if (!sprite) return;
        sprite->sprite = s;
        // Needed because the last step of the previous cycle switched the renderer off.
        sprite->setEnabled(true);
    };
    switch (currentState) {
    case 0: show(firstLeaves); currentState = 1; break;
    case 1: show(secondLeaves); currentState = 2; break;
    case 2:
        show(fullyGrown);
        if (auto* pe = myPE.get()) pe->play();
        currentState = 3;
        break;
    // Handles state 3 and also any value outside 0 to 3, which brings the plant back to a known
    // start. It returns early, so this step makes no sound.
    default:
        if (sprite) sprite->setEnabled(false);
        currentState = 0;
        return;
    }
    if (auto* audio = myAudioSource.get()) audio->play();
}

void Prop_GrowingPlant::describe(engine::Describe<Prop_GrowingPlant>& d) {
    using C = Prop_GrowingPlant;
    d.field("currentState", &C::currentState);
    d.field("firstLeaves", &C::firstLeaves);
    d.field("secondLeaves", &C::secondLeaves);
    d.field("fullyGrown", &C::fullyGrown);
    d.field("myAudioSource", &C::myAudioSource);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myPE", &C::myPE);
    d.op("Grow", &C::Grow);
}
