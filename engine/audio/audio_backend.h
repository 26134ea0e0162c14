#pragma once
// What plays sounds. The game window uses the mixer backend, headless runs and
// tests the silent one; audio sources talk only to this interface.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Identifies one audio source (one voice): playing a clip on a source that
/// is already playing restarts that source with the new clip.
using AudioSourceId = uint32_t;

/// A sound output. Per-source state: stopped, playing, or paused at a point
/// it resumes from. The global pause freezes every source without changing
/// that state: a paused-all source still reads as playing and continues from
/// where it was on resumeAll; a source started during the global pause waits
/// for resumeAll.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume,
                      bool loop) = 0;
    virtual void pause(AudioSourceId source) = 0;
    /// Resumes a paused source from its pause point; does nothing otherwise.
    virtual void resume(AudioSourceId source) = 0;
    virtual void stop(AudioSourceId source) = 0;
    /// True from play until the clip ends (never, when looping) or stop; false while paused.
    virtual bool isPlaying(AudioSourceId source) const = 0;
    virtual void setVolume(AudioSourceId source, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool allPaused() const = 0;
    /// Sets the run these sources belong to aside (true) or brings it back: aside,
    /// every source is frozen like under the global pause, without touching it;
    /// back, each plays on from where it was unless paused by itself or globally.
    /// Game time stands still for a run set aside, so the silent backend needs nothing.
    virtual void setAside(bool aside) {}
    /// Advances by one frame of game time; the silent backend plays in game time.
    virtual void update(double dt) {}
};

} // namespace engine
