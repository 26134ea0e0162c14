#include "engine/render/software_backend.h"

#include "engine/render/span_kernels.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr uint32_t kRB = 0x00FF00FFu;

uint8_t toByte(float f) { return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }

// x * k / 255, rounded, for bytes.
inline uint32_t mul8(uint32_t x, uint32_t k) {
    uint32_t t = x * k + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of a packed pixel times f / 255.
inline uint32_t scalePixel(uint32_t p, uint32_t f) {
    uint32_t rb = (p & kRB) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ag = ((p >> 8) & kRB) * f + 0x00800080u;
    ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
    return rb | ag;
}

// Premultiplied source over destination.
inline void blend(uint32_t& dst, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 255)
        dst = src;
    else if (sa != 0)
        dst = src + scalePixel(dst, 255 - sa);
}

// Weighted mix of two packed pixels, f in 0..256 (weight of b).
inline uint32_t lerpPixel(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = (((a & kRB) * g + (b & kRB) * f) >> 8) & kRB;
    uint32_t ag = ((((a >> 8) & kRB) * g + ((b >> 8) & kRB) * f)) & ~kRB;
    return rb | ag;
}

uint32_t premultiply(const uint8_t* p) {
    uint32_t a = p[3];
    return mul8(p[0], a) | (mul8(p[1], a) << 8) | (mul8(p[2], a) << 16) | (a << 24);
}

uint32_t premultiplied(Color c) {
    uint8_t straight[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    return premultiply(straight);
}

// Per-channel factors applying a straight tint to a premultiplied texel: rgb by tint*alpha.
struct Tint {
    uint32_t r, g, b, a;
    bool identity;
    explicit Tint(Color c)
        : r(toByte(c.r * c.a)), g(toByte(c.g * c.a)), b(toByte(c.b * c.a)), a(toByte(c.a)),
          identity(r == 255 && g == 255 && b == 255 && a == 255) {}
    uint32_t apply(uint32_t p) const {
        return mul8(p & 255, r) | (mul8((p >> 8) & 255, g) << 8) | (mul8((p >> 16) & 255, b) << 16) |
               (mul8(p >> 24, a) << 24);
    }
};

// The x interval [lo, hi) where k*x + c lies in [0, limit); `invK` is 1/k (unused when k is 0).
inline bool solveSpan(float k, float invK, float c, float limit, float& lo, float& hi) {
    if (k == 0.0f) return c >= 0.0f && c < limit;
    float x0 = -c * invK, x1 = (limit - c) * invK;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, x0);
    hi = std::min(hi, x1);
    return lo < hi;
}

// Nearest 16.16 fixed point; the callers clamp, so the rounding of negatives hardly matters.
inline int32_t toFixed(float f) { return int32_t(f * 65536.0f + 0.5f); }

// Whether v[0..5] are two triangles that halve one axis-aligned rectangle along a diagonal,
// with whole-pixel corners, covering every pixel of a width x height frame. Such a backdrop
// paints every pixel once whatever the fill rule, so the frame can be cleared to its colour
// instead. The rectangle is kept small enough (area below 2^21 pixels) that the edge sums of
// the triangle fill are exact in float, so no pixel on the diagonal can fall between them.
bool isBackdrop(const glm::vec2* v, int width, int height) {
    float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < 6; ++i) {
        minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
    }
    if (!(minX <= 0.0f && minY <= 0.0f && maxX >= float(width) && maxY >= float(height))) return false;
    if (!((maxX - minX) * (maxY - minY) < float(1 << 21))) return false;
    // Corners are numbered bit 0 = right, bit 1 = bottom; each triangle uses three of them.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int used = 0;
        for (int i = 0; i < 3; ++i) {
            glm::vec2 p = v[3 * t + i];
            if (p.x != std::floor(p.x) || p.y != std::floor(p.y)) return false;
            if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
            used |= 1 << ((p.x == maxX ? 1 : 0) | (p.y == maxY ? 2 : 0));
        }
        if (std::popcount(unsigned(used)) != 3) return false;
        missing[t] = std::countr_zero(unsigned(~used & 15));
    }
    return (missing[0] ^ missing[1]) == 3; // opposite corners: the two halves meet on a diagonal
}

#if defined(__SSE2__)
// Bilinear weights as ready vectors: splat[f] is f in every lane, pair[f] is 256 - f in the
// low four lanes and f in the high four.
struct Weights {
    __m128i splat[257];
    __m128i pair[256];
    Weights() {
        for (int f = 0; f <= 256; ++f) splat[f] = _mm_set1_epi16(int16_t(f));
        for (int f = 0; f < 256; ++f) pair[f] = _mm_unpacklo_epi64(splat[256 - f], splat[f]);
    }
};
const Weights weights;

// x * k / 255 rounded in every 16-bit lane, as mul8 does for one byte.
inline __m128i mul8x(__m128i x, __m128i k) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// The alpha lane of each of the two pixels held as 16-bit lanes, copied to all four lanes.
inline __m128i alphaLanes(__m128i p) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF); }

// Four packed source pixels over dst[0..3]: src + dst * (255 - alpha) / 255 added as whole
// words (as blend() does), clear sources leave dst alone, opaque ones are a plain store.
inline void blend4(uint32_t* dst, __m128i src) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    __m128i a = _mm_and_si128(src, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), src);
        return;
    }
    const __m128i c255 = _mm_set1_epi16(255);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i lo = mul8x(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(c255, alphaLanes(_mm_unpacklo_epi8(src, zero))));
    __m128i hi = mul8x(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(c255, alphaLanes(_mm_unpackhi_epi8(src, zero))));
    __m128i out = _mm_add_epi32(src, _mm_packus_epi16(lo, hi));
    __m128i clear = _mm_cmpeq_epi32(a, zero);
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

