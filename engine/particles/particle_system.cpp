/*
 * Connects a particle emitter to its game object: each update copies the component's fields into
 * the emitter's settings and steps it at the object's position. Enabling and disabling join and
 * leave the game's ParticleRegistry, which drawing reads. play(), stop() and isPlaying() cover the
 * object and its children by way of playSelf(), stopSelf() and selfPlaying(), while clear()
 * affects this system alone.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_draw.h"

namespace engine {
namespace {

// Each system made gets its own seed, so that effects with equal settings don't look identical.
// Multiplying by an odd constant modulo 2^64 maps different counts to different seeds. The seeds
// follow creation order, so creating systems in the same order repeats them.
uint64_t nextSeed() {
    static uint64_t seed = 0;
    return ++seed * 0x9E3779B97F4A7C15ull;
}

glm::vec4 toVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

ParticleSystem::ParticleSystem() : emitter_(nextSeed()) {}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("playOnAwake", &ParticleSystem::playOnAwake);
    d.field("duration", &ParticleSystem::duration).range(0, 1e6);
    d.field("looping", &ParticleSystem::looping);
    d.field("rate", &ParticleSystem::rate).range(0, 1e6);
    // burstTimes and burstCounts are parallel lists: entry i of both together makes one burst.
    d.field("burstTimes", &ParticleSystem::burstTimes);
    d.field("burstCounts", &ParticleSystem::burstCounts);
    d.field("lifetime", &ParticleSystem::lifetime).range(0, 1e6);
    d.field("speed", &ParticleSystem::speed);
    d.field("direction", &ParticleSystem::direction);
    d.field("spread", &ParticleSystem::spread).range(0, 360);
    d.field("gravity", &ParticleSystem::gravity);
    d.field("startSize", &ParticleSystem::startSize).range(0, 1e6);
    d.field("endSize", &ParticleSystem::endSize).range(0, 1e6);
    d.field("startColor", &ParticleSystem::startColor);
    d.field("endColor", &ParticleSystem::endColor);
    d.field("maxParticles", &ParticleSystem::maxParticles).range(0, 100000);
    d.field("sprite", &ParticleSystem::sprite);
    d.field("sortingLayerName", &ParticleSystem::sortingLayerName).drawLayer();
    d.field("sortingOrder", &ParticleSystem::sortingOrder);
    d.op("play", &ParticleSystem::play);
    d.op("stop", &ParticleSystem::stop);
}

// Runs again on each update, so a field changed during play takes effect at the next step.
void ParticleSystem::refreshSettings() {
    ParticleEmitterSettings& s = settings_;
    s.duration = duration;
    s.looping = looping;
    s.rate = rate;
    s.lifetime = lifetime;
    s.speed = speed;
    s.direction = direction;
    s.spread = spread;
    s.gravity = gravity;
    s.startSize = startSize;
    s.endSize = endSize;
    s.startColor = toVec4(startColor);
    s.endColor = toVec4(endColor);
    s.maxParticles = maxParticles;
    // Only complete pairs become bursts: 3 times and 2 counts give 2 bursts.
    size_t n = std::min(burstTimes.size(), burstCounts.size());
    s.bursts.resize(n);
    for (size_t i = 0; i < n; ++i)
        s.bursts[i] = {burstTimes[i], burstCounts[i]};
}

void ParticleSystem::onCreate() {
    // Logged here once; refreshSettings() trims the lists silently on every update.
    if (burstTimes.size() != burstCounts.size())
        log("ParticleSystem on " + gameObject().path() + ": burstTimes has " +
            std::to_string(burstTimes.size()) + " entries but burstCounts has " +
            std::to_string(burstCounts.size()) + "; the extra ones are ignored");
    refreshSettings();
}

void ParticleSystem::onEnable() {
    if (Game* g = gameObject().game())
        if (auto* registry = g->service<ParticleRegistry>()) registry->add(*this);
    // Without a game or a registry the effect still plays, but it is not listed for drawing.
    if (playOnAwake) playSelf();
}

void ParticleSystem::onDisable() {
    if (Game* g = gameObject().game())
        if (auto* registry = g->service<ParticleRegistry>()) registry->remove(*this);
    stopSelf();
    // Stopping alone would leave live particles to finish their lives, and they would reappear
    // when the component is enabled again.
    emitter_.clear();
}

void ParticleSystem::playSelf() {
    stopped_ = false;
    // Playing an effect that is already emitting leaves its cycle alone, so a
    // quick second play does not fire the opening burst again.
    if (!emitter_.isPlaying()) emitter_.play();
}

void ParticleSystem::stopSelf() {
    stopped_ = true;
    emitter_.stop();
}

bool ParticleSystem::selfPlaying() const {
    // An effect that ended its emission by itself counts as playing until its last particle dies.
    // After stopSelf() it no longer counts, even while particles remain.
    return emitter_.isPlaying() || (!stopped_ && emitter_.isAlive());
}

void ParticleSystem::play() {
    // Only effects that are showing: an inactive child (or an inactive object) plays nothing.
    if (!gameObject().activeInHierarchy()) return;
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>())
        if (p->enabled()) p->playSelf();
}

void ParticleSystem::stop() {
    // Unlike play(), this passes true to reach inactive children and doesn't check enabled(), so
    // nothing under the object is left emitting.
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        p->stopSelf();
}

bool ParticleSystem::isPlaying() const {
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        if (p->selfPlaying()) return true;
    return false;
}

void ParticleSystem::clear() {
    emitter_.clear();
}

void ParticleSystem::onUpdate() {
    // Has to come before the rotation is added, because it resets the direction. With a direction
    // of 90 and the object turned by 30, each frame then launches at 120 instead of adding another
    // 30 every time.
    refreshSettings();
    // The launch cone turns with the object, as a nozzle would.
    settings_.direction += gameObject().eulerAngles().z;
    Vec3 p = gameObject().position();
    emitter_.step(deltaTime(), settings_, {p.x, p.y});
}

} // namespace engine
