// MACHINE_Container: the washing machine's five slots, kept in PERSISTENCE so
// that the machine of a newly loaded scene takes over what the last one held.
#include "props/prop_containers.h"

#include "engine/core/game_object.h"
#include "props/held_prop.h"
#include "state/persistence.h"

#include <algorithm>
#include <vector>

const std::array<engine::Vec3, MACHINE_Container::kSlots> MACHINE_Container::kSlotPositions = {{
    {58.4f, -13.26f, -1.0f},
    {58.8f, -13.26f, -2.0f},
    {59.2f, -13.26f, -3.0f},
    {58.4f, -13.26f, -4.0f},
    {58.8f, -13.26f, -5.0f},
}};

namespace {
// The slot's x against the middle column: the held prop's collider shifts back by it.
constexpr float kMiddleX = 58.8f;
// A held prop's collider sits this much above the prop (the machine stands 1 above its slots).
constexpr float kColliderRise = 1.0f;

std::array<engine::Ref<engine::GameObject>*, MACHINE_Container::kSlots> registrySlots(PERSISTENCE& p) {
    return {&p.firstProp, &p.secondProp, &p.thirdProp, &p.fourthProp, &p.fifthProp};
}
} // namespace

std::array<engine::Ref<engine::GameObject>*, MACHINE_Container::kSlots> MACHINE_Container::slots() {
    return {&firstProp, &secondProp, &thirdProp, &fourthProp, &fifthProp};
}

void MACHINE_Container::onCreate() {
    myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    registry->WashingMachine = &gameObject();
    // A count outside 0..5 would index past the slot table.
    slotsFilled = std::clamp(registry->slotsFilled, 0, kSlots);
    auto mine = slots();
    auto theirs = registrySlots(*registry);
    for (int i = 0; i < kSlots; ++i) {
        *mine[i] = theirs[i]->get();
        if (auto* pc = held_prop::controller(mine[i]->get()); pc && i < slotsFilled) pc->machine = &gameObject();
    }
    containerIsFull = slotsFilled == kSlots;
}

void MACHINE_Container::onFirstFrame() { startSequence(UntouchLowerPropsNextFrame()); }

// After the scene load has shown the props it holds, with every collider on.
engine::Sequence MACHINE_Container::UntouchLowerPropsNextFrame() {
    co_await engine::nextFrame();
    dropMissing();
    for (int i = 0; i + 1 < slotsFilled; ++i) held_prop::setTouchable(slots()[i]->get(), false);
}

void MACHINE_Container::mirror() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    auto mine = slots();
    auto theirs = registrySlots(*registry);
    for (int i = 0; i < kSlots; ++i) *theirs[i] = mine[i]->get();
    registry->slotsFilled = slotsFilled;
}

void MACHINE_Container::place(int slot, engine::GameObject& prop) {
    *slots()[slot] = &prop;
    const engine::Vec3 at = kSlotPositions[slot];
    prop.setLocalPosition({at.x + slotOffset.x, at.y + slotOffset.y, at.z});
    if (auto* c = held_prop::collider(&prop); c && myBoxCollider2D) {
        c->size = myBoxCollider2D->size;
        c->offset = {myBoxCollider2D->offset->x + (kMiddleX - at.x), myBoxCollider2D->offset->y + kColliderRise};
    }
}

// A slot whose prop was destroyed or has left the machine without RemoveProp
// is dropped; the props above move down one slot.
void MACHINE_Container::dropMissing() {
    std::vector<engine::GameObject*> held;
    bool gap = false;
    for (int i = 0; i < slotsFilled; ++i) {
        engine::GameObject* p = slots()[i]->get();
        auto* pc = held_prop::controller(p);
        if (p && (!pc || pc->inMachine)) held.push_back(p);
        else gap = true;
    }
    if (!gap) return;
    for (auto* s : slots()) s->reset();
    for (int i = 0; i < static_cast<int>(held.size()); ++i) {
        place(i, *held[i]);
        held_prop::setTouchable(held[i], i + 1 == static_cast<int>(held.size()));
    }
    slotsFilled = static_cast<int>(held.size());
    containerIsFull = slotsFilled == kSlots;
    mirror();
}

void MACHINE_Container::AddProp(engine::GameObject* prop) {
    if (!prop) return;
    dropMissing();
    if (containerIsFull || slotsFilled >= kSlots) return;
    if (held_prop::carriesContainer(*prop)) return;
    for (int i = 0; i < slotsFilled; ++i)
        if (slots()[i]->get() == prop) return; // already inside

    // Not re-parented: the prop stays under the props root, which the slot positions are local to.
    held_prop::stopBody(prop);
    const int slot = slotsFilled;
    place(slot, *prop);
    ++slotsFilled;
    mirror();
    if (slot > 0) held_prop::setTouchable(slots()[slot - 1]->get(), false);
    held_prop::setTouchable(prop, true);
    if (slot == kSlots - 1) containerIsFull = true;
    if (auto* pc = held_prop::controller(prop)) {
        pc->inMachine = true;
        pc->machine = &gameObject();
    }
    if (auto* group = held_prop::drawGroup(prop)) {
        if (propDrawLayer.empty()) group->setEnabled(false);
        else {
            group->sortingLayerName = propDrawLayer;
            group->sortingOrder = propDrawOrder + slot;
        }
    }
}

void MACHINE_Container::RemoveProp(engine::GameObject* prop) {
    if (slotsFilled <= 0 || !prop) return;
    if (auto* pc = held_prop::controller(prop)) pc->inMachine = false;

    const int top = slotsFilled - 1;
    if (slots()[top]->get() == prop) {
        slots()[top]->reset();
        --slotsFilled;
        mirror();
        if (slotsFilled > 0) held_prop::setTouchable(slots()[slotsFilled - 1]->get(), true);
        if (top == kSlots - 1) containerIsFull = false;
        return;
    }
    // A lower prop leaving (its collider came back on with a scene load): close the gap.
    for (int i = 0; i < top; ++i)
        if (slots()[i]->get() == prop) {
            dropMissing(); // inMachine is already false, so this drops it
            return;
        }
}

void MACHINE_Container::describe(engine::Describe<MACHINE_Container>& d) {
    d.field("containerIsFull", &MACHINE_Container::containerIsFull);
    d.field("slotsFilled", &MACHINE_Container::slotsFilled);
    d.field("firstProp", &MACHINE_Container::firstProp);
    d.field("secondProp", &MACHINE_Container::secondProp);
    d.field("thirdProp", &MACHINE_Container::thirdProp);
    d.field("fourthProp", &MACHINE_Container::fourthProp);
    d.field("fifthProp", &MACHINE_Container::fifthProp);
    d.field("myBoxCollider2D", &MACHINE_Container::myBoxCollider2D);
    d.field("slotOffset", &MACHINE_Container::slotOffset);
    d.field("propDrawLayer", &MACHINE_Container::propDrawLayer).drawLayer();
    d.field("propDrawOrder", &MACHINE_Container::propDrawOrder);
}