// Four non-negative 32-bit offsets taken out of a register through two 64-bit moves.
#if defined(__x86_64__)
struct Offsets4 {
    uint64_t lo01, lo23;
    explicit Offsets4(__m128i v)
        : lo01(uint64_t(_mm_cvtsi128_si64(v))), lo23(uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)))) {}
    size_t operator[](int k) const { return size_t(((k < 2 ? lo01 : lo23) >> (k & 1 ? 32 : 0)) & 0xFFFFFFFFu); }
};
#else
struct Offsets4 {
    alignas(16) uint32_t at[4];
    explicit Offsets4(__m128i v) { _mm_store_si128(reinterpret_cast<__m128i*>(at), v); }
    size_t operator[](int k) const { return at[k]; }
};
#endif

// Two pixels as 16-bit lanes (p01) and two more (p23) over dst[0..3], adding in 16-bit lanes
// and saturating on the way back to bytes, as the one-pixel bilinear path does.
inline void blend4Wide(uint32_t* dst, __m128i p01, __m128i p23) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    __m128i packed = _mm_packus_epi16(p01, p23);
    __m128i a = _mm_and_si128(packed, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), packed);
        return;
    }
    const __m128i c255 = _mm_set1_epi16(255);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i lo = _mm_add_epi16(p01, mul8x(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(c255, alphaLanes(p01))));
    __m128i hi = _mm_add_epi16(p23, mul8x(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(c255, alphaLanes(p23))));
    __m128i out = _mm_packus_epi16(lo, hi);
    __m128i clear = _mm_cmpeq_epi32(a, zero);
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}
#endif

// Asks for the cache line at p, to be written soon. On x86-64 the write hint is used
// whatever the build's target: CPUs without it take the instruction as a no-op.
inline void prefetchForWrite(const void* p) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p, 1, 3);
#endif
}

// `src` over the n pixels from dst, as blend() does each of them; `wide` when the AVX2
// kernels may run.
void blendRun(uint32_t* dst, int n, uint32_t src, bool wide) {
    const uint32_t sa = src >> 24;
    if (sa == 255) {
#if defined(DH_WIDE_SPAN_KERNELS)
        if (wide) return spans::fillPixels(dst, n, src);
#endif
        (void)wide;
        std::fill_n(dst, n, src);
        return;
    }
    if (sa == 0) return;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), s = _mm_set1_epi32(int(src));
    const __m128i k = _mm_set1_epi16(int16_t(255 - sa));
    for (; x + 4 <= n; x += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i scaled = _mm_packus_epi16(mul8x(_mm_unpacklo_epi8(d, zero), k), mul8x(_mm_unpackhi_epi8(d, zero), k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_add_epi32(s, scaled));
    }
#endif
    for (; x < n; ++x) blend(dst[x], src);
}

} // namespace

struct SoftwareBackend::Texture {
    int width = 0, height = 0; // of the image; the stored grid is (width + 2) x (height + 2)
    int stride = 0;
    std::vector<uint32_t> texels;
    // Per stored row, the first and last column holding a texel that is not fully clear
    // (an empty row has first past the end and last before the start).
    std::vector<int32_t> firstInk, lastInk;
    // Per stored row, the longest run of columns [first, last] holding one colour that is not
    // clear: for nearest reads in the row itself, for bilinear in the row and the one below
    // alike. A pixel whose texels all lie in such a run reads exactly that colour, whatever
    // its weights, so flat-shaded insides are filled instead of mixed.
    struct Run {
        int32_t first = 0, last = -1;
        uint32_t texel = 0;
    };
    std::vector<Run> nearestRuns, bilinearRuns;
    uint64_t lastUsed = 0;
};

// A fixed crew of threads that all run the same job once per call; the caller joins in.
struct SoftwareBackend::Workers {
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, done;
    std::function<void()> job;
    uint64_t generation = 0;
    size_t busy = 0;
    bool stop = false;

    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { loop(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (auto& t : threads) t.join();
    }
    void loop() {
        uint64_t seen = 0;
        for (;;) {
            std::function<void()> j;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                j = job;
            }
            j();
            std::lock_guard lock(mutex);
            if (--busy == 0) done.notify_one();
        }
    }
    void run(const std::function<void()>& j) {
        {
            std::lock_guard lock(mutex);
            job = j;
            busy = threads.size();
            ++generation;
        }
        wake.notify_all();
        j();
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return busy == 0; });
    }
};

SoftwareBackend::SoftwareBackend(int width, int height, Sampling sampling, int threads)
    : width_(std::max(1, width)), height_(std::max(1, height)), sampling_(sampling),
      pixels_(size_t(width_) * size_t(height_), 0) {
#if defined(DH_WIDE_SPAN_KERNELS)
    wideKernels_ = spans::haveWideKernels();
#endif
    threads_ = threads > 0 ? threads : int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

SoftwareBackend::~SoftwareBackend() = default;

void SoftwareBackend::setWideKernels(bool on) {
#if defined(DH_WIDE_SPAN_KERNELS)
    wideKernels_ = on && spans::haveWideKernels();
#else
    wideKernels_ = false;
    (void)on;
#endif
}

void SoftwareBackend::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(size_t(width_) * size_t(height_), 0);
}

