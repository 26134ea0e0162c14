// Every file of the fuzzer's corpus (the malformed scene cases among them)
// goes through the loader as an ordinary test, so the sanitizer build checks
// them on every run.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzCorpus, EveryCorpusFileLoadsWithoutCrashing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(DH_SOURCE_DIR) / "tests/fuzz/corpus";
    size_t files = 0;
    for (auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        ++files;
    }
    EXPECT_GT(files, 20u);
}
