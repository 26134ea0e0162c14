#pragma once
// The audio source component: one voice on its object that plays a clip.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace engine {

/// Scene data: "clip" (a .wav or .ogg of the pack), "volume" (0..1),
/// "loop", "playOnAwake" (play each time the component becomes active).
/// Deactivating the object or disabling the component stops the sound.
class AudioSource : public Component {
    DH_COMPONENT(AudioSource, Component)
  public:
    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    AudioSource();
    /// Plays `clip` from its start (restarting it when already playing).
    /// Logs and does nothing without a clip or while the source is inactive.
    void play();
    /// Holds the sound at its current point.
    void pause();
    /// Goes on from where pause held it.
    void unPause();
    void stop();
    /// True while sounding: not paused, not ended, not stopped.
    bool isPlaying() const;
    /// Sets `volume` and applies it to a sound already playing.
    void setVolume(float v);
    AudioSourceId sourceId() const { return id_; }

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<AudioSource>& d);

  private:
    AudioSourceId id_;
    bool started_ = false; // played since the last stop
};

} // namespace engine
