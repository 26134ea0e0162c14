// Output files: a write that fails is reported with its path, and a whole-file
// write never leaves half a file behind.
#include "engine/core/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

TEST(FileWrite, FailuresNameThePathAndNothingHalfWrittenStays) {
    fs::path dir = fs::temp_directory_path() / ("dh_write_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a folder");
    const std::string big(1 << 20, 'x'); // larger than any stream buffer: the failure shows in the write itself
    struct Case {
        std::string path;
        std::string data;
        const char* error; ///< "" = succeeds
    };
    const Case cases[] = {
        {"/dev/full", "x", "cannot write '/dev/full': flush failed: No space left on device"},
        {"/dev/full", big, "cannot write '/dev/full': write failed: No space left on device"},
        {(dir / "missing/x.json").string(), "x", "open failed: No such file or directory"},
        {(dir / "a folder").string(), "x", "cannot write"},
        {(dir / "fine.json").string(), "{}", ""},
    };
    for (const Case& c : cases) {
        for (bool whole : {false, true}) {
            std::string error = whole ? engine::writeFileWhole(c.path, c.data) : engine::writeFile(c.path, c.data);
            if (*c.error == '\0') {
                EXPECT_EQ(error, "") << c.path;
                EXPECT_EQ(read(c.path), c.data);
            } else {
                EXPECT_NE(error.find(c.error), std::string::npos) << c.path << " (whole " << whole << "): " << error;
                EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
            }
        }
    }
    // Nothing but the finished files: no temporary is left beside them.
    size_t entries = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        ++entries;
        EXPECT_TRUE(e.path().filename() == "fine.json" || e.path().filename() == "a folder") << e.path();
    }
    EXPECT_EQ(entries, 2u);
    fs::remove_all(dir);
}
