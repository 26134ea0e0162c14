#include "engine/physics/trigger_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/detail/world_shape.h"

namespace engine {
namespace {

constexpr std::uint32_t kNone = UINT32_MAX;
// Extra room around a proxy's bounds in the tree, on top of the tree's own
// margin and motion prediction: a mover then leaves its box (and queries the
// tree for new pairs) every dozen steps or so instead of every few.
constexpr float kTreeMargin = 0.2f;
// Proxies wider or taller than this (floor zones, room masks) live in a tree
// of their own: boxes spanning a whole scene make every node of a shared tree
// wide, and each mover's look for new pairs would descend half of it.
constexpr float kWideExtent = 8.0f;
// A mover's tree box reaches ahead along its way, as far as the tree's own
// prediction would take it in this many times its last move: a mover then
// leaves its box (a move in the tree and a look for new pairs, the dearest
// work of a step) a third less often, for a few more candidate pairs.
constexpr float kLookAhead = 6.0f;
// What the prediction is given at most per axis (the tree reaches four times
// as far): a prop flung across a room does not drag a box the room's length.
constexpr float kMostAhead = 0.25f;
// How many pairs ahead a step fetches what their tests read.
constexpr std::size_t kFetchAhead = 8;

// Puts the smaller index in the high half, so both argument orders give the same key and sorted
// keys run by smaller index, then larger. For 7 and 3 the key is 3 * 2^32 + 7.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(a) << 32) | b;
}

// What a pair's test reads (the baked shape and the flags) fills the first
// cache line; the tree's box, read when the shapes' bounds part, the second.
struct alignas(64) Proxy {
    detail::WorldShape world;
    bool alive = false;
    bool enabled = true;
    bool trigger = false;
    bool reportsStay = true;
    bool wide = false; // lives in the wide tree
    // Pending work for the next step (or query), set when the proxy joins `touched`.
    bool needsSync = false;  // pose or shape changed: rebake and move in the tree
    bool needsQuery = false; // look for new pairs: new proxy, left its fat box, or refiltered
    b2AABB fat{}; // the tree's box for this proxy
    std::uint32_t body = kNone;
    int layer = 0;
    std::uint32_t generation = 1;
    std::uint64_t user = 0;
    std::int32_t treeId = -1;
    ColliderShape shape;
    Pose2D pose;
    // The sine and cosine of `rotation`: a mover rebakes its shape every step
    // but hardly ever turns.
    float rotation = 0.0f;
    b2Rot rot{0.0f};
    std::vector<std::uint32_t> pairs;
};

// Bodies and proxies refer to each other by index: a proxy whose `body` is i is listed once in
// bodies[i].proxies. Code that changes one side has to change the other, or integrate() would move
// the wrong shapes.
struct Body {
    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    bool alive = false;
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float gravityScale = 1.0f;
    std::uint32_t generation = 1;
    std::int32_t moverSlot = -1;
    std::vector<std::uint32_t> proxies;
};

// A heap of props makes tens of thousands of candidate pairs, so a pair is
// kept small: pairs lie packed in one array (a destroyed pair's place is taken
// by the last one), and a pair knows its place in one side's list only: the
// side that had more pairs when it was made (a floor zone, say, next to a
// prop). The other side's list is short and searched from its end.
struct Pair {
    std::uint32_t a = 0, b = 0; // proxy indices, a < b
    std::uint32_t slot : 30 = 0; // position in the list of a, or of b when `slotOnB`
    std::uint32_t slotOnB : 1 = 0;
    std::uint32_t touching : 1 = 0;
    // Needs no test while the two sides' travel sums stay below this: what
    // both had travelled when last tested, plus how far their bounds were
    // apart, or for a contact how deep they were in each other (see
    // `unchanged`). Rounded down when stored, so it can only ask for a test too soon.
    float clearUntil = 0.0f;

    std::uint32_t slotSide() const { return slotOnB ? b : a; }
};
static_assert(sizeof(Pair) == 16);

// At most v: the nearest float, less a unit in its last place when that
// rounded up (a step below it whatever the binade, since |f| / 2^23 is at
// least that unit).
float roundedDown(double v) {
    const float f = float(v);
    return double(f) > v ? f - std::abs(f) * 0x1p-23f : f;
}

b2Vec2 lookAhead(b2Vec2 shift) {
    return {std::clamp(kLookAhead * shift.x, -kMostAhead, kMostAhead),
            std::clamp(kLookAhead * shift.y, -kMostAhead, kMostAhead)};
}

b2AABB widened(b2AABB box) {
    const b2Vec2 m(kTreeMargin, kTreeMargin);
    box.lowerBound -= m;
    box.upperBound += m;
    return box;
}

bool isWide(const b2AABB& box) {
    const b2Vec2 extent = box.upperBound - box.lowerBound;
    return extent.x > kWideExtent || extent.y > kWideExtent;
}

// A shape without area still keeps a leaf in the tree, so its treeId stays valid and the proxy can
// come back when its scale does.
b2AABB boundsFor(const Proxy& p) {
    if (p.world.count > 0) return p.world.aabb;
    // No area: a point at the pose, or at the origin when even that is not finite.
    b2Vec2 at(p.pose.position.x, p.pose.position.y);
    if (!at.IsValid()) at.SetZero();
    b2AABB box;
    box.lowerBound = box.upperBound = at;
    return box;
}

} // namespace

struct TriggerWorld::Impl {
    glm::vec2 gravity{0.0f, -9.81f};
    LayerMatrix layers;
    std::uint32_t queryIgnored = 0;

