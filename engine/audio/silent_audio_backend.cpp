/*
 * Simulates playback without a device: calls are logged with the game time, and update() moves
 * voices through their clips. Voices stay in the table after they stop or end, so their clip and
 * volume can still be queried and named in later records. The global pause is a separate flag that
 * freezes positions without touching the voices' own pause state.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* toString(AudioCall::Kind kind) {
    switch (kind) {
    case AudioCall::Kind::Play:
        return "play";
    case AudioCall::Kind::Pause:
        return "pause";
    case AudioCall::Kind::Resume:
        return "resume";
    case AudioCall::Kind::Stop:
        return "stop";
    case AudioCall::Kind::PauseAll:
        return "pauseAll";
    case AudioCall::Kind::ResumeAll:
        return "resumeAll";
    }
    return "?";
}

void SilentAudioBackend::record(AudioCall::Kind kind, AudioSourceId source) {
    std::string clip;
    // Looks the clip up in the voice table, so play() has to store its voice before recording.
    if (auto it = voices_.find(source); it != voices_.end() && it->second.clip) clip = it->second.clip->name;
    calls_.push_back({kind, std::move(clip), source, time_});
    ++totalCalls_;
    if (calls_.size() > kMaxCalls) calls_.pop_front(); // soak runs must not grow without bound
}

void SilentAudioBackend::play(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volume,
                              bool loop) {
    Voice& v = voices_[source];
    // Replaces the whole voice, so a replay starts at 0, active and unpaused, whatever state the
    // source was in.
    v = Voice{std::move(clip), 0.0, volume, loop, true, false};
    record(AudioCall::Kind::Play, source);
}

void SilentAudioBackend::pause(AudioSourceId source) {
    record(AudioCall::Kind::Pause, source);
    // A stopped or ended voice is not marked paused, though the call is still recorded.
    if (auto it = voices_.find(source); it != voices_.end() && it->second.active) it->second.paused = true;
}

void SilentAudioBackend::resume(AudioSourceId source) {
    record(AudioCall::Kind::Resume, source);
    if (auto it = voices_.find(source); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::stop(AudioSourceId source) {
    record(AudioCall::Kind::Stop, source);
    if (auto it = voices_.find(source); it != voices_.end()) {
        it->second.active = false;
        it->second.paused = false;
        it->second.position = 0;
    }
}

bool SilentAudioBackend::isPlaying(AudioSourceId source) const {
    auto it = voices_.find(source);
    return it != voices_.end() && it->second.active && !it->second.paused;
}

void SilentAudioBackend::setVolume(AudioSourceId source, float volume) {
    if (auto it = voices_.find(source); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::pauseAll() {
    record(AudioCall::Kind::PauseAll, 0);
    allPaused_ = true;
}

void SilentAudioBackend::resumeAll() {
    record(AudioCall::Kind::ResumeAll, 0);
    allPaused_ = false;
}

void SilentAudioBackend::update(double dt) {
    // The clock runs on under the global pause, so calls made meanwhile keep advancing times.
    time_ += dt;
    if (allPaused_) return;
    for (auto& [id, v] : voices_) {
        if (!v.active || v.paused) continue;
        v.position += dt;
        // A missing clip has length 0, so its voice ends at the next update, even when looping.
        double length = v.clip ? v.clip->lengthSeconds : 0.0;
        // The tolerance keeps sums of frame times like 10 x 0.1 from ending a frame late.
        if (v.position < length - 1e-9) continue;
        if (v.loop && length > 0) {
            // Carries the overshoot into the next round: with length 2, position 2.1 becomes 0.1.
            // The tolerance is added before fmod so that a position a hair below the length, such
            // as 0.9999999999 of 1, wraps to 0 instead of staying at the end; max() removes the
            // tiny negative remainder.
            v.position = std::max(0.0, std::fmod(v.position + 1e-9, length) - 1e-9);
        } else {
            v.active = false;
            v.position = 0;
        }
    }
}

std::vector<std::string> SilentAudioBackend::playedClips() const {
    std::vector<std::string> names;
    // Reads the kept log, so plays dropped by kMaxCalls or clearCalls() are missing.
    for (const AudioCall& c : calls_)
        if (c.kind == AudioCall::Kind::Play) names.push_back(c.clip);
    return names;
}

double SilentAudioBackend::position(AudioSourceId source) const {
    auto it = voices_.find(source);
    return it == voices_.end() ? 0.0 : it->second.position;
}

float SilentAudioBackend::volume(AudioSourceId source) const {
    auto it = voices_.find(source);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

} // namespace engine
