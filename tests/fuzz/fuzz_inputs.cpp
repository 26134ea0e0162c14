/*
 * Takes raw bytes as one kind of game input and drives the engine with them as far as they get.
 * Scene text is built against a small pack held in memory; a touch script is parsed and, if valid,
 * stepped over a pack on disk; the six other kinds replace one file of that disk pack, which is
 * then loaded, built and played for a few frames. Both packs are made on first use and shared by
 * later runs in the process, so a run has to leave them as it found them.
 */
#include "tests/fuzz/fuzz_inputs.h"

#include "engine/core/file_write.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/touch_script.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/script_runner.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzzing {

namespace {

// DiskPack sizes its arrays by this table and indexes them by Input, so there must be an entry for
// each enumerator: eight of them, with values 0 to 7. The names are also the corpus folders.
constexpr std::array<InputKind, 8> kKinds = {{
    {Input::Scene, "scene"},
    {Input::PackSettings, "pack"},
    {Input::Template, "template"},
    {Input::SpriteMeta, "sprites"},
    {Input::Image, "image"},
    {Input::Sound, "sound"},
    {Input::Controller, "controller"},
    {Input::TouchScript, "touch_script"},
}};

// Scene text is read against a small pack with one template, built in code.
engine::Pack& scenePack() {
    static std::unique_ptr<engine::Pack> pack = [] {
        engine::PackSettings s;
        s.name = "fuzz";
        s.tags = {"Chair", "Bed"};
        s.drawLayers = {"Floor01", "Selected"};
        s.physicsLayers[8] = "LayerTappable";
        s.physicsLayers[12] = "LayerDoll";
        auto p = engine::Pack::fromSettings(s);
        auto root = std::make_unique<engine::GameObject>("Cup");
        root->setParent(nullptr);
        auto handle = std::make_unique<engine::GameObject>("Handle");
        // The unique_ptr has to let go here, or it would destroy the handle at the end of the
        // lambda while root still has it as a child.
        handle.release()->setParent(root.get(), false);
        p->addTemplate("props/cup", std::move(root));
        return p;
    }();
    return *pack;
}

void runScene(std::string_view text) {
    engine::ContentErrors errors;
    auto objects = scenePack().buildSceneText(text, "fuzz.json", errors);
    // What loads must also copy and go into a game and out again.
    if (!objects.empty()) {
        engine::Game game;
        // The game takes its pack over, so it gets a fresh one made from the same settings and the
        // shared pack stays for the next input.
        game.usePack(engine::Pack::fromSettings(scenePack().settings()));
        auto added = game.addObjects(std::move(objects));
        for (auto* o : added) game.instantiate(*o);
        game.frame(0.02);
    }
}

std::string wavFile() {
    // 16-bit mono at 8000 Hz, 8 samples of silence.
    std::string w = "RIFF";
    // Lowest byte first, as WAV wants: 8000 is 0x1F40 and goes out as 40 1F 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += char((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) w += char((v >> (8 * i)) & 0xff); };
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data header make 36, then 16 bytes of samples.
    u32(36 + 16);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w += "data";
    u32(16);
    w += std::string(16, '\0');
    return w;
}

// A whole pack on disk, every file a pack can hold: the fuzzed input takes the
// place of one of them for one run, and the original comes back after.
struct DiskPack {
    fs::path root;
    std::array<std::string, kKinds.size()> file;     // by Input
    std::array<std::string, kKinds.size()> original; // by Input

