#pragma once
// The run-long singletons (registry, persistent lists, camera controller) all
// follow one rule when a component of their class is created: the first one
// becomes `instance` and keeps its scene object across scene loads; any later
// copy, which a reload of the first scene brings along, removes its own scene
// object so the values gathered so far survive.
#include "engine/core/game.h"

#include <set>
#include <string>

namespace dollhouse {

/// The names of the component types that follow the rule. A scene with two of
/// one is a pack error (`validate` reports it): the second copy would be the
/// one that wins when it is created first, empty or not.
const std::set<std::string>& singletonTypes();
bool addSingletonType(const std::string& name);
template <class T> inline const bool kSingletonType = addSingletonType(T::staticType().name);

/// Applies the rule above. True when `self` is (now) the instance.
template <class T> bool claimSingleton(T& self, engine::RunRef<T>& instance) {
    (void)kSingletonType<T>;
    if (!instance) {
        engine::markPersistent(self.gameObject());
        instance = &self;
        return true;
    }
    if (instance.get() == &self) return true;
    engine::destroy(&self.gameObject());
    return false;
}

/// True when the object or one of its parents is already on its way out: a
/// copy from a reload of the first scene whose singleton removed it.
inline bool isDiscardedCopy(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o->destroyRequested()) return true;
    return false;
}

} // namespace dollhouse
