#pragma once
// Drawing as an engine service: at the end of every frame the scene is drawn to the
// backend the platform gave (a window); headless runs draw only when asked, for screenshots.
#include "engine/core/service.h"
#include "engine/display/ortho_view.h"
#include "engine/render/backend.h"
#include "engine/render/scene_draw.h"
#include "engine/render/software_backend.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Game;

class RenderService final : public Service {
public:
    explicit RenderService(Game& game);
    ~RenderService() override;

    /// The target drawn at the end of each frame; null (the default) draws nothing per frame.
    void setBackend(DrawBackend* backend) { backend_ = backend; }
    DrawBackend* backend() const { return backend_; }

    /// The debug overlay (colliders, contacts, fingers, draw key under the pointer).
    void setOverlayVisible(bool visible) { overlay_ = visible; }
    bool overlayVisible() const { return overlay_; }
    /// Where the overlay reports the draw layer and order of what lies below (screen pixels,
    /// origin bottom-left, e.g. the mouse); without one, the first finger down is used.
    void setHoverPoint(std::optional<glm::vec2> screen) { hover_ = screen; }
    std::optional<glm::vec2> hoverPoint() const { return hover_; }

    /// The view of the main camera (or the default view) at the given resolution.
    OrthoView view(glm::ivec2 resolution) const;
    /// Builds this frame's picture into `backend` at the backend's size.
    void drawTo(DrawBackend& backend);
    /// Draws the current state of the game in software and writes it as PNG.
    bool renderToPng(int width, int height, const std::string& path, std::string& error);

    void endFrame() override;

    const SceneDrawer& drawer() const { return drawer_; }
    /// The list of the last drawTo, overlay included.
    const DrawList& lastList() const { return list_; }

private:
    Game& game_;
    DrawBackend* backend_ = nullptr;
    bool overlay_ = false;
    std::optional<glm::vec2> hover_;
    SceneDrawer drawer_;
    DrawList list_;
    std::unique_ptr<SoftwareBackend> software_;
};

/// Writes a picture of the game as it is now, drawn by the software backend at the given
/// size through the main camera (the overlay included when it is on). False, with the
/// reason logged, when the file cannot be written.
bool renderToPng(Game& game, int width, int height, const std::string& path);

} // namespace engine
