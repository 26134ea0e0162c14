// The AVX2 span kernels: eight pixels a step, in 16-bit lanes, compiled for AVX2 whatever the
// build's own target and only ever called once the CPU has said it runs them.
#include "engine/render/span_kernels.h"

#if defined(DH_WIDE_SPAN_KERNELS)
#include <immintrin.h>

#define DH_AVX2 __attribute__((target("avx2")))

namespace engine::spans {

namespace {

// Pixels travel in two registers of 16-bit lanes, four lanes (r, g, b, a) a pixel: `A` holds
// pixels 0, 1 | 4, 5 of a block and `B` pixels 2, 3 | 6, 7, which is the order the in-lane
// unpacks of a block of eight give, and packing A with B gives the block back in order.

// x * k / 255 rounded, per 16-bit lane: with t = x * k + 128, (t + (t >> 8)) >> 8 is the same
// as (t * 257) >> 16 for every t below 65536, which is one high multiply.
DH_AVX2 inline __m256i mul8x(__m256i x, __m256i k) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, k), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// Each pixel's alpha lane copied over its four lanes.
DH_AVX2 inline __m256i alphaLanes(__m256i p) {
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                            7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(p, spread);
}

// (a * (256 - w) + b * w) >> 8, which is a + floor((b - a) * w / 256): one high multiply with
// the weight given as w * 128 and the difference doubled (both fit signed 16 bits).
DH_AVX2 inline __m256i lerp16(__m256i a, __m256i b, __m256i w128) {
    __m256i d = _mm256_sub_epi16(b, a);
    return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_add_epi16(d, d), w128));
}

// Four pixels' texel pairs (the texel at each offset and its right neighbour): in the low half
// the left texels of pixels a and b then their right ones, likewise c and d in the high half.
DH_AVX2 inline __m256i pairsAt(const uint32_t* t, int32_t a, int32_t b, int32_t c, int32_t d) {
    auto pair = [t](int32_t at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + at)); };
    __m128i lo = _mm_unpacklo_epi32(pair(a), pair(b)), hi = _mm_unpacklo_epi32(pair(c), pair(d));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// The across mix of texel pairs laid out by pairsAt.
DH_AVX2 inline __m256i across(__m256i pairs, __m256i w) {
    const __m256i zero = _mm256_setzero_si256();
    return lerp16(_mm256_unpacklo_epi8(pairs, zero), _mm256_unpackhi_epi8(pairs, zero), w);
}

// Lanes 0 .. n - 1 set.
DH_AVX2 inline __m256i firstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Where a block's eight results go: straight to the frame, to its first lanes only (a short
// row), or held in a register to be stored later. The last block of a row is worked out
// first, from the frame as it was, and stored after the others: it may overlap the one
// before it, whose pixels it then rewrites with the same values.
enum class Store { Whole, Masked, Held };

struct Sink {
    uint32_t* dst;
    __m256i mask;  // Masked: the lanes to write
    __m256i* held; // Held: where the result goes
};

template <Store S> DH_AVX2 inline __m256i loadDst(const Sink& k) {
    if constexpr (S == Store::Masked)
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(k.dst), k.mask);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.dst));
}

template <Store S> DH_AVX2 inline void storeDst(const Sink& k, __m256i v) {
    if constexpr (S == Store::Masked)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(k.dst), k.mask, v);
    else if constexpr (S == Store::Held)
        *k.held = v;
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(k.dst), v);
}

// Blocks are always blended whole: clear texels leave the frame as it was and opaque ones
// replace it exactly, and looking for such blocks first cost more in branches mispredicted at
// every sprite's edge than it saved.

// A bilinear block (A and B as 16-bit lanes) over the frame, adding in 16-bit lanes and
// saturating back to bytes.
template <Store S> DH_AVX2 inline void blendLanes(const Sink& k, __m256i pA, __m256i pB) {
    const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
    __m256i d = loadDst<S>(k);
    __m256i outA =
        _mm256_add_epi16(pA, mul8x(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(pA))));
    __m256i outB =
        _mm256_add_epi16(pB, mul8x(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(pB))));
    storeDst<S>(k, _mm256_packus_epi16(outA, outB));
}

// Eight packed texels over the frame, the scaled destination added as whole words.
template <bool Tinted, Store S> DH_AVX2 inline void blendTexels(const Sink& k, __m256i src, __m256i tintK) {
    const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
    if constexpr (Tinted)
        src = _mm256_packus_epi16(mul8x(_mm256_unpacklo_epi8(src, zero), tintK),
                                  mul8x(_mm256_unpackhi_epi8(src, zero), tintK));
    __m256i d = loadDst<S>(k);
    __m256i lo = mul8x(_mm256_unpacklo_epi8(d, zero),
                       _mm256_sub_epi16(c255, alphaLanes(_mm256_unpacklo_epi8(src, zero))));
    __m256i hi = mul8x(_mm256_unpackhi_epi8(d, zero),
                       _mm256_sub_epi16(c255, alphaLanes(_mm256_unpackhi_epi8(src, zero))));
    storeDst<S>(k, _mm256_add_epi32(src, _mm256_packus_epi16(lo, hi)));
}

