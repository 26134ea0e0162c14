/*
 * Feeds made-up heap curves to a fresh soak::MemoryWatch for each case and checks its verdict, the
 * wording of its reason and the peak it recorded. Growth must be reported for the two curves that
 * climb clearly to their last sample, and not for noise, a sawtooth, a warm-up, a single step, a
 * tiny slope or a run of six samples.
 */
#include "app/soak/memory_watch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
constexpr size_t MiB = 1u << 20;
}

TEST(MemoryWatch, OnlyGrowthThatNeverStopsFails) {
    struct Case {
        const char* name;
        int samples;
        std::function<double(int)> mib; ///< heap in MiB at sample i
        bool growing;
    };
    // The slow leak ends at 100 + 59 * 0.05 = 102.95 MiB and must pass; one MiB a sample ends at
    // 159 and must not.
    const Case cases[] = {
        {"flat with noise", 60, [](int i) { return 100 + std::sin(i * 1.7) * 3; }, false},
        {"a working set that fills and empties", 60, [](int i) { return 100 + (i % 10) * 5.0; }, false},
        {"caches filling during warm-up", 60, [](int i) { return i < 12 ? 50 + i * 10.0 : 170; }, false},
        {"one step in the middle, then flat", 60, [](int i) { return i < 30 ? 100 : 160; }, false},
        {"a slow leak too small to matter", 60, [](int i) { return 100 + i * 0.05; }, false},
        {"too short to judge", 6, [](int i) { return 100 + i * 50.0; }, false},
        {"a list that grows with every frame", 60, [](int i) { return 100 + i * 1.0; }, true},
        {"a leak under noise", 80, [](int i) { return 100 + i * 0.6 + std::sin(i * 2.3) * 2; }, true},
    };
    for (const Case& c : cases) {
        soak::MemoryWatch watch;
        double peak = 0;
        for (int i = 0; i < c.samples; ++i) {
            // The cast drops fractions of a byte, hence the tolerance in the peak check.
            watch.sample(i, size_t(c.mib(i) * MiB));
            peak = std::max(peak, c.mib(i));
        }
        auto why = watch.growing();
        EXPECT_EQ(why.has_value(), c.growing) << c.name << ": " << why.value_or("not growing");
        if (why) {
            EXPECT_NE(why->find("the heap keeps growing"), std::string::npos) << *why;
        }
        EXPECT_NEAR(double(watch.peakBytes()), peak * MiB, MiB) << c.name;
    }
    EXPECT_GT(soak::heapInUseBytes(), 0u);
    EXPECT_GT(soak::peakResidentKb(), 0u);
}
