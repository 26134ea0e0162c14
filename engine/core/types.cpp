/*
 * Converts between quaternions and Euler angles in degrees, with the turn about z applied first,
 * then x, then y.
 */
#include "engine/core/types.h"

#include <cmath>

namespace engine {

namespace {
// Maps an angle into 0..360, so -90 becomes 270.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Keep tiny negative rounding noise from showing up as 359.99998.
    if (d > 359.9995f) d = 0;
    return d;
}
} // namespace

Quat rotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

Quat fromEulerDegrees(Vec3 degrees) {
    Quat qx = glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 toEulerDegrees(Quat q) {
    // Inverse of q = qy * qx * qz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart, so y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

} // namespace engine