const SoftwareBackend::Texture& SoftwareBackend::texture(const Image& image) {
    auto& slot = textures_[image.id];
    if (!slot) {
        slot = std::make_unique<Texture>();
        Texture& t = *slot;
        t.width = image.width;
        t.height = image.height;
        t.stride = image.width + 2;
        // The clear border lets bilinear reads at the edges skip clamping and fade out softly.
        t.texels.assign(size_t(t.stride) * size_t(image.height + 2), 0);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                t.texels[size_t(y + 1) * size_t(t.stride) + size_t(x + 1)] = premultiply(image.at(x, y));
        t.firstInk.assign(size_t(image.height + 2), t.stride + 1);
        t.lastInk.assign(size_t(image.height + 2), -2);
        for (int y = 0; y < image.height + 2; ++y) {
            const uint32_t* row = t.texels.data() + size_t(y) * size_t(t.stride);
            int first = 0, last = t.stride - 1;
            while (first < t.stride && row[first] == 0) ++first;
            while (last >= first && row[last] == 0) --last;
            if (first <= last) t.firstInk[size_t(y)] = first, t.lastInk[size_t(y)] = last;
        }
        auto longestRun = [&](const uint32_t* a, const uint32_t* b) {
            Texture::Run best;
            for (int x = 0; x < t.stride;) {
                const uint32_t texel = a[x];
                if (texel == 0 || b[x] != texel) {
                    ++x;
                    continue;
                }
                int last = x;
                while (last + 1 < t.stride && a[last + 1] == texel && b[last + 1] == texel) ++last;
                if (last - x > best.last - best.first) best = {x, last, texel};
                x = last + 1;
            }
            return best;
        };
        t.nearestRuns.assign(size_t(image.height + 2), {});
        t.bilinearRuns.assign(size_t(image.height + 2), {});
        for (int y = 1; y <= image.height; ++y) {
            const uint32_t* row = t.texels.data() + size_t(y) * size_t(t.stride);
            t.nearestRuns[size_t(y)] = longestRun(row, row);
            t.bilinearRuns[size_t(y)] = longestRun(row, row + t.stride);
        }
    }
    slot->lastUsed = frame_;
    return *slot;
}

void SoftwareBackend::draw(const DrawList& list, Color background) {
    ++frame_;
    // Textures are made up front: the bands below only read them.
    auto quads = list.quads();
    quadTextures_.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) quadTextures_[i] = &texture(*quads[i].image);

    uint32_t bg = premultiplied(background);
    // An opaque rectangle over the whole frame drawn first (the scene's backdrop) hides the
    // clear: the frame is filled with its colour in the same pass, and its two triangles skipped.
    uint32_t skipVertices = 0;
    if (!list.commands().empty() && list.commands()[0].kind == DrawList::Kind::Triangles) {
        const TriangleBatch& b = list.batches()[list.commands()[0].index];
        const uint32_t colour = premultiplied(b.color);
        if (b.count >= 6 && (colour >> 24) == 255 && isBackdrop(list.vertices().data() + b.first, width_, height_))
            bg = colour, skipVertices = 6;
    }
    // Small frames (tests, thumbnails) are not worth waking threads for.
    const bool shared = threads_ > 1 && size_t(width_) * size_t(height_) >= 256 * 256 && list.commands().size() > 1;
    // Rows are drawn one band at a time, each pixel's commands in list order, so the band
    // height never changes a byte. Narrow bands share out well; one thread draws the whole
    // frame as one band, so each quad is set up and the command list walked only once (at
    // 1280 x 720 with 2,000 sprites that beats 256-row bands that stay in the cache).
    const int bandRows = shared ? 16 : height_;
    const int bands = (height_ + bandRows - 1) / bandRows;
    auto drawRows = [&](int band) {
        int begin = band * bandRows, end = std::min(height_, begin + bandRows);
        std::fill(pixels_.begin() + ptrdiff_t(begin) * width_, pixels_.begin() + ptrdiff_t(end) * width_, bg);
        drawBand(list, begin, end, skipVertices);
    };
    if (shared) {
        if (!workers_) workers_ = std::make_unique<Workers>(threads_ - 1);
        std::atomic<int> next{0};
        workers_->run([&] {
            for (int b; (b = next++) < bands;) drawRows(b);
        });
    } else {
        for (int b = 0; b < bands; ++b) drawRows(b);
    }
    // Textures of images not drawn for a while go; images are immutable, ids never reused.
    std::erase_if(textures_, [&](const auto& kv) { return frame_ - kv.second->lastUsed > 120; });
}

void SoftwareBackend::drawBand(const DrawList& list, int rowBegin, int rowEnd, uint32_t skipVertices) {
    auto quads = list.quads();
    auto batches = list.batches();
    auto vertices = list.vertices();
    auto commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& c = commands[i];
        // The frame is far bigger than the cache: the next quad's pixels are fetched while
        // this one is drawn, so its blends do not wait on memory.
        if (i + 1 < commands.size() && commands[i + 1].kind == DrawList::Kind::Quad)
            prefetchFrame(quads[commands[i + 1].index], rowBegin, rowEnd);
        if (c.kind == DrawList::Kind::Quad) {
            drawQuad(quads[c.index], *quadTextures_[c.index], rowBegin, rowEnd);
        } else {
            const TriangleBatch& b = batches[c.index];
            drawTriangles(vertices.data() + b.first + skipVertices, b.count - skipVertices, b.color, rowBegin, rowEnd);
        }
        skipVertices = 0; // only ever the first command's
    }
}

