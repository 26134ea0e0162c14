#pragma once
// The base of every component. A component is attached to one scene object
// and receives the engine's callbacks only while it is enabled and its object
// is active in hierarchy (contact callbacks follow the physics rules).
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"

#include <cstdint>

namespace engine {

class Collider;
class GameObject;
namespace detail {
struct SequenceAccess;
}
struct PointerEvent;

class Component : public Object {
public:
    static const TypeInfo& staticType();
    virtual const TypeInfo& typeInfo() const { return staticType(); }

    GameObject& gameObject() const { return *object_; }
    bool enabled() const { return enabled_; }
    /// Runs enable or disable when the effective activity changes.
    void setEnabled(bool enabled);
    /// Enabled, object active in hierarchy, and created: the component receives callbacks.
    bool isActiveAndEnabled() const;

    /// Starts a timed sequence owned by this component: it runs at once up to its
    /// first wait and ends when the object is deactivated or destroyed.
    SequenceHandle startSequence(Sequence sequence);
    /// Stops every sequence this component started.
    void stopAllSequences();

    // Callbacks, in the order the engine may call them.
    virtual void onCreate() {}     ///< once, the first time the object is active in hierarchy
    virtual void onEnable() {}     ///< each time the component becomes effectively active
    virtual void onFirstFrame() {} ///< once, before the first fixed step or per-frame call
    virtual void onFixedStep() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}    ///< each time it stops being effectively active, and before destruction
    virtual void onDestroy() {}    ///< once, if it was created

    virtual void onContactBegin(Collider& other) {}
    virtual void onContactStay(Collider& other) {}
    virtual void onContactEnd(Collider& other) {}

    /// Pointer notifications for the object a finger went down on.
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onPointerDrag(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}

    /// Tag, layer and name shortcuts of the owning object.
    bool compareTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Game;
    friend struct detail::SequenceAccess;
    GameObject* object_ = nullptr;
    uint32_t slot_ = UINT32_MAX;       ///< index in the game's component list
    uint32_t fixedSlot_ = UINT32_MAX;  ///< index in the game's fixed-step list, if its type has one
    uint32_t updateSlot_ = UINT32_MAX; ///< index in the game's per-frame list, if its type has one
    /// Sequences it started that may still run. The scheduler keeps them (and
    /// their owners), so most components, which never start one, carry no list.
    uint32_t sequenceCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;        ///< enable has run and disable has not
    bool firstFrameDone_ = false;
    bool destroyed_ = false;   ///< destruction requested
    bool destroyedCalled_ = false;
};

} // namespace engine
