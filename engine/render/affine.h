#pragma once
// 2D affine maps: the world-to-screen part of drawing (z only sorts, it never moves pixels).
#include <glm/vec2.hpp>

namespace engine {

/// p' = (a*x + c*y + tx, b*x + d*y + ty): columns (a, b) and (c, d) are the images of the
/// x and y axes, (tx, ty) the image of the origin.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    glm::vec2 apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    glm::vec2 applyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }

    /// This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,       b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,       b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// The inverse map; a singular map (zero scale) gives the zero map.
    Affine2 inverse() const {
        float det = determinant();
        if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
        float inv = 1.0f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    static Affine2 translation(glm::vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scaling(glm::vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise rotation by `radians` in a y-up space.
    static Affine2 rotation(float radians);
};

} // namespace engine
