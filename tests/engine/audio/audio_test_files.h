#pragma once
// Writes small sound files for the audio tests into the temp folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

inline void put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xff);
}
inline void put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(v & 0xff);
    b.push_back(v >> 8);
}

inline std::string writeFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    auto path = std::filesystem::temp_directory_path() / ("dh_audio_test_" + name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
}

/// 16-bit mono PCM of `seconds` at `rate`, with a LIST chunk before the data
/// so the chunk walk is exercised.
inline std::vector<unsigned char> wavBytes(double seconds, uint32_t rate = 8000) {
    uint32_t samples = uint32_t(seconds * rate);
    std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
    put32(b, 4 + 24 + 12 + 8 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, rate);
    put32(b, rate * 2); // byte rate
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    put32(b, 4);
    b.insert(b.end(), {'I', 'N', 'F', 'O'});
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(b, uint16_t((i % 40) * 500));
    return b;
}

/// Just the parts of an Ogg Vorbis stream the length reader looks at: the
/// identification header page and a last page carrying the granule position.
inline std::vector<unsigned char> oggBytes(uint64_t totalSamples, uint32_t rate) {
    std::vector<unsigned char> b = {'O', 'g', 'g', 'S', 0, 2};
    put32(b, 0), put32(b, 0); // granule 0
    put32(b, 1), put32(b, 0), put32(b, 0);
    b.push_back(1);  // one segment
    b.push_back(30); // of 30 bytes
    b.push_back(1);
    b.insert(b.end(), {'v', 'o', 'r', 'b', 'i', 's'});
    put32(b, 0);
    b.push_back(2);
    put32(b, rate);
    for (int i = 0; i < 12; ++i)
        b.push_back(0);
    b.push_back(1);
    b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 4});
    put32(b, uint32_t(totalSamples)), put32(b, uint32_t(totalSamples >> 32));
    put32(b, 1), put32(b, 1), put32(b, 0);
    b.push_back(0);
    return b;
}

} // namespace audio_test