    std::vector<Proxy> proxies;
    // By proxy, packed apart from the proxies so a step can tell which pairs
    // need no test without reading the other side: how far its bounds have
    // moved in all (any corner, either axis, summed over every change), and
    // whether a contact rule input changed this step, and whether it is in
    // `touched` (a pair of two touched proxies is taken from its lower side).
    struct Motion {
        double travel = 0.0;
        bool refiltered = false;
        bool touched = false;
        bool turned = false; // turned, scaled, reshaped or lost its area this step
        std::uint32_t partnerMark = 0; // equals `queryMark`: has a pair with the proxy looking for new ones
    };
    std::vector<Motion> motion;
    std::vector<std::uint32_t> freeProxies;
    std::vector<std::uint32_t> deadProxies; // destroyed, ends not yet delivered
    std::vector<Body> bodies;
    std::vector<std::uint32_t> freeBodies;
    // Indices of the bodies integrate() has to visit; refreshMover() keeps this list and each
    // body's moverSlot in step.
    std::vector<std::uint32_t> movers;
    std::size_t liveProxies = 0;

    b2DynamicTree tree;
    b2DynamicTree wideTree;
    std::vector<Pair> pairs;

    std::vector<std::uint32_t> touched;
    // Pairs to evaluate, with the side that did not change (fetched ahead),
    // taken a batch at a time.
    struct Work {
        std::uint32_t pair, other;
    };
    static constexpr std::size_t kWorkBatch = 256;
    std::vector<Work> work;
    // Pairs found ended by this step's tests; destroyed once the tests are
    // done, since destroying moves another pair into the freed place.
    std::vector<std::uint32_t> dropped;
    // Pairs in contact after the last step; a resting contact costs a step
    // nothing unless a side reports its stays.
    std::size_t touchingCount = 0;
    // Sorted keys of the pairs in contact where a side reports stays.
    std::vector<std::uint64_t> reported;
    // Keys whose place in `reported` may be out of date: pairs destroyed
    // outside a step without an end event, and contacts whose sides changed
    // their stay reporting. Settled in one pass at the next step, so tearing
    // down a crowded scene is not quadratic.
    std::vector<std::uint64_t> recheck;
    // A step's events are these three sorted lists, walked together while
    // delivering: begins, ends, and the stays of `reported`.
    std::vector<std::uint64_t> begun, ended;
    std::vector<std::uint64_t> changed;
    // User data changed during delivery, with the value the step's events
    // still carry.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> userAtStep;

    // Set for the whole of step() to refuse a nested one; `delivering` covers only the listener
    // calls, during which destruction is queued.
    bool stepping = false;
    bool delivering = false;
    std::vector<std::pair<ProxyHandle, bool>> deferredProxyDestroys;
    std::vector<BodyHandle> deferredBodyDestroys;

    std::uint32_t queryFrom = 0; // proxy whose fat box is being queried
    std::uint32_t queryMark = 0;
    const b2DynamicTree* queried = nullptr;
    // Set only while pointQuery() searches the tree; it switches QueryCallback() from making pairs
    // to collecting indices.
    std::vector<std::uint32_t>* queryOut = nullptr;

    // --- lookup -------------------------------------------------------------
    Proxy* get(ProxyHandle h) {
        // A handle counts only while its slot is alive and the generations match, so one to a
        // destroyed proxy gives null and the public setters ignore it.
        if (!h || h.index >= proxies.size()) return nullptr;
        Proxy& p = proxies[h.index];
        return (p.alive && p.generation == h.generation) ? &p : nullptr;
    }
    const Proxy* get(ProxyHandle h) const { return const_cast<Impl*>(this)->get(h); }
    Body* get(BodyHandle h) {
        if (!h || h.index >= bodies.size()) return nullptr;
        Body& b = bodies[h.index];
        return (b.alive && b.generation == h.generation) ? &b : nullptr;
    }
    const Body* get(BodyHandle h) const { return const_cast<Impl*>(this)->get(h); }

    bool bodySimulated(std::uint32_t body) const {
        return body != kNone && bodies[body].simulated;
    }

    // At least one side must be a trigger, and proxies of the same body never meet. Nor do two
    // proxies without a body, since bodySimulated() is false for kNone. A change to a layer, flag
    // or body read here has to go through refilter(), or existing pairs keep their old verdict.
    bool canContact(const Proxy& a, const Proxy& b) const {
        if (!a.alive || !b.alive || !a.enabled || !b.enabled) return false;
        if (!a.trigger && !b.trigger) return false;
        if (a.body != kNone && a.body == b.body) return false;
        if (!bodySimulated(a.body) && !bodySimulated(b.body)) return false;
        return layers.canMeet(a.layer, b.layer);
    }

    static detail::WorldShape bake(Proxy& p) {
        if (p.pose.rotation != p.rotation) {
            p.rotation = p.pose.rotation;
            p.rot.Set(p.rotation);
        }
        return detail::bakeShape(p.shape, p.pose, p.rot);
    }

    b2DynamicTree& treeOf(const Proxy& p) { return p.wide ? wideTree : tree; }

    void insertInTree(std::uint32_t i) {
        Proxy& p = proxies[i];
        const b2AABB bounds = boundsFor(p);
        p.wide = isWide(bounds);
        p.treeId = treeOf(p).CreateProxy(widened(bounds), reinterpret_cast<void*>(std::uintptr_t(i)));
        p.fat = treeOf(p).GetFatAABB(p.treeId);
    }

    // Both trees' proxies overlapping the box, to QueryCallback.
    void queryTrees(const b2AABB& box) {
        queried = &tree;
        tree.Query(this, box);
        queried = &wideTree;
        wideTree.Query(this, box);
        queried = nullptr;
    }

