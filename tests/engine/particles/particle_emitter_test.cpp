/*
 * Checks the particle emitter by stepping it with chosen time steps and counting what is alive.
 * Settings are passed to each step, while the emitter holds the play state and the particles.
 * After play, rate and bursts add particles as the steps advance, and a particle goes when its
 * lifetime is over. Ending or stopping emission leaves live particles to age out unless they are
 * cleared.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

using namespace engine;

namespace {

void run(ParticleEmitter& e, const ParticleEmitterSettings& s, int frames, float dt = 0.1f,
         glm::vec2 at = {}) {
    for (int i = 0; i < frames; ++i)
        e.step(dt, s, at);
}

} // namespace

TEST(ParticleEmitter, RateEmitsEvenlyAndLifetimeRemoves) {
    ParticleEmitterSettings s;
    s.rate = 20;
    s.lifetime = 0.5f;
    s.duration = 5;
    ParticleEmitter e;
    e.play();
    run(e, s, 3);
    // 20 per second * 0.1 s = 2 per step, so 6 after three steps.
    EXPECT_EQ(e.particles().size(), 6u);
    run(e, s, 10);
    EXPECT_EQ(e.particles().size(), 10u) << "steady state: rate x lifetime";
}

TEST(ParticleEmitter, BurstsFireOncePerCycle) {
    ParticleEmitterSettings s;
    s.rate = 0;
    s.duration = 1;
    s.lifetime = 10;
    s.bursts = {{0.0f, 5}, {0.5f, 3}};
    ParticleEmitter e;
    e.play();
    run(e, s, 1, 0.0f);
    EXPECT_EQ(e.particles().size(), 5u) << "time-0 burst on play";
    run(e, s, 5);
    EXPECT_EQ(e.particles().size(), 8u);
    run(e, s, 5);
    EXPECT_EQ(e.particles().size(), 13u) << "second cycle's time-0 burst";
    run(e, s, 1, 3.0f);
    // A long frame walks every cycle it spans: 0.5 of the second, then the
    // third and fourth whole; the fifth's time-0 burst is the next frame's.
    EXPECT_EQ(e.particles().size(), 13u + 3 + 8 + 8);
    run(e, s, 1, 0.0f);
    EXPECT_EQ(e.particles().size(), 13u + 3 + 8 + 8 + 5);
}

TEST(ParticleEmitter, OneShotStopsEmittingAtTheEndButParticlesLiveOn) {
    ParticleEmitterSettings s;
    s.looping = false;
    s.duration = 0.5f;
    s.rate = 10;
    s.lifetime = 1;
    ParticleEmitter e;
    e.play();
    run(e, s, 5);
    // Emission ends in the step that reaches the duration, 5 * 0.1 = 0.5 s, by which time 10 * 0.5
    // = 5 particles are out.
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.isAlive());
    EXPECT_EQ(e.particles().size(), 5u);
    run(e, s, 10);
    EXPECT_FALSE(e.isAlive());
}

TEST(ParticleEmitter, StopKeepsOrClearsParticlesAndPlayRestarts) {
    ParticleEmitterSettings s;
    s.rate = 10;
    s.lifetime = 5;
    ParticleEmitter e;
    e.play();
    run(e, s, 5);
    e.stop();
    run(e, s, 5);
    EXPECT_EQ(e.particles().size(), 5u);
    e.stop(true);
    EXPECT_TRUE(e.particles().empty());
    e.play();
    run(e, s, 2);
    EXPECT_EQ(e.particles().size(), 2u);
}

TEST(ParticleEmitter, MaxParticlesCapsEmission) {
    ParticleEmitterSettings s;
    s.rate = 1000;
    s.lifetime = 10;
    s.maxParticles = 50;
    ParticleEmitter e;
    e.play();
    run(e, s, 3);
    // 1000 * 0.3 = 300 would be due by now; the cap holds the count at 50.
    EXPECT_EQ(e.particles().size(), 50u);
}

TEST(ParticleEmitter, MotionSpreadSizeAndColourOverLife) {
    ParticleEmitterSettings s;
    s.rate = 0;
    s.bursts = {{0, 200}};
    s.maxParticles = 1000;
    s.speed = 2;
    s.direction = 90;
    s.spread = 60;
    s.gravity = {0, -10};
    s.lifetime = 1;
    s.startSize = 1, s.endSize = 0;
    s.startColor = {1, 0, 0, 1}, s.endColor = {0, 0, 1, 0};
    ParticleEmitter e(42);
    e.play();
    // A zero-length step fires the time-0 burst without moving anything, so birth positions and
    // launch velocities can be read as they are.
    e.step(0, s, {3, 4});
    float minAngle = 180, maxAngle = 0;
    for (const Particle& p : e.particles()) {
        EXPECT_EQ(p.position, glm::vec2(3, 4));
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4);
        float angle = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
        minAngle = std::min(minAngle, angle), maxAngle = std::max(maxAngle, angle);
    }
    // The spread is the full width of the cone: 90 - 60 / 2 = 60 to 90 + 60 / 2 = 120 degrees.
    EXPECT_GE(minAngle, 60.0f);
    EXPECT_LE(maxAngle, 120.0f);
    EXPECT_LT(minAngle, 65.0f) << "the cone is used to its edges";
    EXPECT_GT(maxAngle, 115.0f);

    e.step(0.5f, s, {});
    const Particle& p = e.particles().front();
    // Age 0.5 in a lifetime of 1 is halfway, so size and colour are midway between start and end.
    EXPECT_FLOAT_EQ(ParticleEmitter::sizeAt(s, p), 0.5f);
    EXPECT_EQ(ParticleEmitter::colorAt(s, p), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    // The upward launch speed is at most 2, and gravity takes off 10 * 0.5 = 5; testing against
    // 4.9 leaves room for rounding.
    EXPECT_LT(p.velocity.y, 2.0f - 4.9f) << "gravity pulled it down";
}
