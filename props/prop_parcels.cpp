/*
 * Parcels open in two touches. The first sends the delivery person away and marks the parcel
 * collected; the second plays the effects, releases the contents in front of the parcel, hides its
 * sprite and starts a sequence that deactivates it a second later. Opening sets isCollected back
 * to false, so a separate opened flag is what makes later touches do nothing. The templates at the
 * top hold the steps the parcel kinds share, and each OnSelect decides which step a touch gets.
 */
#include "props/prop_parcels.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/parcel_release.h"
#include "props/prop_controller.h"
#include "state/persistence.h"

#include <array>

namespace {

// Null without a registry or when its animator is unset; collect then skips the door and still
// collects the parcel.
engine::Animator* registryDoorAnimator() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    return registry ? registry->frontDoorAnimator.get() : nullptr;
}

/// The first touch: the delivery person goes, the parcel is the player's.
template <class Parcel> void collect(Parcel& p, engine::Animator* door, std::string_view kind) {
    if (door) door->setTrigger("HidePostman");
    if (auto* c = p.LargeCollider.get()) c->setEnabled(false);
    if (auto* s = p.mySpriteRenderer.get()) s->setEnabled(true);
    p.isCollected = true;
    parcels::usage("ParcelCollected", kind);
}

template <class Parcel> void playEffects(Parcel& p) {
    if (auto* pe = p.myPE.get()) pe->play();
    if (auto* se = p.mySE.get()) se->play();
}

// A renderer already assigned is kept; only an unset one is looked up on the component's own
// object.
template <class Parcel> void findOwnSprite(Parcel& p) {
    if (!p.mySpriteRenderer) p.mySpriteRenderer = p.gameObject().template getComponent<engine::SpriteRenderer>();
}

/// The parcel prop itself: the object of the nearest Prop_Controller at or above the
/// component, so a parcel component may sit on a child of its prop.
engine::GameObject& parcelOf(engine::Component& c) {
    if (auto* prop = c.gameObject().getComponentInParent<Prop_Controller>()) return prop->gameObject();
    return c.gameObject();
}

// Only z changes: a parcel at (3, 1, 0) opens at (3, 1, -2). The bag offsets have z 0, so a bag's
// items start at -2 as well.
engine::Vec3 openingPoint(const engine::GameObject& parcel) {
    const engine::Vec3 at = parcel.position();
    return {at.x, at.y, -2.0f};
}

// Spread evenly about the bag's middle: for a bag at x 3 the items start at x 2.5, 2.8, 3.2 and
// 3.5.
const engine::Vec3 kBagOffsets[4] = {{-0.5f, 0, 0}, {-0.2f, 0, 0}, {0.2f, 0, 0}, {0.5f, 0, 0}};

template <class Bag> void setBagOffsets(Bag& bag) {
    bag.Offset1 = kBagOffsets[0];
    bag.Offset2 = kBagOffsets[1];
    bag.Offset3 = kBagOffsets[2];
    bag.Offset4 = kBagOffsets[3];
}

/// The second touch of a grocery bag: four props side by side, falling to a floor.
template <class Bag> void openBag(Bag& bag, bool draw, RecentPicks& history, std::string_view owner) {
    bag.isCollected = false;
    playEffects(bag);
    if (draw) {
        // Drawing replaces whatever contentsOfBag held, and the resize also cuts a longer list to
        // four. Without drawing, the list is released as it stands.
        bag.contentsOfBag.resize(4);
        for (engine::TemplateRef& entry : bag.contentsOfBag) {
            const int r = history.draw(static_cast<int>(bag.GroceryList.size()), owner);
            bag.nextPresent = r;
            // A negative draw means there is nothing to pick, so the slot gets an empty template
            // instead of indexing the list. nextPresent ends up holding the fourth draw.
            entry = r >= 0 ? bag.GroceryList[static_cast<size_t>(r)] : engine::TemplateRef{};
        }
    }
    const engine::Vec3 at = openingPoint(parcelOf(bag));
    const std::array<engine::Vec3, 4> offsets{bag.Offset1, bag.Offset2, bag.Offset3, bag.Offset4};
    // Pointers to the four separate fields, so that the loop can store each released prop in its
    // own one.
    const std::array<engine::Ref<engine::GameObject>*, 4> gifts{&bag.newGift01, &bag.newGift02, &bag.newGift03,
                                                                &bag.newGift04};
    for (size_t i = 0; i < 4; ++i) {
        // An undrawn list may have any length. With two entries, the third and fourth slots pass
        // an empty template to release; entries after the fourth are ignored.
        const engine::TemplateRef tpl = i < bag.contentsOfBag.size() ? bag.contentsOfBag[i] : engine::TemplateRef{};
        *gifts[i] = parcels::release(tpl, at + offsets[i], bag.propsParent.get(), true, owner);
    }
    if (auto* s = bag.mySpriteRenderer.get()) s->setEnabled(false);
}

