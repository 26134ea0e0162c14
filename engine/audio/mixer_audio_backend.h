#pragma once
// The window's backend: SDL2_mixer, one mixer channel per playing source.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

/// A backend on the default audio device, which every run alive in the process
/// shares (it is opened by the first and closed with the last). Returns null
/// and sets `error` when there is no device (the caller then falls back to the
/// silent backend).
std::unique_ptr<AudioBackend> openMixerAudioBackend(std::string& error);

} // namespace engine
