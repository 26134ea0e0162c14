// The dollhouse executable: play, run, validate. See `dollhouse --help`.
#include "app/commands.h"

int main(int argc, char** argv) { return app::dispatch(argc, argv); }
