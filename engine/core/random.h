#pragma once
// The one seedable random source of a run. Its draws are the same on every
// platform for a given seed, so a seeded run replays exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t next(); ///< 64 random bits
    /// A uniform integer from a to b - 1; a when b <= a.
    int range(int a, int b);
    /// A uniform float in [a, b).
    float rangeFloat(float a, float b);
    /// A uniform float in [0, 1).
    float value();

private:
    uint64_t s_[4];
};

} // namespace engine
