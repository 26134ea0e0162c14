/*
 * Runs one game: it keeps the object tree, steps it frame by frame and takes components through
 * create, enable, first frame, disable and destroy. Trees come in through adopt or addObjects,
 * which attach every object and component first and only then let activate run callbacks. destroy
 * merely queues; flushDestroys, near the end of frame and of loadSceneNow, does the freeing.
 * Several games can be alive in one process, so frame and the calls that add objects first make
 * their own game current, which also switches run storage and handles.
 */
#include "engine/core/game.h"

#include "engine/core/detail/copy.h"
#include "engine/core/detail/scheduler.h"
#include "engine/core/detail/services.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

Game* Game::current_ = nullptr;

namespace {
// Built on first use, so keepRegistry can be called from another file's static initialiser.
std::vector<const TypeInfo*>& registryTypes() {
    static std::vector<const TypeInfo*> types;
    return types;
}

// Every game alive, so a game that goes can hand "current" back to one that is still there.
std::vector<Game*>& liveGames() {
    static std::vector<Game*> games;
    return games;
}
// Only compares the address, so `g` may point at a game that has already been destroyed.
bool alive(Game* g) {
    auto& games = liveGames();
    return g && std::find(games.begin(), games.end(), g) != games.end();
}
// Ids start at 1, which leaves 0 for setCurrent to mean that no run is current.
uint32_t nextRunId() {
    static uint32_t next = 0;
    return ++next;
}
} // namespace

// Hands the queue of moved objects to the caller and leaves the caller's old buffer behind for
// reuse. Refs to objects destroyed since they were queued stay in `out`, so readers must expect
// null.
void Game::takeMoved(std::vector<Ref<GameObject>>& out) {
    out.clear();
    out.swap(moved_);
    for (const Ref<GameObject>& r : out)
        if (GameObject* o = r.get()) o->inMoved_ = false;
}

// The constructor copies this list, so a type added later gets no registry in games that already
// exist. Repeated calls for one type add it once.
bool Game::keepRegistry(const TypeInfo& type) {
    auto& types = registryTypes();
    if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
    return true;
}

// Sorts lazily, when a member was added or the hierarchy changed since the last sort. The returned
// reference is to the live list: attaching or destroying a matching component changes it under the
// reader.
const std::vector<Component*>& Game::registeredComponents(const TypeInfo& type) const {
    static const std::vector<Component*> none;
    for (const Registry& r : registries_) {
        if (r.type != &type) continue;
        if (!r.sorted || r.sortedAt != hierarchyChanges_) {
            std::vector<std::pair<std::vector<uint64_t>, Component*>> keyed;
            keyed.reserve(r.members.size());
            // A component's place in hierarchy order as a sortable key: its top-level object's
            // order, each child index (+1) down to its object, then 0 and its index on the
            // object, so that an object's components come before its children's.
            for (Component* c : r.members) {
                std::vector<uint64_t> key;
                const GameObject* o = c->object_;
                const auto& comps = o->components_;
                key.push_back(static_cast<uint64_t>(
                    std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }) - comps.begin()));
                key.push_back(0);
                for (; o->parent_; o = o->parent_) key.push_back(o->siblingIndex() + 1);
                key.push_back(o->rootOrder_);
                // The key was gathered from the component upwards, so it is turned round. For
                // component 1 on the second child of the root with order 5, the pushes 1, 0, 2, 5
                // become 5, 2, 0, 1; the root's own components have 5, 0, ... and sort before it.
                std::reverse(key.begin(), key.end());
                keyed.emplace_back(std::move(key), c);
            }
            std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (size_t i = 0; i < keyed.size(); ++i) r.members[i] = keyed[i].second;
            r.sorted = true;
            r.sortedAt = hierarchyChanges_;
        }
        return r.members;
    }
    // Reached when keepRegistry was not called for the type before this game was constructed.
    log("registered: the engine keeps no registry of " + type.name);
    return none;
}


// The three globals must change together, or callbacks would run with one game's objects and
// another game's storage or handles.
void Game::setCurrent(Game* game) {
    current_ = game;
    RunStorage::current_ = game ? &game->runStorage_ : nullptr;
    HandleTable::setCurrentRun(game ? game->runId_ : 0);
}

void Game::makeCurrent() {
    if (current_ != this) setCurrent(this);
}

