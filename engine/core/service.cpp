/*
 * Keeps one process-wide list of service factories, sorted again after each registration.
 */
#include "engine/core/service.h"

#include "engine/core/detail/services.h"

#include <algorithm>

namespace engine {

std::vector<ServiceEntry>& serviceEntries() {
    // Built on first call, so static initialisers in other source files can register in whatever
    // order they run.
    static std::vector<ServiceEntry> entries;
    return entries;
}

bool registerService(std::type_index type, int priority, ServiceFactory factory) {
    auto& entries = serviceEntries();
    entries.push_back({type, priority, std::move(factory)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ServiceEntry& a, const ServiceEntry& b) { return a.priority < b.priority; });
    return true;
}

} // namespace engine
