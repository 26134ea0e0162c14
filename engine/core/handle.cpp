#include "engine/core/handle.h"

namespace engine {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

Handle HandleTable::issue(Object* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].target = target;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::release(Handle h) {
    if (h.index == 0 || h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
    Slot& s = slots_[h.index];
    s.target = nullptr;
    s.run = 0;
    // Generation 0 is never issued, so a wrapped counter cannot revive a stale handle as valid-looking null.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(h.index);
    --live_;
}

} // namespace engine
