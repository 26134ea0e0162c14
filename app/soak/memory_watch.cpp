/*
 * Reads heap and resident memory from the system and judges whether a series of heap readings
 * shows lasting growth. The two free functions take a reading on demand and keep nothing.
 * MemoryWatch stores the readings its caller passes in and later compares them by quarters, so
 * they must arrive in time order.
 */
#include "app/soak/memory_watch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define DH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DH_ASAN 1
#endif
#endif

#ifdef DH_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

size_t heapInUseBytes() {
#ifdef DH_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    // Blocks that malloc maps straight from the system are counted in hblkhd, not in uordblks, so
    // large allocations would go unseen without the sum.
    return m.uordblks + m.hblkhd;
#endif
}

size_t peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number follows the six characters of the label; strtoull skips the blanks before it and
    // stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
    return 0;
}

void MemoryWatch::sample(double seconds, size_t bytes) {
    samples_.push_back({seconds, bytes});
    peak_ = std::max(peak_, bytes);
}

std::optional<std::string> MemoryWatch::growing() const {
    if (samples_.size() < kMinSamples) return std::nullopt;
    // Warm-up, then three quarters of the run, each summed up by its median and its range.
    const size_t n = samples_.size();
    size_t edges[5];
    // With 8 readings the edges are 0, 2, 4, 6 and 8. The kMinSamples test above thus leaves no
    // quarter empty, which front() and back() below rely on.
    for (int q = 0; q <= 4; ++q) edges[q] = n * size_t(q) / 4;
    size_t median[3], low[3], high[3];
    for (int q = 0; q < 3; ++q) {
        std::vector<size_t> bytes;
        for (size_t i = edges[q + 1]; i < edges[q + 2]; ++i) bytes.push_back(samples_[i].bytes);
        std::sort(bytes.begin(), bytes.end());
        median[q] = bytes[bytes.size() / 2];
        low[q] = bytes.front();
        high[q] = bytes.back();
    }
    // The first comparison also guards the unsigned subtraction, which would wrap to a huge growth
    // if the heap had shrunk.
    if (median[2] <= median[0] || median[2] - median[0] < kMinGrowthBytes) return std::nullopt;
    const size_t total = median[2] - median[0];
    // Rising in each quarter, not one step; and the last quarter clear of the first: a
    // working set that fills and empties overlaps itself.
    for (int q = 1; q < 3; ++q)
        if (median[q] <= median[q - 1] || median[q] - median[q - 1] < total / 4) return std::nullopt;
    if (low[2] <= high[0]) return std::nullopt;
    char text[200];
    std::snprintf(text, sizeof text,
                  "the heap keeps growing: from %.1f MiB at %.0f s to %.1f MiB at %.0f s, rising in every quarter",
                  double(median[0]) / (1 << 20), samples_[edges[1]].seconds, double(median[2]) / (1 << 20),
                  samples_.back().seconds);
    return std::string(text);
}

} // namespace soak