void SoftwareBackend::prefetchFrame(const TexturedQuad& q, int rowBegin, int rowEnd) const {
    glm::vec2 p11 = q.topRight + q.bottomLeft - q.topLeft;
    float minY = std::min({q.topLeft.y, q.topRight.y, q.bottomLeft.y, p11.y});
    float maxY = std::max({q.topLeft.y, q.topRight.y, q.bottomLeft.y, p11.y});
    float minX = std::min({q.topLeft.x, q.topRight.x, q.bottomLeft.x, p11.x});
    float maxX = std::max({q.topLeft.x, q.topRight.x, q.bottomLeft.x, p11.x});
    if (!(maxY > float(rowBegin) && minY < float(rowEnd) && maxX > 0.0f && minX < float(width_))) return;
    const int y0 = std::max(rowBegin, int(minY)), y1 = std::min(rowEnd, int(maxY) + 1);
    const int x0 = std::max(0, int(minX)), x1 = std::min(width_, int(maxX) + 1);
    if (x0 >= x1) return;
    // Big quads are fetched only as far as the cache holds them anyway.
    constexpr int kMaxLines = 512;
    const int lines = (x1 - x0 + 15) / 16 + 1;
    const int rows = std::min(y1 - y0, kMaxLines / lines);
    const uint32_t* frame = pixels_.data();
    for (int y = y0; y < y0 + rows; ++y) {
        const uint32_t* row = frame + size_t(y) * size_t(width_);
        for (int x = x0; x < x1; x += 16) prefetchForWrite(row + x);
        prefetchForWrite(row + x1 - 1);
    }
}

