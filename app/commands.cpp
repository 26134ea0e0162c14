#include "app/commands.h"

#include <cstdio>

namespace app {
int dispatch(int argc, char** argv) {
    std::puts("dollhouse");
    return 0;
}
} // namespace app
