/*
 * Draws particles as sprites or dots and offers them to the scene drawer. A source registered
 * during static initialisation walks the game's ParticleRegistry and adds one sink entry for each
 * enabled system that has particles, with a callback that does the drawing. The registry holds
 * plain pointers and owns nothing, so a system has to be removed before it is destroyed.
 */
#include "engine/particles/particle_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/scene_draw.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A dot as a fan of a few triangles: the draw list's general polygon fill is
// made for overlay shapes and costs far more per particle.
void drawDot(DrawList& list, glm::vec2 center, float radius, Color color) {
    constexpr int kSegments = 10;
    // Built once and shared by all dots. The extra eleventh point repeats the first, so ring[i +
    // 1] needs no wrap-around for the last segment.
    static const std::array<glm::vec2, kSegments + 1> ring = [] {
        std::array<glm::vec2, kSegments + 1> r{};
        for (int i = 0; i <= kSegments; ++i) {
            float a = 2.0f * 3.14159265f * float(i) / kSegments;
            r[i] = {std::cos(a), std::sin(a)};
        }
        return r;
    }();
    std::array<glm::vec2, kSegments * 3> fan;
    for (int i = 0; i < kSegments; ++i) {
        fan[i * 3] = center;
        fan[i * 3 + 1] = center + ring[i] * radius;
        fan[i * 3 + 2] = center + ring[i + 1] * radius;
    }
    list.triangles(fan, color);
}

void drawParticles(DrawList& list, const Affine2& toScreen, float ppu, const ParticleSystem& ps) {
    const ParticleEmitterSettings& s = ps.settings();
    const Sprite* sprite = ps.sprite.get();
    float spriteSide = sprite ? std::max(sprite->size().x, sprite->size().y) : 0.0f;
    for (const Particle& p : ps.emitter().particles()) {
        float size = ParticleEmitter::sizeAt(s, p);
        glm::vec4 c = ParticleEmitter::colorAt(s, p);
        Color tint{c.r, c.g, c.b, c.a};
        // Sizes and colours change over a particle's life, so one that has shrunk or faded to
        // nothing is skipped for this frame.
        if (size <= 0 || tint.a <= 0) continue;
        if (sprite && spriteSide > 0) {
            // The sprite's longer side spans the particle's size.
            float k = size / spriteSide;
            // For a 2 by 1 sprite and size 0.5, k is 0.25 and the particle covers 0.5 by 0.25
            // world units.
            list.sprite(*sprite, toScreen * Affine2::translation(p.position) * Affine2::scaling({k, k}),
                        tint);
        } else {
            // toScreen places only the centre, so the radius is scaled by hand: size is a
            // diameter, and 0.2 at a ppu of 100 gives a radius of 10.
            drawDot(list, toScreen.apply(p.position), 0.5f * size * ppu, tint);
        }
    }
}

const bool kSourceRegistered = [] {
    addSceneDrawSource([](const Game& game, SceneDrawSink& sink) {
        const ParticleRegistry* registry = game.service<ParticleRegistry>();
        if (!registry) return;
        for (ParticleSystem* ps : registry->systems()) {
            if (!ps->isActiveAndEnabled() || ps->emitter().particles().empty()) continue;
            // The callback captures a Ref instead of the raw pointer and tests it again when it
            // draws, in case the system is gone by then.
            Ref<ParticleSystem> ref(ps);
            sink.add(ps->gameObject(), ps->sortingLayerName, ps->sortingOrder, ps->gameObject().position().z,
                     [ref](DrawList& list, const Affine2& toScreen, float ppu) {
                         if (const ParticleSystem* p = ref.get()) drawParticles(list, toScreen, ppu, *p);
                     });
        }
    });
    return true;
}();

} // namespace

void ParticleRegistry::add(ParticleSystem& system) {
    // Adding a system twice has no effect, so it is never drawn twice and one remove() is enough.
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleRegistry::remove(ParticleSystem& system) {
    // Searched from the back: effects made last (bursts, spawned props) tend to go first.
    auto it = std::find(systems_.rbegin(), systems_.rend(), &system);
    // base() of a reverse iterator points one past its element, hence the std::next first. Erasing
    // keeps the others in the order they were enabled.
    if (it != systems_.rend()) systems_.erase(std::next(it).base());
}

DH_REGISTER_SERVICE(ParticleRegistry, 40);

} // namespace engine
