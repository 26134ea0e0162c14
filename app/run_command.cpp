/*
 * Plays a pack or the home screen without a window at a fixed frame time, then reports through
 * files, a printed summary and the exit code. All option checks that need no game come first;
 * after that both modes are driven through one GameHost. The order is script, then the --at
 * screenshot, then the rest of --seconds, then the final screenshot, dump, file closing and
 * summary. `played` carries the time from one stage to the next, so --seconds is a total that
 * includes the script and not an addition to it.
 */
#include "app/cli_args.h"
#include "app/commands.h"
#include "app/session.h"
#include "authoring/floor_labels.h"
#include "authoring/pack_watch.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/render/game_host.h"
#include "engine/render/render_service.h"
#include "engine/ui/script_runner.h"

#include "engine/core/file_write.h"
#include "engine/core/limits.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>

namespace app {

namespace {
const char* kHelp = R"(usage: dollhouse run PACK --headless --seconds S [options]
       dollhouse run --home --headless --seconds S [options]

Runs the pack without a window at a fixed frame time, so that runs repeat
exactly, and prints a summary (frames, objects, log lines). With --home
instead of a PACK it runs the home screen, as `dollhouse play` opens it: a
script's touches (or `press` lines naming a pack's picture, or "HomeButton")
can enter a location, go home and enter another; each location entered keeps
its own run. Screenshots, dumps and the summary show the location shown at
the time.

  --seconds S         how long to run, in game seconds, 0 to 86400 (required without --script)
  --seed N            seed of the game's random source, a whole number (default 1)
  --scene N           load scene 0, then scene N (default 0)
  --frame-time T      seconds per frame, 0.001 to 1 (default 1/60); a run is at most
                      10,000,000 frames
  --size WxH          the display's resolution, each side 16 to 8192 (default 1280x720)
  --script FILE       play a touch script (see engine/input/touch_script.h), then run on
                      until --seconds if that is longer
  --out DIR           the folder the script's screenshot and dump lines write into
                      (default: the script's folder); their paths may not leave it
  --screenshot FILE   write a PNG of the game at the end (or at --at SECONDS)
  --at SECONDS        when to take the screenshot (not with --script: scripts have screenshot lines)
  --overlay           draw the debug overlay (colliders, contacts, fingers, floor numbers) into screenshots
  --watch             after the script, until --seconds: reload the level shown when a file of the
                      pack changes, keeping the camera; problems are logged and shown on the screen
  --dump FILE.json    write every object and every component field at the end
  --log FILE          also append the log to FILE
  --usage-log FILE    record usage events as JSON lines in FILE
  --home              start on the home screen instead of a PACK (not with --scene)
)";

const std::set<std::string> kFlags = {"help", "headless", "overlay", "watch", "home"};
const std::set<std::string> kKnown = {"help", "headless", "seconds", "seed", "scene", "frame-time", "size", "dump",
                                      "log", "usage-log", "script", "screenshot", "at", "overlay", "watch", "out", "home"};

// Takes the size from Display at the moment of the call, not from the --size option. It prints its
// own failure, so callers just return 1.
bool screenshot(engine::Game& game, const std::string& path) {
    if (engine::renderToPng(game, engine::Display::width(), engine::Display::height(), path)) return true;
    std::fprintf(stderr, "cannot write the screenshot '%s'\n", path.c_str());
    return false;
}
} // namespace

