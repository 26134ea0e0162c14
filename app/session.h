#pragma once
// Starting a game on a pack, shared by play and run.
#include "engine/core/game.h"
#include "engine/runs/run_set.h"

#include <memory>
#include <string>

namespace app {

struct SessionOptions {
    std::string pack = "sampler";
    int scene = 0;
    std::string logFile;
    std::string usageLog;
};

/// Loads the pack and scene 0 (it holds the persistent objects), runs one
/// frame so they settle, then loads `scene` if it is not 0. Prints what went
/// wrong and returns false when the pack or a scene cannot be loaded.
bool startSession(engine::Game& game, const SessionOptions& options, double frameTime);

/// Closes the session's log and usage-event files; prints which one failed
/// and returns false when any line did not reach its file.
bool finishSession();

/// A launch with the home screen (`play` with no PACK, `run --home`): every
/// location entered gets its own game with `options`, started like a session
/// on its pack's scene 0. The log and usage files of `session` are opened once,
/// for the whole launch. Null (with the reason printed) when the home screen
/// cannot be shown.
std::unique_ptr<engine::RunSet> startHome(const engine::GameOptions& options, const SessionOptions& session,
                                          double frameTime);

} // namespace app
