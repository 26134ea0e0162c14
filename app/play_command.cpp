/*
 * Plays in a window, either the home screen with its set of runs or one pack in a single game. A
 * replay script is parsed before the window and game options are final, because it can decide the
 * window's size, which the game's display then copies. A usage error returns 2; a missing display
 * or a failed start or window run returns 1. The replay, the game and the pack watcher are locals
 * that the window run refers to, so they stay in this function's scope until it returns.
 */
#include "app/cli_args.h"
#include "app/commands.h"
#include "app/session.h"
#include "authoring/floor_labels.h"
#include "authoring/pack_watch.h"
#include "engine/core/log.h"
#include "engine/input/touch_script.h"
#include "engine/platform/window.h"
#include "engine/render/render_service.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

namespace app {

namespace {
const char* kHelp = R"(usage: dollhouse play [PACK] [options]

Opens the game in a window. With no PACK it opens the home screen: a picture
for each installed location, touched to enter it; the home button on each
location's map goes back, and every location entered is found as it was left
until the game quits. With a PACK it goes straight into that location (no home
screen). The mouse and touch screens both work, with as many fingers as the
screen reports. Escape or closing the window quits; F1 shows the debug overlay
(colliders, contacts, fingers, draw layers, floor numbers).

  --scene N         load scene 0, then scene N (with a PACK)
  --size WxH        the window's size (default 1280x720)
  --fullscreen      fill the screen
  --record FILE     write the session as a touch script on quit (with a PACK); replay it
                    with `dollhouse run PACK --headless --script FILE`, or here with --script
  --script FILE     first replay a touch script (a recording, or a soak failure's
                    script) in the window at its own pace, then play on; the window
                    takes the script's size unless --size is given
  --seed N          seed of the game's random source
  --log FILE        also append the log to FILE
  --usage-log FILE  record usage events as JSON lines in FILE
  --watch           reload the level shown when a file of the pack (or of a library
                    pack it uses) changes, keeping the camera where it was; problems
                    `dollhouse validate` would list are shown on the screen instead
  --overlay         start with the debug overlay on (F1 toggles it), with the floor
                    numbers written on the floors
)";
const std::set<std::string> kFlags = {"help", "fullscreen", "watch", "overlay"};
const std::set<std::string> kKnown = {"help",   "fullscreen", "scene", "size",      "record", "script",
                                      "seed",   "log",        "usage-log", "watch", "overlay"};
} // namespace

int playCommand(int argc, char** argv) {
    Command cmd(argc, argv, kHelp, kFlags, kKnown);
    if (auto code = cmd.stopEarly()) return *code;
    if (cmd.args.positional().size() > 1) return cmd.fail("play takes at most one PACK");
    engine::WindowOptions window;
    // The result can be ignored: a bad size is kept as the error that ok() reports below. Without
    // --size the defaults in `window` stay.
    cmd.args.size("size", window.width, window.height);
    auto scene = cmd.args.integer("scene", 0, 100000);
    // The range starts at 0, so the later cast to an unsigned seed cannot wrap.
    auto seed = cmd.args.integer("seed", 0, std::numeric_limits<long long>::max());
    if (!cmd.args.ok()) return cmd.fail(cmd.args.error());
    window.fullscreen = cmd.args.has("fullscreen");
    window.recordPath = cmd.args.value("record").value_or("");
    // Declared outside the `if` because `window` keeps a pointer to it, which must stay valid
    // until runWindow returns.
    engine::TouchScript replay;
    if (auto path = cmd.args.value("script")) {
        engine::ScriptParseResult parsed = engine::loadTouchScript(*path);
        if (!parsed.ok()) return cmd.fail(parsed.describe(*path));
        replay = std::move(parsed.script);
        window.replay = &replay;
        // Its screenshot and dump lines write beside it, and nowhere else.
        window.replayOptions.outputDirectory = std::filesystem::path(*path).parent_path().string();
        // A bare file name such as "party.txt" has an empty parent path, which here means the
        // current folder.
        if (window.replayOptions.outputDirectory.empty()) window.replayOptions.outputDirectory = ".";
        // Output paths are checked before a window opens, and the first problem found is the one
        // reported.
        if (auto bad = engine::checkScriptOutputs(replay, window.replayOptions.outputDirectory); !bad.empty())
            return cmd.fail(*path + ": " + bad.front());
        // Screen points in the script are in its own size: open the window at that size.
        if (!cmd.args.has("size"))
            for (const engine::ScriptCommand& c : replay.commands)
                if (c.op == engine::ScriptOp::Size) {
                    window.width = c.size.x;
                    window.height = c.size.y;
                    break;
                }
    }

    std::string why;
    // The command line was right but this machine cannot open a window, so the code is 1 and the
    // help is not printed.
    if (!engine::windowAvailable(why)) {
        std::fprintf(stderr, "play: %s; try `dollhouse run PACK --headless --seconds 5 --screenshot out.png`\n",
                     why.c_str());
        return 1;
    }
    engine::GameOptions options;
    options.headless = false;
    // Copied after the script had its chance to change the window's size; copying earlier would
    // leave the display at another size.
    options.displayWidth = window.width;
    options.displayHeight = window.height;
    options.seed = static_cast<uint64_t>(seed.value_or(1));
    SessionOptions session;
    // The cast fits an int because the option was limited to 100000. Whether the pack has that
    // scene is checked by startSession, once the pack is loaded.
    session.scene = static_cast<int>(scene.value_or(0));
    session.logFile = cmd.args.value("log").value_or("");
    session.usageLog = cmd.args.value("usage-log").value_or("");

    if (cmd.args.positional().empty()) {
        // Tests whether the option was given, not its value, so "--scene 0" is refused here too.
        if (scene) return cmd.fail("--scene needs a PACK (the home screen has one scene)");
        if (cmd.args.has("record")) return cmd.fail("--record needs a PACK (a recording replays one location)");
        if (cmd.args.has("watch") || cmd.args.has("overlay")) return cmd.fail("--watch and --overlay need a PACK");
        auto runs = startHome(options, session, 1.0 / 60.0);
        if (!runs) return 1;
        if (!engine::runWindow(*runs, window, why)) {
            std::fprintf(stderr, "play: %s\n", why.c_str());
            return 1;
        }
        return 0;
    }
    session.pack = cmd.args.positional()[0];
    engine::Game game(options);
    if (!startSession(game, session, 1.0 / 60.0)) return 1;
    if (cmd.args.has("overlay")) {
        authoring::showFloorNumbersOnOverlay();
        // Looked up after the session has started; a game without this service goes on with no
        // overlay.
        if (auto* render = game.service<engine::RenderService>()) render->setOverlayVisible(true);
    }
    // Declared after `game`, so it is destroyed before the game it watches. It sits outside the
    // `if` because the callback below captures it by reference and is used during runWindow.
    std::unique_ptr<authoring::PackWatch> watch;
    if (cmd.args.has("watch")) {
        watch = std::make_unique<authoring::PackWatch>(game, session.pack);
        window.beforeFrame = [&] { watch->poll(); };
    }
    if (!engine::runWindow(game, window, why)) {
        std::fprintf(stderr, "play: %s\n", why.c_str());
        // Still closes the log and usage files. Its result does not matter, as the exit code is
        // already 1.
        finishSession();
        return 1;
    }
    // A session that played well still returns 1 when its log or usage lines could not all be
    // written.
    return finishSession() ? 0 : 1;
}

} // namespace app
