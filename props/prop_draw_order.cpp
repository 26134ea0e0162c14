#include "props/prop_draw_order.h"

#include "props/prop_controller.h"

std::vector<Prop_Controller*>& PropDrawOrder::props() {
    static std::vector<Prop_Controller*> list;
    return list;
}

void PropDrawOrder::add(Prop_Controller& prop) {
    if (prop.drawOrderSlot_ != SIZE_MAX) return;
    prop.drawOrderSlot_ = props().size();
    props().push_back(&prop);
}

void PropDrawOrder::remove(Prop_Controller& prop) {
    auto& list = props();
    size_t slot = prop.drawOrderSlot_;
    if (slot == SIZE_MAX || slot >= list.size() || list[slot] != &prop) return;
    // Order in the list does not matter: each prop's step is independent of the others.
    list[slot] = list.back();
    list[slot]->drawOrderSlot_ = slot;
    list.pop_back();
    prop.drawOrderSlot_ = SIZE_MAX;
}

// stepAllBack lives beside the prop's step back (prop_controller.cpp), so the walk inlines it.
