/*
 * Picks the sub-command from argv[1] and hands it the whole argv, which Command then reads from
 * index 2. The sub-command's return value becomes the exit code; usage asked for goes to standard
 * output with 0, and a missing or unknown command gets it on standard error with 2.
 */
#include "app/commands.h"

#include <cstdio>
#include <string>

namespace app {

namespace {
const char* kUsage = R"(dollhouse: a touch-driven pretend-play dollhouse town.

usage:
  dollhouse play [PACK] [--scene N] [--size WxH] [--fullscreen] [--record FILE]
  dollhouse run PACK --headless --seconds S [--seed N] [--scene N] [--script FILE] [--dump FILE.json] ...
  dollhouse run --home --headless --seconds S [--script FILE] [--screenshot FILE] [--dump FILE.json] ...
  dollhouse validate PACK
  dollhouse soak PACK [--seconds S] [--seed N] [--fingers K]

PACK is a pack folder or the name of a folder under content/; `play` with no PACK
opens the home screen, a picture for each installed location.
`dollhouse COMMAND --help` tells more about each command.
)";
}

int dispatch(int argc, char** argv) {
    // With no argument the name is empty, matches no command and ends in the usage text without an
    // "unknown command" line.
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "play") return playCommand(argc, argv);
    if (cmd == "run") return runCommand(argc, argv);
    if (cmd == "validate") return validateCommand(argc, argv);
    if (cmd == "soak") return soakCommand(argc, argv);
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    if (!cmd.empty()) std::fprintf(stderr, "\nunknown command '%s'\n", cmd.c_str());
    return 2;
}

} // namespace app
