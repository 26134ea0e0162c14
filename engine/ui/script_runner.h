#pragma once
// Runs a touch script in a game, frame by frame: `dollhouse run PACK
// --headless --script FILE` and the tests use it.
//
// Each script frame: a `size` line sets the display resolution; the frame's
// pointer events are queued for the touch list; `press` lines click the
// button of that name (UI::findButton) as a finger would; the game runs one
// frame of the script's frame time; then `screenshot` (software drawing at the
// display's resolution) and `dump` (dumpGame as JSON) lines write their files.
// World points go through the main camera as it is at the start of the frame.
// When the script ends, frames keep running (at most a few) until the touch
// list has taken every event, so a last `up` is always seen.
//
// ScriptStepper runs the same frames one call at a time, for a caller that
// owns its frame loop: the window replays a script that way, at the script's
// own frame times, paced to the clock.
//
// A script may also play into a GameHost (a set of runs, `run --home`): each
// frame goes to the game shown at its start, so a script can enter a location,
// go home and enter another; screenshots and dumps show the game shown after it.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/touch_script.h"

namespace engine {

class Game;
class GameHost;

struct ScriptRunOptions {
    double frameTime = 1.0 / 60.0;   ///< until a `frametime` line says otherwise
    /// The output folder: screenshot and dump paths are read from here and must stay inside
    /// it (a path that leaves it, by `..`, an absolute path or a symbolic link, is an error).
    /// "" = the script file's folder for runScriptFile, the working directory otherwise.
    std::string outputDirectory;
};

/// Where a script's screenshot or dump path writes: `folder`/`path`, when that
/// lies inside `folder` once symbolic links are followed; else "" and `error`.
std::string scriptOutputPath(const std::string& folder, const std::string& path, std::string& error);

/// Every screenshot and dump line whose path leaves the output folder, "line N: ..." each.
std::vector<std::string> checkScriptOutputs(const TouchScript& script, const std::string& folder);

struct ScriptRunResult {
    std::vector<std::string> errors; ///< bad lines and failed actions, "line N: ..." (also logged)
    int64_t frames = 0;              ///< frames run
    bool ok() const { return errors.empty(); }
};

class TouchScriptPlayer;

class ScriptStepper {
public:
    ScriptStepper(const TouchScript& script, ScriptRunOptions options = {});
    ~ScriptStepper();
    ScriptStepper(const ScriptStepper&) = delete;
    ScriptStepper& operator=(const ScriptStepper&) = delete;

    /// Every line has run, and the touch list has taken every event (or a few extra frames have passed).
    bool done() const;
    /// The frame time the next step() runs at.
    double nextFrameTime() const;
    /// Runs one frame of the script (or one of the extra frames after its end).
    /// With `applySizes` off, `size` lines are passed over (a window keeps its own size).
    void step(Game& game, bool applySizes = true);
    void step(GameHost& host, bool applySizes = true);
    const ScriptRunResult& result() const { return result_; }

private:
    ScriptRunOptions options_;
    std::unique_ptr<TouchScriptPlayer> player_;
    ScriptRunResult result_;
    int extraFrames_ = 0;
};

ScriptRunResult runScript(Game& game, const TouchScript& script, const ScriptRunOptions& options = {});
ScriptRunResult runScript(GameHost& host, const TouchScript& script, const ScriptRunOptions& options = {});
/// Reads the file first; a script with bad lines, or with an output path that
/// leaves its output folder, does not run.
ScriptRunResult runScriptFile(Game& game, const std::string& path, const ScriptRunOptions& options = {});
ScriptRunResult runScriptFile(GameHost& host, const std::string& path, const ScriptRunOptions& options = {});

} // namespace engine
