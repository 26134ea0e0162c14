#pragma once
// The headless backend: no device, no sound, but a record of every call and a
// simulation of which sources are playing, measured in game time against each
// clip's length, so tests can see sounds.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

/// One recorded call. `clip` is the clip's name for Play, and the name of the
/// clip the source held for the other per-source calls ("" for global calls
/// and sources that never played).
struct AudioCall {
    enum class Kind { Play, Pause, Resume, Stop, PauseAll, ResumeAll };
    Kind kind;
    std::string clip;
    AudioSourceId source = 0;
    double time = 0; ///< game time of the call, as advanced by update()
    bool operator==(const AudioCall&) const = default;
};

const char* toString(AudioCall::Kind kind);

class SilentAudioBackend final : public AudioBackend {
  public:
    void play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void pause(AudioSourceId source) override;
    void resume(AudioSourceId source) override;
    void stop(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) const override;
    void setVolume(AudioSourceId source, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    bool allPaused() const override { return allPaused_; }
    void update(double dt) override;

    /// The most recent calls, oldest first; long runs keep the last kMaxCalls.
    const std::deque<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    static constexpr size_t kMaxCalls = 100000;
    /// Calls recorded since the start, including those no longer kept.
    size_t totalCalls() const { return totalCalls_; }
    /// Names of the clips played so far, in order (one entry per Play call).
    std::vector<std::string> playedClips() const;
    /// How far into its clip a source is, in seconds (0 when stopped).
    double position(AudioSourceId source) const;
    float volume(AudioSourceId source) const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool active = false; // started and not yet ended or stopped
        bool paused = false;
    };
    void record(AudioCall::Kind kind, AudioSourceId source);

    std::unordered_map<AudioSourceId, Voice> voices_;
    std::deque<AudioCall> calls_;
    size_t totalCalls_ = 0;
    double time_ = 0;
    bool allPaused_ = false;
};

} // namespace engine
