/*
 * Converts between screen pixels and world units with one scale for both axes, measured from the
 * display's centre, where the camera's position appears.
 */
#include "engine/display/ortho_view.h"

namespace engine {

float OrthoView::aspect() const {
    if (resolution.x <= 0 || resolution.y <= 0) return 1.0f;
    return float(resolution.x) / float(resolution.y);
}

// Height alone sets the scale: a half-height of 5 on 720 rows gives 10 / 720, about 0.0139 units
// per pixel.
float OrthoView::unitsPerPixel() const {
    return resolution.y > 0 ? 2.0f * halfHeight / float(resolution.y) : 0.0f;
}

glm::vec2 OrthoView::screenToWorld(glm::vec2 s) const {
    float upp = unitsPerPixel();
    glm::vec2 centre = glm::vec2(resolution) * 0.5f;
    return glm::vec2(position) + (s - centre) * upp;
}

glm::vec3 OrthoView::screenToWorld(glm::vec3 s) const {
    return {screenToWorld(glm::vec2(s)), position.z + s.z};
}

glm::vec2 OrthoView::worldToScreen(glm::vec2 w) const {
    float upp = unitsPerPixel();
    // Without a positive scale the division below has no meaning, so the point maps to (0, 0).
    if (upp <= 0.0f) return glm::vec2(0.0f);
    glm::vec2 centre = glm::vec2(resolution) * 0.5f;
    return centre + (w - glm::vec2(position)) / upp;
}

glm::vec3 OrthoView::worldToScreen(glm::vec3 w) const {
    return {worldToScreen(glm::vec2(w)), w.z - position.z};
}

WorldRect OrthoView::visibleRect() const {
    glm::vec2 half(halfWidth(), halfHeight);
    return {glm::vec2(position) - half, glm::vec2(position) + half};
}

} // namespace engine
