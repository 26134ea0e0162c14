/*
 * Runs the holiday props: a dish that hands out portions, the portions themselves, a place where a
 * gift box is shown and unwrapped, a plate that stacks up to three props, and a stocking. Picking
 * a portion off the dish lowers the dish's count and leaves a copy behind while servings remain.
 * Unwrapping asks the controller for the next gift and releases it at the place, which stays taken
 * until the gift is removed. The plate works as a stack, with the newest prop as the one that can
 * be removed. Dish, portion and plate listen for scene loads while enabled, to set their colliders
 * right again.
 */
#include "props/xmas_props.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "locations/xmas_holiday.h"
#include "props/parcel_release.h"
#include "props/prop_controller.h"

#include <algorithm>

namespace {

// These helpers skip an unset reference, so a prop may lack a sound, effect or collider without
// each caller testing for it.
template <class T> void play(engine::Ref<T>& ref) {
    if (T* t = ref.get()) t->play();
}
template <class T> void stop(engine::Ref<T>& ref) {
    if (T* t = ref.get()) t->stop();
}
template <class T> void enable(engine::Ref<T>& ref, bool on) {
    if (T* t = ref.get()) t->setEnabled(on);
}
engine::Collider* colliderOf(engine::GameObject* o) { return o ? o->getComponent<engine::Collider>() : nullptr; }
void enableCollider(engine::GameObject* o, bool on) {
    if (engine::Collider* c = colliderOf(o)) c->setEnabled(on);
}

// The subscription holds a Ref rather than a plain pointer, so a component destroyed before the
// event fires is skipped instead of being called. The returned id has to be kept for unlisten.
engine::Event::Id listen(engine::Component& c, void (*handler)(engine::Component&)) {
    engine::Ref<engine::Component> self(&c);
    return engine::game().sceneLoaded.subscribe([self, handler] {
        if (engine::Component* me = self.get()) handler(*me);
    });
}
void unlisten(engine::Event::Id& id) {
    // The game may already be gone when components are disabled at shutdown. Zeroing the id
    // afterwards makes a second call do nothing.
    if (engine::Game* g = engine::Game::current(); g && id) g->sceneLoaded.unsubscribe(id);
    id = 0;
}

} // namespace

// ---------------------------------------------------------------- dish

void XMAS_Dinner_Dish::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}
void XMAS_Dinner_Dish::onEnable() {
    sceneLoaded_ = listen(*this, [](engine::Component& c) { static_cast<XMAS_Dinner_Dish&>(c).OnLevelFinishedLoading(); });
}
void XMAS_Dinner_Dish::onDisable() { unlisten(sceneLoaded_); }

void XMAS_Dinner_Dish::OnLevelFinishedLoading() {
    // A dish still in its oven is hidden in scenes other than index 1; one that was taken out
    // stays visible wherever it is.
    if (engine::activeSceneIndex() != 1 && inOven) gameObject().setActive(false);
    // The prop's own scene-load rules switch its pick collider on again; out of
    // the oven the dish only serves portions.
    if (!inOven) enable(InOvenCollider, false);
}

void XMAS_Dinner_Dish::UncoverDishOnTable() {
    // An oven dish is left alone here: its portion collider comes on in RemoveDishFromOven.
    if (foodSource == sourceOfFood::table) enable(PortionCollider2d, true);
}

// The sprite follows the count after the decrement: going from 4 to 3 shows portions03, and from 2
// to 1 shows portions01. Reaching 0 keeps the last sprite and sets dishIsEmpty, which
// CheckIfDishIsEmpty acts on later. Counts above 3 leave the sprite as it is.
void XMAS_Dinner_Dish::RemovePortion() {
    if (inOven) return;
    --numberOfServings;
    engine::SpriteRenderer* sprite = mySpriteRenderer.get();
    switch (numberOfServings) {
    case 3:
        if (sprite) sprite->sprite = portions03;
        break;
    case 2:
        if (sprite) sprite->sprite = portions02;
        break;
    case 1:
        if (sprite) sprite->sprite = portions01;
        break;
    case 0:
        dishIsEmpty = true;
        break;
    default:
        break;
    }
}

