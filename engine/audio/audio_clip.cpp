/*
 * Finds out how long a sound file plays without decoding it. The extension picks the format, the
 * file is read into memory whole, and the length is computed from WAV chunks or Ogg pages. A WAV
 * that cannot be measured fails the load, while such an OGG still yields a clip with the default
 * length.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Assembling by shifts works at any alignment and on any byte order. The bytes 10 B1 02 00 (hex)
// give 176400.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint64_t le64(const unsigned char* p) {
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

// The suffix must be lower case, since only the characters of s are lowered: "DOOR.WAV" matches
// ".wav".
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Walks the RIFF chunks: the fmt chunk gives the byte rate, the data chunk
// the size. Chunks other than these two (LIST, fact, ...) are skipped.
std::optional<double> wavLength(const std::vector<unsigned char>& b, std::string& why) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    std::optional<uint32_t> dataSize;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = le32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        // The last test counts the bytes really present, because a cut-off file can claim a chunk
        // size it does not hold.
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) {
            byteRate = le32(body + 8);
            if (le16(body + 2) == 0) byteRate = 0; // zero channels: nonsense header
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // A truncated file plays what it has.
            dataSize = uint32_t(std::min<size_t>(size, b.size() - pos - 8));
        }
        pos += 8 + size + (size & 1);
    }
    // Zero stands for both no fmt chunk and an unusable one, and catching it here also guards the
    // division below.
    if (byteRate == 0) {
        why = "missing or invalid fmt chunk";
        return std::nullopt;
    }
    // An empty data chunk is not an error: it gives a length of 0, unlike a missing one.
    if (!dataSize) {
        why = "missing data chunk";
        return std::nullopt;
    }
    return double(*dataSize) / byteRate;
}

// Vorbis in Ogg: the first page carries the identification header with the
// sample rate; the last page's granule position is the total sample count.
std::optional<double> oggLength(const std::vector<unsigned char>& b) {
    if (b.size() < 27 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    // The page header is 27 bytes plus a table with one byte per segment, so one segment puts the
    // packet at 28. The rate sits 12 bytes into it, after the type byte, "vorbis", a 4-byte
    // version and the channel count.
    size_t segments = b[26];
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0)
        return std::nullopt;
    uint32_t rate = le32(&b[packet + 12]);
    if (rate == 0) return std::nullopt;
    // Searches backwards from the last place a full page header fits, so the granule read stays
    // inside the buffer: with 100 bytes the first i is 73. Decrementing in the condition lets the
    // unsigned index reach 0 and stop.
    for (size_t i = b.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            uint64_t granule = le64(&b[i + 6]);
            if (granule == ~uint64_t(0)) continue; // page with no finished packet
            return double(granule) / rate;
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, const std::string& name,
                                         std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name.empty() ? path : name;
    clip->path = path;
    if (endsWith(path, ".wav")) {
        clip->format = AudioClip::Format::Wav;
    } else if (endsWith(path, ".ogg")) {
        clip->format = AudioClip::Format::Ogg;
    } else {
        error = path + ": audio clip must be a .wav or .ogg file";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": audio clip file not found";
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (clip->format == AudioClip::Format::Wav) {
        std::string why;
        auto length = wavLength(bytes, why);
        if (!length) {
            error = path + ": bad WAV file: " + why;
            return nullptr;
        }
        clip->lengthSeconds = *length;
        clip->lengthKnown = true;
    } else if (auto length = oggLength(bytes)) {
        clip->lengthSeconds = *length;
        clip->lengthKnown = true;
    }
    return clip;
}

} // namespace engine
