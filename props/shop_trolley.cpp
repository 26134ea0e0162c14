/*
 * Attaches a dropped trolley to the character under it and lets that character go again at
 * pick-up. Contacts keep bodies_ up to date, while touchingADoll and colliderOnDoll name the
 * candidate. CheckIfTrolleyBeingHeld reads these at release, moves the prop's root under the
 * character and remembers the character in pusher_. UpdateAppearance and DetachFromDoll both end
 * the pushing pose through pusher_, but the first looks for a new candidate and the second clears
 * it.
 */
#include "props/shop_trolley.h"

#include "characters/doll_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"

#include <algorithm>

namespace {

bool isChild(Doll_Controller::species s) {
    return s == Doll_Controller::species::kitten || s == Doll_Controller::species::BunnyChild;
}

} // namespace

void Shop_Trolley::describe(engine::Describe<Shop_Trolley>& d) {
    d.field("touchingADoll", &Shop_Trolley::touchingADoll);
    d.field("colliderOnDoll", &Shop_Trolley::colliderOnDoll);
    d.field("HandleBarRenderer", &Shop_Trolley::HandleBarRenderer);
    d.field("HandleBarTransform", &Shop_Trolley::HandleBarTransform);
    d.field("myContainer", &Shop_Trolley::myContainer);
    d.field("heldHandleBarSprite", &Shop_Trolley::heldHandleBarSprite);
    d.field("unheldHandleBarSprite", &Shop_Trolley::unheldHandleBarSprite);
    d.field("pushedPositionChild", &Shop_Trolley::pushedPositionChild);
    d.field("pushedPositionAdult", &Shop_Trolley::pushedPositionAdult);
    d.field("HandleBarScaleForChild", &Shop_Trolley::HandleBarScaleForChild);
    d.field("HandleBarScaleForAdult", &Shop_Trolley::HandleBarScaleForAdult);
    d.op("UpdateAppearance", &Shop_Trolley::UpdateAppearance);
    d.op("CheckIfTrolleyBeingHeld", &Shop_Trolley::CheckIfTrolleyBeingHeld);
    d.op("DetachFromDoll", &Shop_Trolley::DetachFromDoll);
}

// Looks for the Prop_Controller on the direct parent alone; a trolley nested deeper, or under a
// root without one, counts as not dragged.
bool Shop_Trolley::beingDragged() const {
    const engine::GameObject* root = gameObject().parent();
    const Prop_Controller* prop = root ? root->getComponent<Prop_Controller>() : nullptr;
    return prop && prop->isSelected;
}

void Shop_Trolley::showHandleBar(const engine::Asset<engine::Sprite>& sprite) {
    if (engine::SpriteRenderer* bar = HandleBarRenderer.get()) bar->sprite = sprite;
}

// Purges before reading, so the front entry is a live collider; the order in which contacts began
// decides which body comes next.
engine::Collider* Shop_Trolley::nextBody() {
    std::erase_if(bodies_, [](const engine::Ref<engine::Collider>& c) { return !c; });
    return bodies_.empty() ? nullptr : bodies_.front().get();
}

// ---------------------------------------------------------------- contacts

void Shop_Trolley::onContactBegin(engine::Collider& other) {
    if (!other.gameObject().compareTag("DollBody")) return;
    // Recorded before the drag test: a contact that began while the trolley stood still does not
    // begin again when it is lifted, and UpdateAppearance then finds the body here.
    if (std::none_of(bodies_.begin(), bodies_.end(), [&](const auto& c) { return c.get() == &other; }))
        bodies_.emplace_back(&other);
    if (!beingDragged()) return;
    touchingADoll = true;
    // The first body touched stays the candidate: with A and then B underneath, A is kept until
    // its contact ends.
    if (!colliderOnDoll) colliderOnDoll = &other;
}

void Shop_Trolley::onContactEnd(engine::Collider& other) {
    if (!other.gameObject().compareTag("DollBody")) return;
    std::erase_if(bodies_, [&](const engine::Ref<engine::Collider>& c) { return !c || c.get() == &other; });
    engine::Collider* recorded = colliderOnDoll.get();
    // Leaving a body on another object than the candidate's changes bodies_ and nothing else.
    if (!recorded || &recorded->gameObject() != &other.gameObject()) return;
    // Still over another character: that one is the character now under the trolley.
    colliderOnDoll = nextBody();
    touchingADoll = colliderOnDoll.get() != nullptr;
}

// ---------------------------------------------------------------- attach and detach

void Shop_Trolley::CheckIfTrolleyBeingHeld() {
    if (!touchingADoll) {
        colliderOnDoll.reset();
        return;
    }
    engine::Collider* body = colliderOnDoll.get();
    if (!body) return;
    Doll_Controller* doll = body->gameObject().getComponentInParent<Doll_Controller>();
    engine::GameObject* root = gameObject().parent();
    engine::GameObject* dollPart = body->gameObject().parent();
    if (!doll || !root || !dollPart) {
        engine::log("Shop_Trolley on " + gameObject().path() + ": the body collider " + body->gameObject().path() +
                    " has no character above it");
        return;
    }
    // A refusal leaves touchingADoll and colliderOnDoll as they are, so a later release over the
    // same character can still attach.
    if (doll->holdingPropInLeftPaw || doll->holdingPropInRightPaw || doll->inCar || doll->OnChair) return;
    if (doll->isPushingTrolley || doll->dollIsSleeping) return;

    // Parenting comes first: the scale and position below are local, so they have to be set
    // against the new parent.
    root->setParent(dollPart, true);
    // Its own size, not the one that would undo a held character's enlargement.
    if (const Prop_Controller* prop = root->getComponent<Prop_Controller>()) root->setLocalScale(prop->OriginalScale);
    const bool child = isChild(doll->thisDoll);
    root->setLocalPosition(child ? pushedPositionChild : pushedPositionAdult);
    if (engine::GameObject* bar = HandleBarTransform.get())
        bar->setLocalScale(child ? HandleBarScaleForChild : HandleBarScaleForAdult);
    showHandleBar(heldHandleBarSprite);
    pusher_ = doll;
    doll->PushTrolley(true);
}

void Shop_Trolley::UpdateAppearance() {
    showHandleBar(unheldHandleBarSprite);
    if (Doll_Controller* doll = pusher_.get()) {
        // Cleared before the call, so pusher() already reads null while the character leaves its
        // pose.
        pusher_.reset();
        if (doll->isPushingTrolley) doll->PushTrolley(false);
    }
    // Lifted off a character it still overlaps: letting go there attaches it again.
    if (engine::Collider* body = nextBody()) {
        touchingADoll = true;
        colliderOnDoll = body;
    }
}

// Does not move the root out from under the character, and keeps bodies_, so a later pick-up can
// still find a body in contact.
void Shop_Trolley::DetachFromDoll() {
    showHandleBar(unheldHandleBarSprite);
    touchingADoll = false;
    colliderOnDoll.reset();
    // A character a finger held through the scene load kept its pose; it has no trolley now.
    if (Doll_Controller* doll = pusher_.get(); doll && doll->isPushingTrolley) doll->PushTrolley(false);
    pusher_.reset();
    // The goods travel with the trolley, so their overDoll marks are cleared too; empty slots and
    // objects without a Prop_Controller are passed over.
    if (Prop_Container* basket = myContainer.get())
        for (engine::Ref<engine::GameObject>* slot : basket->slots())
            if (engine::GameObject* prop = slot->get())
                if (Prop_Controller* p = prop->getComponent<Prop_Controller>()) p->overDoll = false;
}