// Kept apart from RemovePortion because the last portion may still be a child of the dish when it
// is counted off, and would be switched off along with it.
void XMAS_Dinner_Dish::CheckIfDishIsEmpty() {
    if (dishIsEmpty) gameObject().setActive(false);
}

void XMAS_Dinner_Dish::RemoveDishFromOven() {
    // Clearing inOven below makes this a one-time step: a second call stops here, so the oven door
    // is not closed again.
    if (foodSource != sourceOfFood::oven || !inOven) return;
    if (XMAS_Oven* oven = myOven.get()) oven->CloseOvenDoor();
    inOven = false;
    // The two colliders trade places: from here on touches reach the portions and no longer the
    // dish as a whole. With inOven false, RemovePortion starts to count.
    enable(PortionCollider2d, true);
    enable(InOvenCollider, false);
}

void XMAS_Dinner_Dish::describe(engine::Describe<XMAS_Dinner_Dish>& d) {
    d.field("foodSource", &XMAS_Dinner_Dish::foodSource);
    d.field("PortionCollider2d", &XMAS_Dinner_Dish::PortionCollider2d);
    d.field("InOvenCollider", &XMAS_Dinner_Dish::InOvenCollider);
    d.field("inOven", &XMAS_Dinner_Dish::inOven);
    d.field("myOven", &XMAS_Dinner_Dish::myOven);
    d.field("mySpriteRenderer", &XMAS_Dinner_Dish::mySpriteRenderer);
    d.field("numberOfServings", &XMAS_Dinner_Dish::numberOfServings);
    d.field("portions03", &XMAS_Dinner_Dish::portions03);
    d.field("portions02", &XMAS_Dinner_Dish::portions02);
    d.field("portions01", &XMAS_Dinner_Dish::portions01);
    d.field("dishIsEmpty", &XMAS_Dinner_Dish::dishIsEmpty);
    d.op("UncoverDishOnTable", &XMAS_Dinner_Dish::UncoverDishOnTable);
    d.op("RemovePortion", &XMAS_Dinner_Dish::RemovePortion);
    d.op("CheckIfDishIsEmpty", &XMAS_Dinner_Dish::CheckIfDishIsEmpty);
    d.op("RemoveDishFromOven", &XMAS_Dinner_Dish::RemoveDishFromOven);
}

// ---------------------------------------------------------------- portion

void XMAS_Dinner_Serving::onCreate() {
    if (!myBoxCollider2D) myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
    // The parent stands in for an unset ServingDish, so a portion placed directly under its dish
    // needs no wiring.
    if (!ServingDish && gameObject().parent()) ServingDish = gameObject().parent();
}
void XMAS_Dinner_Serving::onEnable() {
    sceneLoaded_ =
        listen(*this, [](engine::Component& c) { static_cast<XMAS_Dinner_Serving&>(c).OnLevelFinishedLoading(); });
}
void XMAS_Dinner_Serving::onDisable() { unlisten(sceneLoaded_); }

XMAS_Dinner_Dish* XMAS_Dinner_Serving::dish() const {
    engine::GameObject* d = ServingDish.get();
    // The search goes upward from ServingDish, so that reference may name the dish itself or an
    // object inside it.
    return d ? d->getComponentInParent<XMAS_Dinner_Dish>() : nullptr;
}

void XMAS_Dinner_Serving::OnLevelFinishedLoading() {
    XMAS_Dinner_Dish* d = dish();
    // Portions of a dish still in the oven are passed over; a portion that finds no dish goes on
    // to the collider step.
    if (d && d->inOven) return;
    // A collider a plate switched off (a portion under another) stays off.
    if (engine::BoxCollider2D* c = myBoxCollider2D.get(); c && c->enabled()) {
        c->setEnabled(false);
        c->setEnabled(true);
    }
}

void XMAS_Dinner_Serving::SelectPortion() {
    // Makes the replacement a one-time event: once off the dish, further pick-ups of the same
    // portion neither count a serving nor make a copy.
    if (!onServingDish) return;
    // Copies before the changes below, so the new portion starts from the state of one lying on
    // the dish, with its sprite still hidden if the dish draws it.
    ReplacePortion();
    // The portion on a dish may be drawn by the dish's sprite alone.
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(true);
    onServingDish = false;
    parcels::listProp(&gameObject());
}

