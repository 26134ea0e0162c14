/*
 * Connects a component to its game: enabling and sequences are passed on to the game and its
 * scheduler, and without a game they have no such effect.
 */
#include "engine/core/component.h"

#include "engine/core/detail/scheduler.h"
#include "engine/core/game.h"
#include "engine/core/game_object.h"

namespace engine {

const TypeInfo& Component::staticType() {
    // The static initializer registers the type once; the TypeInfo is never freed, so references
    // to it stay valid.
    static const TypeInfo& info = [] () -> const TypeInfo& {
        auto* t = new TypeInfo;
        t->name = "Component";
        detail::registerTypeInfo(t);
        return *t;
    }();
    return info;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is stored before the game is told, so callbacks see the new value. Without a game
    // only the flag changes.
    enabled_ = enabled;
    Game* g = object_ ? object_->game() : nullptr;
    if (!g) return;
    if (enabled) g->enableComponent(*this);
    else g->disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

SequenceHandle Component::startSequence(Sequence sequence) {
    Game* g = object_ ? object_->game() : nullptr;
    // A sequence runs on an active object; asking on an inactive one starts nothing.
    if (!g || !object_->activeInHierarchy() || destroyed_) return SequenceHandle{};
    return SequenceHandle(g->scheduler().start(*this, std::move(sequence)));
}

void Component::stopAllSequences() {
    if (Game* g = object_ ? object_->game() : nullptr) g->scheduler().stopOwnedBy(*this);
}

bool Component::compareTag(std::string_view tag) const { return object_ && object_->compareTag(tag); }

} // namespace engine