void SoftwareBackend::drawQuad(const TexturedQuad& q, const Texture& tex, int rowBegin, int rowEnd) {
    glm::vec2 p11 = q.topRight + q.bottomLeft - q.topLeft;
    float minY = std::min({q.topLeft.y, q.topRight.y, q.bottomLeft.y, p11.y});
    float maxY = std::max({q.topLeft.y, q.topRight.y, q.bottomLeft.y, p11.y});
    if (!(maxY > float(rowBegin) && minY < float(rowEnd))) return; // also drops NaN corners
    int y0 = std::max(rowBegin, int(std::floor(minY))), y1 = std::min(rowEnd, int(std::ceil(maxY)));
    float minX = std::min({q.topLeft.x, q.topRight.x, q.bottomLeft.x, p11.x});
    float maxX = std::max({q.topLeft.x, q.topRight.x, q.bottomLeft.x, p11.x});
    float clipLo = std::max(0.0f, minX), clipHi = std::min(float(width_), maxX);
    if (y0 >= y1 || !(clipLo < clipHi)) return;

    // 16.16 texel coordinates cover images up to 32767 texels a side.
    if (tex.width > 32767 || tex.height > 32767) return;
    const float W = float(tex.width), H = float(tex.height);
    glm::vec2 eu = (q.topRight - q.topLeft) / W, ev = (q.bottomLeft - q.topLeft) / H;
    float det = eu.x * ev.y - eu.y * ev.x;
    if (!(std::fabs(det) > 1e-12f)) return;
    // Screen -> texel coordinates: (u, v) = inverse * (s - topLeft).
    float ia = ev.y / det, ic = -ev.x / det, ib = -eu.y / det, id = eu.x / det;

    const Tint tint(q.tint);
    const bool bilinear = sampling_ == Sampling::Bilinear;
    const int32_t maxU = int32_t(W * 65536.0f) - 1, maxV = int32_t(H * 65536.0f) - 1;
    const int32_t dU = toFixed(ia), dV = toFixed(ib);
    const float invA = ia != 0.0f ? 1.0f / ia : 0.0f, invB = ib != 0.0f ? 1.0f / ib : 0.0f;
    const uint32_t* texels = tex.texels.data();
    const size_t stride = size_t(tex.stride);

    // Each loop is made twice, with and without the tint, to keep the test out of it. `dst` is
    // the frame row, [x0, x1) the pixels to draw and (U, V) the coordinates at x0.
    auto span = [&](auto tinted, uint32_t* dst, int x0, int x1, int32_t U, int32_t V) {
        constexpr bool kTinted = decltype(tinted)::value;
        int x = x0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128);
        const __m128i tintK = _mm_setr_epi16(int16_t(tint.r), int16_t(tint.g), int16_t(tint.b),
                                             int16_t(tint.a), int16_t(tint.r), int16_t(tint.g),
                                             int16_t(tint.b), int16_t(tint.a));
        // Four pixels whose coordinates all lie inside the image need no clamping (the
        // coordinates move in a straight line, so checking both ends is enough); their
        // texel offsets are then found together: madd forms (v + 1) * stride + u + 1
        // from 16-bit halves, which holds for strides below 32768.
        const bool wide = stride < 32768;
        const __m128i stepU = _mm_setr_epi32(0, dU, 2 * dU, 3 * dU), stepV = _mm_setr_epi32(0, dV, 2 * dV, 3 * dV);
        const __m128i strideK = _mm_set1_epi32(int(1u | (uint32_t(stride) << 16)));
        const __m128i high = _mm_set1_epi32(int(0xFFFF0000u));
        auto unclamped = [&] {
            int64_t u3 = int64_t(U) + 3 * int64_t(dU), v3 = int64_t(V) + 3 * int64_t(dV);
            return wide && U >= 0 && U <= maxU && u3 >= 0 && u3 <= maxU && V >= 0 && V <= maxV && v3 >= 0 &&
                   v3 <= maxV;
        };
        if (bilinear) {
            // The same arithmetic as the scalar path below, four channels at a time in
            // 16-bit lanes: across first, then down, truncating after each, so both give
            // equal bytes. Pixels go in fours so the blend runs on whole registers.
            auto sample = [&](int32_t Uq, int32_t Vq) {
                int32_t u = std::clamp(Uq, 0, maxU), v = std::clamp(Vq, 0, maxV);
                uint32_t bu = uint32_t(u + 32768), bv = uint32_t(v + 32768);
                const uint32_t* row = texels + size_t(bv >> 16) * stride + (bu >> 16);
                __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
                __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + stride));
                __m128i four = _mm_unpacklo_epi32(top, bottom); // t00 t01 t10 t11
                int fx = int((bu >> 8) & 255), fy = int((bv >> 8) & 255);
                __m128i left = _mm_unpacklo_epi8(four, zero), right = _mm_unpackhi_epi8(four, zero);
                __m128i across = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, weights.splat[256 - fx]),
                                                              _mm_mullo_epi16(right, weights.splat[fx])),
                                                8); // upper row, lower row
                __m128i m = _mm_mullo_epi16(across, weights.pair[fy]);
                return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8); // low four lanes
            };
            const __m128i half = _mm_set1_epi32(32768), c256 = _mm_set1_epi16(256);
            const __m128i byte = _mm_set1_epi32(255);
            // Two pixels' bilinear mix: each `top` holds a pixel's upper-left and upper-right
            // texels, each `bottom` the two below; w holds (fx, fy) of both pixels.
            auto mix2 = [&](__m128i top0, __m128i top1, __m128i bot0, __m128i bot1, __m128i wx, __m128i wy) {
                __m128i t = _mm_unpacklo_epi32(top0, top1), b = _mm_unpacklo_epi32(bot0, bot1);
                __m128i iwx = _mm_sub_epi16(c256, wx);
                __m128i upper = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), iwx),
                                                             _mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), wx)),
                                               8);
                __m128i lower = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), iwx),
                                                             _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), wx)),
                                               8);
                return _mm_srli_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(upper, _mm_sub_epi16(c256, wy)), _mm_mullo_epi16(lower, wy)), 8);
            };
            // Per-pixel weights (32-bit lanes) spread over each pixel's four 16-bit lanes.
            auto spreadLo = [](__m128i w) {
                __m128i t = _mm_unpacklo_epi32(w, w);
                return _mm_or_si128(t, _mm_slli_epi32(t, 16));
            };
            auto spreadHi = [](__m128i w) {
                __m128i t = _mm_unpackhi_epi32(w, w);
                return _mm_or_si128(t, _mm_slli_epi32(t, 16));
            };
            for (; x + 4 <= x1; x += 4) {
                if (unclamped()) {
                    __m128i bu = _mm_add_epi32(_mm_add_epi32(_mm_set1_epi32(U), stepU), half);
                    __m128i bv = _mm_add_epi32(_mm_add_epi32(_mm_set1_epi32(V), stepV), half);
                    U += 4 * dU, V += 4 * dV;
                    Offsets4 at(_mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(bu, 16), _mm_and_si128(bv, high)), strideK));
                    __m128i fx = _mm_and_si128(_mm_srli_epi32(bu, 8), byte);
                    __m128i fy = _mm_and_si128(_mm_srli_epi32(bv, 8), byte);
                    auto top = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[k])); };
                    auto bot = [&](int k) {
                        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[k] + stride));
                    };
                    __m128i t0 = top(0), t1 = top(1), t2 = top(2), t3 = top(3);
                    __m128i b0 = bot(0), b1 = bot(1), b2 = bot(2), b3 = bot(3);
                    // Inside a flat patch of colour all sixteen texels are one, and any mix of
                    // them gives it back exactly.
                    __m128i one = _mm_shuffle_epi32(t0, 0);
                    __m128i same = _mm_and_si128(
                        _mm_and_si128(_mm_cmpeq_epi32(_mm_unpacklo_epi64(t0, t1), one),
                                      _mm_cmpeq_epi32(_mm_unpacklo_epi64(t2, t3), one)),
                        _mm_and_si128(_mm_cmpeq_epi32(_mm_unpacklo_epi64(b0, b1), one),
                                      _mm_cmpeq_epi32(_mm_unpacklo_epi64(b2, b3), one)));
                    __m128i p01, p23;
                    if (_mm_movemask_epi8(same) == 0xFFFF) {
                        p01 = p23 = _mm_unpacklo_epi8(one, zero);
                    } else {
                        p01 = mix2(t0, t1, b0, b1, spreadLo(fx), spreadLo(fy));
                        p23 = mix2(t2, t3, b2, b3, spreadHi(fx), spreadHi(fy));
                    }
                    if constexpr (kTinted) {
                        p01 = mul8x(p01, tintK);
                        p23 = mul8x(p23, tintK);
                    }
                    blend4Wide(dst + x, p01, p23);
                    continue;
                }
                __m128i p0 = sample(U, V), p1 = sample(U + dU, V + dV);
                __m128i p2 = sample(U + 2 * dU, V + 2 * dV), p3 = sample(U + 3 * dU, V + 3 * dV);
                U += 4 * dU, V += 4 * dV;
                __m128i p01 = _mm_unpacklo_epi64(p0, p1), p23 = _mm_unpacklo_epi64(p2, p3);
                if constexpr (kTinted) {
                    p01 = mul8x(p01, tintK);
                    p23 = mul8x(p23, tintK);
                }
                blend4Wide(dst + x, p01, p23);
            }
            for (; x < x1; ++x, U += dU, V += dV) {
                __m128i px = sample(U, V);
                if constexpr (kTinted) {
                    __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, tintK), round);
                    px = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
                }
                int sa = _mm_extract_epi16(px, 3);
                if (sa == 0) continue;
                if (sa != 255) {
                    __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst[x])), zero);
                    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_set1_epi16(int16_t(255 - sa))), round);
                    px = _mm_add_epi16(px, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
                }
                dst[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(px, px)));
            }
            return;
        }
        for (; x + 4 <= x1; x += 4) {
            // Built in registers: a store to memory and a wide load back would stall.
            auto fetch = [&](int32_t Uq, int32_t Vq) {
                int32_t u = std::clamp(Uq, 0, maxU), v = std::clamp(Vq, 0, maxV);
                return _mm_cvtsi32_si128(int(texels[size_t((v >> 16) + 1) * stride + size_t((u >> 16) + 1)]));
            };
            __m128i src;
            if (unclamped()) {
                __m128i u = _mm_add_epi32(_mm_set1_epi32(U), stepU), v = _mm_add_epi32(_mm_set1_epi32(V), stepV);
                Offsets4 at(_mm_madd_epi16(_mm_add_epi32(_mm_or_si128(_mm_srli_epi32(u, 16), _mm_and_si128(v, high)),
                                                         _mm_set1_epi32(0x00010001)),
                                           strideK));
                auto at4 = [&](int k) { return _mm_cvtsi32_si128(int(texels[at[k]])); };
                src = _mm_unpacklo_epi64(_mm_unpacklo_epi32(at4(0), at4(1)), _mm_unpacklo_epi32(at4(2), at4(3)));
                U += 4 * dU, V += 4 * dV;
            } else {
                __m128i s0 = fetch(U, V), s1 = fetch(U + dU, V + dV);
                __m128i s2 = fetch(U + 2 * dU, V + 2 * dV), s3 = fetch(U + 3 * dU, V + 3 * dV);
                U += 4 * dU, V += 4 * dV;
                src = _mm_unpacklo_epi64(_mm_unpacklo_epi32(s0, s1), _mm_unpacklo_epi32(s2, s3));
            }
            if constexpr (kTinted)
                src = _mm_packus_epi16(mul8x(_mm_unpacklo_epi8(src, zero), tintK),
                                       mul8x(_mm_unpackhi_epi8(src, zero), tintK));
            blend4(dst + x, src);
        }
