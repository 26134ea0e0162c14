#include "engine/particles/particle_draw.h"

#include <algorithm>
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

void drawParticles(DrawList& list, const Affine2& toScreen, float ppu, const ParticleSystem& ps) {
    const ParticleEmitterSettings& s = ps.settings();
    const Sprite* sprite = ps.sprite.get();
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
            list.fillCircle(toScreen.apply(p.position), 0.5f * size * ppu, tint);
        }
    }
}

const bool kSourceRegistered = [] {
    addSceneDrawSource([](const Game& game, SceneDrawSink& sink) {
        auto& systems = registered();
        std::erase_if(systems, [](const Ref<ParticleSystem>& r) { return !r.get(); });
        for (const Ref<ParticleSystem>& r : systems) {
            ParticleSystem* ps = r.get();
            if (!ps->isActiveAndEnabled() || ps->gameObject().game() != &game) continue;
            if (ps->emitter().particles().empty()) continue;
            Ref<ParticleSystem> ref = r;
            sink.add(ps->gameObject(), ps->sortingLayerName, ps->sortingOrder, ps->gameObject().position().z,
                     [ref](DrawList& list, const Affine2& toScreen, float ppu) {
                         if (const ParticleSystem* p = ref.get()) drawParticles(list, toScreen, ppu, *p);
                     });
        }
    });
    return true;
}();

} // namespace

void registerForDrawing(ParticleSystem& system) {
    auto& systems = registered();
    for (const Ref<ParticleSystem>& r : systems)
        if (r.get() == &system) return;
    systems.emplace_back(&system);
}

} // namespace engine
