// Every file of the fuzzers' corpora (the malformed cases among them) goes
// through its input kind as an ordinary test, so the sanitizer build checks
// them on every run.
#include "tests/fuzz/fuzz_inputs.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

TEST(FuzzCorpus, EveryCorpusFileRunsWithoutCrashing) {
    namespace fs = std::filesystem;
    for (const fuzzing::InputKind& kind : fuzzing::inputKinds()) {
        fs::path dir = fs::path(DH_SOURCE_DIR) / "tests/fuzz/corpus" / kind.name;
        size_t files = 0;
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(dir, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string text = ss.str();
            fuzzing::runInput(kind.input, reinterpret_cast<const uint8_t*>(text.data()), text.size());
            ++files;
        }
        EXPECT_GT(files, 2u) << "the " << kind.name << " corpus is nearly empty";
    }
}
