/*
 * Plays a parsed touch script into a game host and collects errors and a frame count.
 * runScriptFile() loads the file, settles the output folder and checks the output paths before
 * anything runs; runScript() then calls ScriptStepper::step() until done(). Each step takes one
 * frame from the player, feeds its input and presses to the current game, runs the host, and only
 * then writes screenshots and dumps. The overloads taking a Game wrap it in a SingleGameHost and
 * share the same path.
 */
#include "engine/ui/script_runner.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/file_write.h"

#include "engine/core/dump.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/touch_script_player.h"
#include "engine/render/game_host.h"
#include "engine/render/render_service.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"

namespace engine {

namespace {

// Records the error without stopping the script, so later lines still run and one result can hold
// several failures.
void fail(ScriptRunResult& r, int line, const std::string& message) {
    std::string text = "line " + std::to_string(line) + ": " + message;
    log("touch script: " + text);
    r.errors.push_back(text);
}

void press(ScriptRunResult& r, const ScriptAction& a) {
    UIButton* b = UI::findButton(a.text);
    if (!b) return fail(r, a.line, "no active button named '" + a.text + "'");
    if (!b->interactable) return fail(r, a.line, "button '" + a.text + "' is not interactable");
    b->press();
}

void after(Game& game, ScriptRunResult& r, const ScriptAction& a, const ScriptRunOptions& o) {
    std::string error;
    std::string path = scriptOutputPath(o.outputDirectory, a.text, error);
    if (path.empty()) return fail(r, a.line, error);
    std::error_code ec;
    if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
    // Made folders could have let a link in on the way: look again before writing.
    if (scriptOutputPath(o.outputDirectory, a.text, error).empty()) return fail(r, a.line, error);
    if (a.op == ScriptOp::Screenshot) {
        if (!renderToPng(game, Display::width(), Display::height(), path))
            fail(r, a.line, "could not write the screenshot '" + path + "'");
    } else if (a.op == ScriptOp::Dump) {
        if (std::string why = writeFile(path, dumpGame(game)); !why.empty()) fail(r, a.line, why);
    }
}

} // namespace

std::string scriptOutputPath(const std::string& folder, const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(folder.empty() ? fs::current_path(ec) : fs::absolute(folder, ec), ec);
    // An absolute `path` replaces `base` in the join, so it passes only if it happens to point
    // inside the folder. The weak form allows a file that does not exist yet.
    fs::path target = fs::weakly_canonical(base / fs::path(path), ec);
    // The second call overwrites ec, so a failure to resolve the folder is caught by the empty
    // base instead.
    if (ec || base.empty()) {
        error = "'" + path + "' cannot be resolved in the output folder '" + folder + "'";
        return {};
    }
    // Compares whole path components, not characters. With base /out, /out/a.png uses up the base
    // and has a.png left, so it is accepted; /output/a.png differs at the first name and is
    // refused, though its text starts the same. /out itself has nothing left and is refused too.
    auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (b != base.end() || t == target.end()) {
        error = "'" + path + "' leaves the output folder '" + (folder.empty() ? base.string() : folder) + "'";
        return {};
    }
    return target.string();
}

std::vector<std::string> checkScriptOutputs(const TouchScript& script, const std::string& folder) {
    std::vector<std::string> errors;
    for (const ScriptCommand& c : script.commands) {
        if (c.op != ScriptOp::Screenshot && c.op != ScriptOp::Dump) continue;
        std::string error;
        if (scriptOutputPath(folder, c.text, error).empty())
            errors.push_back("line " + std::to_string(c.line) + ": " + error);
    }
    return errors;
}

// options_ is declared before player_ and so is initialised first; the player must read the frame
// time from it, as the parameter has been moved from.
ScriptStepper::ScriptStepper(const TouchScript& script, ScriptRunOptions options)
    : options_(std::move(options)), player_(std::make_unique<TouchScriptPlayer>(script, options_.frameTime)) {}

// Defined here because the header only declares TouchScriptPlayer, and unique_ptr needs the full
// type to delete it.
ScriptStepper::~ScriptStepper() = default;

// Lifts that the touch list holds back for a frame still get their frame.
static constexpr int kExtraFrames = 4;

bool ScriptStepper::done() const {
    // The cap ends the run even if events stay pending: after four extra frames it counts as done
    // regardless.
    return player_->done() && (extraFrames_ >= kExtraFrames || !Input::hasPendingEvents());
}

double ScriptStepper::nextFrameTime() const { return player_->frameTime(); }

void ScriptStepper::step(Game& game, bool applySizes) {
    SingleGameHost host(game);
    step(host, applySizes);
}

void ScriptStepper::step(GameHost& host, bool applySizes) {
    host.shown().makeCurrent();
    if (player_->done()) {
        host.frame(player_->frameTime());
        ++result_.frames;
        ++extraFrames_;
        return;
    }
    WorldToScreen w2s = [](Vec2 world) {
        Camera* c = Camera::main();
        return (c ? c->view() : Camera::defaultView()).worldToScreen(world);
    };
    ScriptFrame f = player_->next(w2s);
    if (f.size && applySizes) Display::setResolution(*f.size);
    for (const RawPointerEvent& e : f.events) Input::pushEvent(e);
    // Presses go before the frame and outputs after it, whatever their order among the frame's
    // actions, so a screenshot sharing a frame with a press is taken after the click.
    for (const ScriptAction& a : f.actions)
        if (a.op == ScriptOp::Press) press(result_, a);
    host.frame(f.frameTime);
    ++result_.frames;
    // The frame may have switched the host to another run, so the shown game is looked up again
    // before its outputs are written.
    host.shown().makeCurrent();
    for (const ScriptAction& a : f.actions)
        if (a.op != ScriptOp::Press) after(host.shown(), result_, a, options_);
}

ScriptRunResult runScript(GameHost& host, const TouchScript& script, const ScriptRunOptions& options) {
    ScriptStepper stepper(script, options);
    while (!stepper.done()) stepper.step(host);
    return stepper.result();
}

ScriptRunResult runScript(Game& game, const TouchScript& script, const ScriptRunOptions& options) {
    SingleGameHost host(game);
    return runScript(host, script, options);
}

ScriptRunResult runScriptFile(GameHost& host, const std::string& path, const ScriptRunOptions& options) {
    ScriptParseResult parsed = loadTouchScript(path);
    if (!parsed.ok()) {
        ScriptRunResult r;
        for (const ScriptError& e : parsed.errors) {
            std::string text = path + (e.line > 0 ? ":" + std::to_string(e.line) : "") + ": " + e.message;
            log(text);
            r.errors.push_back(text);
        }
        return r;
    }
    ScriptRunOptions run = options;
    if (run.outputDirectory.empty()) {
        run.outputDirectory = std::filesystem::path(path).parent_path().string();
        if (run.outputDirectory.empty()) run.outputDirectory = ".";
    }
    // Checked up front so that a bad path on the last line stops the script before earlier lines
    // write anything; after() still checks each path again as it writes.
    if (auto bad = checkScriptOutputs(parsed.script, run.outputDirectory); !bad.empty()) {
        ScriptRunResult r;
        for (const std::string& e : bad) {
            log(path + ": " + e);
            r.errors.push_back(path + ": " + e);
        }
        return r;
    }
    return runScript(host, parsed.script, run);
}

ScriptRunResult runScriptFile(Game& game, const std::string& path, const ScriptRunOptions& options) {
    SingleGameHost host(game);
    return runScriptFile(host, path, options);
}

} // namespace engine
