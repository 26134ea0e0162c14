/*
 * Plays a parsed touch script against a game, one frame per step. ScriptStepper::step takes the
 * next frame from the TouchScriptPlayer, hands its pointer events and presses over ahead of
 * game.frame, and leaves screenshots and dumps until afterwards, so they show the frame's outcome.
 * Failed actions are collected in result_ without stopping the run. runScript repeats step until
 * done(), and runScriptFile loads the script first.
 */
#include "engine/ui/script_runner.h"

#include <filesystem>
#include <fstream>

#include "engine/core/dump.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/touch_script_player.h"
#include "engine/render/render_service.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"

namespace engine {

namespace {

// An absolute path or an empty base directory leaves the path as written; otherwise base "out" and
// "a.png" join to "out/a.png".
std::string resolve(const ScriptRunOptions& o, const std::string& path) {
    std::filesystem::path p(path);
    if (o.baseDirectory.empty() || p.is_absolute()) return path;
    return (std::filesystem::path(o.baseDirectory) / p).string();
}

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
    std::string path = resolve(o, a.text);
    std::error_code ec;
    // A bare file name has no parent directory to create. Passing the error code keeps a failed
    // creation from throwing, so it surfaces as a failed write below.
    if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
    if (a.op == ScriptOp::Screenshot) {
        if (!renderToPng(game, Display::width(), Display::height(), path))
            fail(r, a.line, "could not write the screenshot '" + path + "'");
    } else if (a.op == ScriptOp::Dump) {
        std::ofstream out(path, std::ios::binary);
        out << dumpGame(game);
        if (!out) fail(r, a.line, "could not write the dump '" + path + "'");
    }
}

} // namespace

// The player takes its frame time from options_, because options has been moved from by then. This
// relies on options_ being declared before player_.
ScriptStepper::ScriptStepper(const TouchScript& script, ScriptRunOptions options)
    : options_(std::move(options)), player_(std::make_unique<TouchScriptPlayer>(script, options_.frameTime)) {}

// Defined here because the header only forward-declares TouchScriptPlayer, and unique_ptr needs
// the complete type to delete it.
ScriptStepper::~ScriptStepper() = default;

// Lifts that the touch list holds back for a frame still get their frame.
static constexpr int kExtraFrames = 4;

// The limit on extra frames guarantees an end even if the input queue never empties.
bool ScriptStepper::done() const {
    return player_->done() && (extraFrames_ >= kExtraFrames || !Input::hasPendingEvents());
}

double ScriptStepper::nextFrameTime() const { return player_->frameTime(); }

void ScriptStepper::step(Game& game, bool applySizes) {
    // An extra frame feeds in nothing new; it only gives the touch list another turn, and counts
    // towards both the reported total and the limit in done().
    if (player_->done()) {
        game.frame(player_->frameTime());
        ++result_.frames;
        ++extraFrames_;
        return;
    }
    // The camera is looked up at each conversion, and without a main camera the default view
    // stands in, so world points still map to the screen.
    WorldToScreen w2s = [](Vec2 world) {
        Camera* c = Camera::main();
        return (c ? c->view() : Camera::defaultView()).worldToScreen(world);
    };
    ScriptFrame f = player_->next(w2s);
    if (f.size && applySizes) Display::setResolution(*f.size);
    for (const RawPointerEvent& e : f.events) Input::pushEvent(e);
    // A press acts on the button at once, without passing through the touch list, so its operation
    // has run before the frame starts.
    for (const ScriptAction& a : f.actions)
        if (a.op == ScriptOp::Press) press(result_, a);
    game.frame(f.frameTime);
    ++result_.frames;
    for (const ScriptAction& a : f.actions)
        if (a.op != ScriptOp::Press) after(game, result_, a, options_);
}

ScriptRunResult runScript(Game& game, const TouchScript& script, const ScriptRunOptions& options) {
    ScriptStepper stepper(script, options);
    while (!stepper.done()) stepper.step(game);
    return stepper.result();
}

ScriptRunResult runScriptFile(Game& game, const std::string& path, const ScriptRunOptions& options) {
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
    return runScript(game, parsed.script, options);
}

} // namespace engine