void XMAS_Dinner_Serving::ReplacePortion() {
    XMAS_Dinner_Dish* d = dish();
    if (!d || d->numberOfServings <= 0) return;
    d->RemovePortion();
    // The count is tested again after the removal. With 2 servings it drops to 1 and a copy is
    // made; with 1 it drops to 0 and none is, so the portion in hand is the last.
    if (d->numberOfServings <= 0) return;
    engine::GameObject& self = gameObject();
    engine::GameObject* parent = self.parent() ? self.parent() : &d->gameObject();
    engine::GameObject* copy = engine::game().instantiate(self, parent);
    if (!copy) return;
    // The copy takes over the local placement under the same parent, so it lies where this portion
    // lay. This needs the portion to be still in its place on the dish when it is selected.
    copy->setLocalPosition(self.localPosition());
    copy->setLocalRotation(self.localRotation());
    copy->setLocalScale(self.localScale());
    clonedPortion = copy;
    if (auto* prop = copy->getComponent<Prop_Controller>()) {
        prop->cupboardCount = 0;
        // The copy lies on the dish: not held, at the dish's resting scale.
        prop->isSelected = false;
    }
    if (auto* serving = copy->getComponent<XMAS_Dinner_Serving>()) {
        // Set so that the copy, once picked up, goes through SelectPortion and counts against the
        // same dish; its own clonedPortion starts empty.
        serving->onServingDish = true;
        serving->ServingDish = ServingDish;
        serving->clonedPortion.reset();
    }
}

void XMAS_Dinner_Serving::CheckIfLastPortion() {
    if (XMAS_Dinner_Dish* d = dish()) d->CheckIfDishIsEmpty();
}

void XMAS_Dinner_Serving::describe(engine::Describe<XMAS_Dinner_Serving>& d) {
    d.field("ServingDish", &XMAS_Dinner_Serving::ServingDish);
    d.field("onServingDish", &XMAS_Dinner_Serving::onServingDish);
    d.field("myBoxCollider2D", &XMAS_Dinner_Serving::myBoxCollider2D);
    d.field("clonedPortion", &XMAS_Dinner_Serving::clonedPortion);
    d.op("SelectPortion", &XMAS_Dinner_Serving::SelectPortion);
    d.op("CheckIfLastPortion", &XMAS_Dinner_Serving::CheckIfLastPortion);
}

// ---------------------------------------------------------------- present place

void XMAS_Present::RevealGiftBox(bool showbox) {
    if (showbox) {
        isAvailable = false;
        enable(mySpriteRenderer, true);
        enable(myBoxCollider2D, true);
        if (engine::Animator* a = myAnimator.get()) a->setTrigger("true");
        play(GiftBoxParticleSystemPoof);
        play(GiftBoxParticleSystemSparkle);
        play(AudioSourceSparkle);
    } else {
        enable(mySpriteRenderer, false);
        enable(myBoxCollider2D, false);
        stop(GiftBoxParticleSystemSparkle);
        play(GiftConfetti_PE);
        play(AudioSourcePoof);
    }
}

void XMAS_Present::UnWrapGift() {
    // The box is hidden before the controller is looked up, so it opens even when no gift can
    // follow.
    RevealGiftBox(false);
    play(GiftGlow_PE);
    XMAS_Controller* controller = myXMASController.get();
    if (!controller) {
        engine::log("Problem inside XMAS_Present > UnWrapGift: myXMASController is unset");
        return;
    }
    controller->SelectNextGift();
    // Read after SelectNextGift, which may change it. The test below keeps it inside PresentList:
    // a list of 5 accepts 0 to 4.
    const int index = controller->nextPresent;
    if (index < 0 || index >= static_cast<int>(controller->PresentList.size())) return;
    const engine::Vec3 at = gameObject().position();
    engine::GameObject* gift =
        parcels::release(controller->PresentList[static_cast<std::size_t>(index)], at, nullptr, false, "XMAS_Present");
    newGift = gift;
    if (!gift) return;
    if (auto* prop = gift->getComponent<Prop_Controller>()) {
        // Gives the gift a way back to this place, and marks it as coming from here and not from
        // Santa.
        prop->presentSlot = &gameObject();
        prop->presentReceivedFromSanta = false;
    }
}

