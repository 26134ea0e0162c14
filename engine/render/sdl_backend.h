#pragma once
// The window backend: draws a DrawList with an SDL renderer.
//
// Only the window code (engine/platform) includes this; the SDL types are named, never
// defined, so nothing of SDL leaks into whoever includes it.
#include "engine/render/backend.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// Draws through an SDL_Renderer: one texture per image (made on first use, dropped after
/// a while unused), every quad and triangle batch through SDL_RenderGeometry so rotation and
/// tint cost nothing extra, and SDL's render batching on to merge the calls.
class SdlBackend final : public DrawBackend {
public:
    /// Makes a renderer for `window` (hardware with vsync if possible, else software).
    /// Null and `error` set if neither works.
    static std::unique_ptr<SdlBackend> create(SDL_Window* window, std::string& error);
    ~SdlBackend() override;

    int width() const override;
    int height() const override;
    /// Draws the list into the back buffer; call present() to show it.
    void draw(const DrawList& list, Color background) override;
    void present() override;
    /// The drawn frame read back (before present()); an empty image if the renderer cannot.
    Image readPixels() const;
    SDL_Renderer* renderer() const;

private:
    struct State;
    explicit SdlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace engine
