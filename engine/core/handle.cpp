#include "engine/core/handle.h"

namespace engine {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

Handle HandleTable::issue(Object* target) {
    uint32_t index = freeHead_;
    if (index != 0) {
        freeHead_ = slot(index).run;
        slot(index).run = 0;
    } else {
        if ((size_ >> kPageBits) >= pages_.size()) pages_.push_back(std::make_unique<Slot[]>(kPageSlots));
        index = size_++;
    }
    Slot& s = slot(index);
    s.target = target;
    ++live_;
    return {index, s.generation};
}

void HandleTable::release(Handle h) {
    if (h.index == 0 || h.index >= size_ || slot(h.index).generation != h.generation) return;
    Slot& s = slot(h.index);
    s.target = nullptr;
    // Generation 0 is never issued, so a wrapped counter cannot revive a stale handle as valid-looking null.
    if (++s.generation == 0) s.generation = 1;
    s.run = freeHead_;
    freeHead_ = h.index;
    --live_;
}

} // namespace engine