// One bilinear block: `at` the upper-left texel of each pixel counted from `top`, wx and wy
// each pixel's across and down weights (w * 128 in both 16-bit halves of a 32-bit lane).
template <bool Tinted, Store S>
DH_AVX2 inline void bilinearBlock(const uint32_t* top, size_t stride, const int32_t* at, __m256i wx,
                                  __m256i wy, __m256i tintK, const Sink& k) {
    const uint32_t* bottom = top + stride;
    const __m256i topA = pairsAt(top, at[0], at[1], at[4], at[5]),
                  bottomA = pairsAt(bottom, at[0], at[1], at[4], at[5]);
    const __m256i topB = pairsAt(top, at[2], at[3], at[6], at[7]),
                  bottomB = pairsAt(bottom, at[2], at[3], at[6], at[7]);
    __m256i wxA = _mm256_unpacklo_epi32(wx, wx), wxB = _mm256_unpackhi_epi32(wx, wx);
    __m256i pA = lerp16(across(topA, wxA), across(bottomA, wxA), _mm256_unpacklo_epi32(wy, wy));
    __m256i pB = lerp16(across(topB, wxB), across(bottomB, wxB), _mm256_unpackhi_epi32(wy, wy));
    if constexpr (Tinted) {
        pA = mul8x(pA, tintK);
        pB = mul8x(pB, tintK);
    }
    blendLanes<S>(k, pA, pB);
}

DH_AVX2 inline __m256i tintLanes(const QuadSampler& q) {
    return _mm256_setr_epi16(short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]));
}

// Runs `block` over the n pixels from dst: a short row through lane masks, a longer one in
// whole blocks, its last (perhaps overlapping) block worked out first and stored last.
template <class Block> DH_AVX2 inline void eachBlock(uint32_t* dst, int n, Block block) {
    const __m256i none = _mm256_setzero_si256();
    if (n < 8) return block.template operator()<Store::Masked>(0, Sink{dst, firstLanes(n), nullptr});
    __m256i last;
    block.template operator()<Store::Held>(n - 8, Sink{dst + n - 8, none, &last});
    for (int x = 0; x + 8 < n; x += 8)
        block.template operator()<Store::Whole>(x, Sink{dst + x, none, nullptr});
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 8), last);
}

// The coordinates of the eight pixels from pixel x of a span starting at (U, V), clamped
// inside the image.
struct Walk {
    int32_t U, V, dU, dV;
    __m256i stepU, stepV, maxU, maxV;
    DH_AVX2 Walk(const QuadSampler& q, int32_t u0, int32_t v0) : U(u0), V(v0), dU(q.dU), dV(q.dV) {
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        stepU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(q.dU));
        stepV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(q.dV));
        maxU = _mm256_set1_epi32(q.maxU);
        maxV = _mm256_set1_epi32(q.maxV);
    }
    // Stepped as the plain loop steps, in wrapping 32-bit arithmetic.
    DH_AVX2 __m256i u(int x) const {
        __m256i c =
            _mm256_add_epi32(_mm256_set1_epi32(int32_t(uint32_t(U) + uint32_t(x) * uint32_t(dU))), stepU);
        return _mm256_min_epi32(_mm256_max_epi32(c, _mm256_setzero_si256()), maxU);
    }
    DH_AVX2 __m256i v(int x) const {
        __m256i c =
            _mm256_add_epi32(_mm256_set1_epi32(int32_t(uint32_t(V) + uint32_t(x) * uint32_t(dV))), stepV);
        return _mm256_min_epi32(_mm256_max_epi32(c, _mm256_setzero_si256()), maxV);
    }
};

// (w >> 8) & 255 of each lane, as the weight pair lerp16 takes.
DH_AVX2 inline __m256i weightOf(__m256i coord) {
    __m256i f = _mm256_and_si256(_mm256_srli_epi32(coord, 8), _mm256_set1_epi32(255));
    return _mm256_or_si256(_mm256_slli_epi32(f, 7), _mm256_slli_epi32(f, 23));
}

