// Log, random source and usage events.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// a and b share a seed and must agree on each integer draw, while c has another seed and must
// differ at least once in 2000 draws. The range 3 to 7 excludes its end, so only 3, 4, 5 and 6 may
// appear.
TEST(RandomSource, HalfOpenRangesAndRepeatableSeeds) {
    engine::Random a(42), b(42), c(43);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(3, 7);
        EXPECT_EQ(x, b.range(3, 7));
        differs |= x != c.range(3, 7);
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        seen.insert(x);
        float f = a.rangeFloat(-1, 1);
        // The result is dropped on purpose: b has to make the same draws as a, or the two could
        // drift apart and the next range comparison would fail.
        b.rangeFloat(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LT(f, 1);
    }
    EXPECT_EQ(seen.size(), 4u) << "every value of the range comes up";
    EXPECT_TRUE(differs) << "another seed gives another run";
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its start";
    // A reversed range is treated like an empty one and gives its start.
    EXPECT_EQ(a.range(5, 2), 5);
    EXPECT_EQ(a.range(-3, -2), -3);
}

TEST(EngineLog, LinesGoToTheFileAndCanBeReadBack) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    auto path = std::filesystem::temp_directory_path() / ("dh_log_" + std::to_string(::getpid()) + ".txt");
    engine::Log::setEcho(false);
    engine::Log::clear();
    ASSERT_TRUE(engine::Log::setFile(path.string()));
    engine::log("Doll_Controller Switch error !!");
    engine::log("second line");
    engine::Log::setFile("");
    EXPECT_TRUE(engine::Log::contains("Switch error"));
    EXPECT_EQ(engine::Log::count("line"), 1u);
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "Doll_Controller Switch error !!\nsecond line\n");
    std::filesystem::remove(path);
}

TEST(UsageEventSink, OffByDefaultThenAppendsJsonLines) {
    // Sent before any file is enabled, so it must be dropped, not kept for later: the first line
    // read back is "usage_log_opened".
    engine::usageEvent("ignored");
    EXPECT_FALSE(engine::UsageEvents::enabled());
    auto path = std::filesystem::temp_directory_path() / ("dh_usage_" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::UsageEvents::enable(path.string()));
    engine::usageEvent("food_eaten", {{"food", std::string("apple")}, {"level", 1}, {"happy", true}});
    engine::usageEvent("parcel_opened");
    engine::UsageEvents::enable("");
    std::ifstream in(path);
    std::string opened, first, second, third;
    std::getline(in, opened);
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_FALSE(std::getline(in, third));
    EXPECT_EQ(opened, R"({"event":"usage_log_opened"})");
    // The fields come out sorted by name, with "happy" before "level", although the call passes
    // them the other way round.
    EXPECT_EQ(first, R"({"event":"food_eaten","food":"apple","happy":true,"level":1})");
    EXPECT_EQ(second, R"({"event":"parcel_opened"})");
    std::filesystem::remove(path);
}

} // namespace