int runCommand(int argc, char** argv) {
    Command cmd(argc, argv, kHelp, kFlags, kKnown);
    if (auto code = cmd.stopEarly()) return *code;
    const bool home = cmd.args.has("home");
    if (home && !cmd.args.positional().empty()) return cmd.fail("run --home takes no PACK: the home screen shows them all");
    if (!home && cmd.args.positional().size() != 1) return cmd.fail("run needs exactly one PACK (or --home)");
    if (!cmd.args.has("headless")) return cmd.fail("run is headless only (--headless); `dollhouse play` opens a window");
    namespace limits = engine::limits;
    // These reads run in a row without checks, since the first error is kept for the single ok()
    // test below.
    auto seconds = cmd.args.number("seconds", 0, limits::kMaxRunSeconds);
    auto seed = cmd.args.integer("seed", 0, std::numeric_limits<long long>::max());
    auto scene = cmd.args.integer("scene", 0, 100000);
    auto frameTime = cmd.args.number("frame-time", limits::kMinFrameTime, limits::kMaxFrameTime);
    engine::GameOptions options;
    cmd.args.size("size", options.displayWidth, options.displayHeight);
    auto at = cmd.args.number("at", 0, limits::kMaxRunSeconds);
    if (!cmd.args.ok()) return cmd.fail(cmd.args.error());
    auto script = cmd.args.value("script");
    // Tests presence, so "--seconds 0" is accepted and plays no frames after the start.
    if (!script && !seconds) return cmd.fail("--seconds S or --script FILE is required");
    if (script && at) return cmd.fail("--at does not go with --script; put a screenshot line in the script");
    if (at && !cmd.args.has("screenshot")) return cmd.fail("--at SECONDS needs --screenshot");
    if (cmd.args.has("out") && !script) return cmd.fail("--out DIR is where a --script writes; it needs --script");
    double dt = frameTime.value_or(1.0 / 60.0);
    // Either time can be the one that decides the run's length, so the larger is checked. For
    // example, 86400 s at 1/60 is 5,184,000 frames and fits the help's 10,000,000, but at 0.001 it
    // is 86,400,000 and is refused.
    const double longest = std::max(seconds.value_or(0), at.value_or(0));
    if (longest / dt > double(limits::kMaxRunFrames))
        return cmd.fail("--seconds at --frame-time " + std::to_string(dt) + " is more than " +
                        std::to_string(limits::kMaxRunFrames) + " frames");
    options.headless = true;
    options.seed = static_cast<uint64_t>(seed.value_or(1));

    if (home && scene) return cmd.fail("--scene needs a PACK (the home screen has one scene)");
    SessionOptions session;
    session.scene = static_cast<int>(scene.value_or(0));
    session.logFile = cmd.args.value("log").value_or("");
    session.usageLog = cmd.args.value("usage-log").value_or("");

    // One game for a PACK; for --home, the set of runs of the locations entered.
    std::unique_ptr<engine::Game> single;
    std::unique_ptr<engine::RunSet> runs;
    // Built around a reference to `single`, so it is declared later and destroyed first.
    std::unique_ptr<engine::GameHost> singleHost;
    if (home) {
        runs = startHome(options, session, dt);
        if (!runs) return 1;
    } else {
        session.pack = cmd.args.positional()[0];
        single = std::make_unique<engine::Game>(options);
        if (!startSession(*single, session, dt)) return 1;
        singleHost = std::make_unique<engine::SingleGameHost>(*single);
    }
    // Exactly one of the two is set by now, and the code below uses `host` without asking which.
    engine::GameHost& host = runs ? static_cast<engine::GameHost&>(*runs) : *singleHost;
    const bool overlay = cmd.args.has("overlay");
    if (overlay) authoring::showFloorNumbersOnOverlay();
    std::unique_ptr<authoring::PackWatch> watch;
    if (cmd.args.has("watch")) {
        // With --home there is no single game for the watcher to be tied to.
        if (!single) return cmd.fail("--watch needs a PACK");
        watch = std::make_unique<authoring::PackWatch>(*single, session.pack);
    }
    // With --home the game shown can change from one frame to the next, so callers ask again
    // instead of keeping a reference. Each call also makes that game current and turns its overlay
    // on, which covers a location that was just entered.
    auto shown = [&]() -> engine::Game& {
        engine::Game& g = host.shown();
        g.makeCurrent();
        if (overlay)
            if (auto* render = g.service<engine::RenderService>()) render->setOverlayVisible(true);
        return g;
    };
    // Time played so far, whichever run was shown (each run keeps its own clock).
    double played = 0;
    auto runFor = [&](double seconds) {
        // The small margin absorbs rounding in the sum: 60 steps of 1/60 may add up to just under
        // 1, and without it a 61st frame would run. A time that is no multiple of dt is rounded
        // up: 1 s at 0.3 plays 4 frames and leaves `played` at 1.2.
        for (double end = played + seconds - 1e-9; played < end; played += dt) {
            shown();
            host.frame(dt);
            // Frame by frame, so that the watcher looks at the files between them.
            if (watch) watch->poll();
        }
    };
    // Called for its effects: the game is current and its overlay set before a script's first
    // frame.
    shown();
    if (script) {
        engine::ScriptRunOptions run;
        run.frameTime = dt;
        run.outputDirectory = cmd.args.value("out").value_or("");
        // The clock may not be at 0 here, because startSession runs a frame before loading a later
        // scene. Only the difference belongs to the script.
        const double before = shown().time().unscaledTime;
        // Every error of a script is already in the log, with the script's path and line.
        auto result = engine::runScriptFile(host, *script, run);
        if (!result.ok()) return 1;
        // Frames of a script all run at its own frame times; count them as played.
        played += runs ? static_cast<double>(result.frames) * dt : shown().time().unscaledTime - before;
    }
    const double total = seconds.value_or(0);
    if (at) {
        // --at excludes a script, so `played` is still 0. With --at 2 --seconds 5 this plays 2 s,
        // takes the picture, and the call below plays the other 3 s.
        runFor(std::max(0.0, *at - played));
        // The value is present, because --at without --screenshot was refused above.
        if (!screenshot(shown(), *cmd.args.value("screenshot"))) return 1;
    }
    // Adds nothing when the time is already used up, as after a 12 s script with --seconds 10.
    runFor(std::max(0.0, total - played));
    // Asked for again because the frames just played may have changed the game shown. The final
    // picture, the dump and the summary all use this one.
    engine::Game& game = shown();
    if (!at && cmd.args.has("screenshot") && !screenshot(game, *cmd.args.value("screenshot"))) return 1;

    if (auto dump = cmd.args.value("dump")) {
        // writeFile returns the error text, and an empty text means the file was written.
        if (std::string error = engine::writeFile(*dump, engine::dumpGame(game) + "\n"); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // Closed before the summary, so a run that lost log or usage lines prints no summary and
    // returns 1.
    if (!finishSession()) return 1;
    // Frames, time, objects and scene are those of the game shown at the end; with --home, other
    // runs are not added in.
    std::printf("frames %llu, game time %.3f s, objects %zu, log lines %zu, scene %d\n",
                static_cast<unsigned long long>(game.time().frameCount), game.time().time, game.objectCount(),
                engine::Log::totalLines(), game.activeSceneIndex());
    if (runs) {
        std::string entered;
        for (const std::string& p : runs->entered()) entered += (entered.empty() ? "" : ", ") + p;
        std::printf("shown %s; runs %zu (%s)\n", runs->shownPack().c_str(), runs->runCount(), entered.c_str());
    }
    return 0;
}

} // namespace app
