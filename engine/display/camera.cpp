/*
 * Keeps a per-run list of enabled cameras, picks the one the game sees through, and builds
 * orthographic views from a camera or from the pack's settings. The enable and disable hooks
 * maintain the list, and main() scans it in order, so between equally good cameras the one enabled
 * first wins.
 */
#include "engine/display/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/display/display.h"

namespace engine {

namespace {
// Enabled cameras of the current run in the order they were enabled; weak, so
// destroyed ones drop out.
PerRun<std::vector<Ref<Camera>>> enabledCameraList;
std::vector<Ref<Camera>>& enabledCameras() { return *enabledCameraList; }

float packHalfHeight() {
    Game* g = Game::current();
    return g ? g->pack().settings().cameraHalfHeight : 5.0f;
}
} // namespace

void Camera::onCreate() {
    if (orthographicSize <= 0.0f) orthographicSize = packHalfHeight();
}

void Camera::onEnable() { enabledCameras().emplace_back(this); }

void Camera::onDisable() {
    auto& list = enabledCameras();
    std::erase_if(list, [&](const Ref<Camera>& r) { return !r || r.get() == this; });
}

Camera* Camera::main() {
    auto& list = enabledCameras();
    // Dropping dead references first lets the loop use each entry without a null check.
    std::erase_if(list, [](const Ref<Camera>& r) { return !r; });
    Camera* first = nullptr;
    for (const Ref<Camera>& r : list) {
        Camera* c = r.get();
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

OrthoView Camera::defaultView() {
    OrthoView v;
    v.position = {0.0f, 0.0f, -100.0f};
    v.halfHeight = packHalfHeight();
    v.resolution = Display::resolution();
    return v;
}

OrthoView Camera::view() const {
    OrthoView v;
    v.position = gameObject().position();
    // The size can be set to zero or less after onCreate() has run, so the fallback is applied
    // here again.
    v.halfHeight = orthographicSize > 0.0f ? orthographicSize : packHalfHeight();
    v.resolution = Display::resolution();
    return v;
}

} // namespace engine