// previous_ takes the current game before setCurrent replaces it, so that the destructor can hand
// the role back.
Game::Game(GameOptions options)
    : runId_(nextRunId()), previous_(current_), options_(options), random_(options.seed),
      scheduler_(std::make_unique<Scheduler>(*this)) {
    liveGames().push_back(this);
    setCurrent(this);
    pack_ = Pack::fromSettings({});
    // Registries are filled in before the services are made, so a component attached by a factory
    // is already entered in them.
    for (const TypeInfo* t : registryTypes()) registries_.push_back(Registry{t, {}});
    for (auto& entry : serviceEntries()) {
        services_.push_back(entry.factory(*this));
        // If two entries share a type, both services run but the later one is found by type.
        servicesByType_[entry.type] = services_.back().get();
    }
}

Game::~Game() {
    Game* was = current_;
    // The destroy callbacks below must see this game as current, even if another one was in use.
    setCurrent(this);
    // Everything goes, persistent objects included, with their callbacks. A callback
    // may move an object to the top level on the way, so go on until none is left.
    for (size_t guard = 0; !roots_.empty() && guard < 1000000; ++guard) destroyNow(roots_.front());
    pendingDestroyObjects_.clear();
    pendingDestroyComponents_.clear();
    // Only now, because destroyNow calls the scheduler to stop sequences.
    scheduler_.reset();
    // The run's values go with it, after its objects (whose destroy calls may
    // still unsubscribe from its events) and before its services.
    runStorage_.clear();
    services_.clear();
    std::erase(liveGames(), this);
    // If game B was made while A was current, destroying B gives the role back to A. Destroying A
    // while B is current keeps B. With no live candidate, nothing is current.
    if (was != this && alive(was)) setCurrent(was);
    else setCurrent(alive(previous_) ? previous_ : nullptr);
}

// ---- Pack and scenes ----

bool Game::loadPack(const std::string& pathOrName, ContentErrors& errors) {
    auto pack = Pack::load(pathOrName, errors);
    if (!pack) return false;
    usePack(std::move(pack));
    return true;
}

// Also takes over the pack's step length and step cap. Objects already in the game are left as
// they are.
void Game::usePack(std::unique_ptr<Pack> pack) {
    pack_ = std::move(pack);
    time_.fixedDeltaTime = pack_->settings().fixedStep;
    time_.maxFixedStepsPerFrame = pack_->settings().maxFixedStepsPerFrame;
}

// Only notes the index; frame carries it out after the timed sequences. A second valid call before
// then replaces the first.
void Game::loadScene(int index) {
    if (index < 0 || index >= pack_->sceneCount()) {
        log("loadScene: there is no scene " + std::to_string(index) + " in pack '" + pack_->settings().name + "'");
        return;
    }
    pendingScene_ = index;
}

// Frees the old scene's objects before returning, so a component of that scene must not call it
// from its own callback; loadScene is the way to do that.
bool Game::loadSceneNow(int index, ContentErrors* errors) {
    makeCurrent();
    bool ok = carryOutSceneLoad(index, errors);
    flushDestroys();
    return ok;
}

bool Game::carryOutSceneLoad(int index, ContentErrors* errors) {
    ContentErrors local;
    ContentErrors& errs = errors ? *errors : local;
    // Tested again because usePack may have changed the pack after loadScene accepted the index.
    if (index < 0 || index >= pack_->sceneCount()) {
        errs.push_back({"", "", "", "", "there is no scene " + std::to_string(index)});
        log(errs.back().text());
        return false;
    }
    // Build the new scene apart first, so a bad scene leaves the current one untouched.
    size_t before = errs.size();
    // `errs` may already hold the caller's earlier entries, so only growth past `before` counts as
    // a failure.
    auto built = pack_->buildScene(index, errs);
    if (errs.size() > before) {
        for (size_t i = before; i < errs.size(); ++i) log(errs[i].text());
        log("loadScene: scene " + std::to_string(index) + " was not loaded");
        return false;
    }
    // Walks a copy, because destroyNow removes entries from roots_.
    for (GameObject* r : std::vector<GameObject*>(roots_))
        if (!r->persistent_) destroyNow(r);
    // Set before addObjects, which stamps this index on the new roots.
    activeScene_ = index;
    addObjects(std::move(built));
    // Services hear of the scene before the event's subscribers do. Create and enable calls have
    // run by now, but first-frame calls wait for the next frame.
    for (auto& s : services_) s->sceneLoaded();
    sceneLoaded.raise();
    return true;
}

