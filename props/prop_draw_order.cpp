#include "props/prop_draw_order.h"

#include "engine/core/game.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"

DH_REGISTER_SERVICE(PropDrawOrder, 70);

PropDrawOrder* PropDrawOrder::of(const Prop_Controller& prop) {
    engine::Game* game = prop.gameObject().game();
    return game ? game->service<PropDrawOrder>() : nullptr;
}

void PropDrawOrder::add(Prop_Controller& prop) {
    if (prop.drawOrderSlot_ != Prop_Controller::kNoSlot) return;
    prop.drawOrderSlot_ = static_cast<std::uint32_t>(props_.size());
    props_.push_back(&prop);
    prop.myOrderInLayer.lead(clock_);
    prop.followedGroup_ = prop.mySortingGroup;
    if (engine::SortingGroup* group = prop.followedGroup_.get()) group->sortingOrder.follow(prop.myOrderInLayer);
    mayRise(prop);
}

void PropDrawOrder::remove(Prop_Controller& prop) {
    const std::uint32_t slot = prop.drawOrderSlot_;
    if (slot == Prop_Controller::kNoSlot || slot >= props_.size() || props_[slot] != &prop) return;
    // Order in the lists does not matter: each prop's step is independent of the others.
    props_[slot] = props_.back();
    props_[slot]->drawOrderSlot_ = slot;
    props_.pop_back();
    prop.drawOrderSlot_ = Prop_Controller::kNoSlot;
    if (prop.risingSlot_ != Prop_Controller::kNoSlot) dropRising(prop.risingSlot_);
    // Out of the list the orders no longer step: they keep the values they have now.
    prop.myOrderInLayer.detach();
    if (engine::SortingGroup* group = prop.followedGroup_.get()) group->sortingOrder.detach();
    prop.followedGroup_.reset();
}

void PropDrawOrder::mayRise(Prop_Controller& prop) {
    if (prop.drawOrderSlot_ == Prop_Controller::kNoSlot || prop.risingSlot_ != Prop_Controller::kNoSlot) return;
    prop.risingSlot_ = static_cast<std::uint32_t>(rising_.size());
    rising_.push_back(&prop);
}

void PropDrawOrder::dropRising(std::size_t slot) {
    Prop_Controller* prop = rising_[slot];
    rising_[slot] = rising_.back();
    rising_[slot]->risingSlot_ = static_cast<std::uint32_t>(slot);
    rising_.pop_back();
    prop->risingSlot_ = Prop_Controller::kNoSlot;
}

// stepAllBack lives beside the prop's step back (prop_controller.cpp), so the walk inlines it.
