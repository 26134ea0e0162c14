#include "engine/physics/physics_service.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

DH_REGISTER_SERVICE(PhysicsService, 20);

namespace {

// The generation takes the upper 32 bits and the index the lower: generation 2 with index 5 packs
// to 0x0000000200000005. unpackHandle relies on this layout.
std::uint64_t packHandle(Handle h) { return (std::uint64_t(h.generation) << 32) | h.index; }
Handle unpackHandle(std::uint64_t v) { return {std::uint32_t(v), std::uint32_t(v >> 32)}; }

// The object's world transform seen in the xy plane: where its x and y axes
// land. A mirror (a negative scale, or a half turn about y as characters turn
// round) shows as a negative y scale, so offsets land on the mirrored side.
Pose2D poseOf(const GameObject& o) {
    // glm matrices are indexed by column first, so m[0] and m[1] are the images of the x and y
    // axes and m[3] is the translation.
    const glm::mat4& m = o.localToWorld();
    const Vec2 x(m[0][0], m[0][1]);
    const Vec2 y(m[1][0], m[1][1]);
    const float det = x.x * y.y - x.y * y.x;
    const float sx = glm::length(x);
    const float sy = glm::length(y);
    // Rotation is read from the x axis alone, so a mirror has to show in y. A half turn about y
    // sends x to (-1, 0) and leaves y at (0, 1): det is -1, the rotation is pi and the scale is
    // (1, -1), which maps (1, 0) to (-1, 0) and (0, 1) to itself.
    return {{m[3][0], m[3][1]}, std::atan2(x.y, x.x), {sx, det < 0.0f ? -sy : sy}};
}

// Someone hears the collider's contacts that go on: a listener on its object or on its body's.
bool stayHeard(const Collider& c, const Rigidbody2D* rb) {
    const GameObject& own = c.gameObject();
    if (own.stayListeners() > 0) return true;
    return rb && &rb->gameObject() != &own && rb->gameObject().stayListeners() > 0;
}

// A function-local static is built on first use, so the hook can be installed during static
// initialisation of another source file.
Physics::DrawRankHook& rankHook() {
    static Physics::DrawRankHook hook;
    return hook;
}

} // namespace

PhysicsService::PhysicsService(Game& game) : game_(game) {}
PhysicsService::~PhysicsService() {
    for (Collider* c : colliders_) {
        c->service_ = nullptr;
        c->slot_ = UINT32_MAX;
    }
    for (Rigidbody2D* b : bodies_) {
        b->service_ = nullptr;
        b->slot_ = UINT32_MAX;
        b->body_ = {};
    }
}

// ---- life cycle --------------------------------------------------------------

