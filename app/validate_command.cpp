/*
 * Loads a pack, runs the content, singleton and layout checks over it and prints what they find.
 * The steps share one error list, filled in order, and its being empty decides both whether the
 * layout is checked and what the command returns.
 */
#include "app/cli_args.h"
#include "app/commands.h"
#include "authoring/layout_checks.h"
#include "app/validate_checks.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/runs/installed_packs.h"

#include <cstdio>

namespace app {

namespace {
const char* kHelp = R"(usage: dollhouse validate PACK

Loads the pack's settings, every template and every scene, and lists every
problem found, each with its file, object path, component and field. A pack
that loads cleanly is then checked for layout mistakes a player would meet:
feet that leave their floor in the landing bounce or stand outside it,
staircase numbers 51 to 56 on stairs that lead to no other level, camera limits that disagree with the pan limits or show past the
pan surface, entry views that hide the way the player came in, screen buttons
over things to tap on 4:3, 16:10, 16:9 and 19.5:9 screens, and generator spots
where an opened output comes to rest on the next output's spot.
Exits with 0 when the pack is clean and 1 otherwise.
)";
}

// Returns 0 when no problem was found and 1 otherwise; wrong arguments return what cmd.fail gives.
int validateCommand(int argc, char** argv) {
    Command cmd(argc, argv, kHelp, {}, {});
    if (auto code = cmd.stopEarly()) return *code;
    if (cmd.args.positional().size() != 1) return cmd.fail("validate needs exactly one PACK");
    engine::Log::setEcho(false);
    engine::Game game;
    engine::ContentErrors errors;
    const std::string& packName = cmd.args.positional()[0];
    // Logged lines are added to the problems further down, so the log has to be emptied before the
    // load, or older lines would be blamed on this pack.
    engine::Log::clear();
    // A pack that does not load skips the scene checks, but the errors and log lines gathered so
    // far are still printed.
    auto pack = engine::Pack::load(packName, errors);
    int scenes = 0;
    if (pack) {
        scenes = pack->sceneCount();
        checkSceneList(*pack, errors);
        // The built scenes are kept in `built` because the singleton check and the layout check
        // both read them.
        auto built = authoring::buildScenes(*pack, errors);
        for (const auto& scene : built) checkSingletons(scene.roots, scene.file, errors);
        // Layout is checked only while the list is empty, so a single duplicate scene or singleton
        // is enough to put it off until that is mended.
        if (errors.empty()) authoring::checkLayout(*pack, built, errors);
    }
    // What the loaders only log (and a run would log too) is a problem of the pack as well.
    for (const std::string& line : engine::Log::lines()) errors.push_back({"", "", "", "", line});
    for (auto& e : errors) std::printf("%s\n", e.text().c_str());
    // A location without a picture still shows on the home screen, with a stand-in: a warning, not a problem.
    if (engine::InstalledPack entry; pack && engine::readInstalledPack(pack->root(), entry) && !entry.warning.empty())
        std::printf("warning: %s (the home screen shows a stand-in picture)\n", entry.warning.c_str());
    // The warning above is not in the list, so a pack with nothing but a warning still returns 0.
    if (!errors.empty()) {
        std::printf("%s: %zu problem%s\n", packName.c_str(), errors.size(), errors.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("%s: %d scene%s and %zu template%s, no problems\n", packName.c_str(), scenes, scenes == 1 ? "" : "s",
                pack->templates().size(), pack->templates().size() == 1 ? "" : "s");
    return 0;
}

} // namespace app
