#pragma once
// Trigger physics without contact solving: bodies carry colliders (proxies),
// dynamic bodies integrate velocity and gravity, and after every step the
// world reports which trigger pairs began, stayed or ended overlapping.
//
// Contact rule: two proxies are in contact when both are enabled, at least one
// is a trigger, at least one belongs to a simulated body (of any type), they do
// not belong to the same body, the layer matrix lets their layers meet, and
// their shapes overlap (touching counts).
//
// Event order: after each step, every pair gets at most one event, and events
// come sorted by the pair (lower proxy index, higher proxy index); `a` is
// always the proxy with the lower index. A pair's end comes at the step after
// one side was disabled, destroyed, moved away, put on a layer that may not
// meet, or its body left the simulation.
//
// Changes during delivery: the listener may create, move, reshape, enable,
// disable and destroy proxies and bodies while events are delivered. The events
// of the step in progress are fixed before delivery starts and all of them are
// delivered; destroys are held until delivery ends so every handle in the
// remaining events stays valid; everything takes effect in the next step.
//
// Cost: a step touches the moving bodies, the proxies whose pose or settings
// changed, their candidate pairs and the pairs in contact; proxies at rest are
// only met through the bounding-volume trees.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

/// Handle of a body in a TriggerWorld; the zero handle is null.
struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const BodyHandle&) const = default;
};

/// Handle of a collider proxy in a TriggerWorld; the zero handle is null.
struct ProxyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ProxyHandle&) const = default;
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 velocity{0.0f, 0.0f};
    float gravityScale = 1.0f;
};

struct ProxyDef {
    BodyHandle body; ///< null = a lone static collider outside any simulated body
    ColliderShape shape;
    Pose2D pose;
    int layer = 0;
    bool enabled = true;
    bool isTrigger = false;
    std::uint64_t userData = 0; ///< handed back in events and query hits
    bool reportsStay = true;    ///< false: its contacts that go on are left out unless the other side reports them
};

enum class ContactPhase : std::uint8_t { Begin, Stay, End };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    ProxyHandle a, b; ///< a.index < b.index
    std::uint64_t userA = 0, userB = 0;
};

class TriggerWorld;

/// Receives the events of a step, in the order described above.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void onContact(TriggerWorld& world, const ContactEvent& event) = 0;
};

struct QueryHit {
    ProxyHandle proxy;
    std::uint64_t userData = 0;
};

/// Strict weak order on hits, "a before b"; ties keep the proxy index order.
using HitRanking = std::function<bool(const QueryHit& a, const QueryHit& b)>;

class TriggerWorld {
public:
    TriggerWorld();
    ~TriggerWorld();
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    /// Gravity applied to dynamic bodies, scaled by each body's gravity scale.
    void setGravity(glm::vec2 gravity);
    glm::vec2 gravity() const;

    void setLayerMatrix(const LayerMatrix& matrix);
    const LayerMatrix& layerMatrix() const;
    /// Bit n set = proxies on layer n are never hit by point queries.
    void setQueryIgnoredLayers(std::uint32_t mask);

    BodyHandle createBody(const BodyDef& def);
    /// The body's proxies stay, as lone static colliders.
    void destroyBody(BodyHandle body);
    bool isValid(BodyHandle body) const;
    void setBodyType(BodyHandle body, BodyType type);
    /// A body out of the simulation neither moves nor has contacts, and its
    /// proxies are not hit by queries.
    void setBodySimulated(BodyHandle body, bool simulated);
    void setVelocity(BodyHandle body, glm::vec2 velocity);
    void setGravityScale(BodyHandle body, float scale);
    /// Only records where the owner put the body; proxies move by their poses.
    void setBodyPosition(BodyHandle body, glm::vec2 position);
    BodyType bodyType(BodyHandle body) const;
    bool bodySimulated(BodyHandle body) const;
    glm::vec2 velocity(BodyHandle body) const;
    float gravityScale(BodyHandle body) const;
    /// Moved by integration for dynamic bodies.
    glm::vec2 bodyPosition(BodyHandle body) const;

    ProxyHandle createProxy(const ProxyDef& def);
    /// Its contacts end at the next step. With `reportEnds` false they are
    /// dropped without an end instead: for an owner that has just told the
    /// other sides itself (see contactsOf).
    void destroyProxy(ProxyHandle proxy, bool reportEnds = true);
    /// The proxies in contact with `proxy` after the last step, by index.
    void contactsOf(ProxyHandle proxy, std::vector<ProxyHandle>& out) const;
    bool isValid(ProxyHandle proxy) const;
    void setPose(ProxyHandle proxy, const Pose2D& pose);
    void setShape(ProxyHandle proxy, const ColliderShape& shape);
    void setLayer(ProxyHandle proxy, int layer);
    void setEnabled(ProxyHandle proxy, bool enabled);
    void setTrigger(ProxyHandle proxy, bool isTrigger);
    void setBody(ProxyHandle proxy, BodyHandle body);
    void setUserData(ProxyHandle proxy, std::uint64_t userData);
    /// Whether the step's Stay events include this proxy's contacts (a pair is
    /// reported while either side wants it; Begin and End always are).
    void setReportsStay(ProxyHandle proxy, bool reports);
    Pose2D pose(ProxyHandle proxy) const;
    ColliderShape shape(ProxyHandle proxy) const;
    int layer(ProxyHandle proxy) const;
    bool enabled(ProxyHandle proxy) const;
    bool isTrigger(ProxyHandle proxy) const;
    BodyHandle body(ProxyHandle proxy) const;
    std::uint64_t userData(ProxyHandle proxy) const;

    /// Integrates dynamic bodies by dt, updates contacts and delivers this
    /// step's events to the listener (may be null). Not reentrant.
    void step(float dt, ContactListener* listener);

    /// Every enabled proxy containing the point, except those on query-ignored
    /// layers (unless `allLayers`) or on bodies out of the simulation; ordered
    /// by `ranking`, ties (and everything when no ranking is given) by proxy index.
    void pointQuery(glm::vec2 point, std::vector<QueryHit>& hits, const HitRanking& ranking = {},
                    bool allLayers = false);

    /// Whether the two proxies' shapes overlap now, ignoring every contact rule.
    bool shapesOverlap(ProxyHandle a, ProxyHandle b);
    /// Pairs in contact after the last step.
    std::size_t contactCount() const;
    std::size_t proxyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
