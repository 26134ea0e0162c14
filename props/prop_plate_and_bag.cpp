// Prop_Plate and Shop_Bag: two props that only swap their picture.
#include "engine/core/game_object.h"
#include "props/prop_plate.h"
#include "props/shop_bag.h"

void Prop_Plate::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    // The choice is made once, at creation; setting plateIsClean afterwards does not redraw the
    // plate by itself.
    if (auto* r = mySpriteRenderer.get()) r->sprite = plateIsClean ? CleanPlate : DirtyPlate;
}

void Prop_Plate::describe(engine::Describe<Prop_Plate>& d) {
    d.field("plateIsClean", &Prop_Plate::plateIsClean);
    d.field("mySpriteRenderer", &Prop_Plate::mySpriteRenderer);
    d.field("CleanPlate", &Prop_Plate::CleanPlate);
    d.field("DirtyPlate", &Prop_Plate::DirtyPlate);
}

void Shop_Bag::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

// Only counts: no limit is checked, and the picture stays the same until BagIsFull is called.
void Shop_Bag::increaseContentCount() { ++itemCount; }

// Does not look at itemCount, so the caller decides when the bag is full. Sprite and back are
// handled separately: a bag lacking one of them still updates the other.
void Shop_Bag::BagIsFull() {
    if (auto* r = mySpriteRenderer.get()) r->sprite = fullBag;
    if (auto* back = BackOfBag.get()) back->setActive(false);
}

void Shop_Bag::describe(engine::Describe<Shop_Bag>& d) {
    d.field("itemCount", &Shop_Bag::itemCount);
    d.field("BackOfBag", &Shop_Bag::BackOfBag);
    d.field("mySpriteRenderer", &Shop_Bag::mySpriteRenderer);
    d.field("emptyBag", &Shop_Bag::emptyBag);
    d.field("fullBag", &Shop_Bag::fullBag);
    d.op("increaseContentCount", &Shop_Bag::increaseContentCount);
    d.op("BagIsFull", &Shop_Bag::BagIsFull);
}
