#pragma once
// The running game: the pack, the objects of the current scene and the
// persistent ones, the frame loop, time, and the services of the other engine
// areas. One Game is current at a time; components reach it through the free
// functions at the bottom of this file.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct SequenceState;

struct GameOptions {
    bool headless = true;        ///< no window: silent audio, software drawing
    int displayWidth = 1280;     ///< the display's resolution in headless runs
    int displayHeight = 720;
    uint64_t seed = 1;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The game components are running in.
    static Game* current() { return current_; }
    /// Makes this game the current one: its objects, its PerRun values and its
    /// services are the ones that engine calls and game code reach. Frames,
    /// scene loads and object creation do this by themselves.
    void makeCurrent();
    /// This run's number: unique in the process, never 0.
    uint32_t runId() const { return runId_; }
    /// The PerRun values of this run.
    RunStorage& runStorage() { return runStorage_; }
    const GameOptions& options() const { return options_; }

    // ---- Pack and scenes ----
    /// Loads a pack folder (or a name under content/). False, with errors, when it is bad.
    bool loadPack(const std::string& pathOrName, ContentErrors& errors);
    /// Uses a pack made in code.
    void usePack(std::unique_ptr<Pack> pack);
    const Pack& pack() const { return *pack_; }
    /// Requests a scene load; it happens at the end of the current frame.
    void loadScene(int index);
    /// Loads a scene at once (start-up and tests, outside a frame). False when
    /// the scene is bad; the current scene is then left as it was.
    bool loadSceneNow(int index, ContentErrors* errors = nullptr);
    int activeSceneIndex() const { return activeScene_; }
    /// Raised after each scene load, once the new scene's objects are created.
    Event sceneLoaded;

