#include "app/cli_args.h"
#include "app/commands.h"

#include <cstdio>

namespace app {

int playCommand(int argc, char** argv) {
    std::fprintf(stderr, "play: the window is not built yet\n");
    return 1;
}

} // namespace app