void PhysicsService::colliderEnabled(Collider& c) {
    if (world_.isValid(c.proxy_)) {
        world_.setEnabled(c.proxy_, true);
        return;
    }
    GameObject& o = c.gameObject();
    Rigidbody2D* rb = liveBodyFor(o);
    ProxyDef def;
    def.body = rb ? rb->body_ : BodyHandle{};
    def.shape = c.localShape();
    def.pose = poseOf(o);
    def.layer = o.layer();
    def.isTrigger = c.isTrigger;
    def.userData = packHandle(c.handle());
    c.body_ = rb;
    def.reportsStay = c.syncedStay_ = stayHeard(c, rb);
    c.proxy_ = world_.createProxy(def);
    o.watchMoves();
    c.syncedShape_ = def.shape;
    c.syncedLayer_ = def.layer;
    c.syncedTrigger_ = def.isTrigger;
    c.poseStamp_ = o.transformStamp();
    c.slot_ = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsService::colliderDisabled(Collider& c) { world_.setEnabled(c.proxy_, false); }

void PhysicsService::colliderDestroyed(Collider& c) {
    if (!world_.isValid(c.proxy_)) return;
    // After this the collider is gone, so the other sides hear of it now.
    std::vector<ProxyHandle> partners;
    world_.contactsOf(c.proxy_, partners);
    world_.destroyProxy(c.proxy_, false);
    c.proxy_ = {};
    if (c.slot_ < colliders_.size()) {
        colliders_[c.slot_] = colliders_.back();
        colliders_[c.slot_]->slot_ = c.slot_;
        colliders_.pop_back();
        c.slot_ = UINT32_MAX;
    }
    for (ProxyHandle p : partners)
        if (Collider* other = colliderOf(world_.userData(p))) deliver(*other, c, ContactPhase::End);
}

void PhysicsService::colliderChanged(Collider& c) {
    if (c.queued_ || c.slot_ >= colliders_.size()) return;
    c.queued_ = true;
    changedColliders_.emplace_back(&c);
}

void PhysicsService::bodyEnabled(Rigidbody2D& b) {
    if (b.body_) return;
    GameObject& o = b.gameObject();
    const Vec3 p = o.position();
    BodyDef def;
    def.type = b.bodyType;
    def.simulated = b.simulated;
    def.position = {p.x, p.y};
    def.velocity = b.velocity;
    def.gravityScale = b.gravityScale;
    b.body_ = world_.createBody(def);
    b.syncedType_ = def.type;
    b.syncedSimulated_ = def.simulated;
    b.syncedGravityScale_ = def.gravityScale;
    b.syncedVelocity_ = b.velocity;
    b.syncedPosition_ = def.position;
    b.poseStamp_ = o.transformStamp();
    o.watchMoves();
    b.slot_ = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back(&b);
    updateFaller(b);
    bodiesMoved_.emplace_back(&o);
}

void PhysicsService::bodyDisabled(Rigidbody2D& b) {
    if (!b.body_) return;
    world_.destroyBody(b.body_);
    b.body_ = {};
    if (b.slot_ < bodies_.size()) {
        bodies_[b.slot_] = bodies_.back();
        bodies_[b.slot_]->slot_ = b.slot_;
        bodies_.pop_back();
        b.slot_ = UINT32_MAX;
    }
    updateFaller(b);
    bodiesMoved_.emplace_back(&b.gameObject());
}

void PhysicsService::bodyChanged(Rigidbody2D& b) {
    if (b.queued_ || !b.body_) return;
    b.queued_ = true;
    changedBodies_.emplace_back(&b);
}

// In the list of simulated dynamic bodies exactly while the world moves it by its velocity.
void PhysicsService::updateFaller(Rigidbody2D& b) {
    const bool falls = b.body_ && b.syncedType_ == BodyType::Dynamic && b.syncedSimulated_;
    const bool listed = b.fallerSlot_ < fallers_.size() && fallers_[b.fallerSlot_] == &b;
    if (falls == listed) return;
    if (falls) {
        b.fallerSlot_ = static_cast<std::uint32_t>(fallers_.size());
        fallers_.push_back(&b);
        return;
    }
    fallers_[b.fallerSlot_] = fallers_.back();
    fallers_[b.fallerSlot_]->fallerSlot_ = b.fallerSlot_;
    fallers_.pop_back();
    b.fallerSlot_ = UINT32_MAX;
}

// ---- syncing the world with the scene ---------------------------------------------

Rigidbody2D* PhysicsService::liveBodyFor(const GameObject& object) const {
    // Follows the same rule as Collider::attachedRigidbody. The two must stay alike, or contacts
    // would be reported to a different body from the one the world uses.
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) return rb;
    return nullptr;
}

void PhysicsService::syncSettings() {
    const PackSettings& s = game_.pack().settings();
    // settingsRead_ forces the first send, even when the pack's values happen to equal the initial
    // members.
    if (!settingsRead_ || s.layerMatrix != layerRows_) {
        layerRows_ = s.layerMatrix;
        world_.setLayerMatrix(LayerMatrix::fromRows(layerRows_.data()));
    }
    if (!settingsRead_ || s.queryIgnoredLayers != queryIgnored_) {
        queryIgnored_ = s.queryIgnoredLayers;
        world_.setQueryIgnoredLayers(queryIgnored_);
    }
    settingsRead_ = true;
}

void PhysicsService::sync() {
    syncSettings();
    syncMoved();
    syncBodies();
    syncColliders();
}

// Objects that moved or changed layer: their bodies' positions, their colliders' poses, bodies and layers.
void PhysicsService::syncMoved() {
    game_.takeMoved(moved_);
    for (const Ref<GameObject>& r : moved_) {
        GameObject* o = r.get();
        if (!o) continue;
        for (const auto& comp : o->components()) {
            if (auto* b = dynamic_cast<Rigidbody2D*>(comp.get())) {
                if (b->service_ != this || !b->body_ || o->transformStamp() == b->poseStamp_) continue;
                b->poseStamp_ = o->transformStamp();
                const Vec3 p = o->position();
                b->syncedPosition_ = {p.x, p.y};
                world_.setBodyPosition(b->body_, b->syncedPosition_);
            } else if (auto* c = dynamic_cast<Collider*>(comp.get())) {
                if (c->slot_ >= colliders_.size() || colliders_[c->slot_] != c) continue;
                if (o->transformStamp() != c->poseStamp_) syncPlacement(*c);
                if (o->layer() != c->syncedLayer_) world_.setLayer(c->proxy_, c->syncedLayer_ = o->layer());
            }
        }
    }
    moved_.clear();
}

