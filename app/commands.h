#pragma once
namespace app {
/// Runs the sub-command named by argv[1]; returns the process exit code.
int dispatch(int argc, char** argv);
}
