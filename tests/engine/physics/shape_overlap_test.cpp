// Overlap of every shape pair under offset, rotation and scale, through the
// trigger world's own narrow phase.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>

#include "engine/physics/trigger_world.h"

// Definitions name only the fields a case sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using engine::CapsuleDirection;
using engine::ColliderShape;
using engine::Pose2D;

// A quarter turn in radians, as poses take their rotation. kEighth is 45 degrees, which turns a
// unit box so that a corner points along the x axis.
constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
constexpr float kEighth = std::numbers::pi_v<float> / 4.0f;
// NaN and infinity go into poses that must leave a shape without area, so that it overlaps
// nothing, not even a shape at the same place.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Rotation and scale default to none, so a row that passes them shows exactly what it tests.
Pose2D at(float x, float y, float rotation = 0.0f, glm::vec2 scale = {1.0f, 1.0f}) {
    return Pose2D{{x, y}, rotation, scale};
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct OverlapCase {
    std::string name;
    ColliderShape a;
    Pose2D poseA;
    ColliderShape b;
    Pose2D poseB;
    bool overlap;
};

// Sizes are full extents, so the unit box reaches 0.5 from its centre on each axis. The capsules'
// 3 includes the round ends: kTallCapsule has radius 0.5 around a segment from y = -1 to y = 1,
// and its tip is at y = 1.5. Changing one of these shapes moves the threshold of every row that
// uses it.
const ColliderShape kUnitBox = ColliderShape::box({1.0f, 1.0f});
const ColliderShape kCircle = ColliderShape::circle(0.5f);
const ColliderShape kTallCapsule = ColliderShape::capsule({1.0f, 3.0f}, CapsuleDirection::Vertical);
const ColliderShape kWideCapsule = ColliderShape::capsule({3.0f, 1.0f}, CapsuleDirection::Horizontal);

// Many rows come in pairs that differ in one setting, and the distance is chosen so that this
// setting flips the answer. At x = 1.15 an unrotated unit box starts at 0.65 and misses the edge
// at 0.5; turned by 45 degrees its corner reaches 1.15 - 0.707 = 0.443 and overlaps. The corner
// (0.5, 0.5) lies 0.424 from (0.8, 0.8), so radius 0.4 misses and 0.45 hits. An offset is scaled
// with its pose: -1.2 at x scale 0.5 puts the centre at 2 - 0.6 = 1.4, out of reach. Edges that
// just touch count as overlap.
const OverlapCase kCases[] = {
    // box / box
    {"box_box_overlap", kUnitBox, at(0, 0), kUnitBox, at(0.9f, 0), true},
    {"box_box_gap", kUnitBox, at(0, 0), kUnitBox, at(1.1f, 0), false},
    {"box_box_edges_touch", kUnitBox, at(0, 0), kUnitBox, at(1.0f, 0), true},
    {"box_box_offset_away", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {0.5f, 0}), at(1.4f, 0), false},
    {"box_box_offset_towards", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {-0.5f, 0}), at(1.4f, 0), true},
    {"box_box_rotated_corner_reaches", kUnitBox, at(0, 0), kUnitBox, at(1.15f, 0, kEighth), true},
    {"box_box_unrotated_misses", kUnitBox, at(0, 0), kUnitBox, at(1.15f, 0), false},
    {"box_box_scaled_wide", kUnitBox, at(0, 0), kUnitBox, at(1.2f, 0, 0, {2, 1}), true},
    {"box_box_scaled_tall", kUnitBox, at(0, 0), kUnitBox, at(1.2f, 0, 0, {1, 2}), false},
    {"box_box_offset_rotates_with_pose", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {1, 0}), at(-1.2f, 0), true},
    {"box_box_offset_rotated_away", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {1, 0}), at(-1.2f, 0, kQuarter), false},
    {"box_box_offset_scaled_down", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {-1.2f, 0}), at(2, 0, 0, {0.5f, 1}), false},
    {"box_box_offset_unscaled", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {-1.2f, 0}), at(2, 0), true},
    {"box_box_negative_scale_mirrors_offset", kUnitBox, at(0, 0), ColliderShape::box({1, 1}, {0.5f, 0}), at(1.4f, 0, 0, {-1, 1}), true},
    {"box_box_zero_scale_has_no_area", kUnitBox, at(0, 0), kUnitBox, at(0, 0, 0, {0, 0}), false},
    {"box_box_non_finite_pose_has_no_area", kUnitBox, at(0, 0), kUnitBox, at(kNaN, 0), false},
    {"circle_circle_infinite_scale_has_no_area", kCircle, at(0, 0), kCircle, at(0, 0, 0, {kInf, 1}), false},
    // circle / circle
    {"circle_circle_overlap", kCircle, at(0, 0), kCircle, at(0.99f, 0), true},
    {"circle_circle_gap", kCircle, at(0, 0), kCircle, at(1.01f, 0), false},
    {"circle_circle_offset", kCircle, at(0, 0), ColliderShape::circle(0.5f, {-1.05f, 0}), at(2, 0), true},
    {"circle_circle_scale_takes_larger_axis", kCircle, at(0, 0), kCircle, at(1.4f, 0, 0, {1, 2}), true},
    {"circle_circle_unscaled_misses", kCircle, at(0, 0), kCircle, at(1.4f, 0), false},
    {"circle_circle_offset_rotated_in", kCircle, at(0, 0), ColliderShape::circle(0.5f, {1, 0}), at(0, 1.5f, -kQuarter), true},
    {"circle_circle_offset_unrotated_out", kCircle, at(0, 0), ColliderShape::circle(0.5f, {1, 0}), at(0, 1.5f), false},
    // box / circle
    {"box_circle_side_overlap", kUnitBox, at(0, 0), kCircle, at(0.95f, 0), true},
    {"box_circle_side_gap", kUnitBox, at(0, 0), kCircle, at(1.05f, 0), false},
    {"box_circle_near_corner_misses", kUnitBox, at(0, 0), ColliderShape::circle(0.4f), at(0.8f, 0.8f), false},
    {"box_circle_corner_reached", kUnitBox, at(0, 0), ColliderShape::circle(0.45f), at(0.8f, 0.8f), true},
    {"box_circle_rotated_box_corner", kUnitBox, at(0, 0, kEighth), ColliderShape::circle(0.25f), at(0.9f, 0), true},
    {"box_circle_unrotated_box", kUnitBox, at(0, 0), ColliderShape::circle(0.25f), at(0.9f, 0), false},
    {"box_circle_box_inside_circle", kUnitBox, at(1, 1), ColliderShape::circle(5), at(0, 0), true},
    {"box_circle_scaled_box", kUnitBox, at(0, 0, 0, {3, 1}), kCircle, at(1.8f, 0), true},
    {"box_circle_unscaled_box", kUnitBox, at(0, 0), kCircle, at(1.8f, 0), false},
    // capsule / circle
    {"capsule_circle_top_cap", kTallCapsule, at(0, 0), kCircle, at(0, 1.95f), true},
    {"capsule_circle_above_cap", kTallCapsule, at(0, 0), kCircle, at(0, 2.05f), false},
    {"capsule_circle_rounded_corner_misses", kTallCapsule, at(0, 0), kCircle, at(0.95f, 1.4f), false},
    {"box_circle_same_corner_overlaps", ColliderShape::box({1, 3}), at(0, 0), kCircle, at(0.95f, 1.4f), true},
    {"capsule_circle_horizontal_end", kWideCapsule, at(0, 0), kCircle, at(1.95f, 0), true},
    {"capsule_circle_horizontal_side", kWideCapsule, at(0, 0), kCircle, at(0, 0.95f), true},
    {"capsule_circle_horizontal_above", kWideCapsule, at(0, 0), kCircle, at(0, 1.05f), false},
    {"capsule_circle_rotated_to_horizontal", kTallCapsule, at(0, 0, kQuarter), kCircle, at(1.95f, 0), true},
    {"capsule_circle_unrotated_vertical", kTallCapsule, at(0, 0), kCircle, at(1.95f, 0), false},
    {"capsule_circle_scaled_shorter", kTallCapsule, at(0, 0, 0, {1, 0.5f}), kCircle, at(0, 1.3f), false},
    {"capsule_circle_unscaled_reaches", kTallCapsule, at(0, 0), kCircle, at(0, 1.3f), true},
    {"capsule_short_is_circle_of_width", ColliderShape::capsule({2, 1}, CapsuleDirection::Vertical), at(0, 0), kCircle, at(0, 1.45f), true},
    {"capsule_circle_offset", ColliderShape::capsule({1, 3}, CapsuleDirection::Vertical, {0, 1}), at(0, 0), kCircle, at(0, 2.9f), true},
    {"capsule_circle_no_offset", kTallCapsule, at(0, 0), kCircle, at(0, 2.9f), false},
    // capsule / capsule and capsule / box
    {"capsule_capsule_side_by_side", kTallCapsule, at(0, 0), kTallCapsule, at(0.95f, 0), true},
    {"capsule_capsule_apart", kTallCapsule, at(0, 0), kTallCapsule, at(1.05f, 0), false},
    {"capsule_capsule_crossed_near", kTallCapsule, at(0, 0), kWideCapsule, at(0, 1.9f), true},
    {"capsule_capsule_crossed_far", kTallCapsule, at(0, 0), kWideCapsule, at(0, 2.2f), false},
    {"capsule_box_side", kTallCapsule, at(0, 0), kUnitBox, at(0.9f, 0), true},
    {"capsule_box_side_gap", kTallCapsule, at(0, 0), kUnitBox, at(1.05f, 0), false},
    {"capsule_box_beyond_rounded_end", kTallCapsule, at(0, 0), kUnitBox, at(1.3f, 1.6f), false},
    {"capsule_box_rotated_box_corner", kTallCapsule, at(0, 0), kUnitBox, at(1.15f, 0, kEighth), true},
};