// ---- Objects ----

void Game::addRoot(GameObject* o) {
    // Numbers only grow and are not reused, so roots sort by the order in which they were added.
    o->rootOrder_ = nextRootOrder_++;
    roots_.push_back(o);
}

void Game::removeRoot(GameObject* o) {
    auto it = std::find(roots_.begin(), roots_.end(), o);
    if (it != roots_.end()) roots_.erase(it);
}

void Game::attachTree(GameObject* o) {
    o->game_ = this;
    HandleTable::instance().setRun(o->handle(), runId_);
    ++objectCount_;
    for (auto& c : o->components_) attachComponent(*c);
    for (GameObject* child : o->children_) attachTree(child);
}

// Stores the component's index in each list it joins, so that detachComponent can find the entry
// without a search.
void Game::attachComponent(Component& c) {
    HandleTable::instance().setRun(c.handle(), runId_);
    c.slot_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&c);
    const TypeInfo& type = c.typeInfo();
    if (type.listensForStay) {
        ++c.object_->stayListeners_;
        // Goes up on removal too, so it marks that something changed and is not a total.
        ++stayListenerChanges_;
    }
    if (type.hasFixedStep) {
        c.fixedSlot_ = static_cast<uint32_t>(fixedSteppers_.members.size());
        fixedSteppers_.members.push_back(&c);
    }
    if (type.hasUpdate) {
        c.updateSlot_ = static_cast<uint32_t>(updaters_.members.size());
        updaters_.members.push_back(&c);
    }
    for (Registry& r : registries_)
        if (c.typeInfo().isA(*r.type)) {
            r.members.push_back(&c);
            r.sorted = false;
        }
    // Added to an object that is already active: it is created and enabled at once.
    if (c.object_->activeInHierarchy_) activate({c.object_});
}

// Entries are set to null and not erased, since frame may be walking the lists by index and other
// components' stored slots must stay right. flushDestroys closes the gaps later. Checking that the
// slot still holds `c` makes a second detach harmless to the counts.
void Game::detachComponent(Component& c) {
    if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
        components_[c.slot_] = nullptr;
        ++nullComponents_;
        if (c.typeInfo().listensForStay) {
            --c.object_->stayListeners_;
            ++stayListenerChanges_;
        }
    }
    auto leave = [&c](CallList& calls, uint32_t& slot) {
        if (slot < calls.members.size() && calls.members[slot] == &c) {
            calls.members[slot] = nullptr;
            ++calls.nulls;
        }
        slot = UINT32_MAX;
    };
    leave(fixedSteppers_, c.fixedSlot_);
    leave(updaters_, c.updateSlot_);
    c.slot_ = UINT32_MAX;
    // Erasing keeps the remaining order, so the registry's sorted flag can stay as it is.
    for (Registry& r : registries_)
        if (auto it = std::find(r.members.begin(), r.members.end(), &c); it != r.members.end()) r.members.erase(it);
}

GameObject* Game::adopt(std::unique_ptr<GameObject> root, GameObject* parent, int sceneIndex) {
    // From here the tree is held by raw pointers, and destroyNow deletes it.
    GameObject* raw = root.release();
    // Attach without activity first, then activate the whole copy in hierarchy order.
    raw->activeInHierarchy_ = false;
    attachTree(raw);
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(raw);
    } else {
        raw->sceneIndex_ = sceneIndex;
        addRoot(raw);
    }
    std::vector<GameObject*> became, lost;
    raw->refreshActivity(parent ? parent->activeInHierarchy_ : true, became, lost);
    activate(became);
    return raw;
}

std::vector<GameObject*> Game::addObjects(std::vector<std::unique_ptr<GameObject>> roots) {
    makeCurrent();
    std::vector<GameObject*> added;
    for (auto& r : roots) {
        GameObject* raw = r.release();
        raw->activeInHierarchy_ = false;
        // Attach the whole set before any create call, then create in hierarchy order.
        attachTree(raw);
        raw->parent_ = nullptr;
        raw->sceneIndex_ = activeScene_;
        addRoot(raw);
        added.push_back(raw);
    }
    std::vector<GameObject*> became, lost;
    // Activity is settled for all the roots before any callback, so the first root's onCreate
    // already finds the later roots active.
    for (GameObject* r : added) r->refreshActivity(true, became, lost);
    activate(became);
    return added;
}