    DiskPack() {
        // The process id keeps fuzzers that run side by side out of each other's folder; what an
        // earlier process with the same id left is removed next.
        root = fs::temp_directory_path() / ("dh-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* dir : {"scenes", "templates/props", "art", "sounds", "anim", "scripts"})
            fs::create_directories(root / dir);
        auto put = [&](Input input, const std::string& path, std::string text) {
            file[size_t(input)] = path;
            original[size_t(input)] = text;
            write(path, text);
        };
        put(Input::PackSettings, "pack.json",
            R"({"name": "fuzz", "tags": ["Chair"], "drawLayers": ["Floor01"],
                "physicsLayers": {"Default": 0, "LayerTappable": 8}, "scenes": ["scenes/map.json"]})");
        put(Input::Template, "templates/props/cup.json",
            R"({"name": "Cup", "components": [{"type": "SpriteRenderer", "sprite": "art/cup.png",
                "sortingLayerName": "Floor01"}], "children": [{"name": "Handle", "position": [0.2, 0]}]})");
        put(Input::SpriteMeta, "art/sprites.json", R"({"default": {"pivot": [0.5, 0], "pixelsPerUnit": 100}})");
        put(Input::Controller, "anim/cup.controller.json",
            R"({"parameters": [{"name": "Go", "type": "trigger"}], "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": "idle"}, {"name": "Go", "clip": "go"}],
                "transitions": [{"from": "Idle", "to": "Go", "conditions": [{"trigger": "Go"}]},
                                {"from": "Go", "to": "Idle", "exitTime": 1.0}],
                "clips": {"idle": {"duration": 1, "loop": true, "tracks": []},
                          "go": {"duration": 0.1, "tracks": [{"path": "Handle", "property": "localPosition",
                                 "keys": [[0, [0, 0]], [0.1, [0, 0.2]]]}]}}})");
        put(Input::Sound, "sounds/clink.wav", wavFile());
        engine::Image picture(4, 4);
        for (auto& b : picture.pixels) b = 200;
        engine::savePng(picture, (root / "art/cup.png").string());
        file[size_t(Input::Image)] = "art/cup.png";
        // Read back from disk because savePng produces the bytes and they are not at hand here.
        original[size_t(Input::Image)] = read("art/cup.png");
        // Not recorded in file and original, since scene input goes to runScene and never replaces
        // this file. The scene names the cup template, the sound and the controller, so that a
        // fuzzed version of one of them gets used.
        write("scenes/map.json",
              R"({"objects": [
                  {"name": "Main Camera", "tag": "Untagged", "components": [{"type": "Camera"}]},
                  {"template": "props/cup", "name": "Cup1", "position": [1, 2], "layer": "LayerTappable",
                   "components": [{"type": "AudioSource", "clip": "sounds/clink.wav", "playOnAwake": true},
                                  {"type": "Animator", "controller": "anim/cup.controller.json"},
                                  {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]}]})");
        file[size_t(Input::TouchScript)] = "scripts/fuzz.touch";
        // atexit takes a plain function pointer, so the lambda captures nothing and works out the
        // path again. It also runs after the static pack is destroyed, so it could not use root.
        // The error_code form keeps a failed removal from throwing during exit.
        std::atexit([] { std::error_code ec; fs::remove_all(fs::temp_directory_path() / ("dh-fuzz-" + std::to_string(::getpid())), ec); });
    }

    void write(const std::string& path, std::string_view text) const {
        fs::remove(root / path); // a fuzzed file never leaves a link or a pipe behind for the next run
        engine::writeFile((root / path).string(), text);
    }
    std::string read(const std::string& path) const {
        std::FILE* f = std::fopen((root / path).string().c_str(), "rb");
        std::string out;
        if (!f) return out;
        char buf[4096];
        // Appending by length keeps zero bytes. A file of 5000 bytes comes in as 4096, then 904,
        // and a read of 0 ends the loop.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        std::fclose(f);
        return out;
    }
};

DiskPack& diskPack() {
    static DiskPack pack;
    return pack;
}

// Loads the pack as `validate` does, then plays its scene as `run` does.
void runPack() {
    DiskPack& disk = diskPack();
    // The file under test keeps its path from run to run, so without clearing, an image or its
    // settings could come from an earlier input.
    engine::clearImageCache();
    engine::clearSpriteMetaCache();
    engine::ContentErrors errors;
    auto pack = engine::Pack::load(disk.root.string(), errors);
    if (!pack) return;
    for (int i = 0; i < pack->sceneCount(); ++i) pack->buildScene(i, errors);
    if (!errors.empty()) return;
    engine::Game game;
    game.usePack(std::move(pack));
    if (!game.loadSceneNow(0, &errors)) return;
    for (int i = 0; i < 3; ++i) game.frame(1.0 / 60.0);
}

void runTouchScript(std::string_view text) {
    engine::ScriptParseResult parsed = engine::parseTouchScript(text);
    if (!parsed.ok()) return;
    DiskPack& disk = diskPack();
    engine::ContentErrors errors;
    engine::Game game;
    if (!game.loadPack(disk.root.string(), errors) || !game.loadSceneNow(0, &errors)) return;
    engine::ScriptRunOptions options;
    options.outputDirectory = (disk.root / "scripts").string();
    engine::ScriptStepper stepper(parsed.script, options);
    // Scripts may rightly run for hours of game time: a few hundred frames show what the lines do.
    for (int frame = 0; frame < 300 && !stepper.done(); ++frame) stepper.step(game);
}

} // namespace

std::span<const InputKind> inputKinds() { return kKinds; }

void runInput(Input input, const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::setEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    switch (input) {
    case Input::Scene: runScene(text); break;
    case Input::TouchScript: runTouchScript(text); break;
    default: {
        DiskPack& disk = diskPack();
        const std::string& path = disk.file[size_t(input)];
        disk.write(path, text);
        runPack();
        // The next input may be of another kind and relies on this file being good again.
        disk.write(path, disk.original[size_t(input)]);
        break;
    }
    }
    // Emptied after each input, so messages do not pile up over a long fuzzing session.
    engine::Log::clear();
}

} // namespace fuzzing