    // --- pending work -------------------------------------------------------
    void touch(std::uint32_t i, bool sync, bool query) {
        Proxy& p = proxies[i];
        p.needsSync |= sync;
        p.needsQuery |= query;
        if (!motion[i].touched) {
            motion[i].touched = true;
            touched.push_back(i);
        }
    }
    void refilter(std::uint32_t i) {
        motion[i].refiltered = true;
        touch(i, false, true);
    }

    // Call this after any input to `moving` has changed. Removal puts the last entry into the gap:
    // with movers 4, 9, 2, dropping body 4 leaves 2, 9 and gives body 2 slot 0. The body's own
    // slot is cleared last, because it may itself be the last entry.
    void refreshMover(std::uint32_t bi) {
        Body& b = bodies[bi];
        const bool moving = b.alive && b.type == BodyType::Dynamic && b.simulated &&
                            (b.velocity != glm::vec2(0.0f) ||
                             (b.gravityScale != 0.0f && gravity != glm::vec2(0.0f)));
        if (moving && b.moverSlot < 0) {
            b.moverSlot = std::int32_t(movers.size());
            movers.push_back(bi);
        } else if (!moving && b.moverSlot >= 0) {
            const std::uint32_t last = movers.back();
            movers[std::size_t(b.moverSlot)] = last;
            bodies[last].moverSlot = b.moverSlot;
            movers.pop_back();
            b.moverSlot = -1;
        }
    }

    // Brings baked shapes and the tree up to date with changed poses.
    void syncProxies() {
        for (std::uint32_t i : touched) {
            Proxy& p = proxies[i];
            if (!p.alive || !p.needsSync) continue;
            p.needsSync = false;
            const b2AABB before = boundsFor(p);
            p.world = bake(p);
            if (p.world.count == 0) motion[i].turned = true;
            const b2AABB after = boundsFor(p);
            const b2Vec2 lo = after.lowerBound - before.lowerBound, hi = after.upperBound - before.upperBound;
            motion[i].travel += std::max(std::max(std::abs(lo.x), std::abs(lo.y)), std::max(std::abs(hi.x), std::abs(hi.y)));
            if (isWide(after) != p.wide) {
                treeOf(p).DestroyProxy(p.treeId);
                insertInTree(i);
                p.needsQuery = true;
                continue;
            }
            if (p.fat.Contains(after)) continue;
            if (treeOf(p).MoveProxy(p.treeId, widened(after), lookAhead(after.GetCenter() - before.GetCenter())))
                p.needsQuery = true;
            p.fat = treeOf(p).GetFatAABB(p.treeId);
        }
    }

    // --- pairs ----------------------------------------------------------------
    // The pair of proxies a < b, or kNone.
    std::uint32_t findPair(std::uint32_t a, std::uint32_t b) const {
        // Scanning the shorter list beats a hash: a mover has a handful of pairs.
        const auto& la = proxies[a].pairs;
        const auto& lb = proxies[b].pairs;
        for (std::uint32_t pi : (la.size() <= lb.size() ? la : lb))
            if (pairs[pi].a == a && pairs[pi].b == b) return pi;
        return kNone;
    }

    // Only for proxies not yet paired (see markPartners).
    void addPair(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        if (!canContact(proxies[a], proxies[b])) return;
        const auto pi = std::uint32_t(pairs.size());
        growGently(pairs);
        Pair& pair = pairs.emplace_back();
        pair.a = a;
        pair.b = b;
        auto& la = proxies[a].pairs;
        auto& lb = proxies[b].pairs;
        pair.slotOnB = lb.size() > la.size();
        pair.slot = std::uint32_t(pair.slotOnB ? lb.size() : la.size());
        growGently(la);
        la.push_back(pi);
        growGently(lb);
        lb.push_back(pi);
    }

    // Where pair `pi` stands in the list of its side `proxy`.
    std::uint32_t placeIn(std::uint32_t proxy, std::uint32_t pi) const {
        const Pair& pair = pairs[pi];
        if (pair.slotSide() == proxy) return pair.slot;
        const auto& list = proxies[proxy].pairs;
        std::size_t k = list.size();
        while (list[--k] != pi) {}
        return std::uint32_t(k);
    }

    // Grows a list full to the brim by a quarter instead of doubling it: a
    // heap's pair lists are most of what it costs.
    template <class T> static void growGently(std::vector<T>& v) {
        if (v.size() == v.capacity()) v.reserve(v.size() + v.size() / 4 + 8);
    }

    void unlink(std::uint32_t proxy, std::uint32_t slot) {
        auto& list = proxies[proxy].pairs;
        const std::uint32_t moved = list.back();
        list[slot] = moved;
        list.pop_back();
        if (slot < list.size()) {
            Pair& m = pairs[moved];
            if (m.slotSide() == proxy) m.slot = slot;
        }
        // A proxy leaving a heap gives its list's room back.
        if (list.capacity() > 4 * list.size() + 16) std::vector<std::uint32_t>(list.begin(), list.end()).swap(list);
    }

