#pragma once
// The sub-commands of the dollhouse executable.
namespace app {

/// Runs the sub-command named by argv[1]; returns the process exit code.
int dispatch(int argc, char** argv);

int playCommand(int argc, char** argv);
int runCommand(int argc, char** argv);
int validateCommand(int argc, char** argv);
int soakCommand(int argc, char** argv);

} // namespace app