#endif
        for (; x < x1; ++x, U += dU, V += dV) {
            int32_t u = std::clamp(U, 0, maxU), v = std::clamp(V, 0, maxV);
            uint32_t s;
            if (bilinear) {
                // Texel centres sit at +0.5; the border shifts everything by one texel.
                uint32_t bu = uint32_t(u + 32768), bv = uint32_t(v + 32768);
                const uint32_t* row = texels + size_t(bv >> 16) * stride + (bu >> 16);
                uint32_t fx = (bu >> 8) & 255, fy = (bv >> 8) & 255;
                uint32_t t00 = row[0], t10 = row[1], t01 = row[stride], t11 = row[stride + 1];
                if ((t00 | t10 | t01 | t11) == 0) continue;
                s = lerpPixel(lerpPixel(t00, t10, fx), lerpPixel(t01, t11, fx), fy);
            } else {
                s = texels[size_t((v >> 16) + 1) * stride + size_t((u >> 16) + 1)];
            }
            if constexpr (kTinted) s = tint.apply(s);
            blend(dst[x], s);
        }
    };
    auto portableSpan = [&](uint32_t* dst, int x0, int x1, int32_t U, int32_t V) {
        if (tint.identity)
            span(std::false_type{}, dst, x0, x1, U, V);
        else
            span(std::true_type{}, dst, x0, x1, U, V);
    };
#if defined(DH_WIDE_SPAN_KERNELS)
    spans::QuadSampler sampler;
    const bool wide = wideKernels_ && stride < 32768;
    if (wide) {
        sampler.texels = texels;
        sampler.stride = stride;
        sampler.maxU = maxU, sampler.maxV = maxV, sampler.dU = dU, sampler.dV = dV;
        sampler.tint[0] = uint16_t(tint.r), sampler.tint[1] = uint16_t(tint.g);
        sampler.tint[2] = uint16_t(tint.b), sampler.tint[3] = uint16_t(tint.a);
        sampler.tinted = !tint.identity;
    }
