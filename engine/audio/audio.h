#pragma once
// The audio service of a game: owns the backend that plays every audio
// source, and the global pause ("pause all game audio" during a scene change).
// Headless games get the silent backend; windowed games open the mixer and
// fall back to silence, with a log line, when there is no audio device.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/service.h"

namespace engine {

class Game;
class SilentAudioBackend;

class AudioService : public Service {
  public:
    explicit AudioService(Game& game);
    ~AudioService() override;

    AudioBackend& backend() { return *backend_; }
    /// The recording backend when this game runs silent, else null.
    SilentAudioBackend* silent() { return silent_; }
    /// Replaces the backend (stops nothing: sources of the old one fall silent with it).
    void setBackend(std::unique_ptr<AudioBackend> backend);

    /// Silences this game's sounds while its run is set aside (another location is
    /// played), and lets them play on when it comes back (see AudioBackend::setAside).
    void setAside(bool aside) { backend_->setAside(aside); }

    /// Advances the silent backend by this frame's game time.
    void beginFrame() override;

  private:
    Game& game_;
    std::unique_ptr<AudioBackend> backend_;
    SilentAudioBackend* silent_ = nullptr;
};

/// Global audio controls for game code.
struct Audio {
    /// Freezes every audio source of the current game; each resumes where it was on resumeAll.
    static void pauseAll();
    static void resumeAll();
    static bool isPaused();
    /// The current game's audio service (null outside a game).
    static AudioService* service();
};

} // namespace engine
