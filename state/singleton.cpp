/*
 * Keeps the singleton type names in a function-local set, so it exists before the first
 * initialiser adds to it.
 */
#include "state/singleton.h"

namespace dollhouse {

namespace {
std::set<std::string>& names() {
    static std::set<std::string> set;
    return set;
}
} // namespace

const std::set<std::string>& singletonTypes() { return names(); }

bool addSingletonType(const std::string& name) {
    names().insert(name);
    return true;
}

} // namespace dollhouse