// Holds no state of its own; each row builds a fresh world, so rows cannot affect one another.
class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

// Asks the narrow phase directly, without a step. Neither proxy has a body or is a trigger, so the
// pair could never become a contact; the answer rests on geometry alone.
TEST_P(ShapeOverlap, MatchesGeometry) {
    const OverlapCase& c = GetParam();
    engine::TriggerWorld world;
    const auto a = world.createProxy({.shape = c.a, .pose = c.poseA});
    const auto b = world.createProxy({.shape = c.b, .pose = c.poseB});
    EXPECT_EQ(world.shapesOverlap(a, b), c.overlap);
    // The answer must not depend on argument order, which matters for unlike shapes such as a box
    // and a circle.
    EXPECT_EQ(world.shapesOverlap(b, a), c.overlap);
}

// The last argument replaces the default numeric suffix with the row's name, so a failure names
// its case.
INSTANTIATE_TEST_SUITE_P(Pairs, ShapeOverlap, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The same geometry must decide contacts: a trigger pair reports begin exactly
// when the shapes overlap.
TEST(ShapeOverlapContacts, StepAgreesWithTable) {
    // A world per row keeps the contact count at zero or one.
    for (const OverlapCase& c : kCases) {
        engine::TriggerWorld world;
        // Two colliders without bodies never make a contact, so one side gets a body. A static one
        // is enough and does not move the shape away from the row's pose during the step.
        const auto body = world.createBody({.type = engine::BodyType::Static});
        world.createProxy({.body = body, .shape = c.a, .pose = c.poseA, .isTrigger = true});
        world.createProxy({.shape = c.b, .pose = c.poseB});
        // No listener is needed, since the world keeps its contacts itself and the count is read
        // after the step. A row with a NaN or infinite pose must pass through the whole step too,
        // not just the narrow phase.
        world.step(0.02f, nullptr);
        EXPECT_EQ(world.contactCount(), c.overlap ? 1u : 0u) << c.name;
    }
}

} // namespace
