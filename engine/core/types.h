#pragma once
// Small value types shared by every engine area and the game.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// An RGBA colour with components in 0..1; white by default, as tints start.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
};

/// Rotation about z by the given degrees, the only rotation a side-on scene needs most of the time.
Quat rotationZ(float degrees);
/// Euler angles in degrees (x, y, z) to a quaternion, applied z then x then y.
Quat fromEulerDegrees(Vec3 degrees);
/// The inverse of fromEulerDegrees, each angle in 0..360.
Vec3 toEulerDegrees(Quat q);

} // namespace engine
