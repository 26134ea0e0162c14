#pragma once
// The game window: an SDL window and renderer, mouse and multi-touch into the
// touch list, the frame loop at the display's pace. Only the executable uses it.
#include <functional>
#include <string>

#include "engine/ui/script_runner.h"

namespace engine {

class Game;
class GameHost;
struct TouchScript;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Dollhouse";
    std::string recordPath; ///< when set, the session is written there as a touch script on quit
    /// When set, the window first replays this script at its own frame times, paced to the
    /// clock (its `size` lines are passed over: size the window with `width`/`height`); then
    /// the game carries on live. Real fingers work throughout.
    const TouchScript* replay = nullptr;
    /// When set, called before every live frame (the pack watcher of `play --watch` looks at
    /// the pack's files there).
    std::function<void()> beforeFrame;
    /// Where the replayed script's screenshot and dump lines write.
    ScriptRunOptions replayOptions;
};

/// Whether a window can be opened here; when not, `why` says so in plain words.
bool windowAvailable(std::string& why);

/// Runs `game` in a window until the player closes it or presses Escape.
/// F1 toggles the debug overlay. Returns false (with `error`) when no window could be opened,
/// or when the session's recording could not be written.
bool runWindow(Game& game, const WindowOptions& options, std::string& error);
/// The same for whichever game the host shows at each frame (a launch with a home
/// screen): fingers, drawing and sounds go to the game shown. A recording
/// (`recordPath`) holds the fingers of the game shown first.
bool runWindow(GameHost& host, const WindowOptions& options, std::string& error);

} // namespace engine