#endif

    // Upright quads (nearly everything the game draws) read the same texel columns on every
    // row: they are worked out once, and each row only picks its texel rows.
    if (q.topRight.y == q.topLeft.y && q.bottomLeft.x == q.topLeft.x) {
        // ic is zero, so uc and the pixel span are those of every row.
        float uc = ic * (float(y0) + 0.5f - q.topLeft.y) - ia * q.topLeft.x;
        float slo = clipLo, shi = clipHi;
        if (!solveSpan(ia, invA, uc, W, slo, shi)) return;
        int x0 = std::max(0, int(std::ceil(slo - 0.5f)));
        int x1 = std::min(width_, int(std::ceil(shi - 0.5f)));
        if (x0 >= x1) return;
        float sx = float(x0) + 0.5f;
        const int32_t U = toFixed(ia * sx + uc);
        const int n = x1 - x0;
        // Columns for whole blocks of eight past any start, the spare ones repeating the last.
        thread_local std::vector<int32_t> cols;
        thread_local std::vector<uint32_t> weights;
        cols.resize(size_t(n) + 8);
        if (bilinear) weights.resize(size_t(n) + 8);
        auto coordinate = [&](int i) {
            return std::clamp(int32_t(uint32_t(U) + uint32_t(std::min(i, n - 1)) * uint32_t(dU)), 0, maxU);
        };
        if (bilinear) {
            for (int i = 0; i < n + 8; ++i) {
                uint32_t bu = uint32_t(coordinate(i) + 32768);
                cols[size_t(i)] = int32_t(bu >> 16);
                weights[size_t(i)] = ((bu >> 8) & 255) * (128u | (128u << 16));
            }
        } else {
            for (int i = 0; i < n + 8; ++i) cols[size_t(i)] = (coordinate(i) >> 16) + 1;
        }
        // below(c): how many of the row's pixels read a column left of c. The columns run one
        // way along the row (backwards when mirrored), so the pixels reading columns [first,
        // last] are one run, found from two look-ups.
        const int32_t colLo = std::min(cols[0], cols[size_t(n - 1)]), colHi = std::max(cols[0], cols[size_t(n - 1)]);
        thread_local std::vector<int32_t> counts;
        counts.assign(size_t(colHi - colLo) + 2, 0);
        for (int i = 0; i < n; ++i) ++counts[size_t(cols[size_t(i)] - colLo) + 1];
        for (size_t k = 1; k < counts.size(); ++k) counts[k] += counts[k - 1];
        auto below = [&](int32_t c) { return counts[size_t(std::clamp(c, colLo, colHi + 1) - colLo)]; };
        // The rows are listed first, then drawn in one go. A row whose pixels read one colour
        // for long enough is split around that run, which is filled; the ends on either side
        // are listed as rows of their own.
        constexpr int kMinFill = 16;
        struct Fill {
            uint32_t* dst;
            int count;
            uint32_t texel;
        };
        thread_local std::vector<Fill> fills;
        fills.clear();
        const std::vector<Texture::Run>& runs = bilinear ? tex.bilinearRuns : tex.nearestRuns;
        thread_local std::vector<spans::UprightRow> rowList;
        rowList.resize(2 * size_t(y1 - y0));
        spans::UprightRow* const rows = rowList.data();
        int listed = 0;
        // ib is zero too, so v is the same along the row: vc = id * sy, and V its fixed point.
        for (int y = y0; y < y1; ++y) {
            const float vc = id * (float(y) + 0.5f - q.topLeft.y);
            if (!(vc >= 0.0f && vc < H)) continue;
            const int32_t V = toFixed(vc);
            const int32_t v = std::clamp(V, 0, maxV);
            // Texel rows used, and of them the columns holding anything but clear texels:
            // pixels reading only clear ones are left out from either end.
            const uint32_t bv = uint32_t(v) + 32768u;
            const size_t textureRow = bilinear ? size_t(bv >> 16) : size_t((v >> 16) + 1);
            const int32_t* firstInk = tex.firstInk.data() + textureRow;
            const int32_t* lastInk = tex.lastInk.data() + textureRow;
            const int first = bilinear ? std::min(firstInk[0], firstInk[1]) - 1 : firstInk[0];
            const int last = bilinear ? std::max(lastInk[0], lastInk[1]) : lastInk[0];
            const int a = dU >= 0 ? below(first) : n - below(last + 1);
            const int b = dU >= 0 ? below(last + 1) : n - below(first);
            if (a >= b) continue;
            uint32_t* const line = pixels_.data() + size_t(y) * size_t(width_) + size_t(x0);
            const uint32_t* const texelRow = texels + textureRow * stride;
            const int fy = int((bv >> 8) & 255);
            // A bilinear pixel reading column c reads c + 1 too.
            const Texture::Run& run = runs[textureRow];
            const int32_t runLast = bilinear ? run.last - 1 : run.last;
            int fa = a, fb = a;
            if (runLast >= run.first) {
                fa = std::max(a, dU >= 0 ? below(run.first) : n - below(runLast + 1));
                fb = std::min(b, dU >= 0 ? below(runLast + 1) : n - below(run.first));
            }
            if (fb - fa >= kMinFill) {
                // The ends are drawn in blocks of eight; a short one would need a masked block.
                // Where the run comes out opaque, the ends reach into it to fill whole blocks:
                // mixing gives the run's own colour there, so the fill is left only the rest.
                int ea = fa, eb = fb;
                if ((run.texel >> 24) == 255 && tint.a == 255) {
                    if (fa > a) ea = std::min(std::max(fa, a + 8), b);
                    if (fb < b) eb = std::max(std::min(fb, b - 8), a);
                }
                if (ea > a) rows[listed++] = {line + a, texelRow, a, ea - a, V, fy};
                if (b > eb) rows[listed++] = {line + eb, texelRow, eb, b - eb, V, fy};
                if (eb > ea) fills.push_back({line + ea, eb - ea, run.texel});
            } else {
                rows[listed++] = {line + a, texelRow, a, b - a, V, fy};
            }
        }
        if (!fills.empty()) {
            uint32_t texel = fills[0].texel, src = tint.apply(texel);
            for (const Fill& f : fills) {
                if (f.texel != texel) texel = f.texel, src = tint.apply(texel);
                blendRun(f.dst, f.count, src, wideKernels_);
            }
        }
#if defined(DH_WIDE_SPAN_KERNELS)
        if (wide) {
            if (bilinear)
                spans::bilinearRows(sampler, rows, listed, cols.data(), weights.data());
            else
                spans::nearestRows(sampler, rows, listed, cols.data());
            return;
        }
#endif
        for (const spans::UprightRow& r : std::span(rows, size_t(listed)))
            portableSpan(r.dst - (x0 + r.from), x0 + r.from, x0 + r.from + r.count,
                         int32_t(uint32_t(U) + uint32_t(r.from) * uint32_t(dU)), r.V);
        return;
    }

    thread_local std::vector<spans::SpanRow> spanRows;
    spanRows.clear();
    for (int y = y0; y < y1; ++y) {
        float sy = float(y) + 0.5f - q.topLeft.y;
        // u = ia * sx' + ic * sy, v = ib * sx' + id * sy with sx' = x + 0.5 - topLeft.x.
        float uc = ic * sy - ia * q.topLeft.x, vc = id * sy - ib * q.topLeft.x;
        float slo = clipLo, shi = clipHi; // span of pixel-centre x = pixel + 0.5
        if (!solveSpan(ia, invA, uc, W, slo, shi) || !solveSpan(ib, invB, vc, H, slo, shi)) continue;
        int x0 = std::max(0, int(std::ceil(slo - 0.5f)));
        int x1 = std::min(width_, int(std::ceil(shi - 0.5f)));
        if (x0 >= x1) continue;
        float sx = float(x0) + 0.5f;
        // Fixed point 16.16; clamped because the span ends are found in float.
        int32_t U = toFixed(ia * sx + uc);
        int32_t V = toFixed(ib * sx + vc);
        uint32_t* dst = pixels_.data() + size_t(y) * size_t(width_);
#if defined(DH_WIDE_SPAN_KERNELS)
        if (wide) {
            spanRows.push_back({dst + x0, x1 - x0, U, V});
            continue;
        }
#endif
        portableSpan(dst, x0, x1, U, V);
    }
