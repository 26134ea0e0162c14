/*
 * Decodes image files through SDL_image into tightly packed RGBA buffers shared from one
 * process-wide cache, and writes such buffers out as PNG. A load first settles the raster width,
 * then looks up path and width, and only on a miss reads, converts and stores the picture. One
 * mutex guards both cache maps; failed loads are not stored, so the next request tries the file
 * again.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {

uint64_t Image::nextId() {
    // Atomic, so images made on different threads still get different ids; 0 is not handed out at
    // the start.
    static std::atomic<uint64_t> counter{1};
    return counter++;
}

namespace {

struct Cache {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Image>> images; // (path, raster width)
    std::map<std::string, std::pair<int, int>> svgSizes;                        // authored size
};

Cache& cache() {
    static Cache c;
    return c;
}

void initOnce() {
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)done;
}

// Copies any surface into a tightly packed RGBA image.
std::shared_ptr<Image> fromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto image = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Goes row by row because a surface's pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image->at(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Loads a surface; width > 0 rasterises an SVG at that width (height follows the aspect).
SDL_Surface* loadSurface(const std::string& path, int width, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open image '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    // The 0 passed as the free flag leaves the stream open, so it is closed exactly once below,
    // whether decoding worked or not.
    SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) error = "cannot decode image '" + path + "': " + IMG_GetError();
    return s;
}

} // namespace

bool isVectorImage(const std::string& path) {
    // A shorter name would make the subtraction below wrap around.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

ImageLoad loadImage(const std::string& path, float svgScale) {
    initOnce();
    Cache& c = cache();
    // Held through reading and decoding, so two threads asking for the same raster do not both
    // decode it; other loads wait meanwhile.
    std::lock_guard lock(c.mutex);
    ImageLoad result;

    bool vector = isVectorImage(path);
    if (!(svgScale > 0.0f) || !std::isfinite(svgScale)) svgScale = 1.0f;
    int rasterWidth = 0; // 0 = the file's own size
    if (vector && svgScale != 1.0f) {
        auto size = c.svgSizes.find(path);
        if (size == c.svgSizes.end()) {
            // The authored size is only known after one parse at scale 1.
            SDL_Surface* s = loadSurface(path, 0, result.error);
            if (!s) return result;
            auto image = fromSurface(s);
            SDL_FreeSurface(s);
            if (!image) {
                result.error = "cannot convert image '" + path + "': " + SDL_GetError();
                return result;
            }
            size = c.svgSizes.emplace(path, std::pair{image->width, image->height}).first;
            // That parse already produced the own-size raster, so it is kept for later requests.
            c.images[{path, 0}] = image;
        }
        // Authored width 100 at scale 0.5 gives 50. At 1.004 it rounds back to 100 and becomes 0,
        // sharing the own-size entry. The minimum of 1 keeps a tiny scale from producing 0, which
        // would mean own size.
        rasterWidth = std::max(1, int(std::lround(size->second.first * svgScale)));
        if (rasterWidth == size->second.first) rasterWidth = 0;
    }

    auto key = std::pair{path, rasterWidth};
    if (auto hit = c.images.find(key); hit != c.images.end()) {
        result.image = hit->second;
        return result;
    }
    SDL_Surface* s = loadSurface(path, rasterWidth, result.error);
    if (!s) return result;
    auto image = fromSurface(s);
    SDL_FreeSurface(s);
    if (!image) {
        result.error = "cannot convert image '" + path + "': " + SDL_GetError();
        return result;
    }
    // Spares a later scaled request the extra parse.
    if (vector && rasterWidth == 0) c.svgSizes.emplace(path, std::pair{image->width, image->height});
    c.images[key] = image;
    result.image = image;
    return result;
}

void clearImageCache() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // Loading a path again after this makes a new Image with a new id.
    c.images.clear();
    c.svgSizes.clear();
}

std::string savePng(const Image& image, const std::string& path) {
    initOnce();
    if (image.width <= 0 || image.height <= 0) return "cannot write '" + path + "': empty image";
    // The surface borrows the pixels without copying, so they must stay in place, width times
    // height times 4 bytes of them, until it is freed; freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return "cannot write '" + path + "': " + SDL_GetError();
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) return "cannot write '" + path + "': " + IMG_GetError();
    return {};
}

} // namespace engine
