/*
 * Opens an SDL window and drives a GameHost from it until the player quits. Setup goes from video
 * to window to SdlBackend, and that backend is handed to the host. Each pass of the loop then
 * feeds pending SDL events to the shown game's input and render services, measures the elapsed
 * time, and either steps a replayed script or runs one live frame. The overload taking a Game
 * wraps it in a host and joins the same path. Leaving the loop saves any recording and takes the
 * setup down in reverse order.
 */
#include "engine/platform/window.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/input/input_service.h"
#include "engine/input/sdl_input.h"
#include "engine/input/touch_script.h"
#include "engine/render/game_host.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/script_runner.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Does nothing when video is already up, so windowAvailable() can be called first and runWindow()
// after it without a second start.
bool initVideo(std::string& why) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display is available (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

// Pairs the window's size with the backend's pixel size; the two differ on a high-density display,
// and pointer positions are scaled from one to the other.
SdlPointerContext pointerContext(SDL_Window* window, SdlBackend& backend) {
    SdlPointerContext ctx;
    SDL_GetWindowSize(window, &ctx.windowSize.x, &ctx.windowSize.y);
    ctx.drawableSize = {backend.width(), backend.height()};
    return ctx;
}

} // namespace

bool windowAvailable(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset, so this gives a plain reason before SDL is
    // tried.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    return initVideo(why);
}

bool runWindow(Game& game, const WindowOptions& options, std::string& error) {
    // The host lives on this stack frame, which outlasts the whole loop it is passed to.
    SingleGameHost host(game);
    return runWindow(host, options, error);
}

bool runWindow(GameHost& host, const WindowOptions& options, std::string& error) {
    if (!initVideo(error)) return false;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    auto backend = SdlBackend::create(window, error);
    if (!backend) {
        SDL_DestroyWindow(window);
        return false;
    }
    // The game shown may change between frames (a launch with a home screen):
    // its input and drawing are looked up again each frame.
    host.setDrawBackend(backend.get());
    Game* game = &host.shown();
    auto* render = game->service<RenderService>();
    auto* input = game->service<InputService>();
    // Kept apart from `input`, which is looked up again each frame: the recording stays with the
    // game shown first even after another one takes its place.
    auto* recording = !options.recordPath.empty() ? input : nullptr;
    if (recording) recording->startRecording();
    Display::setResolution({backend->width(), backend->height()});

    std::unique_ptr<ScriptStepper> replay;
    if (options.replay) replay = std::make_unique<ScriptStepper>(*options.replay, options.replayOptions);
    double unplayed = 0.0; // clock time the replay has not caught up with yet

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        game = &host.shown();
        render = game->service<RenderService>();
        input = game->service<InputService>();
        SDL_Event e;
        SdlPointerContext ctx = pointerContext(window, *backend);
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            // Only the flag changes here. The remaining events are still read, and this pass runs
            // to its end before the loop tests it.
            case SDL_QUIT: running = false; break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) running = false;
                if (e.key.keysym.sym == SDLK_F1 && render) render->setOverlayVisible(!render->overlayVisible());
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Display::setResolution({backend->width(), backend->height()});
                    // Later events in the same batch must be converted with the new sizes, not
                    // those read before the resize.
                    ctx = pointerContext(window, *backend);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input) input->cancelAll();
                break;
            case SDL_MOUSEMOTION:
                // A zero window size would divide by zero below. The mouse arrives in window units
                // from the top and leaves in pixels from the bottom: with a 1280x720 window on
                // 2560x1440 pixels, (100, 50) becomes (200, 1340).
                if (render && ctx.windowSize.x > 0 && ctx.windowSize.y > 0) {
                    float sx = static_cast<float>(ctx.drawableSize.x) / static_cast<float>(ctx.windowSize.x);
                    float sy = static_cast<float>(ctx.drawableSize.y) / static_cast<float>(ctx.windowSize.y);
                    render->setHoverPoint(glm::vec2(static_cast<float>(e.motion.x) * sx,
                                                    static_cast<float>(ctx.drawableSize.y) -
                                                        static_cast<float>(e.motion.y) * sy));
                }
                break;
            default: break;
            }
            RawPointerEvent raw;
            if (input && convertSdlPointerEvent(e, ctx, raw)) input->push(raw);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / ticks;
        // Without vsync a frame can take no time at all; give the machine a breath.
        if (dt < 1.0 / 240.0) {
            // The time is read again after the sleep, so the wait counts in this frame's dt and is
            // not lost.
            SDL_Delay(2);
            now = SDL_GetPerformanceCounter();
            dt = static_cast<double>(now - last) / ticks;
        }
        last = now;
        if (replay && !replay->done()) {
            // The script's own frame times keep the replay exact; the clock only paces it.
            unplayed += dt;
            // With script frames of 0.020 s and passes of 0.012 s, the first pass only waits; the
            // second reaches 0.024, plays one frame and carries 0.004 over. The carry is capped at
            // 0.25 s, so a long stall is not followed by an equally long rush of frames.
            if (unplayed < replay->nextFrameTime()) continue;
            unplayed = std::min(unplayed - replay->nextFrameTime(), 0.25);
            replay->step(host, false);
            if (replay->done()) log("play: the script has ended after " + std::to_string(replay->result().frames) +
                                    " frames; the game carries on live");
            // A replayed pass skips both beforeFrame and the live frame, since step() has already
            // advanced the host.
            continue;
        }
        if (options.beforeFrame) options.beforeFrame();
        host.frame(dt);
    }

    // A failed save does not return early: the teardown below still has to run, and the result is
    // reported after it.
    bool recorded = true;
    if (recording && recording->recorder()) {
        std::string why;
        recorded = saveTouchScript(recording->recorder()->script(), options.recordPath, &why);
        if (recorded)
            log("play: the session was recorded to " + options.recordPath);
        else
            error = "the recording was not saved: " + why;
    }
    // The host lets go of the backend before it is destroyed, and the backend goes before the
    // window it was created on.
    host.setDrawBackend(nullptr);
    backend.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return recorded;
}

} // namespace engine