// The fields set since the last step.
void PhysicsService::syncBodies() {
    for (const Ref<Rigidbody2D>& r : changedBodies_)
        if (Rigidbody2D* b = r.get()) {
            b->queued_ = false;
            if (b->service_ == this && b->body_) syncBodyFields(*b);
        }
    changedBodies_.clear();
}

void PhysicsService::syncBodyFields(Rigidbody2D& b) {
    const BodyHandle h = b.body_;
    if (b.bodyType != b.syncedType_) world_.setBodyType(h, b.syncedType_ = b.bodyType);
    if (b.simulated != b.syncedSimulated_) world_.setBodySimulated(h, b.syncedSimulated_ = b.simulated);
    if (b.gravityScale != b.syncedGravityScale_) world_.setGravityScale(h, b.syncedGravityScale_ = b.gravityScale);
    if (b.velocity != b.syncedVelocity_) world_.setVelocity(h, b.syncedVelocity_ = b.velocity);
    updateFaller(b);
}

// Where the collider stands and which body it belongs to (a move may be a re-parenting).
void PhysicsService::syncPlacement(Collider& c) {
    const GameObject& o = c.gameObject();
    c.poseStamp_ = o.transformStamp();
    world_.setPose(c.proxy_, poseOf(o));
    Rigidbody2D* rb = liveBodyFor(o);
    const bool otherBody = rb != c.body_.get();
    c.body_ = rb;
    world_.setBody(c.proxy_, rb ? rb->body_ : BodyHandle{});
    if (otherBody) syncStay(c);
}

void PhysicsService::syncStay(Collider& c) {
    if (const bool heard = stayHeard(c, c.body_.get()); heard != c.syncedStay_) world_.setReportsStay(c.proxy_, c.syncedStay_ = heard);
}

void PhysicsService::syncColliderFields(Collider& c) {
    if (const ColliderShape shape = c.localShape(); !(shape == c.syncedShape_))
        world_.setShape(c.proxy_, c.syncedShape_ = shape);
    if (c.isTrigger != c.syncedTrigger_) world_.setTrigger(c.proxy_, c.syncedTrigger_ = c.isTrigger);
}

// The colliders on `top` and below it, whose body may have come or gone.
void PhysicsService::resyncSubtree(GameObject& top) {
    std::vector<GameObject*> open{&top};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        for (const auto& comp : o->components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
                syncPlacement(*c);
                if (o->layer() != c->syncedLayer_) world_.setLayer(c->proxy_, c->syncedLayer_ = o->layer());
            }
        for (GameObject* child : o->children()) open.push_back(child);
    }
}

void PhysicsService::syncColliders() {
    for (const Ref<GameObject>& r : bodiesMoved_)
        if (GameObject* o = r.get()) resyncSubtree(*o);
    bodiesMoved_.clear();
    if (game_.stayListenerChanges() != stayListenerChanges_) {
        // Rare: a listener came or went; every collider looks again.
        stayListenerChanges_ = game_.stayListenerChanges();
        for (Collider* c : colliders_) syncStay(*c);
    }
    for (const Ref<Collider>& r : changedColliders_)
        if (Collider* c = r.get()) {
            c->queued_ = false;
            if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) syncColliderFields(*c);
        }
    changedColliders_.clear();
}

void PhysicsService::writeBackBodies() {
    // Nothing runs between the sync and here, so the fallers listed there are the ones the world moved.
    for (Rigidbody2D* b : fallers_) {
        const BodyHandle h = b->body_;
        if (const Vec2 v = world_.velocity(h); v != b->syncedVelocity_) b->writeBackVelocity(v);
        const Vec2 p = world_.bodyPosition(h);
        if (p == b->syncedPosition_) continue;
        GameObject& o = b->gameObject();
        o.setPosition({p.x, p.y, o.position().z});
        b->syncedPosition_ = p;
        b->poseStamp_ = o.transformStamp();
    }
}

// ---- the step and delivery -------------------------------------------------------

void PhysicsService::physicsStep(float dt) {
    sync();
    collector_.events.clear();
    world_.step(dt, &collector_);
    writeBackBodies();
    // Delivered after the step so callbacks see moved objects and may change
    // anything; such changes reach the world at the next step.
    std::vector<Pending> events;
    events.swap(collector_.events);
    for (const Pending& e : events) {
        Collider* a = colliderOf(e.userA);
        Collider* b = colliderOf(e.userB);
        if (!a || !b) continue;
        deliver(*a, *b, e.phase);
        deliver(*b, *a, e.phase);
    }
}

