// The game in a web page. The browser owns the frame loop, so everything the
// game needs lives here past main(), which only says it is ready; the page
// (app/web/shell.js) fetches the packs the first screen needs and then calls
// dh_start.
//
// With no pack named, the page opens the home screen, as `dollhouse play` does.
// A location touched there is entered once its packs are in the page's file
// system: the first time, the entry gate asks the page to fetch them
// (Module.dhPackState) and the home screen plays on until they are there.
//
// Calls the page and its browser test make (all through Module.ccall):
//   dh_start(pack, scene, seed, stepped)  starts the game ("" for the home screen); 0 when it could not
//   dh_dump()                             the game shown, as `dollhouse run --dump` writes it
//   dh_status()                           {"pack","scene","frames","objects","width","height",...} as JSON
//   dh_step(frames, dt)                   stepped games only: run frames of dt seconds
//   dh_script_begin(text)                 stepped games only: start a touch script
//   dh_script_next()                      its next frame, as the fingers the page is to send
//   dh_script_end()                       closes the frame just sent: takes the events, runs it
// A stepped game runs no frame of its own: the test sends real touches to the
// canvas and then steps, so the page plays a touch script on the same frame
// clock as the headless runner does. It waits for the packs a frame asked for
// before it steps the next one, so a location is entered on the same frame as
// in the headless runner.
#include "app/session.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/input/touch_script_player.h"
#include "engine/platform/web_window.h"
#include "engine/render/game_host.h"
#include "engine/runs/run_set.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

struct WebGame {
    // A launch of one location (?pack=NAME) has its game; the home screen's, its runs.
    std::unique_ptr<engine::Game> single;
    std::unique_ptr<engine::SingleGameHost> singleHost;
    std::unique_ptr<engine::RunSet> runs;
    engine::GameHost* host = nullptr;
    std::unique_ptr<engine::WebWindow> window;
    std::string pack; // of the launch of one location
    bool stepped = false;
    double lastSeconds = 0.0;
    std::unique_ptr<engine::TouchScriptPlayer> script;
    std::optional<engine::ScriptFrame> scriptFrame; // sent to the page, not yet run
    int scriptExtraFrames = 0;
    std::string reply; // the text the last call returned, kept until the next
};

WebGame& web() {
    static WebGame* instance = new WebGame; // never destroyed: the page's loop outlives main
    return *instance;
}

// The same limit a window puts on a frame: a tab that slept does not jump ahead.
constexpr double kLongestFrame = 0.1;
// The lifts the touch list holds back get these frames after a script ends (as in the headless runner).
constexpr int kScriptExtraFrames = 4;

// The game shown now (made current).
engine::Game& shown() {
    engine::Game& g = web().host->shown();
    g.makeCurrent();
    return g;
}

std::string shownPack() {
    WebGame& w = web();
    return w.runs ? w.runs->shownPack() : w.pack;
}

// A location whose packs arrived since the last frame is entered before the
// next frame's fingers are taken, so they reach it.
void enterArrived() {
    if (web().runs) web().runs->enterRequested();
}

// One frame of the page: the location asked for if its packs are there, the fingers, the game.
void pageFrame(double dt) {
    enterArrived();
    web().window->frame(dt);
}

void browserFrame() {
    WebGame& w = web();
    double now = emscripten_get_now() / 1000.0;
    double dt = std::clamp(now - w.lastSeconds, 0.0, kLongestFrame);
    w.lastSeconds = now;
    if (dt <= 0.0) return;
    pageFrame(dt);
}

