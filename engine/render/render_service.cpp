/*
 * Draws the game by turning the main camera's view and the scene into a draw list, which a backend
 * then renders. At the end of a frame the list goes to the attached backend and is presented; a
 * screenshot sends it to a separate software backend and saves a PNG. Both paths run through
 * drawTo and share one drawer and one list.
 */
#include "engine/render/render_service.h"
#include "engine/render/game_host.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/render/debug_overlay.h"

namespace engine {

// After input, physics and display (their priorities are lower), so the frame is final.
DH_REGISTER_SERVICE(RenderService, 90);

RenderService::RenderService(Game& game) : game_(game) {}
RenderService::~RenderService() = default;

// The resolution comes from the target, so a screenshot is framed for its own pixel size, not the
// window's.
OrthoView RenderService::view(glm::ivec2 resolution) const {
    Camera* camera = Camera::main();
    OrthoView v = camera ? camera->view() : Camera::defaultView();
    v.resolution = resolution;
    return v;
}

void RenderService::drawTo(DrawBackend& backend) {
    Camera* camera = Camera::main();
    Color background = camera ? camera->backgroundColor : Color::rgba(0.19f, 0.3f, 0.47f);
    OrthoView v = view({backend.width(), backend.height()});
    drawer_.build(game_, v, list_);
    // The overlay is handed the drawer and list that build has just filled, so it has to come
    // second.
    if (overlay_) drawDebugOverlay(game_, v, drawer_, hover_, list_);
    backend.draw(list_, background);
}

void RenderService::endFrame() {
    // With no backend attached, the frame ends without building a list.
    if (!backend_) return;
    drawTo(*backend_);
    backend_->present();
}

bool RenderService::renderToPng(int width, int height, const std::string& path, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "screenshot '" + path + "': size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not positive";
        return false;
    }
    // Made on first use and then kept: a second 800x600 shot reuses it as it is, while a 1024x768
    // one resizes it first.
    if (!software_)
        software_ = std::make_unique<SoftwareBackend>(width, height);
    else if (software_->width() != width || software_->height() != height)
        software_->resize(width, height);
    drawTo(*software_);
    // An empty message means success, and assigning it also clears any text the caller left in
    // error.
    error = software_->savePng(path);
    return error.empty();
}

bool renderToPng(Game& game, int width, int height, const std::string& path) {
    RenderService* service = game.service<RenderService>();
    std::string error;
    if (!service) {
        error = "screenshot '" + path + "': the game has no drawing service";
    } else if (service->renderToPng(width, height, path, error)) {
        return true;
    }
    // Both failures, a missing service and a failed shot, end here; the caller gets only false.
    log(error);
    return false;
}

} // namespace engine

namespace engine {

void SingleGameHost::frame(double dt) { game_.frame(dt); }

void SingleGameHost::setDrawBackend(DrawBackend* backend) {
    // A game without the service ignores the backend.
    if (auto* render = game_.service<RenderService>()) render->setBackend(backend);
}

} // namespace engine