    // Destroying moves the last pair into the freed place; pair indices held
    // across a destroy are stale.
    void destroyPair(std::uint32_t pi, bool reportEnd = true) {
        Pair& pair = pairs[pi];
        const std::uint64_t key = pairKey(pair.a, pair.b);
        if (pair.touching) {
            if (reportEnd) {
                ended.push_back(key);
            } else {
                // Only outside a step, so the count and `reported` mirror the pair flags.
                --touchingCount;
                recheck.push_back(key);
            }
        }
        unlink(pair.a, placeIn(pair.a, pi));
        unlink(pair.b, placeIn(pair.b, pi));
        const auto last = std::uint32_t(pairs.size() - 1);
        if (pi != last) {
            const std::uint32_t inA = placeIn(pairs[last].a, last), inB = placeIn(pairs[last].b, last);
            const Pair& m = pairs[pi] = pairs[last];
            proxies[m.a].pairs[inA] = pi;
            proxies[m.b].pairs[inB] = pi;
        }
        pairs.pop_back();
    }

    // Keeps or ends one pair after its proxies changed, or lists it in
    // `dropped` when they can no longer meet or their tree boxes parted.
    void evaluate(std::uint32_t pi) {
        Pair& pair = pairs[pi];
        const Proxy& a = proxies[pair.a];
        const Proxy& b = proxies[pair.b];
        // A pair is only ever made between proxies that could meet, so the
        // rules need a second look only after one side's inputs changed.
        if ((motion[pair.a].refiltered || motion[pair.b].refiltered) && !canContact(a, b)) {
            dropped.push_back(pi);
            return;
        }
        // Tight bounds that meet lie inside the tree's boxes, so only bounds
        // that part need the boxes (read from the second line) to keep the pair.
        bool now = false;
        float sure = 0.0f; // how far the sides may travel before the answer can change
        if (a.world.count > 0 && b.world.count > 0 && b2TestOverlap(a.world.aabb, b.world.aabb)) {
            const float depth = detail::overlapDepth(a.world, b.world);
            now = depth >= 0.0f;
            // Travel counts the larger axis of a step; a slide is up to
            // sqrt(2) times longer, and the bake rounds a little.
            if (now) sure = depth * 0.7f - roundingSlack(a.world.aabb, b.world.aabb);
        } else if (!b2TestOverlap(a.fat, b.fat)) {
            dropped.push_back(pi);
            return;
        } else if (a.world.count > 0 && b.world.count > 0) {
            const b2Vec2 g1 = b.world.aabb.lowerBound - a.world.aabb.upperBound;
            const b2Vec2 g2 = a.world.aabb.lowerBound - b.world.aabb.upperBound;
            sure = std::max(std::max(g1.x, g1.y), std::max(g2.x, g2.y));
        }
        pair.clearUntil = sure > 0.0f ? roundedDown(motion[pair.a].travel + motion[pair.b].travel + double(sure)) : 0.0f;
        if (now != bool(pair.touching)) {
            (now ? begun : ended).push_back(pairKey(pair.a, pair.b));
            pair.touching = now;
        }
    }

    void evaluateWork() {
        for (std::size_t k = 0; k < work.size(); ++k) {
            if (k + kFetchAhead < work.size()) {
                // Its shape, and the tree's box on the next line.
                const auto* other = reinterpret_cast<const char*>(&proxies[work[k + kFetchAhead].other]);
                __builtin_prefetch(other);
                __builtin_prefetch(other + 64);
            }
            evaluate(work[k].pair);
        }
        work.clear();
    }

    // A pair apart when last tested whose sides have not since moved by the
    // gap between them is still apart without a test. A pair in contact
    // whose sides have only slid, by less than how deep they were in each
    // other, is still in contact. Bounds bound a turned shape but depth does
    // not, so a side that turned or changed shape has its contacts tested.
    bool unchanged(const Pair& pair) const {
        const Motion& a = motion[pair.a];
        const Motion& b = motion[pair.b];
        if (a.refiltered || b.refiltered) return false;
        if (pair.touching && (a.turned || b.turned)) return false;
        return a.travel + b.travel < double(pair.clearUntil);
    }

    // What the bake may round away, at the bounds' distance from the origin.
    static float roundingSlack(const b2AABB& a, const b2AABB& b) {
        const float far = std::max({std::abs(a.lowerBound.x), std::abs(a.lowerBound.y), std::abs(a.upperBound.x),
                                    std::abs(a.upperBound.y), std::abs(b.lowerBound.x), std::abs(b.lowerBound.y),
                                    std::abs(b.upperBound.x), std::abs(b.upperBound.y)});
        return 1e-4f + 1e-6f * far;
    }

    // Most of what a mover's look for new pairs finds are the proxies it is
    // already paired with: they are marked first, so the look passes them by
    // without searching the pair lists.
    void markPartners(std::uint32_t i) {
        if (++queryMark == 0) {
            for (Motion& m : motion) m.partnerMark = 0;
            queryMark = 1;
        }
        motion[i].partnerMark = queryMark;
        for (std::uint32_t pi : proxies[i].pairs) {
            const Pair& pair = pairs[pi];
            motion[pair.a == i ? pair.b : pair.a].partnerMark = queryMark;
        }
    }

    bool QueryCallback(std::int32_t treeId) {
        const auto other = std::uint32_t(reinterpret_cast<std::uintptr_t>(queried->GetUserData(treeId)));
        if (queryOut) {
            queryOut->push_back(other);
        } else if (motion[other].partnerMark != queryMark) {
            motion[other].partnerMark = queryMark;
            addPair(queryFrom, other);
        }
        return true;
    }

