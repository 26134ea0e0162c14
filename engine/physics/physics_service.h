#pragma once
// Trigger physics as an engine service: before each physics step it brings the
// trigger world up to date with what changed since the last one (the colliders
// and bodies whose fields were set, the objects that moved or changed layer,
// the bodies that came or went, the objects whose stay listeners came or
// went), steps it, moves dynamic bodies' objects, then delivers the contacts.
// Nothing is done for what rests, so an idle scene's step costs next to nothing.
//
// Delivery: the step's events in the world's order (by proxy pair, see
// trigger_world.h); for each event side a then side b; for each side, every
// component on the collider's object and then, if it is another object, every
// component on its body's object, each given the other collider. An object
// inactive at delivery gets nothing (the other side still does). Contact
// callbacks reach components whether or not they are enabled, and those whose
// destruction is pending until it takes effect.
//
// A destroyed collider cannot be named after it is gone, so its ends are
// delivered to the other sides when the destruction takes effect (end of the
// frame, or a scene load), not at the next step. Every other loss of a side
// (disabled collider, deactivated object, body out of simulation, layers that
// may not meet) ends at the next step.
#include "engine/core/service.h"
#include "engine/core/types.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_world.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Game;
class GameObject;
class Rigidbody2D;

class PhysicsService final : public Service {
public:
    explicit PhysicsService(Game& game);
    ~PhysicsService() override;

    void physicsStep(float dt) override;
    std::vector<PhysicsHit> pointQuery(Vec2 worldPoint);
    std::vector<PhysicsHit> collidersAt(Vec2 worldPoint);
    /// The pairs of colliders in contact after the last step, each pair once (the debug overlay draws them).
    void contactPairs(std::vector<std::pair<const Collider*, const Collider*>>& out) const;
    TriggerWorld& world() { return world_; }

    // For the components' life cycle.
    void colliderEnabled(Collider& c);
    void colliderDisabled(Collider& c);
    void colliderDestroyed(Collider& c);
    void bodyEnabled(Rigidbody2D& b);
    void bodyDisabled(Rigidbody2D& b);
    // A field of the component was set to a new value.
    void colliderChanged(Collider& c);
    void bodyChanged(Rigidbody2D& b);

private:
    void sync();
    void syncSettings();
    void syncMoved();
    void syncBodies();
    void syncColliders();
    void syncPlacement(Collider& c);
    void syncStay(Collider& c);
    void syncBodyFields(Rigidbody2D& b);
    void syncColliderFields(Collider& c);
    void updateFaller(Rigidbody2D& b);
    void resyncSubtree(GameObject& top);
    void writeBackBodies();
    void deliver(Collider& self, Collider& other, ContactPhase phase);
    Collider* colliderOf(std::uint64_t userData) const;
    Rigidbody2D* liveBodyFor(const GameObject& object) const;

    Game& game_;
    TriggerWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> fallers_; // the simulated dynamic bodies, as last synced
    std::vector<Ref<Collider>> changedColliders_;
    std::vector<Ref<Rigidbody2D>> changedBodies_;
    // Objects whose body came or went: the colliders below them look for theirs again.
    std::vector<Ref<GameObject>> bodiesMoved_;
    std::uint64_t stayListenerChanges_ = 0; // the game's count when the colliders' stay flags were last set
    std::vector<Ref<GameObject>> moved_;
    std::array<std::uint32_t, 32> layerRows_{};
    std::uint32_t queryIgnored_ = 0;
    bool settingsRead_ = false;

    // A step's events wait here until the bodies are written back. Only what
    // delivery needs is kept (the two colliders and the phase), and the list
    // goes with the step, so a heap of props at rest holds no copy of its
    // contacts between steps.
    struct Pending {
        std::uint64_t userA = 0, userB = 0;
        ContactPhase phase = ContactPhase::Begin;
    };
    struct Collector : ContactListener {
        std::vector<Pending> events;
        void onContact(TriggerWorld&, const ContactEvent& e) override { events.push_back({e.userA, e.userB, e.phase}); }
    } collector_;
};

} // namespace engine
