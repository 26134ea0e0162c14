/*
 * Chooses a game's sound output and forwards the global pause to it. Construction ends with a
 * backend in place, the mixer or the silent one, which lets the rest of the service use it without
 * a null check. The static Audio calls look up the current game's service each time and do nothing
 * when there is none.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/core/log.h"

namespace engine {

DH_REGISTER_SERVICE(AudioService, 50);

AudioService::AudioService(Game& game) : game_(game) {
    if (!game.options().headless) {
        std::string error;
        if (auto mixer = openMixerAudioBackend(error)) {
            backend_ = std::move(mixer);
            return;
        }
        log("audio: " + error + "; playing silently");
    }
    setBackend(std::make_unique<SilentAudioBackend>());
}

AudioService::~AudioService() = default;

// The backend must not be null. silent_ is worked out again on each swap, so it never points at a
// replaced backend.
void AudioService::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    silent_ = dynamic_cast<SilentAudioBackend*>(backend_.get());
}

void AudioService::beginFrame() {
    backend_->update(game_.time().deltaTime);
}

AudioService* Audio::service() {
    Game* g = Game::current();
    return g ? g->service<AudioService>() : nullptr;
}

void Audio::pauseAll() {
    if (AudioService* s = service()) s->backend().pauseAll();
}

void Audio::resumeAll() {
    if (AudioService* s = service()) s->backend().resumeAll();
}

bool Audio::isPaused() {
    AudioService* s = service();
    return s && s->backend().allPaused();
}

} // namespace engine
