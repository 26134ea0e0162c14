#include "engine/platform/web_window.h"

#include "engine/core/game.h"
#include "engine/display/display.h"
#include "engine/input/input_service.h"
#include "engine/input/sdl_input.h"
#include "engine/render/game_host.h"
#include "engine/render/sdl_backend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WebWindow> WebWindow::open(GameHost& host, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the canvas: ") + SDL_GetError();
        return nullptr;
    }
    // Touches stay touches: no mouse made up from them, no touch made up from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Resizable with a size the page's style sets: SDL then sizes the canvas to the
    // page at the device's pixel ratio, and again on every resize and turn.
    SDL_Window* window = SDL_CreateWindow("Dollhouse", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open the canvas: ") + SDL_GetError();
        return nullptr;
    }
    auto backend = SdlBackend::create(window, error);
    if (!backend) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<WebWindow>(new WebWindow(host, window, std::move(backend)));
}

WebWindow::WebWindow(GameHost& host, void* window, std::unique_ptr<SdlBackend> backend)
    : host_(host), window_(window), backend_(std::move(backend)) {
    host_.setDrawBackend(backend_.get());
    Display::setResolution({backend_->width(), backend_->height()});
}

WebWindow::~WebWindow() {
    host_.setDrawBackend(nullptr);
    backend_.reset();
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

void WebWindow::takeEvents() {
    auto* window = static_cast<SDL_Window*>(window_);
    auto* input = host_.shown().service<InputService>();
    auto context = [&] {
        SdlPointerContext ctx;
        SDL_GetWindowSize(window, &ctx.windowSize.x, &ctx.windowSize.y);
        ctx.drawableSize = {backend_->width(), backend_->height()};
        return ctx;
    };
    SdlPointerContext ctx = context();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                Display::setResolution({backend_->width(), backend_->height()});
                ctx = context();
            }
            // The page went to the background (another tab, the home screen): let go of every finger.
            if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN) && input)
                input->cancelAll();
        }
        RawPointerEvent raw;
        if (input && convertSdlPointerEvent(e, ctx, raw)) input->push(raw);
    }
}

void WebWindow::frame(double dt) {
    takeEvents();
    host_.frame(dt);
}

} // namespace engine
