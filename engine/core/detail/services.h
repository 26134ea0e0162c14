#pragma once
#include "engine/core/service.h"

#include <vector>

namespace engine {

struct ServiceEntry {
    std::type_index type;
    int priority;
    ServiceFactory factory;
};

/// Registered services, by priority.
std::vector<ServiceEntry>& serviceEntries();

} // namespace engine