GameObject* Game::createObject(std::string name, GameObject* parent) {
    makeCurrent();
    return adopt(std::make_unique<GameObject>(std::move(name)), parent, activeScene_);
}

GameObject* Game::instantiate(const Template& tpl, Vec3 position, Quat rotation, GameObject* parent) {
    // Callers must be ready for null, which is what a template that failed to build gives.
    if (!tpl.rootPtr()) {
        log("instantiate: template '" + tpl.name() + "' could not be loaded");
        return nullptr;
    }
    return instantiate(tpl.root(), position, rotation, parent);
}

GameObject* Game::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    makeCurrent();
    auto copy = detail::deepCopy(original);
    // Place the copy before it is attached so its create calls see where it stands.
    if (parent) {
        // `position` and `rotation` are in world space and are turned into the parent's. Under an
        // unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes (2, 0, 0).
        copy->localPosition_ = parent->inverseTransformPoint(position);
        copy->localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * rotation);
    } else {
        copy->localPosition_ = position;
        copy->localRotation_ = rotation;
    }
    copy->markTransformDirty();
    return adopt(std::move(copy), parent, activeScene_);
}

// Takes no placement, so the copy keeps the local transform that deepCopy gives it, now relative
// to `parent`.
GameObject* Game::instantiate(const GameObject& original, GameObject* parent) {
    makeCurrent();
    return adopt(detail::deepCopy(original), parent, activeScene_);
}

// Marks the root, because a scene load tests the flag on roots alone; the whole tree around
// `object` survives with it.
void Game::markPersistent(GameObject& object) { object.root().persistent_ = true; }

GameObject* Game::find(std::string_view path) const {
    // "House/Kitchen/Lamp" is split into the root name "House" and "Kitchen/Lamp", which that root
    // searches. Roots may share a name, so a failed search goes on to the next one.
    size_t slash = path.find('/');
    std::string_view top = path.substr(0, slash);
    for (GameObject* r : roots_)
        if (r->name_ == top) {
            if (slash == std::string_view::npos) return r;
            if (GameObject* found = r->find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

// ---- Activity ----

void Game::activate(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            // A callback may deactivate the object or add components; re-check before each call.
            if (!o->activeInHierarchy_ || o->destroyRequested_) break;
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            // A disabled component is still created here; it just gets no onEnable until it is
            // enabled.
            if (!c.created_) {
                c.created_ = true;
                c.onCreate();
            }
            // onCreate may have disabled the component or deactivated its object, so
            // enableComponent checks everything again.
            if (c.enabled_) enableComponent(c);
        }
    }
}

void Game::deactivate(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            // An onDisable may have switched the object back on; the components not yet reached
            // then stay live.
            if (o->activeInHierarchy_) break;
            Component& c = *o->components_[i];
            scheduler_->stopOwnedBy(c);
            disableComponent(c);
        }
    }
}

void Game::enableComponent(Component& c) {
    if (c.live_ || !c.created_ || c.destroyed_ || !c.enabled_ || !c.object_->activeInHierarchy_) return;
    // Set before the callback, so enabling again from inside onEnable does nothing, and disabling
    // there is matched by an onDisable.
    c.live_ = true;
    // Switching off and on before the first frame queues the component twice; runFirstFrames skips
    // the second entry through firstFrameDone_.
    if (!c.firstFrameDone_) pendingFirstFrame_.emplace_back(&c);
    c.onEnable();
}

void Game::disableComponent(Component& c) {
    if (!c.live_) return;
    // Cleared first, so an onDisable that ends up back here does not run twice.
    c.live_ = false;
    c.onDisable();
}

// ---- Destruction ----

void Game::destroy(GameObject* object) {
    if (!object) return;
    // Template prototypes do not belong to the running game and must not be queued.
    if (object->game_ != this) {
        log("destroy: '" + object->path() + "' is not an object of the running game (a template?)");
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    // Held as a Ref: if a parent is freed earlier in the flush, this entry reads as null and is
    // skipped.
    pendingDestroyObjects_.emplace_back(object);
}

void Game::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (!component->object_ || component->object_->game_ != this) return;
    component->destroyed_ = true;
    pendingDestroyComponents_.emplace_back(component);
}

