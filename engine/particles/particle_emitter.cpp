/*
 * Simulates particles and creates new ones from a steady rate and timed bursts. A step first ages,
 * moves and removes the existing particles, then emits, so new ones stay at the origin until the
 * next step. Stopping ends emission only: particles left alive keep moving and aging as long as
 * steps continue.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

void ParticleEmitter::play() {
    playing_ = true;
    // Lets a burst at time 0 fire in the first step; later steps exclude their starting time.
    fresh_ = true;
    cycleTime_ = 0;
    owed_ = 0;
}

void ParticleEmitter::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleEmitter::sizeAt(const ParticleEmitterSettings& s, const Particle& p) {
    return glm::mix(s.startSize, s.endSize, std::clamp(p.life(), 0.0f, 1.0f));
}

glm::vec4 ParticleEmitter::colorAt(const ParticleEmitterSettings& s, const Particle& p) {
    return glm::mix(s.startColor, s.endColor, std::clamp(p.life(), 0.0f, 1.0f));
}

void ParticleEmitter::emit(int count, const ParticleEmitterSettings& s, glm::vec2 origin) {
    // Particles beyond maxParticles are dropped, not postponed.
    int room = std::max(0, s.maxParticles - int(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // With direction 90 and spread 30, a random value of 0 gives 75 degrees and 0.5 gives 90.
        float degrees = s.direction + (random_.value() - 0.5f) * s.spread;
        float radians = glm::radians(degrees);
        Particle p;
        p.position = origin;
        p.velocity = glm::vec2(std::cos(radians), std::sin(radians)) * s.speed;
        p.lifetime = s.lifetime;
        particles_.push_back(p);
    }
}

void ParticleEmitter::step(float dt, const ParticleEmitterSettings& s, glm::vec2 origin) {
    dt = std::max(dt, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += s.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    // Walk the cycle in pieces that end at cycle boundaries, so bursts and
    // the end of a one-shot cycle land where they belong even in long frames.
    float left = dt;
    int guard = 0;
    do {
        float cycleLeft = s.duration > 0 ? s.duration - cycleTime_ : left;
        // With a duration of 1, a cycle time of 0.9 and a step of 0.3, the pieces are 0.1 and 0.2.
        float piece = std::min(left, std::max(cycleLeft, 0.0f));
        float from = cycleTime_, to = cycleTime_ + piece;
        // Excluding the start and including the end keeps a burst on the border of two pieces from
        // firing twice.
        for (const ParticleBurst& b : s.bursts)
            if ((fresh_ ? b.time >= from : b.time > from) && b.time <= to) emit(b.count, s, origin);
        fresh_ = false;
        owed_ += s.rate * piece;
        int whole = int(owed_ + 1e-4f); // frame times summing short of the cycle must not lose one
        // The fraction carries over: 2.5 owed emits 2 and leaves 0.5 for later pieces.
        owed_ -= whole;
        emit(whole, s, origin);
        cycleTime_ = to;
        left -= piece;
        if (s.duration > 0 && cycleTime_ >= s.duration) {
            if (!s.looping) {
                playing_ = false;
                return;
            }
            cycleTime_ = 0;
            fresh_ = true;
        }
    } while (left > 0 && ++guard < 64);
}

} // namespace engine