// The parcel stays active for a second after its sprite is hidden, so effects that sit on it have
// that long to play. The object is held by reference across the wait and must outlive it.
engine::Sequence deactivateAfterOneSecond(engine::GameObject& self, bool moveAway) {
    co_await engine::waitSeconds(1.0f);
    if (moveAway) self.setPosition(engine::Vec3(0.0f, 25.0f, 0.0f));
    self.setActive(false);
}

} // namespace

// ---------------------------------------------------------------- delivery box

void Prop_DeliveryBox::onCreate() { findOwnSprite(*this); }

void Prop_DeliveryBox::OnSelect() {
    // Tested before isCollected, which is false again once the box is open: in the other order a
    // third touch would collect the box anew.
    if (opened_) return;
    if (!isCollected) {
        // The box's own animator wins over the registry's; the pizza box and the bags use only the
        // registry's.
        collect(*this, frontDoorAnimator ? frontDoorAnimator.get() : registryDoorAnimator(), "DeliveryBox");
        return;
    }
    isCollected = false;
    opened_ = true;
    playEffects(*this);
    nextPresent = LastFiveGifts->draw(static_cast<int>(PresentList.size()), "Prop_DeliveryBox > OnSelect");
    // With nothing to draw, the box still opens and goes, but releases nothing.
    if (nextPresent >= 0) {
        engine::GameObject* parent = propsParent ? propsParent.get() : parcels::propsRoot();
        newGift = parcels::release(PresentList[static_cast<size_t>(nextPresent)], openingPoint(parcelOf(*this)), parent,
                                   true, "Prop_DeliveryBox > OnSelect");
    }
    if (auto* s = mySpriteRenderer.get()) s->setEnabled(false);
    startSequence(RemoveBox());
    parcels::usage("ParcelOpened", "DeliveryBox");
}

engine::Sequence Prop_DeliveryBox::RemoveBox() { return deactivateAfterOneSecond(parcelOf(*this), false); }

void Prop_DeliveryBox::describe(engine::Describe<Prop_DeliveryBox>& d) {
    using C = Prop_DeliveryBox;
    d.field("propsParent", &C::propsParent);
    d.field("LargeCollider", &C::LargeCollider);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("frontDoorAnimator", &C::frontDoorAnimator);
    d.field("myPE", &C::myPE);
    d.field("mySE", &C::mySE);
    d.field("isCollected", &C::isCollected);
    d.field("newGift", &C::newGift);
    d.field("PresentList", &C::PresentList);
    d.field("nextPresent", &C::nextPresent);
    d.op("OnSelect", &C::OnSelect);
}

// ---------------------------------------------------------------- closed pizza box

void Prop_PizzaBox_Closed::onCreate() { findOwnSprite(*this); }

// The registry's parent replaces the one set on the component, which stays in use only when there
// is no registry.
void Prop_PizzaBox_Closed::onFirstFrame() {
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) propsParent = registry->PropsParent;
}

void Prop_PizzaBox_Closed::OnSelect() {
    if (!isCollected) {
        // Reached by a touch during the second before an opened box goes, since opening cleared
        // isCollected.
        if (isOpened) return;
        collect(*this, registryDoorAnimator(), "PizzaBox");
        // Lists the prop's own object, which may be an ancestor of this component.
        parcels::listProp(&parcelOf(*this));
        return;
    }
    if (isOpened) return;
    isCollected = false;
    playEffects(*this);
    newGift = parcels::release(openPizzaBox, openingPoint(parcelOf(*this)), propsParent.get(), true,
                               "Prop_PizzaBox_Closed > OnSelect");
    if (auto* s = mySpriteRenderer.get()) s->setEnabled(false);
    startSequence(RemoveBox());
    isOpened = true;
    parcels::usage("ParcelOpened", "PizzaBox");
}

engine::Sequence Prop_PizzaBox_Closed::RemoveBox() { return deactivateAfterOneSecond(parcelOf(*this), true); }

