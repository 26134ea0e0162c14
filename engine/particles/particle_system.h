#pragma once
// The particle effect component: one emitter on its object, simulated every
// frame and drawn among the sprites in its draw layer and order.
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"

namespace engine {

/// Scene data: the emitter settings (see ParticleEmitterSettings) under the
/// same names: "duration", "looping", "rate", "lifetime", "speed",
/// "direction", "spread", "gravity", "startSize", "endSize", "startColor",
/// "endColor", "maxParticles"; bursts as two lists of equal length,
/// "burstTimes" (seconds into each cycle) and "burstCounts"; "sprite" drawn
/// per particle (a dot of the particle's colour without one), its
/// "sortingLayerName" and "sortingOrder"; "playOnAwake".
///
/// Particles live in world space: moving the object moves where new ones are
/// born, not the ones already out. "direction" is relative to the object's
/// world rotation about z. Deactivating the object clears them.
class ParticleSystem : public Component {
    DH_COMPONENT(ParticleSystem, Component)
  public:
    bool playOnAwake = false;
    float duration = 1;
    bool looping = true;
    float rate = 10;
    std::vector<float> burstTimes;
    std::vector<int> burstCounts;
    float lifetime = 1;
    float speed = 1;
    float direction = 90;
    float spread = 30;
    Vec2 gravity{0.0f, 0.0f};
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor;
    int maxParticles = 200;
    Asset<Sprite> sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    ParticleSystem();
    /// Starts emitting here and in every particle system among the children.
    void play();
    /// Stops emitting here and in the children; particles already out finish their lives.
    void stop();
    /// True while this system or one among its children is emitting, or, after
    /// a one-shot cycle ends by itself, still has particles out. False right after stop().
    bool isPlaying() const;
    /// Removes every live particle here (not in the children).
    void clear();

    const ParticleEmitter& emitter() const { return emitter_; }
    /// The settings the emitter runs with, as of the last frame.
    const ParticleEmitterSettings& settings() const { return settings_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    static void describe(Describe<ParticleSystem>& d);

  private:
    void playSelf();
    void stopSelf();
    bool selfPlaying() const;
    void refreshSettings();

    ParticleEmitter emitter_;
    ParticleEmitterSettings settings_;
    bool stopped_ = true; // stop() called (or never played): live particles no longer count as playing
};

} // namespace engine
