/*
 * Implements a scene-graph node: ownership of children and components, activity, parenting, path
 * lookup and a lazily cached world matrix. Changes to the local transform mark the object and its
 * subtree dirty, and the matrix is rebuilt from the top down when next read. Activity is cached
 * per object too, and a change is gathered into two lists that go to the game. An object can also
 * exist without a game; links, names and transforms still work then, but the steps that notify the
 * game are skipped.
 */
#include "engine/core/game_object.h"

#include "engine/core/game.h"
#include "engine/core/log.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Shared by all objects, so a stamp value is not handed out twice; an equal stamp on one object
// means it was not marked again in between.
uint64_t gTransformStamp = 0;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) { stamp_ = ++gTransformStamp; }

GameObject::~GameObject() {
    // Children are owned by their parent; components by their object.
    for (GameObject* c : children_) delete c;
    children_.clear();
    components_.clear();
}

void GameObject::setLayer(int layer) {
    // Out-of-range layers are pulled to the nearest end: 40 becomes 31 and -3 becomes 0.
    layer_ = static_cast<std::uint8_t>(std::clamp(layer, 0, 31));
    noteMoved();
}

// The flag inMoved_ keeps an object from being listed again while it is set, however often it
// moves.
void GameObject::noteMoved() {
    if (!watchMoves_ || inMoved_ || !game_) return;
    inMoved_ = true;
    game_->moved_.emplace_back(this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Without a game just the object's own flag changes; activeInHierarchy_ keeps its old value.
    if (!game_) return;
    std::vector<GameObject*> became, lost;
    refreshActivity(parent_ ? parent_->activeInHierarchy_ : true, became, lost);
    if (!lost.empty()) game_->deactivate(lost);
    if (!became.empty()) game_->activate(became);
}

// Fills the lists parent before child and updates the cached flags on the way, so the whole
// subtree is consistent before the caller passes the lists to the game.
void GameObject::refreshActivity(bool parentActive, std::vector<GameObject*>& became,
                                 std::vector<GameObject*>& lost) {
    bool now = parentActive && activeSelf_;
    // Descendants depend only on their ancestors, so an unchanged object means an unchanged subtree.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    (now ? became : lost).push_back(this);
    for (GameObject* c : children_) c->refreshActivity(now, became, lost);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::isPersistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Such a link would make a cycle, and the loops that climb parent_ would never end.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        log("GameObject::setParent: '" + path() + "' cannot be parented under its own descendant");
        return;
    }
    if (parent && parent->game_ != game_) {
        log("GameObject::setParent: '" + path() + "' and its new parent belong to different games");
        return;
    }
    // The world values must be read before the links change, since they are computed through the
    // old parent.
    Vec3 worldPos{}, worldScale{};
    Quat worldRot{};
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    // Unparenting keeps the scene (or persistence) the object had through its old top.
    GameObject& oldRoot = root();
    const bool wasPersistent = oldRoot.persistent_;
    const int oldScene = oldRoot.sceneIndex_;

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else if (game_) {
        game_->removeRoot(this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // Persistence is read from the top-level object, so a child's own flag is cleared.
        persistent_ = false;
    } else {
        persistent_ = wasPersistent;
        sceneIndex_ = oldScene;
        if (game_) game_->addRoot(this);
    }

    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->inverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * worldRot);
            Vec3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3; a flat parent axis
            // gives 0 instead of a division by zero.
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values are kept, because the new ancestors change the world
    // matrix.
    markTransformDirty();

    if (game_) {
        game_->hierarchyChanged();
        std::vector<GameObject*> became, lost;
        // Runs last, so the game is told about activity changes with the new links and transform
        // in place.
        refreshActivity(parent ? parent->activeInHierarchy_ : true, became, lost);
        if (!lost.empty()) game_->deactivate(lost);
        if (!became.empty()) game_->activate(became);
    }
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal: with four siblings three remain, so index 9 becomes 3, the end.
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
    if (game_) game_->hierarchyChanged();
}

// Walks one path part at a time from this object. Empty parts are skipped, so "A//B" equals "A/B"
// and an empty path returns the object itself. Going above the top with ".." gives null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            o = o->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        // The first child with the name wins; there is no backtracking to a later namesake if the
        // rest of the path fails.
        for (GameObject* c : o->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        o = next;
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

// ---- Transform ----

void GameObject::markTransformDirty() {
    stamp_ = ++gTransformStamp;
    // A dirty descendant was listed when it became dirty and has not been read since
    // (reading it cleans its ancestors), so the walk's early end misses no one.
    noteMoved();
    // A dirty object always has dirty descendants, so a dirty child ends the walk.
    worldDirty_ = true;
    for (GameObject* c : children_)
        if (!c->worldDirty_) c->markTransformDirty();
        else c->stamp_ = ++gTransformStamp;
}

void GameObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformDirty();
}

void GameObject::setLocalRotation(Quat q) {
    // Normalized because the matrix conversion expects a unit quaternion and repeated products
    // drift from unit length.
    localRotation_ = glm::normalize(q);
    markTransformDirty();
}

void GameObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformDirty();
}

void GameObject::updateWorld() const {
    if (!worldDirty_) return;
    // Applied right to left: scale, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        // The parent is brought up to date first, which also keeps a clean object from sitting
        // under a dirty one.
        parent_->updateWorld();
        world_ = parent_->world_ * local;
    } else {
        world_ = local;
    }
    worldDirty_ = false;
}

const glm::mat4& GameObject::localToWorld() const {
    updateWorld();
    return world_;
}

Vec3 GameObject::position() const { return Vec3(localToWorld()[3]); }

void GameObject::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

// Composed from the quaternions up the chain rather than taken from the matrix, where scale would
// distort it.
Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(Quat q) {
    // Solves parent rotation * local = q for the local rotation.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// A per-axis product that ignores rotation between levels, so it is approximate when a rotated
// child sits under an unevenly scaled parent.
Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 GameObject::transformPoint(Vec3 local) const { return Vec3(localToWorld() * glm::vec4(local, 1)); }

// Undone one level at a time rather than by inverting the world matrix: game
// objects are often scaled flat (scale z 0, or 0 in every axis while hidden),
// which makes that matrix singular. A flat axis maps back to 0.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first. With a top-level object at x 10, scale 2 and no
    // rotation, world x 16 becomes 6, then 3.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    for (int axis = 0; axis < 3; ++axis) p[axis] = localScale_[axis] != 0.0f ? p[axis] / localScale_[axis] : 0.0f;
    return p;
}

// ---- Components ----

Component* GameObject::addComponent(const TypeInfo& type) {
    if (!type.create) {
        log("GameObject::addComponent: component type " + type.name + " cannot be created (abstract)");
        return nullptr;
    }
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    // Set before attaching, so the game receives a component that already knows its object.
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (game_) game_->attachComponent(*raw);
    // The object keeps ownership; the caller gets a plain pointer it must not delete.
    return raw;
}

} // namespace engine
