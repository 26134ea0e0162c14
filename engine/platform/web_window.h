#pragma once
// The game in a web page: the page's canvas is the window. Unlike runWindow,
// which owns its loop, the page's frame loop belongs to the browser, so this
// opens once and then runs one frame per call. Only the web executable uses it.
// It plays a GameHost: the home screen's set of runs, or one location; the
// fingers and the drawing go to whichever game is shown at each frame.
#include <memory>
#include <string>

namespace engine {

class GameHost;
class SdlBackend;

class WebWindow {
public:
    /// Opens the canvas for `host` (which must outlive the window). The canvas
    /// takes the page's size at the device's pixel ratio and follows it.
    static std::unique_ptr<WebWindow> open(GameHost& host, std::string& error);
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    /// Hands the browser's pending finger, mouse and size events to the game shown.
    void takeEvents();
    /// takeEvents(), then one frame of `dt` seconds.
    void frame(double dt);

private:
    WebWindow(GameHost& host, void* window, std::unique_ptr<SdlBackend> backend);
    GameHost& host_;
    void* window_; // SDL_Window*, kept out of this header
    std::unique_ptr<SdlBackend> backend_;
};

} // namespace engine