    // ---- Objects ----
    /// A new empty active object at the top level of the active scene, or under `parent`.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    /// A deep copy of a template or object, placed at a world position and rotation.
    GameObject* instantiate(const Template& tpl, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    /// A deep copy keeping the original's local transform.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// Adds detached objects (built from scene text, say) to the active scene as
    /// top-level objects: all are attached first, then created in hierarchy order.
    std::vector<GameObject*> addObjects(std::vector<std::unique_ptr<GameObject>> roots);
    /// Destruction takes effect at the end of the frame.
    void destroy(GameObject* object);
    void destroy(Component* component);
    /// Keeps the object's whole hierarchy (by its top-level object) across scene loads.
    void markPersistent(GameObject& object);
    /// Top-level objects, persistent ones included, in creation order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    /// An object by its path from the top ("House/Kitchen/Lamp"), active or not.
    GameObject* find(std::string_view path) const;
    /// Every live component of type T in hierarchy order, inactive objects included.
    template <class T> std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (GameObject* r : roots_) {
            auto found = r->getComponentsInChildren<T>(true);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    size_t objectCount() const { return objectCount_; }
    /// Hands over the objects that watch their moves (GameObject::watchMoves) and
    /// moved or changed layer since the last call; gone ones read as null.
    void takeMoved(std::vector<Ref<GameObject>>& out);
    /// Changes whenever a component that listens for contacts that go on comes or goes.
    uint64_t stayListenerChanges() const { return stayListenerChanges_; }

    /// Every live component of type T (or derived) in hierarchy order, inactive
    /// objects included, like findAll; but T must keep a registry (DH_KEEP_REGISTRY),
    /// so the cost follows the number of T and not the size of the scene.
    template <class T> std::vector<T*> registered() const {
        std::vector<T*> out;
        for (Component* c : registeredComponents(T::staticType()))
            if (!c->destroyed_) out.push_back(static_cast<T*>(c));
        return out;
    }
    /// The same, untyped: the components of a registry type, live ones only, in hierarchy order.
    const std::vector<Component*>& registeredComponents(const TypeInfo& type) const;
    /// Asks every game to keep a registry of components of this type (at start-up, before any game).
    /// For the types the engine looks up often that come in handfuls (UI elements, buttons).
    static bool keepRegistry(const TypeInfo& type);

    // ---- Frames and time ----
    /// Runs one frame of `dt` seconds in the fixed frame order.
    void frame(double dt);
    /// Runs frames until `seconds` of game time have passed.
    void runFor(double seconds, double frameTime);
    const Time& time() const { return time_; }
    Time& timeSettings() { return time_; }
    Random& random() { return random_; }
    /// The number of timed sequences alive.
    size_t sequenceCount() const;
    /// Sequences still waiting although their owner's object is no longer active
    /// (always 0 unless something is broken; the soak harness checks it).
    size_t orphanSequenceCount() const;

    // ---- Services ----
    template <class S> S* service() const {
        auto it = servicesByType_.find(typeid(S));
        return it == servicesByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Internal to the engine: the sequence scheduler.
    struct Scheduler;
    Scheduler& scheduler() { return *scheduler_; }

private:
    friend class GameObject;
    friend class Component;

    GameObject* adopt(std::unique_ptr<GameObject> root, GameObject* parent, int sceneIndex);
    void attachTree(GameObject* object);
    void attachComponent(Component& c);
    void detachComponent(Component& c);
    void activate(const std::vector<GameObject*>& objects);
    void deactivate(const std::vector<GameObject*>& objects);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void flushDestroys();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void runFirstFrames();
    bool carryOutSceneLoad(int index, ContentErrors* errors);
    void addRoot(GameObject* o);
    void removeRoot(GameObject* o);
    void hierarchyChanged() { ++hierarchyChanges_; }

    /// The components of one registry type; sorted into hierarchy order when asked
    /// after a member came or went or the hierarchy was re-ordered.
    struct Registry {
        const TypeInfo* type = nullptr;
        mutable std::vector<Component*> members;
        mutable bool sorted = true;
        mutable uint64_t sortedAt = 0; ///< hierarchyChanges_ when last sorted
    };

    static Game* current_;
    static void setCurrent(Game* game);
    uint32_t runId_;
    Game* previous_; ///< the game current when this one was made, current again when this one goes
    GameOptions options_;
    std::unique_ptr<Pack> pack_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_; ///< live components in attach order; null after removal
    size_t nullComponents_ = 0;
    std::vector<Ref<Component>> pendingFirstFrame_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    size_t objectCount_ = 0;
    std::vector<Registry> registries_;
    /// The components whose types have a fixed-step or per-frame callback, in attach
    /// order (null after removal): the frame calls only those, not every component.
    struct CallList {
        std::vector<Component*> members;
        size_t nulls = 0;
    };
    CallList fixedSteppers_, updaters_;
    uint64_t hierarchyChanges_ = 0; ///< re-parenting and sibling moves so far
    uint64_t nextRootOrder_ = 0;
    std::vector<Ref<GameObject>> moved_;
    uint64_t stayListenerChanges_ = 0;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    double accumulator_ = 0;
    Time time_;
    Random random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Service>> services_;
    std::map<std::type_index, Service*> servicesByType_;
    RunStorage runStorage_; // declared last: the run's values outlive its services
};

/// Keeps a per-game registry of Type's components (see Game::registered); at namespace scope in one .cpp.
#define DH_KEEP_REGISTRY(Type)                                                                      \
    [[maybe_unused]] static const bool dhKeepRegistry_##Type = ::engine::Game::keepRegistry(Type::staticType());

// ---- Shortcuts for components ----
inline Game& game() { return *Game::current(); }
inline const Time& time() { return Game::current()->time(); }
inline float deltaTime() { return Game::current()->time().deltaTime; }
inline void destroy(GameObject* o) { Game::current()->destroy(o); }
inline void destroy(Component* c) { Game::current()->destroy(c); }
inline GameObject* instantiate(const Template& t, Vec3 p, Quat r, GameObject* parent = nullptr) {
    return Game::current()->instantiate(t, p, r, parent);
}
inline GameObject* instantiate(const GameObject& o, Vec3 p, Quat r, GameObject* parent = nullptr) {
    return Game::current()->instantiate(o, p, r, parent);
}
inline void markPersistent(GameObject& o) { Game::current()->markPersistent(o); }
inline void loadScene(int index) { Game::current()->loadScene(index); }
inline int activeSceneIndex() { return Game::current()->activeSceneIndex(); }
/// A uniform integer from a to b - 1 (a when b <= a).
inline int randomRange(int a, int b) { return Game::current()->random().range(a, b); }
/// A uniform float in [a, b).
inline float randomRange(float a, float b) { return Game::current()->random().rangeFloat(a, b); }

/// Calls the named operation on every component of `object` that has it.
/// Returns false (and logs) when none has it or the argument does not fit.
bool callOperation(GameObject& object, std::string_view op, const OpArg& arg = {});
/// Calls the named operation on one component.
bool callOperation(Component& component, std::string_view op, const OpArg& arg = {});

} // namespace engine