// Appends each touching pair once to out, without clearing what is already there. Both colliders
// list each other as partners, and only the one at the lower address adds the pair.
void PhysicsService::contactPairs(std::vector<std::pair<const Collider*, const Collider*>>& out) const {
    std::vector<ProxyHandle> partners;
    for (Collider* c : colliders_) {
        if (!c || !world_.isValid(c->proxy_)) continue;
        partners.clear();
        world_.contactsOf(c->proxy_, partners);
        for (ProxyHandle p : partners)
            if (Collider* other = colliderOf(world_.userData(p)); other && c < other) out.emplace_back(c, other);
    }
}

Collider* PhysicsService::colliderOf(std::uint64_t userData) const {
    // Only colliders' handles go into the world, and a handle never outlives
    // its object's generation, so the cast needs no check.
    return static_cast<Collider*>(static_cast<Component*>(HandleTable::instance().resolve(unpackHandle(userData))));
}

// Tells every component on self's object, whatever its type, and then those on the object of its
// body. It covers one side only, so a full event takes two calls with the colliders swapped.
void PhysicsService::deliver(Collider& self, Collider& other, ContactPhase phase) {
    auto send = [&](GameObject& target) {
        if (!target.activeInHierarchy()) return;
        // By index: a callback may add components (they hear the next event);
        // nothing leaves the list before the end of the frame.
        const auto& comps = target.components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* comp = comps[i].get();
            switch (phase) {
            case ContactPhase::Begin: comp->onContactBegin(other); break;
            case ContactPhase::Stay: comp->onContactStay(other); break;
            case ContactPhase::End: comp->onContactEnd(other); break;
            }
        }
    };
    GameObject& own = self.gameObject();
    send(own);
    // The body found at the last sync, unless it has left physics since.
    Rigidbody2D* rb = self.body_.get();
    if (!rb || !rb->body_) rb = self.attachedRigidbody();
    // When the body sits on the collider's own object, its components have already been told, and
    // a second send would repeat the event.
    if (rb && &rb->gameObject() != &own) send(rb->gameObject());
}

// ---- point query -----------------------------------------------------------------

std::vector<PhysicsHit> PhysicsService::pointQuery(Vec2 worldPoint) {
    sync();
    std::vector<QueryHit> found;
    world_.pointQuery(worldPoint, found);
    struct Ranked {
        PhysicsHit hit;
        DrawRank rank;
        float z;
        std::size_t order;
    };
    std::vector<Ranked> ranked;
    const Physics::DrawRankHook& hook = rankHook();
    for (const QueryHit& h : found) {
        Collider* c = colliderOf(h.userData);
        if (!c) continue;
        GameObject& o = c->gameObject();
        ranked.push_back({{c, &o}, hook ? hook(o) : DrawRank{}, o.position().z, ranked.size()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank.draws != b.rank.draws) return a.rank.draws;
        if (a.rank.draws) {
            if (a.rank.hi != b.rank.hi) return a.rank.hi > b.rank.hi;
            if (a.rank.lo != b.rank.lo) return a.rank.lo > b.rank.lo;
        }
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    std::vector<PhysicsHit> hits;
    hits.reserve(ranked.size());
    for (const Ranked& r : ranked) hits.push_back(r.hit);
    return hits;
}

std::vector<PhysicsHit> PhysicsService::collidersAt(Vec2 worldPoint) {
    sync();
    std::vector<QueryHit> found;
    world_.pointQuery(worldPoint, found, {}, true);
    std::vector<PhysicsHit> hits;
    for (const QueryHit& h : found)
        if (Collider* c = colliderOf(h.userData)) hits.push_back({c, &c->gameObject()});
    return hits;
}

std::vector<PhysicsHit> Physics::collidersAt(Vec2 worldPoint) {
    Game* g = Game::current();
    // With no current game, or none of this service in it, the answer is an empty list rather than
    // an error.
    PhysicsService* s = g ? g->service<PhysicsService>() : nullptr;
    return s ? s->collidersAt(worldPoint) : std::vector<PhysicsHit>{};
}

std::vector<PhysicsHit> Physics::pointQuery(Vec2 worldPoint) {
    Game* g = Game::current();
    PhysicsService* s = g ? g->service<PhysicsService>() : nullptr;
    return s ? s->pointQuery(worldPoint) : std::vector<PhysicsHit>{};
}

// Replaces the earlier hook. An empty function switches draw ranking off, because pointQuery tests
// the hook before calling it.
void Physics::setDrawRankHook(DrawRankHook hook) { rankHook() = std::move(hook); }
const Physics::DrawRankHook& Physics::drawRankHook() { return rankHook(); }

} // namespace engine