    void updatePairs() {
        syncProxies();
        for (std::uint32_t i : touched) {
            Proxy& p = proxies[i];
            if (!p.alive || !p.needsQuery) continue;
            p.needsQuery = false;
            if (!p.enabled) continue;
            queryFrom = i;
            markPartners(i);
            queryTrees(p.fat);
        }
        // Each pair of a changed proxy once. The pairs and their other sides
        // lie apart in memory, so they are fetched some pairs ahead: bound by
        // memory, not work, the step then waits for many reads at once.
        work.reserve(kWorkBatch);
        for (std::uint32_t i : touched) {
            const Proxy& p = proxies[i];
            if (!p.alive) continue;
            const std::size_t n = p.pairs.size();
            for (std::size_t k = 0; k < n; ++k) {
                if (k + kFetchAhead < n) __builtin_prefetch(&pairs[p.pairs[k + kFetchAhead]]);
                const Pair& pair = pairs[p.pairs[k]];
                const std::uint32_t other = pair.a == i ? pair.b : pair.a;
                if (motion[other].touched && other < i) continue; // taken from the other side
                if (unchanged(pair)) continue;
                work.push_back({p.pairs[k], other});
                if (work.size() == kWorkBatch) evaluateWork();
            }
        }
        evaluateWork();
        // Highest first, so the pair moved into a freed place is never one still to go.
        std::sort(dropped.begin(), dropped.end(), std::greater<>());
        for (std::uint32_t pi : dropped) destroyPair(pi);
        dropped.clear();
        for (std::uint32_t i : touched) motion[i].touched = motion[i].refiltered = motion[i].turned = false;
        touched.clear();
    }

    // Velocity changes before position. From rest with gravity -9.81, gravityScale 1 and dt 0.02,
    // velocity becomes -0.1962 and the body drops by 0.003924. Its proxies get the same
    // displacement, so they keep their place relative to the body.
    void integrate(float dt) {
        for (std::uint32_t bi : movers) {
            Body& b = bodies[bi];
            b.velocity += gravity * b.gravityScale * dt;
            const glm::vec2 d = b.velocity * dt;
            if (d == glm::vec2(0.0f)) continue;
            b.position += d;
            for (std::uint32_t pi : b.proxies) {
                proxies[pi].pose.position += d;
                // No query is requested here; syncProxies() does that once the shape leaves its
                // box.
                touch(pi, true, false);
            }
        }
    }

    ProxyHandle handleOf(std::uint32_t i) const { return {i, proxies[i].generation}; }

    // Whether the pair a < b is in contact now with a side reporting stays.
    bool reportedNow(std::uint64_t key) const {
        const auto a = std::uint32_t(key >> 32), b = std::uint32_t(key);
        if (!proxies[a].alive || !proxies[b].alive) return false;
        const std::uint32_t pi = findPair(a, b);
        return pi != kNone && pairs[pi].touching && (proxies[a].reportsStay || proxies[b].reportsStay);
    }

    // A heap of props dropped at once begins thousands of contacts in one
    // step; the step's lists are not kept at that size once the contacts
    // settle into the few that change from step to step, and the pairs and
    // contacts of a heap that has gone give their room back.
    void releaseBurstBuffers() {
        trimScratch(begun);
        trimScratch(ended);
        trimScratch(changed);
        trimScratch(recheck);
        trimScratch(dropped);
        trimRoomy(pairs);
        trimRoomy(reported);
    }
    static constexpr std::size_t kKeptScratch = 256;
    // Keeps what the list holds (ends of pairs destroyed after delivery wait in
    // `ended` for the next step), only in less room.
    template <class T> static void trimScratch(std::vector<T>& v) {
        if (v.capacity() > kKeptScratch && v.size() < v.capacity() / 4) std::vector<T>(v.begin(), v.end()).swap(v);
    }
    // For lists that stay in use: shrunk to a quarter over what they hold once
    // they are less than half full.
    template <class T> static void trimRoomy(std::vector<T>& v) {
        if (v.capacity() <= kKeptScratch || v.size() >= v.capacity() / 2) return;
        std::vector<T> kept;
        kept.reserve(v.size() + v.size() / 4);
        kept.assign(v.begin(), v.end());
        v.swap(kept);
    }

    // Sorts the step's begins and ends and brings `reported` up to date with
    // them, in place: a step where nothing began or ended walks no list.
    void settleContacts() {
        std::sort(begun.begin(), begun.end());
        std::sort(ended.begin(), ended.end());
        touchingCount += begun.size();
        touchingCount -= ended.size();
        if (begun.empty() && ended.empty() && recheck.empty()) return;
        // The keys whose place in `reported` may change, each looked up once.
        changed.clear();
        changed.insert(changed.end(), begun.begin(), begun.end());
        changed.insert(changed.end(), ended.begin(), ended.end());
        changed.insert(changed.end(), recheck.begin(), recheck.end());
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        recheck.clear();
        // Keys that leave are squeezed out going forwards; keys that come are
        // gathered at the front of `changed` (never ahead of the reading) and
        // merged in from the back.
        std::size_t kept = 0, c = 0, coming = 0;
        auto gather = [&] {
            if (reportedNow(changed[c])) changed[coming++] = changed[c];
            ++c;
        };
        for (std::size_t r = 0; r < reported.size(); ++r) {
            const std::uint64_t key = reported[r];
            while (c < changed.size() && changed[c] < key) gather();
            if (c < changed.size() && changed[c] == key) {
                ++c;
                if (!reportedNow(key)) continue;
            }
            reported[kept++] = key;
        }
        while (c < changed.size()) gather();
        if (kept + coming > reported.capacity()) reported.reserve((kept + coming) * 5 / 4 + 8);
        reported.resize(kept + coming);
        std::size_t out = kept + coming, from = kept;
        while (coming > 0) {
            if (from > 0 && reported[from - 1] > changed[coming - 1]) reported[--out] = reported[--from];
            else reported[--out] = changed[--coming];
        }
    }

