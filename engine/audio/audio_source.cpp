#include "engine/audio/audio_source.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/pack.h"

namespace engine {
namespace {

AudioBackend* backend() {
    AudioService* s = Audio::service();
    return s ? &s->backend() : nullptr;
}

// Clips are named by their path inside the pack, which is what recordings show.
const bool kClipLoaderRegistered = [] {
    registerAssetLoader<AudioClip>(
        "audio clip", [](const Pack& pack, const std::string& path, std::string& error) {
            std::string name = std::filesystem::path(path).lexically_relative(pack.root()).generic_string();
            name = name.empty() || name.starts_with("..") ? path : pack.qualified(name);
            return std::shared_ptr<const AudioClip>(loadAudioClip(path, name, error));
        });
    return true;
}();

AudioSourceId nextSourceId() {
    static AudioSourceId next = 0;
    return ++next;
}

} // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip);
    d.field("volume", &AudioSource::volume).range(0, 1);
    d.field("loop", &AudioSource::loop);
    d.field("playOnAwake", &AudioSource::playOnAwake);
    d.op("play", &AudioSource::play);
    d.op("pause", &AudioSource::pause);
    d.op("unPause", &AudioSource::unPause);
    d.op("stop", &AudioSource::stop);
}

void AudioSource::play() {
    if (!clip) {
        log("AudioSource on " + gameObject().path() + ": no clip to play");
        return;
    }
    // Not isActiveAndEnabled(): a component created earlier in the same load
    // may play a source whose own create has not run yet.
    if (!enabled() || !gameObject().activeInHierarchy()) {
        log("AudioSource on " + gameObject().path() + ": cannot play " + clip.path() + " while inactive");
        return;
    }
    if (AudioBackend* b = backend()) {
        // The backend keeps its own copy: the asset may be released while a sound plays on.
        b->play(id_, std::make_shared<const AudioClip>(*clip), std::clamp(volume, 0.0f, 1.0f), loop);
        started_ = true;
    }
}

void AudioSource::pause() {
    if (AudioBackend* b = backend()) b->pause(id_);
}

void AudioSource::unPause() {
    if (AudioBackend* b = backend()) b->resume(id_);
}

void AudioSource::stop() {
    started_ = false;
    if (AudioBackend* b = backend()) b->stop(id_);
}

bool AudioSource::isPlaying() const {
    AudioBackend* b = backend();
    return b && b->isPlaying(id_);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (AudioBackend* b = backend()) b->setVolume(id_, volume);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    // Only sources that ever sounded, so the silent backend's record is not
    // flooded with stops of every source at each scene change.
    if (started_) stop();
}

} // namespace engine
