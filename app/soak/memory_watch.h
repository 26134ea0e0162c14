#pragma once
// Watches the heap over a soak run: a run whose memory keeps growing (a list
// that is never pruned, objects that pile up) fails even while it is far from
// any hard limit, and every run reports its peak.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace soak {

/// Bytes the allocator has handed out and not yet had back (the sanitizers' own count
/// under them, malloc's otherwise; 0 where unknown).
size_t heapInUseBytes();
/// The process's peak resident memory in KiB (0 where unknown).
size_t peakResidentKb();

class MemoryWatch {
public:
    /// One reading, taken at a steady point of the run (between frames).
    void sample(double seconds, size_t bytes);
    /// Samples so far.
    size_t samples() const { return samples_.size(); }
    size_t peakBytes() const { return peak_; }
    /// Why the heap looks like it keeps growing, or nothing. The first quarter of
    /// the run is warm-up (caches filling, the scene settling); after it, a heap
    /// whose median rises in each of the three quarters left (each rise at least
    /// a quarter of the whole), by `kMinGrowthBytes` or more in all, with the last
    /// quarter's lowest reading above the first's highest, is growth that does not stop.
    std::optional<std::string> growing() const;
    static constexpr size_t kMinGrowthBytes = 8u << 20;
    static constexpr size_t kMinSamples = 8;

private:
    struct Sample {
        double seconds;
        size_t bytes;
    };
    std::vector<Sample> samples_;
    size_t peak_ = 0;
};

} // namespace soak
