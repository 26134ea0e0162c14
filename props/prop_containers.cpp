// Prop_Container: ten slots filled from the bottom, emptied from the top.
#include "props/prop_containers.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "props/held_prop.h"

#include <vector>

// The collider offset of a slot is always the negated local position.
const std::array<engine::Vec3, Prop_Container::kSlots> Prop_Container::kSlotPositions = {{
    {-0.4f, 0.6f, -1.0f},
    {0.0f, 0.6f, -2.0f},
    {0.4f, 0.6f, -3.0f},
    {-0.4f, 0.4f, -4.0f},
    {0.0f, 0.3f, -5.0f},
    {0.4f, 0.4f, -6.0f},
    {0.2f, 0.4f, -7.0f},
    {-0.4f, 0.2f, -8.0f},
    {0.0f, 0.2f, -9.0f},
    {0.4f, 0.2f, -10.0f},
}};

std::array<engine::Ref<engine::GameObject>*, Prop_Container::kSlots> Prop_Container::slots() {
    return {&firstProp, &secondProp, &thirdProp, &fourthProp, &fifthProp,
            &sixthProp, &seventhProp, &eightProp, &ninthProp, &tenthProp};
}

void Prop_Container::onCreate() { myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>(); }

void Prop_Container::onEnable() {
    engine::Ref<Prop_Container> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (Prop_Container* c = self.get()) c->startSequence(c->UntouchLowerPropsNextFrame());
    });
}

void Prop_Container::onDisable() {
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

// After the props of a level are shown again, with every collider on.
engine::Sequence Prop_Container::UntouchLowerPropsNextFrame() {
    co_await engine::nextFrame();
    dropMissing();
    for (int i = 0; i + 1 < slotsFilled && i < kSlots; ++i) held_prop::setTouchable(slots()[i]->get(), false);
}

void Prop_Container::place(int slot, engine::GameObject& prop) {
    *slots()[slot] = &prop;
    prop.setParent(&gameObject(), false);
    const engine::Vec3 at = kSlotPositions[slot];
    prop.setLocalPosition(at);
    if (auto* c = held_prop::collider(&prop); c && myBoxCollider2D) {
        c->size = myBoxCollider2D->size;
        c->offset = {myBoxCollider2D->offset->x - at.x, myBoxCollider2D->offset->y - at.y};
    }
}

// A slot whose prop was destroyed, or has been taken out of the container
// without passing through RemoveProp, is dropped; the props above move down.
void Prop_Container::dropMissing() {
    std::vector<engine::GameObject*> held;
    bool gap = false;
    for (int i = 0; i < slotsFilled && i < kSlots; ++i) {
        engine::GameObject* p = slots()[i]->get();
        if (p && p->parent() == &gameObject()) held.push_back(p);
        else gap = true;
    }
    if (!gap && slotsFilled <= kSlots) return;
    for (auto* s : slots()) s->reset();
    for (int i = 0; i < static_cast<int>(held.size()); ++i) {
        place(i, *held[i]);
        held_prop::setTouchable(held[i], i + 1 == static_cast<int>(held.size()));
    }
    slotsFilled = static_cast<int>(held.size());
    containerIsFull = slotsFilled == kSlots;
}

void Prop_Container::AddProp(engine::GameObject* prop) {
    if (!prop) return;
    dropMissing();
    if (containerIsFull || slotsFilled >= kSlots) return;
    if (held_prop::carriesContainer(*prop)) return;
    for (int i = 0; i < slotsFilled; ++i)
        if (slots()[i]->get() == prop) return; // already inside

    const int slot = slotsFilled;
    place(slot, *prop);
    ++slotsFilled;
    // Only the top prop can be touched.
    if (slot > 0) held_prop::setTouchable(slots()[slot - 1]->get(), false);
    held_prop::setTouchable(prop, true);
    if (slot == kSlots - 1) {
        containerIsFull = true;
        if (auto* mask = myPropMask.get()) mask->setEnabled(true);
    }
    if (auto* pc = held_prop::controller(prop)) {
        pc->inContainer = true;
        // Pick-up frees the prop through the container it recorded; make sure it is this one.
        pc->container = &gameObject();
    }
    if (auto* group = held_prop::drawGroup(prop)) group->setEnabled(false);
}

void Prop_Container::RemoveProp(engine::GameObject* prop) {
    if (!prop) return;
    // A prop leaving always stops counting as contained, so it shifts with the others again.
    if (auto* pc = held_prop::controller(prop)) pc->inContainer = false;

    const int top = slotsFilled - 1;
    if (top >= 0 && top < kSlots && slots()[top]->get() == prop) {
        slots()[top]->reset();
        --slotsFilled;
        if (slotsFilled > 0) held_prop::setTouchable(slots()[slotsFilled - 1]->get(), true);
        if (top == kSlots - 1) containerIsFull = false;
        return;
    }
    // A lower prop can only leave when something switched its collider back on
    // (a scene load shows every prop); close the gap so the table stays true.
    for (int i = 0; i < slotsFilled && i < kSlots; ++i)
        if (slots()[i]->get() == prop) {
            slots()[i]->reset();
            // The prop is still parented here until the pick-up moves it: skip it explicitly.
            std::vector<engine::GameObject*> held;
            for (int j = 0; j < slotsFilled && j < kSlots; ++j)
                if (j != i && slots()[j]->get()) held.push_back(slots()[j]->get());
            for (auto* s : slots()) s->reset();
            for (int j = 0; j < static_cast<int>(held.size()); ++j) {
                place(j, *held[j]);
                held_prop::setTouchable(held[j], j + 1 == static_cast<int>(held.size()));
            }
            slotsFilled = static_cast<int>(held.size());
            containerIsFull = slotsFilled == kSlots;
            return;
        }
}

void Prop_Container::describe(engine::Describe<Prop_Container>& d) {
    d.field("containerIsFull", &Prop_Container::containerIsFull);
    d.field("slotsFilled", &Prop_Container::slotsFilled);
    d.field("firstProp", &Prop_Container::firstProp);
    d.field("secondProp", &Prop_Container::secondProp);
    d.field("thirdProp", &Prop_Container::thirdProp);
    d.field("fourthProp", &Prop_Container::fourthProp);
    d.field("fifthProp", &Prop_Container::fifthProp);
    d.field("sixthProp", &Prop_Container::sixthProp);
    d.field("seventhProp", &Prop_Container::seventhProp);
    d.field("eightProp", &Prop_Container::eightProp);
    d.field("ninthProp", &Prop_Container::ninthProp);
    d.field("tenthProp", &Prop_Container::tenthProp);
    d.field("myBoxCollider2D", &Prop_Container::myBoxCollider2D);
    d.field("myPropMask", &Prop_Container::myPropMask);
}
