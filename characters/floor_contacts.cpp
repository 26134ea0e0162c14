/*
 * Appends floors as they are met, so the last entry is the newest.
 */
#include "characters/floor_contacts.h"

#include "engine/physics/collider.h"

#include <algorithm>

void FloorContacts::entered(engine::Collider& floor) { floors_.emplace_back(&floor); }

engine::Collider* FloorContacts::left(engine::Collider& floor) {
    // Dead references go too, so back() below is a live floor.
    std::erase_if(floors_, [&](const engine::Ref<engine::Collider>& f) { return !f || f.get() == &floor; });
    return floors_.empty() ? nullptr : floors_.back().get();
}
