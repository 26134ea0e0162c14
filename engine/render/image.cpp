#include "engine/render/image.h"

#include "engine/core/file_write.h"
#include "engine/core/limits.h"
#include "engine/render/svg_size.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// Decoded pixels are the biggest thing a run holds, so every run of the process
// shares them: the cache is keyed by the file's real path (one picture reached
// through two packs, or spelled two ways, is decoded once) and holds its images
// weakly, so they go when the last sprite using them goes with its run.
struct Cache {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, std::weak_ptr<const Image>> images; // (real path, raster width)
    std::map<std::string, std::pair<int, int>> svgSizes;                      // authored size, by real path
    size_t loadsSinceSweep = 0;

    std::shared_ptr<const Image> find(const std::pair<std::string, int>& key) const {
        auto hit = images.find(key);
        return hit != images.end() ? hit->second.lock() : nullptr;
    }
    void keep(const std::pair<std::string, int>& key, const std::shared_ptr<const Image>& image) {
        images[key] = image;
        // Entries whose images have gone are dropped now and then, not on every load.
        if (++loadsSinceSweep >= 64) {
            loadsSinceSweep = 0;
            std::erase_if(images, [](const auto& entry) { return entry.second.expired(); });
        }
    }
};

// The key a file is cached under: its real path, or the path as given when it
// cannot be resolved (the load then fails with the path the caller knows).
std::string realPathOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    return ec || real.empty() ? path : real.string();
}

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

constexpr size_t kMaxImageFileBytes = size_t(64) << 20;

// Reads the whole file, refusing anything that is not a regular file (a pipe
// would never end) or that is larger than any picture the game draws.
bool readImageFile(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot open image '" + path + "': not a regular file";
        return false;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxImageFileBytes) {
        error = "cannot open image '" + path + "': " + (ec ? ec.message() : "larger than 64 MiB");
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open image '" + path + "': " + std::strerror(errno);
        return false;
    }
    bytes.resize(size_t(size));
    size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);
    return true;
}

bool isPngFile(const std::string& bytes) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0;
}

// The size an image file declares, read from its header before anything is
// decoded: a PNG's IHDR, an SVG's width and height (or its viewBox). Fails for
// anything else, and for sizes outside 1..limits::kMaxImageSide.
bool declaredSize(const std::string& path, const std::string& bytes, int& width, int& height, std::string& error) {
    const int most = limits::kMaxImageSide;
    auto tooLarge = [&](double w, double h) {
        error = "image '" + path + "' is " + std::to_string(std::llround(std::min(w, 1e12))) + "x" +
                std::to_string(std::llround(std::min(h, 1e12))) + " pixels; images are at most " + std::to_string(most) +
                " on a side";
        return false;
    };
    if (isPngFile(bytes)) {
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
            error = "cannot decode image '" + path + "': the PNG header is cut short";
            return false;
        }
        auto be32 = [&](size_t at) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
            return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
        };
        uint32_t w = be32(16), h = be32(20);
        if (w == 0 || h == 0 || w > uint32_t(most) || h > uint32_t(most)) return tooLarge(w, h);
        width = int(w);
        height = int(h);
        return true;
    }
    if (bytes.find("<svg") > 4096) {
        error = "image '" + path + "' is neither a PNG nor an SVG file";
        return false;
    }
    double w = 0, h = 0;
    if (!svgDeclaredSize(bytes, w, h, error)) {
        error = "image '" + path + "': " + error;
        return false;
    }
    if (!(w >= 1 && h >= 1 && w <= most && h <= most)) return tooLarge(w, h);
    width = int(std::lround(w));
    height = int(std::lround(h));
    return true;
}

// Loads a surface; width > 0 rasterises an SVG at that width (height follows the aspect).
SDL_Surface* loadSurface(const std::string& path, int width, std::string& error) {
    std::string bytes;
    if (!readImageFile(path, bytes, error)) return nullptr;
    int declaredWidth = 0, declaredHeight = 0;
    if (!declaredSize(path, bytes, declaredWidth, declaredHeight, error)) return nullptr;
    if (width > 0 && double(declaredHeight) * width / declaredWidth > limits::kMaxImageSide + 1) {
        error = "image '" + path + "' cannot be drawn that large";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = "cannot open image '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    // Each kind by its own decoder: guessing the kind from the bytes could
    // hand a file whose size was checked as an SVG to another decoder.
    SDL_Surface* s = isPngFile(bytes) ? IMG_LoadPNG_RW(rw) : IMG_LoadSizedSVG_RW(rw, width, 0);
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
    std::lock_guard lock(c.mutex);
    ImageLoad result;

    bool vector = isVectorImage(path);
    if (!(svgScale > 0.0f) || !std::isfinite(svgScale)) svgScale = 1.0f;
    const std::string real = realPathOf(path);
    int rasterWidth = 0; // 0 = the file's own size
    if (vector && svgScale != 1.0f) {
        auto size = c.svgSizes.find(real);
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
            size = c.svgSizes.emplace(real, std::pair{image->width, image->height}).first;
            if (!c.find({real, 0})) c.keep({real, 0}, image);
        }
        // Drawn very large, an SVG is rasterised no larger than any image may be.
        double scale = std::min<double>(svgScale, double(limits::kMaxImageSide) /
                                                      std::max(size->second.first, size->second.second));
        rasterWidth = std::max(1, int(std::lround(size->second.first * scale)));
        if (rasterWidth == size->second.first) rasterWidth = 0;
    }

    auto key = std::pair{real, rasterWidth};
    if (auto hit = c.find(key)) {
        result.image = std::move(hit);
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
    if (vector && rasterWidth == 0) c.svgSizes.emplace(real, std::pair{image->width, image->height});
    c.keep(key, image);
    result.image = image;
    return result;
}

size_t cachedImageCount() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return static_cast<size_t>(std::count_if(c.images.begin(), c.images.end(),
                                             [](const auto& entry) { return !entry.second.expired(); }));
}

size_t cachedImageBytes() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    size_t bytes = 0;
    for (const auto& [key, entry] : c.images)
        if (auto image = entry.lock()) bytes += image->pixels.size();
    return bytes;
}

void clearImageCache() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // Loading a path again after this makes a new Image with a new id.
    c.images.clear();
    c.svgSizes.clear();
}

namespace {
// An SDL stream that appends what is written to a byte buffer, so the PNG is
// encoded in memory and written to its file by the checked writer.
SDL_RWops* bufferStream(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) -> Sint64 { return Sint64(static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        auto* b = static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
        // Only "where am I" is needed by the encoder; the stream is append-only.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Sint64(b->size());
        return -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        auto* b = static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        b->insert(b->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}
} // namespace

std::string savePng(const Image& image, const std::string& path) {
    initOnce();
    if (image.width <= 0 || image.height <= 0) return "cannot write '" + path + "': empty image";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return "cannot write '" + path + "': " + SDL_GetError();
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = bufferStream(bytes);
    int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) return "cannot write '" + path + "': " + IMG_GetError();
    return writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace engine
