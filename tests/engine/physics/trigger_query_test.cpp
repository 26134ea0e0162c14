// Point queries of the trigger world.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/trigger_world.h"

// Definitions name only the fields a case sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace engine;

// Keeps the hits in the order the query returned them, so comparing with a literal list checks
// order as well as membership.
std::vector<std::uint64_t> names(const std::vector<QueryHit>& hits) {
    std::vector<std::uint64_t> out;
    for (const auto& h : hits) out.push_back(h.userData);
    return out;
}

TEST(TriggerQuery, HitsEveryQueryableColliderUnderThePoint) {
    TriggerWorld w;
    // The argument is a bit mask: bit 2 covers the collider created below with layer 2.
    w.setQueryIgnoredLayers(1u << 2);
    const auto held = w.createBody({.type = BodyType::Kinematic, .simulated = false});
    const auto body = w.createBody({.type = BodyType::Kinematic});
    w.createProxy({.shape = ColliderShape::box({4, 4}), .userData = 1});                       // lone
    w.createProxy({.body = body, .shape = ColliderShape::circle(1), .isTrigger = true, .userData = 2});
    w.createProxy({.shape = ColliderShape::box({4, 4}), .layer = 2, .userData = 3});            // ignored layer
    w.createProxy({.shape = ColliderShape::box({4, 4}), .enabled = false, .userData = 4});      // disabled
    w.createProxy({.body = held, .shape = ColliderShape::box({4, 4}), .userData = 5});          // unsimulated
    w.createProxy({.shape = ColliderShape::box({4, 4}), .pose = {{0, 0}, 0, {0, 0}}, .userData = 6}); // scaled to nothing
    // Width 1 gives radius 0.5, so the capsule spans x 0.4 to 1.4 and misses the first point at x
    // 0.3. Its top cap is centred at (0.9, 1.0): (0.9, 1.4) is 0.4 away and inside, (0.45, 1.45)
    // is about 0.64 away and outside.
    w.createProxy({.shape = ColliderShape::capsule({1, 3}, CapsuleDirection::Vertical),
                   .pose = {{0.9f, 0}}, .userData = 7});
    std::vector<QueryHit> hits;
    w.pointQuery({0.3f, 0.3f}, hits);
    EXPECT_EQ(names(hits), (std::vector<std::uint64_t>{1, 2}));
    w.pointQuery({0.9f, 1.4f}, hits); // inside the capsule's top cap, outside the circle
    EXPECT_EQ(names(hits), (std::vector<std::uint64_t>{1, 7}));
    w.pointQuery({0.45f, 1.45f}, hits); // box corner region the capsule rounds off
    EXPECT_EQ(names(hits), (std::vector<std::uint64_t>{1}));
    // The vector still holds the previous hit, so an empty result also shows that a query replaces
    // old contents.
    w.pointQuery({30, 30}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST(TriggerQuery, SeesPosesChangedSinceTheLastStep) {
    TriggerWorld w;
    const auto p = w.createProxy({.shape = ColliderShape::box({1, 1}), .userData = 1});
    w.step(0.02f, nullptr);
    // No step follows the move, so the query itself has to pick up the new pose.
    w.setPose(p, {{10, 0}, 0.3f});
    std::vector<QueryHit> hits;
    w.pointQuery({0, 0}, hits);
    EXPECT_TRUE(hits.empty());
    // About 0.28 from the new centre, less than the half-width of 0.5, so it is inside at any
    // rotation.
    w.pointQuery({10.2f, 0.2f}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].proxy, p);
}

TEST(TriggerQuery, CallerRankingOrdersHitsTiesByProxy) {
    TriggerWorld w;
    for (std::uint64_t i = 0; i < 5; ++i)
        w.createProxy({.shape = ColliderShape::circle(1), .userData = i});
    std::vector<QueryHit> hits;
    // Odd names first, then by proxy.
    w.pointQuery({0, 0}, hits, [](const QueryHit& a, const QueryHit& b) {
        // True only for odd against even. Equal parity compares false both ways, which leaves 1
        // and 3, and likewise 0, 2 and 4, to the proxy tie-break.
        return (a.userData % 2) > (b.userData % 2);
    });
    EXPECT_EQ(names(hits), (std::vector<std::uint64_t>{1, 3, 0, 2, 4}));
}

} // namespace
