#pragma once
// A sound file of the pack: where it lives and how long it plays. The samples
// themselves are decoded by the backend that plays the clip, so loading a clip
// never needs an audio device.
#include <memory>
#include <string>

namespace engine {

/// One WAV or OGG file. `lengthSeconds` comes from the file's header:
/// exact for WAV (data size / byte rate) and for OGG Vorbis (last page's
/// granule position / sample rate). When an OGG file cannot be read that way
/// the length is unknown and taken as 1 second (`lengthKnown` false).
struct AudioClip {
    std::string name; ///< asset name, e.g. "audio/door_open.wav"; what recordings show
    std::string path; ///< file on disk
    enum class Format { Wav, Ogg } format = Format::Wav;
    double lengthSeconds = 1.0;
    bool lengthKnown = false;
};

/// Reads the clip's header. On failure returns null and sets `error` to a
/// message naming the file and what is wrong with it.
std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, const std::string& name,
                                         std::string& error);

} // namespace engine