void Game::flushDestroys() {
    // Destroy callbacks may ask for more destruction; those go in the same flush.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // The list is moved out so that requests made by the callbacks go into an empty one and
        // are handled in the next round.
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& c : comps)
            if (Component* live = c.get()) destroyComponentNow(live);
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& o : objects)
            if (GameObject* live = o.get()) destroyNow(live);
    }
    // Compacts only when more than 64 entries, and more than a quarter of the list, are null. With
    // 65 nulls, a list of 200 is compacted (260 > 200) and one of 300 is not.
    if (nullComponents_ > 64 && nullComponents_ * 4 > components_.size()) {
        size_t w = 0;
        for (Component* c : components_)
            if (c) {
                c->slot_ = static_cast<uint32_t>(w);
                components_[w++] = c;
            }
        components_.resize(w);
        nullComponents_ = 0;
    }
    // Same thresholds for the two call lists. Survivors keep their order, so callbacks still run
    // in the same sequence, and each stored slot is rewritten to match.
    auto compact = [](CallList& calls, uint32_t Component::*slot) {
        if (calls.nulls <= 64 || calls.nulls * 4 <= calls.members.size()) return;
        size_t w = 0;
        for (Component* c : calls.members)
            if (c) {
                c->*slot = static_cast<uint32_t>(w);
                calls.members[w++] = c;
            }
        calls.members.resize(w);
        calls.nulls = 0;
    };
    compact(fixedSteppers_, &Component::fixedSlot_);
    compact(updaters_, &Component::updateSlot_);
}

namespace {
// Lists parents before their children, so the disable and destroy callbacks run from the top down.
void collectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* c : o->children()) collectSubtree(c, out);
}
} // namespace

void Game::destroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    // Everything in the subtree is disabled before the first onDestroy, so no onDestroy meets a
    // sibling or child that is still live.
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            scheduler_->stopOwnedBy(*c);
            disableComponent(*c);
        }
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->created_ && !c->destroyedCalled_) {
                c->destroyedCalled_ = true;
                c->onDestroy();
            }
    // Callbacks above may have re-parented things; take the object out wherever it now is.
    subtree.clear();
    // Collected afresh, so objects moved in by the callbacks go too and those moved out are not
    // freed here.
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            // Stops sequences that the callbacks above have started.
            scheduler_->stopOwnedBy(*c);
            c->live_ = false;
            detachComponent(*c);
        }
    }
    objectCount_ -= subtree.size();
    if (object->parent_) {
        auto& sib = object->parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), object));
        object->parent_ = nullptr;
    } else {
        removeRoot(object);
    }
    delete object;
}