    // The step's events to the listener, by pair: the three sorted lists
    // walked together; a begun pair is in `reported` too when it reports
    // stays, and gives only its begin. Nothing the listener may do changes
    // these lists before delivery ends.
    void deliver(TriggerWorld& world, ContactListener& listener) {
        auto emit = [&](ContactPhase phase, std::uint64_t key) {
            const auto a = std::uint32_t(key >> 32), b = std::uint32_t(key);
            listener.onContact(world, {phase, handleOf(a), handleOf(b), userAtStepOf(a), userAtStepOf(b)});
        };
        std::size_t i = 0, j = 0, k = 0;
        constexpr std::uint64_t kEnd = UINT64_MAX;
        for (;;) {
            // Stays are most of a busy step's events: the handles and user
            // data they name are fetched some ahead.
            if (i + kFetchAhead < reported.size()) {
                const std::uint64_t ahead = reported[i + kFetchAhead];
                __builtin_prefetch(&proxies[std::uint32_t(ahead >> 32)].user);
                __builtin_prefetch(&proxies[std::uint32_t(ahead)].user);
            }
            const std::uint64_t r = i < reported.size() ? reported[i] : kEnd;
            const std::uint64_t bg = j < begun.size() ? begun[j] : kEnd;
            const std::uint64_t en = k < ended.size() ? ended[k] : kEnd;
            const std::uint64_t key = std::min({r, bg, en});
            if (key == kEnd) break;
            if (key == bg) {
                ++j;
                if (key == r) ++i;
                emit(ContactPhase::Begin, key);
            } else if (key == en) {
                ++k;
                emit(ContactPhase::End, key);
            } else {
                ++i;
                emit(ContactPhase::Stay, key);
            }
        }
        userAtStep.clear();
    }

    std::uint64_t userAtStepOf(std::uint32_t i) const {
        for (const auto& [proxy, user] : userAtStep)
            if (proxy == i) return user;
        return proxies[i].user;
    }

    // --- destruction ----------------------------------------------------------
    void destroyProxyNow(std::uint32_t i, bool reportEnds) {
        Proxy& p = proxies[i];
        while (!p.pairs.empty()) destroyPair(p.pairs.back(), reportEnds);
        treeOf(p).DestroyProxy(p.treeId);
        p.treeId = -1;
        if (p.body != kNone) {
            auto& list = bodies[p.body].proxies;
            list.erase(std::find(list.begin(), list.end(), i));
            p.body = kNone;
        }
        p.alive = false;
        --liveProxies;
        // The slot (and its generation and user data) stays until the ends
        // naming it have been delivered.
        deadProxies.push_back(i);
    }

    // The proxies outlive their body. Losing it can forbid contacts or allow ones the shared body
    // ruled out, so each is refiltered and settled in the next step.
    void destroyBodyNow(std::uint32_t bi) {
        Body& b = bodies[bi];
        for (std::uint32_t pi : b.proxies) {
            proxies[pi].body = kNone;
            refilter(pi);
        }
        b.proxies.clear();
        b.alive = false;
        refreshMover(bi);
        // Events do not name bodies, so unlike a proxy's slot this one can be reused immediately.
        ++b.generation;
        freeBodies.push_back(bi);
    }

    void releaseDeadProxies() {
        for (std::uint32_t i : deadProxies) {
            Proxy& p = proxies[i];
            ++p.generation;
            // Skips 0 when the counter wraps, so a proxy slot's generation is never 0.
            if (p.generation == 0) p.generation = 1;
            p.pairs.clear();
            freeProxies.push_back(i);
        }
        deadProxies.clear();
    }
};

TriggerWorld::TriggerWorld() : impl_(std::make_unique<Impl>()) {}
TriggerWorld::~TriggerWorld() = default;

// Turning gravity on or off changes which resting bodies count as movers, so every slot is checked
// again.
void TriggerWorld::setGravity(glm::vec2 gravity) {
    impl_->gravity = gravity;
    for (std::uint32_t i = 0; i < impl_->bodies.size(); ++i) impl_->refreshMover(i);
}
glm::vec2 TriggerWorld::gravity() const { return impl_->gravity; }

void TriggerWorld::setLayerMatrix(const LayerMatrix& matrix) {
    // A real change costs a tree query for each enabled proxy in the next step, so an equal matrix
    // stops here.
    if (matrix == impl_->layers) return;
    impl_->layers = matrix;
    for (std::uint32_t i = 0; i < impl_->proxies.size(); ++i)
        if (impl_->proxies[i].alive) impl_->refilter(i);
}
const LayerMatrix& TriggerWorld::layerMatrix() const { return impl_->layers; }
void TriggerWorld::setQueryIgnoredLayers(std::uint32_t mask) { impl_->queryIgnored = mask; }

// --- bodies ------------------------------------------------------------------

BodyHandle TriggerWorld::createBody(const BodyDef& def) {
    Impl& w = *impl_;
    std::uint32_t i;
    if (!w.freeBodies.empty()) {
        i = w.freeBodies.back();
        w.freeBodies.pop_back();
    } else {
        i = std::uint32_t(w.bodies.size());
        w.bodies.emplace_back();
    }
    Body& b = w.bodies[i];
    b.type = def.type;
    b.simulated = def.simulated;
    b.position = def.position;
    b.velocity = def.velocity;
    b.gravityScale = def.gravityScale;
    b.alive = true;
    // Must be negative before refreshMover(), which takes any other value to mean the body is
    // already listed.
    b.moverSlot = -1;
    b.proxies.clear();
    w.refreshMover(i);
    return {i, b.generation};
}

