#include "engine/core/per_run.h"

#include <atomic>

namespace engine {

std::size_t detail::allocateRunSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void RunStorage::clear() {
    // Later values may refer to earlier ones (an event's subscribers to a
    // singleton, say): take them down in reverse order of making.
    while (!made_.empty()) {
        std::size_t slot = made_.back();
        made_.pop_back();
        boxes_[slot].reset();
    }
    boxes_.clear();
}

RunStorage& RunStorage::outside() {
    static RunStorage storage;
    return storage;
}

} // namespace engine