void Game::destroyComponentNow(Component* c) {
    scheduler_->stopOwnedBy(*c);
    disableComponent(*c);
    if (c->created_ && !c->destroyedCalled_) {
        c->destroyedCalled_ = true;
        c->onDestroy();
    }
    // A second stop, for sequences started by onDisable or onDestroy; their owner is about to be
    // freed.
    scheduler_->stopOwnedBy(*c);
    // Must come before the erase below, which frees `c`.
    detachComponent(*c);
    auto& list = c->object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// ---- Frames ----

void Game::runFirstFrames() {
    // Components enabled by a first-frame call get theirs in the same pass.
    for (size_t i = 0; i < pendingFirstFrame_.size(); ++i) {
        Component* c = pendingFirstFrame_[i].get();
        // Skips components that were destroyed, already served or disabled since they were queued.
        if (!c || c->firstFrameDone_ || !c->live_) continue;
        c->firstFrameDone_ = true;
        c->onFirstFrame();
    }
    // Those still disabled wait for their next enable, which queues them again.
    pendingFirstFrame_.clear();
}

void Game::frame(double dt) {
    makeCurrent();
    ++time_.frameCount;
    float step = static_cast<float>(std::min<double>(std::max(dt, 0.0), time_.maximumDeltaTime));
    // Takes the raw dt, while game time takes the clamped and scaled one. With a maximumDeltaTime
    // of 0.1 and a timeScale of 2, a dt of 0.5 adds 0.5 here and 0.2 to time.
    time_.unscaledTime += dt;
    time_.deltaTime = step * time_.timeScale;
    time_.time += time_.deltaTime;

    // 1. Input.
    for (auto& s : services_) s->beginFrame();
    // 2. First frames.
    runFirstFrames();
    // 3. Fixed steps, catching up at most a bounded number per frame.
    accumulator_ += time_.deltaTime;
    const float fixed = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from putting off a step that is due. With a fixed step of
    // 0.02, a deltaTime of 0.05 on an empty accumulator gives two steps and carries 0.01 over. A
    // fixed step of zero or less runs none.
    while (fixed > 0 && accumulator_ + 1e-7 >= fixed && steps < time_.maxFixedStepsPerFrame) {
        accumulator_ -= fixed;
        ++steps;
        const float frameDelta = time_.deltaTime;
        // Code in the step reads deltaTime as the step length; the frame's own value is put back
        // afterwards.
        time_.deltaTime = fixed;
        time_.inFixedStep = true;
        // Read once, so components added during this step wait for the next one.
        const size_t n = fixedSteppers_.members.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = fixedSteppers_.members[i];
            if (c && c->live_ && c->firstFrameDone_) c->onFixedStep();
        }
        for (auto& s : services_) s->physicsStep(fixed);
        scheduler_->resumeFixedStepWaiters();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // Drops the backlog when the cap was reached with a whole step still due; otherwise slow
    // frames would pile up ever more steps. With a cap of 5 and steps of 0.02, a deltaTime of 0.2
    // runs five and discards the other 0.1.
    if (steps == time_.maxFixedStepsPerFrame && accumulator_ >= fixed) accumulator_ = 0;
    // 4. Per-frame callbacks; components added on the way wait for their first frame.
    const size_t n = updaters_.members.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_.members[i];
        if (c && c->live_ && c->firstFrameDone_) c->onUpdate();
    }
    // 5. Timed sequences.
    scheduler_->resumeFrameWaiters();
    // 6. Scene load.
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so that a loadScene call made by the new scene's callbacks is
        // kept for the next frame.
        pendingScene_ = -1;
        carryOutSceneLoad(index, nullptr);
    }
    // 7. Destructions, then drawing.
    flushDestroys();
    for (auto& s : services_) s->endFrame();
}

void Game::runFor(double seconds, double frameTime) {
    // unscaledTime would not advance and the loop below would never end.
    if (frameTime <= 0) return;
    // The slack keeps rounding from adding a frame. One second in frames of 0.3 takes four, ending
    // at 1.2.
    double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end) frame(frameTime);
}

size_t Game::sequenceCount() const { return scheduler_->count(); }

// Counts unfinished sequences whose owner is gone or inactive. deactivate and destroyNow stop
// their owners' sequences, so a count above zero shows one that got past them.
size_t Game::orphanSequenceCount() const {
    size_t n = 0;
    for (auto& s : scheduler_->ordered)
        if (!s->done && !s->stopRequested && (!s->owner || !s->owner->object_->activeInHierarchy_)) ++n;
    return n;
}

// ---- Operations by name ----

bool callOperation(Component& component, std::string_view name, const OpArg& arg) {
    const OpInfo* op = component.typeInfo().findOp(name);
    if (!op) return false;
    // Indexed by the variant's alternative, so the order here must match that of OpArg.
    static const OpArgKind kinds[] = {OpArgKind::None, OpArgKind::Int, OpArgKind::Bool, OpArgKind::String,
                                      OpArgKind::Float};
    OpArgKind given = kinds[arg.index()];
    if (given != op->arg) {
        // A whole number may stand for a float argument.
        if (op->arg == OpArgKind::Float && given == OpArgKind::Int) {
            // Works in this direction only: an int 3 is passed on as 3.0, but a float given to an
            // int operation is refused.
            op->call(component, OpArg(static_cast<float>(std::get<int>(arg))));
            return true;
        }
        log("callOperation: " + component.typeInfo().name + "." + std::string(name) +
            " takes a different argument than the one given");
        return false;
    }
    op->call(component, arg);
    return true;
}

bool callOperation(GameObject& object, std::string_view name, const OpArg& arg) {
    bool any = false;
    // Copy: an operation may add or remove components.
    std::vector<Ref<Component>> comps;
    for (auto& c : object.components()) comps.emplace_back(c.get());
    // The refs turn null for components that an earlier operation destroyed. True means at least
    // one component took the call.
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->typeInfo().findOp(name)) any |= callOperation(*c, name, arg);
    if (!any) log("callOperation: no component on '" + object.path() + "' has an operation " + std::string(name));
    return any;
}

} // namespace engine
