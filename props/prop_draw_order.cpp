#include "props/prop_draw_order.h"

#include "engine/core/game.h"
#include "props/prop_controller.h"

DH_REGISTER_SERVICE(PropDrawOrder, 70);

PropDrawOrder* PropDrawOrder::of(const Prop_Controller& prop) {
    engine::Game* game = prop.gameObject().game();
    return game ? game->service<PropDrawOrder>() : nullptr;
}

void PropDrawOrder::add(Prop_Controller& prop) {
    if (prop.drawOrderSlot_ != SIZE_MAX) return;
    prop.drawOrderSlot_ = props_.size();
    props_.push_back({&prop, prop.mySortingGroup.handle()});
}

void PropDrawOrder::remove(Prop_Controller& prop) {
    size_t slot = prop.drawOrderSlot_;
    if (slot == SIZE_MAX || slot >= props_.size() || props_[slot].prop != &prop) return;
    // Order in the list does not matter: each prop's step is independent of the others.
    props_[slot] = props_.back();
    props_[slot].prop->drawOrderSlot_ = slot;
    props_.pop_back();
    prop.drawOrderSlot_ = SIZE_MAX;
}

// stepAllBack lives beside the prop's step back (prop_controller.cpp), so the walk inlines it.