void TriggerWorld::destroyBody(BodyHandle body) {
    if (!impl_->get(body)) return;
    if (impl_->delivering) {
        impl_->deferredBodyDestroys.push_back(body);
        return;
    }
    impl_->destroyBodyNow(body.index);
}

bool TriggerWorld::isValid(BodyHandle body) const { return impl_->get(body) != nullptr; }

// The contact rules do not read the type, so pairs stay as they are and only the mover list may
// change.
void TriggerWorld::setBodyType(BodyHandle body, BodyType type) {
    if (Body* b = impl_->get(body)) {
        b->type = type;
        impl_->refreshMover(body.index);
    }
}

void TriggerWorld::setBodySimulated(BodyHandle body, bool simulated) {
    Body* b = impl_->get(body);
    if (!b || b->simulated == simulated) return;
    b->simulated = simulated;
    impl_->refreshMover(body.index);
    for (std::uint32_t pi : b->proxies) impl_->refilter(pi);
}

// A resting body without gravity is not in the mover list; a velocity set here puts it back.
void TriggerWorld::setVelocity(BodyHandle body, glm::vec2 velocity) {
    if (Body* b = impl_->get(body)) {
        b->velocity = velocity;
        impl_->refreshMover(body.index);
    }
}

void TriggerWorld::setGravityScale(BodyHandle body, float scale) {
    if (Body* b = impl_->get(body)) {
        b->gravityScale = scale;
        impl_->refreshMover(body.index);
    }
}

// Changes only the body's own record. Its proxies keep their poses, so the caller has to move
// those with setPose().
void TriggerWorld::setBodyPosition(BodyHandle body, glm::vec2 position) {
    if (Body* b = impl_->get(body)) b->position = position;
}

// The getters accept stale handles and answer with a neutral value, here Static.
BodyType TriggerWorld::bodyType(BodyHandle body) const {
    const Body* b = impl_->get(body);
    return b ? b->type : BodyType::Static;
}
bool TriggerWorld::bodySimulated(BodyHandle body) const {
    const Body* b = impl_->get(body);
    return b && b->simulated;
}
glm::vec2 TriggerWorld::velocity(BodyHandle body) const {
    const Body* b = impl_->get(body);
    return b ? b->velocity : glm::vec2(0.0f);
}
float TriggerWorld::gravityScale(BodyHandle body) const {
    const Body* b = impl_->get(body);
    return b ? b->gravityScale : 0.0f;
}
glm::vec2 TriggerWorld::bodyPosition(BodyHandle body) const {
    const Body* b = impl_->get(body);
    return b ? b->position : glm::vec2(0.0f);
}

// --- proxies -------------------------------------------------------------------

ProxyHandle TriggerWorld::createProxy(const ProxyDef& def) {
    Impl& w = *impl_;
    std::uint32_t i;
    if (!w.freeProxies.empty()) {
        i = w.freeProxies.back();
        w.freeProxies.pop_back();
    } else {
        i = std::uint32_t(w.proxies.size());
        Impl::growGently(w.proxies);
        w.proxies.emplace_back();
        Impl::growGently(w.motion);
        w.motion.emplace_back();
    }
    Proxy& p = w.proxies[i];
    p.shape = def.shape;
    p.pose = def.pose;
    p.world = Impl::bake(p);
    p.user = def.userData;
    p.layer = def.layer;
    p.enabled = def.enabled;
    p.trigger = def.isTrigger;
    p.reportsStay = def.reportsStay;
    p.alive = true;
    p.body = kNone;
    if (Body* b = w.get(def.body)) {
        p.body = def.body.index;
        b->proxies.push_back(i);
    }
    w.insertInTree(i);
    p.needsSync = false;
    p.needsQuery = false;
    ++w.liveProxies;
    w.touch(i, false, true);
    return {i, p.generation};
}

void TriggerWorld::destroyProxy(ProxyHandle proxy, bool reportEnds) {
    if (!impl_->get(proxy)) return;
    // Events still to be delivered may name this proxy, so it stays valid until the listener has
    // had them all.
    if (impl_->delivering) {
        impl_->deferredProxyDestroys.emplace_back(proxy, reportEnds);
        return;
    }
    impl_->destroyProxyNow(proxy.index, reportEnds);
}

// Reads the flags the last step left, so a proxy moved or disabled since then still shows its old
// contacts. A stale handle gives an empty list.
void TriggerWorld::contactsOf(ProxyHandle proxy, std::vector<ProxyHandle>& out) const {
    out.clear();
    const Proxy* p = impl_->get(proxy);
    if (!p) return;
    for (std::uint32_t pi : p->pairs) {
        const Pair& pair = impl_->pairs[pi];
        if (pair.touching) out.push_back(impl_->handleOf(pair.a == proxy.index ? pair.b : pair.a));
    }
    std::sort(out.begin(), out.end(),
              [](const ProxyHandle& a, const ProxyHandle& b) { return a.index < b.index; });
}

bool TriggerWorld::isValid(ProxyHandle proxy) const { return impl_->get(proxy) != nullptr; }

void TriggerWorld::setPose(ProxyHandle proxy, const Pose2D& pose) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->pose == pose) return;
    if (pose.rotation != p->pose.rotation || pose.scale != p->pose.scale) impl_->motion[proxy.index].turned = true;
    p->pose = pose;
    impl_->touch(proxy.index, true, false);
}

void TriggerWorld::setShape(ProxyHandle proxy, const ColliderShape& shape) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->shape == shape) return;
    p->shape = shape;
    impl_->motion[proxy.index].turned = true;
    impl_->touch(proxy.index, true, false);
}

