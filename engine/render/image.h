#pragma once
// Pixel buffers loaded from the pack's PNG and SVG files, and PNG writing.
//
// Loaded images are cached per file and raster size and shared by every run of
// the process: the same file (by its real path) asked for at the same size gives
// the same Image while anything still holds it, and its pixels are freed when
// nothing does. SVG files are rasterised at
// a chosen scale of their authored size, so a sprite can be made crisp at the
// size it is shown; PNG files always load at their own size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// RGBA8 pixels, straight alpha, row 0 at the top, 4 bytes per pixel (R, G, B, A).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    /// Unique per Image ever made, never reused; backends key their texture caches on it.
    uint64_t id = nextId();

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* at(int x, int y) const {
        return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }

private:
    static uint64_t nextId();
};

/// Result of a load: the image, or null and a message naming the file and the cause.
struct ImageLoad {
    std::shared_ptr<const Image> image;
    std::string error;
};

/// Loads a PNG or SVG file (chosen by content, not by name). `svgScale` multiplies an SVG's
/// authored size (1 = as drawn); PNGs ignore it. Cached per (real path, raster size).
ImageLoad loadImage(const std::string& path, float svgScale = 1.0f);

/// True when the file is an SVG (by its extension), so its raster size can be chosen.
bool isVectorImage(const std::string& path);

/// Forgets every cached image (images still in use stay alive with their users).
void clearImageCache();

/// How many decoded images are alive in the process (the cache knows them all),
/// and the bytes of their pixels.
size_t cachedImageCount();
size_t cachedImageBytes();

/// Writes the image as a PNG. Returns an empty string on success, else the error.
std::string savePng(const Image& image, const std::string& path);

} // namespace engine
