#pragma once
// Scene objects: name, tag, physics layer, active flag, parent and children
// in order, a transform, and components in attach order.
//
// Transforms are kept local (position, rotation, scale); world values are
// derived through the parents and cached until something above changes.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Game;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs create/enable or disable callbacks through the subtree as its activity changes.
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    GameObject& root();
    /// Moves this object under `parent` (null: to the top level), as the last child.
    /// With worldPositionStays the world transform is kept, otherwise the local one.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    /// Places this object at `index` among its siblings.
    void setSiblingIndex(size_t index);
    size_t siblingIndex() const;
    /// A descendant by slash-separated names ("Body/Head"); "" is this object.
    GameObject* find(std::string_view path) const;
    /// The names from the top of the hierarchy down to this object ("House/Kitchen/Lamp").
    std::string path() const;
    bool isChildOf(const GameObject& ancestor) const;

    /// True when this object's top-level object survives scene loads.
    bool isPersistent() const;
    /// True from the moment the object's destruction is asked for (or its scene unloads)
    /// until it is gone, so contact ends caused by its going can be told apart.
    bool destroyRequested() const { return destroyRequested_; }
    /// The game this object lives in; null for templates and objects still being built.
    Game* game() const { return game_; }

    // Transform, local.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEulerDegrees(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // Transform, world.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEulerDegrees(degrees)); }
    /// The world scale, ignoring any shear from rotated parents.
    Vec3 lossyScale() const;
    const glm::mat4& localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// Changes whenever this object's world transform may have changed.
    uint64_t transformStamp() const { return stamp_; }
    /// Components attached here that listen for contacts that go on (see TypeInfo::listensForStay).
    int stayListeners() const { return stayListeners_; }
    /// Asks the game to list this object among the moved ones (Game::takeMoved)
    /// whenever its world transform or its layer changes. For the physics area.
    void watchMoves() { watchMoves_ = true; }

    // Components.
    template <class T> T* addComponent() { return static_cast<T*>(addComponent(T::staticType())); }
    Component* addComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of type T (or derived) in attach order.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth-first in child order.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && game_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (includeInactive || c->activeSelf_)
                if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object, then its ancestors.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Game;
    friend class Component;

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
    }
    void markTransformDirty();
    void noteMoved();
    void updateWorld() const;
    void refreshActivity(bool parentActive, std::vector<GameObject*>& became, std::vector<GameObject*>& lost);

    std::string name_;
    std::string tag_ = "Untagged";
    int sceneIndex_ = -1;            ///< the scene a top-level object belongs to
    int stayListeners_ = 0;
    std::uint8_t layer_ = 0;         ///< 0 to 31
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; ///< only objects in a game's scene are ever active in hierarchy
    bool persistent_ = false;        ///< meaningful on top-level objects
    bool destroyRequested_ = false;
    bool watchMoves_ = false;
    bool inMoved_ = false;           ///< listed in the game's moved objects
    mutable bool worldDirty_ = true;
    uint64_t rootOrder_ = 0;         ///< on top-level objects: rises with their place in the game's roots
    Game* game_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    uint64_t stamp_ = 0;
};

} // namespace engine