void TriggerWorld::setLayer(ProxyHandle proxy, int layer) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->layer == layer) return;
    p->layer = layer;
    impl_->refilter(proxy.index);
}

void TriggerWorld::setEnabled(ProxyHandle proxy, bool enabled) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->enabled == enabled) return;
    p->enabled = enabled;
    impl_->refilter(proxy.index);
}

void TriggerWorld::setTrigger(ProxyHandle proxy, bool isTrigger) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->trigger == isTrigger) return;
    p->trigger = isTrigger;
    impl_->refilter(proxy.index);
}

void TriggerWorld::setBody(ProxyHandle proxy, BodyHandle body) {
    Impl& w = *impl_;
    Proxy* p = w.get(proxy);
    if (!p) return;
    // A handle that resolves to no body detaches the proxy.
    const Body* nb = w.get(body);
    const std::uint32_t target = nb ? body.index : kNone;
    if (p->body == target) return;
    if (p->body != kNone) {
        auto& list = w.bodies[p->body].proxies;
        list.erase(std::find(list.begin(), list.end(), proxy.index));
    }
    p->body = target;
    if (target != kNone) w.bodies[target].proxies.push_back(proxy.index);
    w.refilter(proxy.index);
}

void TriggerWorld::setReportsStay(ProxyHandle proxy, bool reports) {
    Proxy* p = impl_->get(proxy);
    if (!p || p->reportsStay == reports) return;
    p->reportsStay = reports;
    for (std::uint32_t pi : p->pairs)
        if (const Pair& pair = impl_->pairs[pi]; pair.touching) impl_->recheck.push_back(pairKey(pair.a, pair.b));
}

void TriggerWorld::setUserData(ProxyHandle proxy, std::uint64_t userData) {
    Impl& w = *impl_;
    Proxy* p = w.get(proxy);
    if (!p) return;
    // The events still to come in this delivery keep the value they had.
    if (w.delivering && std::none_of(w.userAtStep.begin(), w.userAtStep.end(),
                                     [&](const auto& e) { return e.first == proxy.index; }))
        w.userAtStep.emplace_back(proxy.index, p->user);
    p->user = userData;
}

Pose2D TriggerWorld::pose(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p ? p->pose : Pose2D{};
}
ColliderShape TriggerWorld::shape(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p ? p->shape : ColliderShape{};
}
int TriggerWorld::layer(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p ? p->layer : 0;
}
bool TriggerWorld::enabled(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p && p->enabled;
}
bool TriggerWorld::isTrigger(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p && p->trigger;
}
BodyHandle TriggerWorld::body(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    if (!p || p->body == kNone) return {};
    // The current generation is the right one, because destroyBodyNow() detaches its proxies
    // before it raises the number.
    return {p->body, impl_->bodies[p->body].generation};
}
std::uint64_t TriggerWorld::userData(ProxyHandle proxy) const {
    const Proxy* p = impl_->get(proxy);
    return p ? p->user : 0;
}

// --- stepping and queries ----------------------------------------------------------

void TriggerWorld::step(float dt, ContactListener* listener) {
    Impl& w = *impl_;
    assert(!w.stepping && "TriggerWorld::step is not reentrant");
    if (w.stepping) return;
    w.stepping = true;
    w.integrate(dt);
    w.updatePairs();
    w.settleContacts();
    if (listener) {
        w.delivering = true;
        w.deliver(*this, *listener);
        w.delivering = false;
    }
    w.begun.clear();
    w.ended.clear();
    // Slots destroyed before this step have had their ends delivered; those
    // destroyed during delivery keep their slot for the next step's ends.
    w.releaseDeadProxies();
    for (const auto& [h, reportEnds] : w.deferredProxyDestroys)
        if (w.get(h)) w.destroyProxyNow(h.index, reportEnds);
    w.deferredProxyDestroys.clear();
    for (BodyHandle h : w.deferredBodyDestroys)
        if (w.get(h)) w.destroyBodyNow(h.index);
    w.deferredBodyDestroys.clear();
    w.releaseBurstBuffers();
    w.stepping = false;
}

void TriggerWorld::pointQuery(glm::vec2 point, std::vector<QueryHit>& hits, const HitRanking& ranking,
                              bool allLayers) {
    Impl& w = *impl_;
    hits.clear();
    w.syncProxies();
    std::vector<std::uint32_t> found;
    w.queryOut = &found;
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    w.queryTrees(box);
    w.queryOut = nullptr;
    std::sort(found.begin(), found.end());
    for (std::uint32_t i : found) {
        const Proxy& p = w.proxies[i];
        if (!p.alive || !p.enabled) continue;
        if (!allLayers && p.layer >= 0 && p.layer < 32 && ((w.queryIgnored >> p.layer) & 1u)) continue;
        if (p.body != kNone && !w.bodies[p.body].simulated) continue;
        if (!detail::shapeContains(p.world, b2Vec2(point.x, point.y))) continue;
        hits.push_back({w.handleOf(i), p.user});
    }
    if (ranking) std::stable_sort(hits.begin(), hits.end(), ranking);
}

// Compares geometry alone: layers, triggers, enabled flags and bodies play no part. A stale handle
// gives false.
bool TriggerWorld::shapesOverlap(ProxyHandle a, ProxyHandle b) {
    impl_->syncProxies();
    const Proxy* pa = impl_->get(a);
    const Proxy* pb = impl_->get(b);
    return pa && pb && detail::shapesOverlap(pa->world, pb->world);
}

std::size_t TriggerWorld::contactCount() const { return impl_->touchingCount; }
std::size_t TriggerWorld::proxyCount() const { return impl_->liveProxies; }

} // namespace engine