template <bool Tinted> DH_AVX2 void bilinearSpansT(const QuadSampler& q, const SpanRow* rows, int count) {
    const __m256i tintK = tintLanes(q), half = _mm256_set1_epi32(32768);
    const __m256i high = _mm256_set1_epi32(int(0xFFFF0000u));
    const __m256i strideK = _mm256_set1_epi32(int(1u | (uint32_t(q.stride) << 16)));
    Walk walk(q, 0, 0);
    for (const SpanRow* r = rows; r != rows + count; ++r) {
        walk.U = r->U, walk.V = r->V;
        eachBlock(r->dst, r->count, [&]<Store S>(int x, const Sink& k) DH_AVX2 {
            // Texel centres sit at +0.5; the border shifts everything by one texel.
            __m256i bu = _mm256_add_epi32(walk.u(x), half), bv = _mm256_add_epi32(walk.v(x), half);
            // (bv >> 16) * stride + (bu >> 16) from 16-bit halves.
            alignas(32) int32_t at[8];
            _mm256_store_si256(
                reinterpret_cast<__m256i*>(at),
                _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(bu, 16), _mm256_and_si256(bv, high)),
                                  strideK));
            bilinearBlock<Tinted, S>(q.texels, q.stride, at, weightOf(bu), weightOf(bv), tintK, k);
        });
    }
}

template <bool Tinted> DH_AVX2 void nearestSpansT(const QuadSampler& q, const SpanRow* rows, int count) {
    const __m256i tintK = tintLanes(q), one = _mm256_set1_epi32(0x00010001);
    const __m256i high = _mm256_set1_epi32(int(0xFFFF0000u));
    const __m256i strideK = _mm256_set1_epi32(int(1u | (uint32_t(q.stride) << 16)));
    const int* texels = reinterpret_cast<const int*>(q.texels);
    Walk walk(q, 0, 0);
    for (const SpanRow* r = rows; r != rows + count; ++r) {
        walk.U = r->U, walk.V = r->V;
        eachBlock(r->dst, r->count, [&]<Store S>(int x, const Sink& k) DH_AVX2 {
            // ((v >> 16) + 1) * stride + (u >> 16) + 1 from 16-bit halves.
            __m256i at =
                _mm256_madd_epi16(_mm256_add_epi32(_mm256_or_si256(_mm256_srli_epi32(walk.u(x), 16),
                                                                   _mm256_and_si256(walk.v(x), high)),
                                                   one),
                                  strideK);
            blendTexels<Tinted, S>(k, _mm256_i32gather_epi32(texels, at, 4), tintK);
        });
    }
}

template <bool Tinted>
DH_AVX2 void bilinearRowsT(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols,
                           const uint32_t* wx) {
    const __m256i tintK = tintLanes(q);
    for (const UprightRow* r = rows; r != rows + count; ++r) {
        const __m256i wy = _mm256_set1_epi32(int((uint32_t(r->fy) << 7) | (uint32_t(r->fy) << 23)));
        const int32_t* c = cols + r->from;
        const uint32_t* w = wx + r->from;
        eachBlock(r->dst, r->count, [&]<Store S>(int x, const Sink& k) DH_AVX2 {
            __m256i wv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + x));
            bilinearBlock<Tinted, S>(r->texels, q.stride, c + x, wv, wy, tintK, k);
        });
    }
}

template <bool Tinted>
DH_AVX2 void nearestRowsT(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols) {
    const __m256i tintK = tintLanes(q);
    for (const UprightRow* r = rows; r != rows + count; ++r) {
        const int* texels = reinterpret_cast<const int*>(r->texels);
        const int32_t* c = cols + r->from;
        eachBlock(r->dst, r->count, [&]<Store S>(int x, const Sink& k) DH_AVX2 {
            __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + x));
            blendTexels<Tinted, S>(k, _mm256_i32gather_epi32(texels, at, 4), tintK);
        });
    }
}

} // namespace

bool haveWideKernels() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

void bilinearSpans(const QuadSampler& q, const SpanRow* rows, int count) {
    q.tinted ? bilinearSpansT<true>(q, rows, count) : bilinearSpansT<false>(q, rows, count);
}

void nearestSpans(const QuadSampler& q, const SpanRow* rows, int count) {
    q.tinted ? nearestSpansT<true>(q, rows, count) : nearestSpansT<false>(q, rows, count);
}

void bilinearRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols,
                  const uint32_t* wx) {
    q.tinted ? bilinearRowsT<true>(q, rows, count, cols, wx) : bilinearRowsT<false>(q, rows, count, cols, wx);
}

void nearestRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols) {
    q.tinted ? nearestRowsT<true>(q, rows, count, cols) : nearestRowsT<false>(q, rows, count, cols);
}

DH_AVX2 void fillPixels(uint32_t* dst, int n, uint32_t pixel) {
    if (n < 8) {
        for (int x = 0; x < n; ++x) dst[x] = pixel;
        return;
    }
    const __m256i v = _mm256_set1_epi32(int(pixel));
    for (int x = 0; x + 8 < n; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 8), v); // the last eight, perhaps again
}

} // namespace engine::spans

#endif