#if defined(DH_WIDE_SPAN_KERNELS)
    if (wide) {
        if (bilinear)
            spans::bilinearSpans(sampler, spanRows.data(), int(spanRows.size()));
        else
            spans::nearestSpans(sampler, spanRows.data(), int(spanRows.size()));
    }
#endif
}

void SoftwareBackend::drawTriangles(const glm::vec2* v, uint32_t count, Color color, int rowBegin,
                                    int rowEnd) {
    const uint32_t src = premultiplied(color);
    if ((src >> 24) == 0) return;
    for (uint32_t t = 0; t + 2 < count; t += 3) {
        glm::vec2 a = v[t], b = v[t + 1], c = v[t + 2];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0.0f || !std::isfinite(area)) continue;
        if (area < 0) std::swap(b, c);
        int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(width_, int(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(rowBegin, int(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(rowEnd, int(std::ceil(std::max({a.y, b.y, c.y}))));
        // Edge e(p) = cross(to - from, p - from) >= 0 inside (y down, clockwise on screen).
        // A pixel centre exactly on an edge belongs to it only for top and left edges, so
        // shapes that share an edge never paint it twice.
        auto edge = [](glm::vec2 from, glm::vec2 to, glm::vec2 p) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        auto topLeft = [](glm::vec2 from, glm::vec2 to) {
            return (from.y == to.y && to.x < from.x) || to.y > from.y;
        };
        bool tl0 = topLeft(b, c), tl1 = topLeft(c, a), tl2 = topLeft(a, b);
        auto inside = [&](float px, float py) {
            glm::vec2 p{px, py};
            float w0 = edge(b, c, p), w1 = edge(c, a, p), w2 = edge(a, b, p);
            return (w0 > 0 || (w0 == 0 && tl0)) && (w1 > 0 || (w1 == 0 && tl1)) && (w2 > 0 || (w2 == 0 && tl2));
        };
        const bool opaque = (src >> 24) == 255;
        for (int y = y0; y < y1; ++y) {
            // The covered pixels of a row are one run: estimate its ends from the edges, then
            // settle them with the exact test so shared edges stay painted exactly once.
            float py = float(y) + 0.5f;
            float lo = float(x0), hi = float(x1);
            bool empty = false;
            for (auto [from, to] : {std::pair{b, c}, std::pair{c, a}, std::pair{a, b}}) {
                // edge(p) = k * px + m, inside where >= 0.
                float k = -(to.y - from.y), m = (to.x - from.x) * (py - from.y) + (to.y - from.y) * from.x;
                if (k > 0)
                    lo = std::max(lo, -m / k - 0.5f);
                else if (k < 0)
                    hi = std::min(hi, -m / k - 0.5f + 1.0f);
                else if (m < 0)
                    empty = true;
            }
            if (empty || !(lo < hi)) continue;
            int xs = std::max(x0, int(std::floor(lo)) - 1), xe = std::min(x1, int(std::ceil(hi)) + 1);
            while (xs < xe && !inside(float(xs) + 0.5f, py)) ++xs;
            while (xe > xs && !inside(float(xe - 1) + 0.5f, py)) --xe;
            uint32_t* row = pixels_.data() + size_t(y) * size_t(width_);
            if (opaque)
                std::fill(row + xs, row + xe, src);
            else
                for (int x = xs; x < xe; ++x) blend(row[x], src);
        }
    }
}

Image SoftwareBackend::snapshot() const {
    Image out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        uint32_t p = pixels_[i];
        uint32_t a = p >> 24;
        uint8_t* o = out.pixels.data() + i * 4;
        for (int k = 0; k < 3; ++k) {
            uint32_t c = (p >> (8 * k)) & 255;
            o[k] = a ? uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)) : 0;
        }
        o[3] = uint8_t(a);
    }
    return out;
}

std::string SoftwareBackend::savePng(const std::string& path) const { return engine::savePng(snapshot(), path); }

} // namespace engine
