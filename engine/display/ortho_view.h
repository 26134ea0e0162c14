#pragma once
// The arithmetic of the side-on orthographic camera, free of scene objects so
// that it can be used and tested on its own. Screen points are pixels with the
// origin at the bottom-left corner of the display; (width, height) is the
// top-right corner. The camera looks along +z.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct WorldRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct OrthoView {
    glm::vec3 position{0.0f, 0.0f, -100.0f}; ///< the camera's world position
    float halfHeight = 5.0f;                 ///< half the visible height in world units
    glm::ivec2 resolution{1024, 768};        ///< display size in pixels

    float aspect() const;                    ///< width / height; 1 for an empty display
    float halfWidth() const { return halfHeight * aspect(); }
    float unitsPerPixel() const;

    /// Screen point (x, y in pixels, z = distance in front of the camera) to
    /// world: z becomes camera z + depth, as a depth-0 point lies on the camera's plane.
    glm::vec3 screenToWorld(glm::vec3 screen) const;
    glm::vec2 screenToWorld(glm::vec2 screen) const;
    /// World to screen: x, y in pixels; z is the distance in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 world) const;
    glm::vec2 worldToScreen(glm::vec2 world) const;
    /// What the camera shows, in world units.
    WorldRect visibleRect() const;
};

} // namespace engine
