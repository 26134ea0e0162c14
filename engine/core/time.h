#pragma once
// Game time as components read it.
#include <cstdint>

namespace engine {

struct Time {
    double time = 0;           ///< game seconds since start, scaled
    float deltaTime = 0;       ///< this frame's step (the fixed step inside fixed-step callbacks)
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 0.1f; ///< frame steps are capped so a stall does not fast-forward the game
    int maxFixedStepsPerFrame = 5; ///< bounded catch-up
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