void Prop_PizzaBox_Closed::describe(engine::Describe<Prop_PizzaBox_Closed>& d) {
    using C = Prop_PizzaBox_Closed;
    d.field("propsParent", &C::propsParent);
    d.field("LargeCollider", &C::LargeCollider);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myPE", &C::myPE);
    d.field("mySE", &C::mySE);
    d.field("openPizzaBox", &C::openPizzaBox);
    d.field("isCollected", &C::isCollected);
    d.field("isOpened", &C::isOpened);
    d.field("newGift", &C::newGift);
    d.op("OnSelect", &C::OnSelect);
}

// ---------------------------------------------------------------- grocery bags

namespace {
// Members are looked up by name on each bag type, so a field added here must exist in both.
template <class Bag> void describeBag(engine::Describe<Bag>& d) {
    d.field("propsParent", &Bag::propsParent);
    d.field("LargeCollider", &Bag::LargeCollider);
    d.field("mySpriteRenderer", &Bag::mySpriteRenderer);
    d.field("myPE", &Bag::myPE);
    d.field("mySE", &Bag::mySE);
    d.field("isCollected", &Bag::isCollected);
    d.field("contentsOfBag", &Bag::contentsOfBag);
    d.field("GroceryList", &Bag::GroceryList);
    d.field("nextPresent", &Bag::nextPresent);
    d.field("Offset1", &Bag::Offset1);
    d.field("Offset2", &Bag::Offset2);
    d.field("Offset3", &Bag::Offset3);
    d.field("Offset4", &Bag::Offset4);
    d.field("newGift01", &Bag::newGift01);
    d.field("newGift02", &Bag::newGift02);
    d.field("newGift03", &Bag::newGift03);
    d.field("newGift04", &Bag::newGift04);
    d.op("OnSelect", &Bag::OnSelect);
}

template <class Bag> void firstFrameOfBag(Bag& bag) {
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) bag.propsParent = registry->PropsParent;
}

// True when this touch did the collecting, which tells OnSelect to stop; false lets the same touch
// go on to open the bag.
template <class Bag> bool collectBag(Bag& bag) {
    if (bag.isCollected) return false;
    collect(bag, registryDoorAnimator(), "GroceryBag");
    parcels::listProp(&parcelOf(bag));
    return true;
}
} // namespace

void Prop_GroceryBag::onCreate() {
    findOwnSprite(*this);
    setBagOffsets(*this);
}
void Prop_GroceryBag::onFirstFrame() { firstFrameOfBag(*this); }

void Prop_GroceryBag::OnSelect() {
    // opened_ has to come first: collectBag has side effects and would collect an opened bag
    // again, as its isCollected is false.
    if (opened_ || collectBag(*this)) return;
    opened_ = true;
    openBag(*this, true, LastFiveGifts, "Prop_GroceryBag > OnSelect");
    startSequence(RemoveBag());
    parcels::usage("ParcelOpened", "GroceryBag");
}

engine::Sequence Prop_GroceryBag::RemoveBag() { return deactivateAfterOneSecond(parcelOf(*this), false); }

void Prop_GroceryBag::describe(engine::Describe<Prop_GroceryBag>& d) { describeBag(d); }

void Prop_GroceryBag_SCHOOL::onCreate() {
    findOwnSprite(*this);
    setBagOffsets(*this);
}
void Prop_GroceryBag_SCHOOL::onFirstFrame() { firstFrameOfBag(*this); }

void Prop_GroceryBag_SCHOOL::OnSelect() {
    if (opened_ || collectBag(*this)) return;
    opened_ = true;
    // With randomiseContents off, the bag releases its stored contentsOfBag and leaves the draw
    // history alone.
    openBag(*this, randomiseContents, LastFiveGifts, "Prop_GroceryBag_SCHOOL > OnSelect");
    startSequence(RemoveBag());
    // Reported under the same kind as the other grocery bag, so the usage figures count both
    // together.
    parcels::usage("ParcelOpened", "GroceryBag");
}

engine::Sequence Prop_GroceryBag_SCHOOL::RemoveBag() { return deactivateAfterOneSecond(parcelOf(*this), false); }

void Prop_GroceryBag_SCHOOL::describe(engine::Describe<Prop_GroceryBag_SCHOOL>& d) {
    describeBag(d);
    d.field("randomiseContents", &Prop_GroceryBag_SCHOOL::randomiseContents);
}