void XMAS_Present::RemoveGiftFromTree() {
    stop(GiftGlow_PE);
    // Freed before the controller is called, so its check already finds this place available.
    isAvailable = true;
    if (XMAS_Controller* controller = myXMASController.get()) controller->CheckBoxAvailable(false);
}

void XMAS_Present::describe(engine::Describe<XMAS_Present>& d) {
    d.field("isAvailable", &XMAS_Present::isAvailable);
    d.field("myXMASController", &XMAS_Present::myXMASController);
    d.field("mySpriteRenderer", &XMAS_Present::mySpriteRenderer);
    d.field("myBoxCollider2D", &XMAS_Present::myBoxCollider2D);
    d.field("myAnimator", &XMAS_Present::myAnimator);
    d.field("GiftBoxParticleSystemPoof", &XMAS_Present::GiftBoxParticleSystemPoof);
    d.field("GiftBoxParticleSystemSparkle", &XMAS_Present::GiftBoxParticleSystemSparkle);
    d.field("GiftGlow_PE", &XMAS_Present::GiftGlow_PE);
    d.field("GiftConfetti_PE", &XMAS_Present::GiftConfetti_PE);
    d.field("AudioSourceSparkle", &XMAS_Present::AudioSourceSparkle);
    d.field("AudioSourcePoof", &XMAS_Present::AudioSourcePoof);
    d.field("newGift", &XMAS_Present::newGift);
    d.op("RevealGiftBox", &XMAS_Present::RevealGiftBox);
    d.op("UnWrapGift", &XMAS_Present::UnWrapGift);
    d.op("RemoveGiftFromTree", &XMAS_Present::RemoveGiftFromTree);
}

// ---------------------------------------------------------------- plate

void XMAS_Plate::onCreate() {
    myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
    // The count from the scene data is forced into 0 to 3 and plateIsFull is derived from it, so
    // the two agree from the start.
    slotsFilled = std::clamp(slotsFilled, 0, 3);
    plateIsFull = slotsFilled == 3;
    if (!customFoodPositions) return;
    engine::Vec3* custom[3] = {&foodPropPosition01, &foodPropPosition02, &foodPropPosition03};
    // With custom positions, props already on the plate define their own slots. With slotsFilled
    // 2, positions 01 and 02 are taken from the props and 03 keeps its set value.
    for (int slot = 1; slot <= slotsFilled; ++slot)
        if (engine::GameObject* prop = slotProp(slot).get()) *custom[slot - 1] = prop->localPosition();
}

void XMAS_Plate::onEnable() {
    sceneLoaded_ = listen(*this, [](engine::Component& c) { static_cast<XMAS_Plate&>(c).OnLevelFinishedLoading(); });
}
void XMAS_Plate::onDisable() { unlisten(sceneLoaded_); }

void XMAS_Plate::OnLevelFinishedLoading() { coverLowerSlots(); }

void XMAS_Plate::coverLowerSlots() {
    // Stops short of the top slot: with three props, the colliders of the first two go off and the
    // third is not touched.
    for (int slot = 1; slot < slotsFilled; ++slot) enableCollider(slotProp(slot).get(), false);
}

engine::Vec3 XMAS_Plate::slotPosition(int slot) const {
    static constexpr engine::Vec3 defaults[3] = {{-0.2f, 0.12f, -1.0f}, {0.21f, 0.12f, -2.0f}, {0.0f, 0.12f, -3.0f}};
    const engine::Vec3* custom[3] = {&foodPropPosition01, &foodPropPosition02, &foodPropPosition03};
    const int i = std::clamp(slot, 1, 3) - 1;
    if (!customFoodPositions) return defaults[i];
    // Custom positions supply x and y alone, while depth stays fixed per slot so the stacking
    // order holds. A custom (0.5, 0.3, 9) in slot 2 gives (0.5, 0.3, -2).
    return {custom[i]->x, custom[i]->y, defaults[i].z};
}

// Returns the field by reference, so callers can assign or reset a slot through it. Numbers below
// 1 fall to the first slot and those above 3 to the third.
engine::Ref<engine::GameObject>& XMAS_Plate::slotProp(int slot) {
    return slot <= 1 ? firstProp : slot == 2 ? secondProp : thirdProp;
}

