#pragma once
// Wide (AVX2) span kernels for the software backend, chosen at run time on CPUs that have
// them; the backend's own SSE2 and plain loops stay for every other machine and the web.
//
// Every kernel gives the bytes the backend's plain per-pixel loop gives: texel coordinates
// are 16.16 fixed point stepped per pixel, clamped to the image, texel centres at +0.5 (the
// textures carry a clear one-texel border, hence the +1 offsets), bilinear mixes across then
// down, truncating after each, the tint multiplies each channel rounded, and the result goes
// source-over onto the premultiplied frame.
#include <cstddef>
#include <cstdint>

namespace engine::spans {

/// One row of an upright quad to draw: `count` pixels from `dst`, reading the texel columns
/// from entry `from` of the quad's column table, in the texture row `texels` (and the one
/// below it for bilinear, weighted `fy`). V is the row's coordinate down the image.
struct UprightRow {
    uint32_t* dst;
    const uint32_t* texels;
    int32_t from, count;
    int32_t V, fy;
};

/// One row of any other quad: `count` pixels from `dst`, the first at coordinates (U, V).
struct SpanRow {
    uint32_t* dst;
    int32_t count, U, V;
};

} // namespace engine::spans

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__) && !defined(DH_NO_WIDE_SPAN_KERNELS)
#define DH_WIDE_SPAN_KERNELS 1
#endif

#if defined(DH_WIDE_SPAN_KERNELS)
namespace engine::spans {

/// How one quad reads its texture.
struct QuadSampler {
    const uint32_t* texels = nullptr;        // premultiplied, with the clear border
    size_t stride = 0;                       // texels per stored row (image width + 2), below 32768
    int32_t maxU = 0, maxV = 0;              // largest coordinate inside the image, 16.16
    int32_t dU = 0, dV = 0;                  // coordinate step from one pixel to the next
    uint16_t tint[4] = {255, 255, 255, 255}; // r, g, b, a factors out of 255
    bool tinted = false;
};

/// True when this CPU runs the AVX2 kernels.
bool haveWideKernels();

/// Any quad (turned, sheared), all its rows.
void bilinearSpans(const QuadSampler& q, const SpanRow* rows, int count);
void nearestSpans(const QuadSampler& q, const SpanRow* rows, int count);

/// Upright quads, all their rows: the texel column of each pixel comes from `cols` (made for
/// the whole width plus eight spare entries repeating the last, so blocks of eight may read
/// past a row's end), and for bilinear the across weights from `wx` (fx * 128 in both halves).
void bilinearRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols,
                  const uint32_t* wx);
void nearestRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols);

/// The n pixels from dst set to `pixel`.
void fillPixels(uint32_t* dst, int n, uint32_t pixel);

} // namespace engine::spans
#endif
