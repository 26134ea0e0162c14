/*
 * Draws the live particles of registered systems as part of the scene. A draw source is added once
 * during static initialization; when it runs for a game, it prunes dead references and hands the
 * sink one entry per visible system with its sorting values. The entry's callback does the drawing
 * later, choosing the system's sprite if it has a usable one and a small dot otherwise.
 */
#include "engine/particles/particle_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/scene_draw.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Weak references, pruned as systems go: the drawer never meets a destroyed one.
std::vector<Ref<ParticleSystem>>& registered() {
    static std::vector<Ref<ParticleSystem>> systems;
    return systems;
}

// A dot as a fan of a few triangles: the draw list's general polygon fill is
// made for overlay shapes and costs far more per particle.
void drawDot(DrawList& list, glm::vec2 center, float radius, Color color) {
    constexpr int kSegments = 10;
    // Computed once and shared by all dots. The extra last point repeats the first direction, so
    // ring[i + 1] needs no wrap-around in the final triangle.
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
    // Stays 0 without a sprite or for one of zero size, which selects the dot below and avoids a
    // division by zero.
    float spriteSide = sprite ? std::max(sprite->size().x, sprite->size().y) : 0.0f;
    for (const Particle& p : ps.emitter().particles()) {
        float size = ParticleEmitter::sizeAt(s, p);
        glm::vec4 c = ParticleEmitter::colorAt(s, p);
        Color tint{c.r, c.g, c.b, c.a};
        if (size <= 0 || tint.a <= 0) continue;
        if (sprite && spriteSide > 0) {
            // The sprite's longer side spans the particle's size.
            float k = size / spriteSide;
            list.sprite(*sprite, toScreen * Affine2::translation(p.position) * Affine2::scaling({k, k}),
                        tint);
        } else {
            // Only the center goes through toScreen, so the radius is scaled by hand: size 0.5
            // with ppu 100 gives a radius of 25.
            drawDot(list, toScreen.apply(p.position), 0.5f * size * ppu, tint);
        }
    }
}

const bool kSourceRegistered = [] {
    addSceneDrawSource([](const Game& game, SceneDrawSink& sink) {
        auto& systems = registered();
        // Must come before the loop, which uses each reference without a null check.
        std::erase_if(systems, [](const Ref<ParticleSystem>& r) { return !r.get(); });
        for (const Ref<ParticleSystem>& r : systems) {
            ParticleSystem* ps = r.get();
            // The registry is shared by all games, so systems belonging to another one are passed
            // over here.
            if (!ps->isActiveAndEnabled() || ps->gameObject().game() != &game) continue;
            if (ps->emitter().particles().empty()) continue;
            Ref<ParticleSystem> ref = r;
            // The callback holds a weak reference and checks it again, because the system may be
            // gone by the time it runs.
            sink.add(ps->gameObject(), ps->sortingLayerName, ps->sortingOrder, ps->gameObject().position().z,
                     [ref](DrawList& list, const Affine2& toScreen, float ppu) {
                         if (const ParticleSystem* p = ref.get()) drawParticles(list, toScreen, ppu, *p);
                     });
        }
    });
    return true;
}();

} // namespace

// Registering twice has no effect; a second entry would draw the particles twice. Entries leave
// only through the pruning in the draw source.
void registerForDrawing(ParticleSystem& system) {
    auto& systems = registered();
    for (const Ref<ParticleSystem>& r : systems)
        if (r.get() == &system) return;
    systems.emplace_back(&system);
}

} // namespace engine