void XMAS_Plate::AddFoodProp(engine::GameObject* prop) {
    if (!prop || plateIsFull) return;
    static constexpr std::string_view refused[] = {"Trolley", "ShoppingBag", "Suitcase", "FarmAnimal"};
    for (std::string_view tag : refused)
        if (prop->compareTag(tag)) return;
    Prop_Controller* controller = prop->getComponent<Prop_Controller>();
    if (controller && controller->overCD) return;
    engine::GameObject& self = gameObject();
    // A plate cannot hold itself or an object it hangs under; either would make a loop in the
    // parent chain.
    if (prop == &self || self.isChildOf(*prop)) return;
    // A prop already in a slot is refused, otherwise one prop could fill two slots.
    for (int slot = 1; slot <= slotsFilled; ++slot)
        if (slotProp(slot).get() == prop) return;

    prop->setParent(&self, true);
    const int slot = slotsFilled + 1;
    // Set after the parenting, since the slot position is relative to the plate.
    prop->setLocalPosition(slotPosition(slot));
    slotProp(slot) = prop;
    // The prop just covered stops taking touches, which keeps removal in last-in, first-out order.
    if (slot > 1) enableCollider(slotProp(slot - 1).get(), false);
    slotsFilled = slot;
    if (slot == 3) plateIsFull = true;
    // A prop without a Prop_Controller still takes its slot; it just carries no record of the
    // plate.
    if (controller) {
        controller->onPlate = true;
        controller->plate = &self;
        enable(controller->mySortingGroup, false);
    }
}

void XMAS_Plate::RemoveFoodProp(engine::GameObject* prop) {
    // Accepts the top prop alone. With three props, removing the third leaves slotsFilled at 2 and
    // switches the second one's collider on; asking for the first changes nothing. The prop's
    // parent and its onPlate mark are not touched here.
    if (!prop || slotsFilled <= 0 || slotProp(slotsFilled).get() != prop) return;
    slotProp(slotsFilled).reset();
    --slotsFilled;
    plateIsFull = false;
    if (slotsFilled > 0) enableCollider(slotProp(slotsFilled).get(), true);
}

void XMAS_Plate::PositionFoodPropsOnTray() {
    engine::log("Positioning food props on tray");
    if (slotsFilled == 1 && customFoodPositions) engine::log("case 1 custom positions");
    // Puts the stack back into a known state: each filled slot gets its position again, and the
    // top prop alone gets an enabled collider. A slot whose prop is gone is skipped but still
    // counts.
    for (int slot = 1; slot <= slotsFilled; ++slot) {
        engine::GameObject* prop = slotProp(slot).get();
        if (!prop) continue;
        prop->setLocalPosition(slotPosition(slot));
        enableCollider(prop, slot == slotsFilled);
    }
}

void XMAS_Plate::describe(engine::Describe<XMAS_Plate>& d) {
    d.field("customFoodPositions", &XMAS_Plate::customFoodPositions);
    d.field("foodPropPosition01", &XMAS_Plate::foodPropPosition01);
    d.field("foodPropPosition02", &XMAS_Plate::foodPropPosition02);
    d.field("foodPropPosition03", &XMAS_Plate::foodPropPosition03);
    d.field("slotsFilled", &XMAS_Plate::slotsFilled).range(0, 3);
    d.field("plateIsFull", &XMAS_Plate::plateIsFull);
    d.field("firstProp", &XMAS_Plate::firstProp);
    d.field("secondProp", &XMAS_Plate::secondProp);
    d.field("thirdProp", &XMAS_Plate::thirdProp);
    d.field("myBoxCollider2D", &XMAS_Plate::myBoxCollider2D);
    d.op("PositionFoodPropsOnTray", &XMAS_Plate::PositionFoodPropsOnTray);
}

// ---------------------------------------------------------------- stocking

void XMAS_Stocking::OnSelect() {
    // Switches on the first sprite renderer found in the stocking's tree; without one, nothing
    // happens.
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(true);
}
void XMAS_Stocking::describe(engine::Describe<XMAS_Stocking>& d) { d.op("OnSelect", &XMAS_Stocking::OnSelect); }
