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
#include <string>
#include <vector>

#include "engine/input/touch_script.h"

namespace engine {

class Game;

struct ScriptRunOptions {
    double frameTime = 1.0 / 60.0;   ///< until a `frametime` line says otherwise
    std::string baseDirectory;       ///< relative screenshot and dump paths start here ("" = working directory)
};

struct ScriptRunResult {
    std::vector<std::string> errors; ///< bad lines and failed actions, "line N: ..." (also logged)
    int64_t frames = 0;              ///< frames run
    bool ok() const { return errors.empty(); }
};

ScriptRunResult runScript(Game& game, const TouchScript& script, const ScriptRunOptions& options = {});
/// Reads the file first; a script with bad lines does not run.
ScriptRunResult runScriptFile(Game& game, const std::string& path, const ScriptRunOptions& options = {});

} // namespace engine
