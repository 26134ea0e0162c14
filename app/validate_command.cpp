/*
 * Checks a pack by loading it and building each of its scenes, with the problems from both steps
 * gathered in one list that is printed at the end. The scenes are never added to a game or run, so
 * only what loading and building can detect is reported. Once the arguments are accepted, the exit
 * status depends on whether that list is empty.
 */
#include "app/cli_args.h"
#include "app/commands.h"
#include "engine/core/game.h"
#include "engine/core/log.h"

#include <cstdio>

namespace app {

namespace {
const char* kHelp = R"(usage: dollhouse validate PACK

Loads the pack's settings, every template and every scene, and lists every
problem found, each with its file, object path, component and field.
Exits with 0 when the pack is clean and 1 otherwise.
)";
}

int validateCommand(int argc, char** argv) {
    Command cmd(argc, argv, kHelp, {}, {});
    if (auto code = cmd.stopEarly()) return *code;
    if (cmd.args.positional().size() != 1) return cmd.fail("validate needs exactly one PACK");
    engine::Log::setEcho(false);
    engine::Game game;
    engine::ContentErrors errors;
    const std::string& packName = cmd.args.positional()[0];
    auto pack = engine::Pack::load(packName, errors);
    int scenes = 0;
    if (pack) {
        scenes = pack->sceneCount();
        // The built scene is dropped at once; the call is made for the errors it adds.
        for (int i = 0; i < scenes; ++i) pack->buildScene(i, errors);
    }
    for (auto& e : errors) std::printf("%s\n", e.text().c_str());
    if (!errors.empty()) {
        std::printf("%s: %zu problem%s\n", packName.c_str(), errors.size(), errors.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("%s: %d scene%s and %zu template%s, no problems\n", packName.c_str(), scenes, scenes == 1 ? "" : "s",
                pack->templates().size(), pack->templates().size() == 1 ? "" : "s");
    return 0;
}

} // namespace app