// Asks the page for a location's packs (and the libraries they name). The page
// fetches them once; one that could not be fetched is fetched afresh when the
// child touches the location again.
engine::RunSet::Entry packFiles(const std::string& pack) {
    int state = EM_ASM_INT({ return Module.dhPackState ? Module.dhPackState(UTF8ToString($0)) : 2; }, pack.c_str());
    switch (state) {
    case 0: return engine::RunSet::Entry::Ready;
    case 1: return engine::RunSet::Entry::Waiting;
    default: return engine::RunSet::Entry::Unavailable;
    }
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

const char* reply(std::string text) {
    web().reply = std::move(text);
    return web().reply.c_str();
}

const char* actionName(engine::PointerAction a) {
    switch (a) {
    case engine::PointerAction::Down: return "down";
    case engine::PointerAction::Move: return "move";
    case engine::PointerAction::Up: return "up";
    case engine::PointerAction::Cancel: return "cancel";
    }
    return "move";
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int dh_start(const char* pack, int scene, int seed, int stepped) {
    WebGame& w = web();
    if (w.host) return 0;
    engine::GameOptions options;
    options.headless = false;
    options.seed = static_cast<uint64_t>(std::max(seed, 0));
    app::SessionOptions session;
    session.scene = scene;
    const double frameTime = 1.0 / 60.0;
    if (std::string(pack).empty()) {
        if (scene != 0) {
            std::fprintf(stderr, "dollhouse: a scene needs a pack (the home screen has one scene)\n");
            return 0;
        }
        w.runs = app::startHome(options, session, frameTime);
        if (!w.runs) return 0;
        w.runs->setEntryGate(packFiles);
        w.host = w.runs.get();
    } else {
        session.pack = pack;
        w.single = std::make_unique<engine::Game>(options);
        if (!app::startSession(*w.single, session, frameTime)) return 0;
        w.singleHost = std::make_unique<engine::SingleGameHost>(*w.single);
        w.host = w.singleHost.get();
        w.pack = pack;
    }
    std::string error;
    w.window = engine::WebWindow::open(*w.host, error);
    if (!w.window) {
        std::fprintf(stderr, "dollhouse: %s\n", error.c_str());
        return 0;
    }
    w.stepped = stepped != 0;
    w.lastSeconds = emscripten_get_now() / 1000.0;
    // The browser calls browserFrame before every repaint; a stepped game only waits for its test.
    if (!w.stepped) emscripten_set_main_loop(browserFrame, 0, 0);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* dh_dump() {
    if (!web().host) return reply("{}");
    return reply(engine::dumpGame(shown()));
}

EMSCRIPTEN_KEEPALIVE const char* dh_status() {
    WebGame& w = web();
    if (!w.host) return reply("{\"started\":false}");
    engine::Game& game = shown();
    return reply("{\"started\":true,\"pack\":" + jsonString(shownPack()) +
                 ",\"home\":" + (w.runs ? "true" : "false") +
                 ",\"requested\":" + jsonString(w.runs ? w.runs->requested() : "") +
                 ",\"scene\":" + std::to_string(game.activeSceneIndex()) +
                 ",\"frames\":" + std::to_string(game.time().frameCount) +
                 ",\"objects\":" + std::to_string(game.objectCount()) +
                 ",\"width\":" + std::to_string(engine::Display::width()) +
                 ",\"height\":" + std::to_string(engine::Display::height()) +
                 ",\"logLines\":" + std::to_string(engine::Log::totalLines()) + "}");
}

EMSCRIPTEN_KEEPALIVE int dh_step(int frames, double dt) {
    WebGame& w = web();
    if (!w.host || !w.stepped || dt <= 0.0 || dt > 1.0) return 0;
    for (int i = 0; i < frames; ++i) pageFrame(dt);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* dh_script_begin(const char* text) {
    WebGame& w = web();
    if (!w.host || !w.stepped) return reply("the game is not started in stepped mode");
    engine::ScriptParseResult parsed = engine::parseTouchScript(text);
    if (!parsed.ok()) return reply(parsed.describe("script"));
    w.script = std::make_unique<engine::TouchScriptPlayer>(std::move(parsed.script), 1.0 / 60.0);
    w.scriptFrame.reset();
    w.scriptExtraFrames = 0;
    return reply("");
}

/// The next frame's fingers: {"done":bool,"frame":N,"dumps":[path...],"events":[{"action","finger","x","y"}]},
/// x and y in the canvas's pixels from its top-left corner. `dumps` are the script's
/// dump lines, for the page's caller to take once the frame has run (dh_dump); press,
/// screenshot and size lines are refused: in the page only fingers play.
EMSCRIPTEN_KEEPALIVE const char* dh_script_next() {
    WebGame& w = web();
    if (!w.script) return reply("{\"error\":\"no script\"}");
    // The fingers of this frame are placed in the game it will reach.
    enterArrived();
    shown();
    if (w.script->done()) {
        bool done = w.scriptExtraFrames >= kScriptExtraFrames || !engine::Input::hasPendingEvents();
        w.scriptFrame = engine::ScriptFrame{};
        w.scriptFrame->frameTime = w.script->frameTime();
        return reply(std::string("{\"done\":") + (done ? "true" : "false") + ",\"events\":[]}");
    }
    engine::WorldToScreen w2s = [](engine::Vec2 world) {
        engine::Camera* c = engine::Camera::main();
        return (c ? c->view() : engine::Camera::defaultView()).worldToScreen(world);
    };
    w.scriptFrame = w.script->next(w2s);
    const engine::ScriptFrame& f = *w.scriptFrame;
    std::string dumps;
    for (const engine::ScriptAction& a : f.actions) {
        if (a.op != engine::ScriptOp::Dump)
            return reply("{\"error\":\"line " + std::to_string(a.line) + ": only the headless runner plays this line\"}");
        dumps += (dumps.empty() ? "" : ",") + jsonString(a.text);
    }
    if (f.size) return reply("{\"error\":\"a size line: the page keeps the size of its screen\"}");
    const int height = engine::Display::height();
    std::string out = "{\"done\":false,\"frame\":" + std::to_string(f.index) + ",\"dumps\":[" + dumps + "],\"events\":[";
    for (size_t i = 0; i < f.events.size(); ++i) {
        const engine::RawPointerEvent& e = f.events[i];
        int64_t finger = e.key.source == engine::PointerSource::Mouse ? -1 : (e.key.id & 0xffff);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s{\"action\":\"%s\",\"finger\":%lld,\"x\":%.9g,\"y\":%.9g}", i ? "," : "",
                      actionName(e.action), static_cast<long long>(finger), e.position.x,
                      static_cast<double>(height) - e.position.y);
        out += buf;
    }
    return reply(out + "]}");
}

EMSCRIPTEN_KEEPALIVE int dh_script_end() {
    WebGame& w = web();
    if (!w.script || !w.scriptFrame) return 0;
    if (w.script->done() && w.scriptFrame->events.empty()) ++w.scriptExtraFrames;
    w.window->frame(w.scriptFrame->frameTime);
    w.scriptFrame.reset();
    return 1;
}

} // extern "C"

int main() {
    // Nothing starts until the page has the first location's packs in place.
    EM_ASM({ if (Module.dhReady) Module.dhReady(); });
    return 0;
}
