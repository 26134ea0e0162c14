// One libFuzzer target; DH_FUZZ_INPUT names the kind of input it feeds.
#include "tests/fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::runInput(fuzzing::Input::DH_FUZZ_INPUT, data, size);
    return 0;
}
