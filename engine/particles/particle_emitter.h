#pragma once
// The pure side of a particle effect: emission and motion of one emitter's
// particles in game time. The ParticleSystem component feeds it the emitter's
// world position each frame and draws what it holds.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"

namespace engine {

/// A burst: `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// How an emitter emits; these are the ParticleSystem component's fields.
struct ParticleEmitterSettings {
    float duration = 1;  ///< length of one emission cycle, seconds
    bool looping = true; ///< start a new cycle when one ends; otherwise stop emitting
    float rate = 10;     ///< particles per second, spread evenly over the cycle
    std::vector<ParticleBurst> bursts;
    float lifetime = 1;                     ///< seconds each particle lives
    float speed = 1;                        ///< world units per second at birth
    float direction = 90;                   ///< degrees counter-clockwise from +x; 90 is straight up
    float spread = 30;                      ///< full width of the cone of launch directions, degrees
    glm::vec2 gravity{0.0f, 0.0f};          ///< acceleration, world units per second squared
    float startSize = 0.2f, endSize = 0.2f; ///< world units, linear over each particle's life
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    int maxParticles = 200; ///< emission pauses while this many are alive
};

/// One live particle in world space (particles stay where they were born when the emitter moves).
struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float life() const { return lifetime > 0 ? age / lifetime : 1.0f; } ///< 0 at birth, 1 at death
};

class ParticleEmitter {
  public:
    explicit ParticleEmitter(uint64_t seed = 1) : random_(seed) {}

    /// Starts a new cycle from time 0 (a playing emitter restarts its cycle);
    /// particles already alive go on.
    void play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void stop(bool clear = false);
    /// Removes every live particle.
    void clear() { particles_.clear(); }
    /// True while emitting.
    bool isPlaying() const { return playing_; }
    /// True while emitting or while particles are still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }

    /// Ages and moves the particles, removes the dead, then emits what the
    /// rate and bursts owe for this frame at `origin`.
    void step(float dt, const ParticleEmitterSettings& settings, glm::vec2 origin);

    const std::vector<Particle>& particles() const { return particles_; }
    static float sizeAt(const ParticleEmitterSettings& s, const Particle& p);
    static glm::vec4 colorAt(const ParticleEmitterSettings& s, const Particle& p);

  private:
    void emit(int count, const ParticleEmitterSettings& s, glm::vec2 origin);

    Random random_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float owed_ = 0; // fractional particles the rate has accrued
    bool playing_ = false;
    bool fresh_ = false; // just started: bursts at time 0 are still due
};

} // namespace engine
