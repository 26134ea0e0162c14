/*
 * Takes a game from its options to a loaded scene, and closes the launch's log and usage files at
 * the end. startSession opens those files before loading, so load problems can reach the log, and
 * stops at the first failure after printing it. startHome reuses it for each location a RunSet
 * creates, with the files named for the first one alone.
 */
#include "app/session.h"

#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/runs/installed_packs.h"

#include <cstdio>

namespace app {

bool startSession(engine::Game& game, const SessionOptions& options, double frameTime) {
    if (!options.logFile.empty() && !engine::Log::setFile(options.logFile)) {
        std::fprintf(stderr, "cannot write the log file '%s'\n", options.logFile.c_str());
        return false;
    }
    if (!options.usageLog.empty() && !engine::UsageEvents::enable(options.usageLog)) {
        std::fprintf(stderr, "cannot write the usage-event file '%s'\n", options.usageLog.c_str());
        return false;
    }
    engine::ContentErrors errors;
    if (!game.loadPack(options.pack, errors)) {
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        std::fprintf(stderr, "cannot load the pack '%s'\n", options.pack.c_str());
        return false;
    }
    // Checked here because the number of scenes is known only once the pack is loaded. A pack with
    // 3 scenes accepts 0 to 2.
    if (options.scene < 0 || options.scene >= game.pack().sceneCount()) {
        std::fprintf(stderr, "the pack '%s' has scenes 0 to %d, not %d\n", options.pack.c_str(),
                     game.pack().sceneCount() - 1, options.scene);
        return false;
    }
    if (!game.loadSceneNow(0, &errors)) {
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        return false;
    }
    // Scene 0 is already loaded, so asking for it needs neither the extra frame nor a second load.
    if (options.scene != 0) {
        game.frame(frameTime);
        if (!game.loadSceneNow(options.scene, &errors)) {
            for (auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
            return false;
        }
    }
    return true;
}

bool finishSession() {
    // Both files are closed even if the first fails, so both errors can be printed.
    bool ok = true;
    std::string error;
    if (!engine::UsageEvents::close(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        ok = false;
    }
    if (!engine::Log::closeFile(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        ok = false;
    }
    return ok;
}

std::unique_ptr<engine::RunSet> startHome(const engine::GameOptions& options, const SessionOptions& session,
                                          double frameTime) {
    // The log and usage files belong to the launch: opened here, once.
    SessionOptions first = session;
    first.pack = engine::kHomePack;
    first.scene = 0;
    bool opened = false;
    // Captures copies because RunSet may call this after startHome has returned. `opened`
    // therefore lives on inside the callable, and the local one stays false.
    auto make = [options, first, frameTime, opened](const std::string& pack) mutable -> std::unique_ptr<engine::Game> {
        SessionOptions s = first;
        s.pack = pack;
        // An empty path makes startSession skip opening, so a later location leaves the files
        // opened by the first in use.
        if (opened) s.logFile = s.usageLog = "";
        opened = true;
        auto game = std::make_unique<engine::Game>(options);
        if (!startSession(*game, s, frameTime)) return nullptr;
        return game;
    };
    auto runs = std::make_unique<engine::RunSet>(make, engine::kHomePack);
    if (!runs->start()) return nullptr;
    return runs;
}

} // namespace app
