#pragma once
// Small shared steps of the tap-toggled fixtures. Every step skips a
// reference the scene data left unset (or whose target is gone).
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace fixtures {

inline void play(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.get()) s->play();
}

/// Puts `clip` on the source, then plays it.
inline void play(const engine::Ref<engine::AudioSource>& source,
                 const engine::Asset<engine::AudioClip>& clip) {
    if (auto* s = source.get()) {
        s->clip = clip;
        s->play();
    }
}

inline void stop(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.get()) s->stop();
}

inline void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

inline void setSprite(const engine::Ref<engine::SpriteRenderer>& renderer,
                      const engine::Asset<engine::Sprite>& sprite) {
    if (auto* r = renderer.get()) r->sprite = sprite;
}

inline void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (auto* a = animator.get()) a->setTrigger(name);
}

inline void playEffect(const engine::Ref<engine::ParticleSystem>& effect, bool on) {
    if (auto* e = effect.get()) on ? e->play() : e->stop();
}

} // namespace fixtures
