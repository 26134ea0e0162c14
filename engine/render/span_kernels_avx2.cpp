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
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                            6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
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

DH_AVX2 inline __m256i loadDst(const uint32_t* dst, __m256i mask, bool masked) {
    return masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), mask)
                  : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
}

DH_AVX2 inline void storeDst(uint32_t* dst, __m256i v, __m256i mask, bool masked) {
    if (masked)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), mask, v);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
}

// Alpha bytes of a packed block: whether every pixel in use is clear, or every one opaque.
struct AlphaTest {
    bool allClear, allOpaque;
    DH_AVX2 AlphaTest(__m256i packed, __m256i mask, bool masked) {
        const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
        __m256i a = _mm256_and_si256(packed, alpha);
        uint32_t unused = masked ? ~uint32_t(_mm256_movemask_epi8(mask)) : 0u;
        allClear = (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256()))) | unused) ==
                   0xFFFFFFFFu;
        allOpaque = (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha))) | unused) == 0xFFFFFFFFu;
    }
};

// A bilinear block (A and B as 16-bit lanes) over dst, adding in 16-bit lanes and
// saturating back to bytes.
template <bool Masked>
DH_AVX2 inline void blendLanes(uint32_t* dst, __m256i pA, __m256i pB, __m256i mask) {
    const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
    __m256i d = loadDst(dst, mask, Masked);
    __m256i outA = _mm256_add_epi16(pA, mul8x(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(pA))));
    __m256i outB = _mm256_add_epi16(pB, mul8x(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(pB))));
    storeDst(dst, _mm256_packus_epi16(outA, outB), mask, Masked);
}

// Eight packed texels over dst, the scaled destination added as whole words.
template <bool Tinted, bool Masked>
DH_AVX2 inline void blendTexels(uint32_t* dst, __m256i src, __m256i tintK, __m256i mask) {
    const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
    if constexpr (Tinted)
        src = _mm256_packus_epi16(mul8x(_mm256_unpacklo_epi8(src, zero), tintK),
                                  mul8x(_mm256_unpackhi_epi8(src, zero), tintK));
    AlphaTest test(src, mask, Masked);
    if (test.allClear) return;
    if (test.allOpaque) return storeDst(dst, src, mask, Masked);
    __m256i d = loadDst(dst, mask, Masked);
    __m256i lo = mul8x(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(_mm256_unpacklo_epi8(src, zero))));
    __m256i hi = mul8x(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(c255, alphaLanes(_mm256_unpackhi_epi8(src, zero))));
    storeDst(dst, _mm256_add_epi32(src, _mm256_packus_epi16(lo, hi)), mask, Masked);
}

// One bilinear block: `at` the upper-left texel of each pixel counted from `top`, wx and wy
// each pixel's across and down weights (w * 128 in both 16-bit halves of a 32-bit lane).
// SkipClear looks for blocks of clear texels first, worth it where rows were not trimmed.
template <bool Tinted, bool Masked, bool SkipClear>
DH_AVX2 inline void bilinearBlock(const uint32_t* top, size_t stride, const int32_t* at, __m256i wx, __m256i wy,
                                  __m256i tintK, uint32_t* dst, __m256i mask) {
    const uint32_t* bottom = top + stride;
    const __m256i topA = pairsAt(top, at[0], at[1], at[4], at[5]), bottomA = pairsAt(bottom, at[0], at[1], at[4], at[5]);
    const __m256i topB = pairsAt(top, at[2], at[3], at[6], at[7]), bottomB = pairsAt(bottom, at[2], at[3], at[6], at[7]);
    // Clear texels all round (a turned sprite's corners) draw nothing.
    if constexpr (SkipClear) {
        __m256i any = _mm256_or_si256(_mm256_or_si256(topA, bottomA), _mm256_or_si256(topB, bottomB));
        if (_mm256_testz_si256(any, any)) return;
    }
    __m256i wxA = _mm256_unpacklo_epi32(wx, wx), wxB = _mm256_unpackhi_epi32(wx, wx);
    __m256i pA = lerp16(across(topA, wxA), across(bottomA, wxA), _mm256_unpacklo_epi32(wy, wy));
    __m256i pB = lerp16(across(topB, wxB), across(bottomB, wxB), _mm256_unpackhi_epi32(wy, wy));
    if constexpr (Tinted) {
        pA = mul8x(pA, tintK);
        pB = mul8x(pB, tintK);
    }
    blendLanes<Masked>(dst, pA, pB, mask);
}

DH_AVX2 inline __m256i tintLanes(const QuadSampler& q) {
    return _mm256_setr_epi16(short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]),
                             short(q.tint[0]), short(q.tint[1]), short(q.tint[2]), short(q.tint[3]));
}

// The coordinates of eight pixels in a row, stepping (dU, dV), clamped inside the image.
struct Walk {
    __m256i u, v, stepU, stepV, maxU, maxV;
    DH_AVX2 Walk(const QuadSampler& q, int32_t U, int32_t V) {
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        u = _mm256_add_epi32(_mm256_set1_epi32(U), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(q.dU)));
        v = _mm256_add_epi32(_mm256_set1_epi32(V), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(q.dV)));
        stepU = _mm256_set1_epi32(int32_t(uint32_t(q.dU) * 8u));
        stepV = _mm256_set1_epi32(int32_t(uint32_t(q.dV) * 8u));
        maxU = _mm256_set1_epi32(q.maxU);
        maxV = _mm256_set1_epi32(q.maxV);
    }
    DH_AVX2 __m256i clampedU() const { return _mm256_min_epi32(_mm256_max_epi32(u, _mm256_setzero_si256()), maxU); }
    DH_AVX2 __m256i clampedV() const { return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), maxV); }
    DH_AVX2 void next() {
        u = _mm256_add_epi32(u, stepU);
        v = _mm256_add_epi32(v, stepV);
    }
};

// (w >> 8) & 255 of each lane, as the weight pair lerp16 takes.
DH_AVX2 inline __m256i weightOf(__m256i coord) {
    __m256i f = _mm256_and_si256(_mm256_srli_epi32(coord, 8), _mm256_set1_epi32(255));
    return _mm256_or_si256(_mm256_slli_epi32(f, 7), _mm256_slli_epi32(f, 23));
}

template <bool Tinted>
DH_AVX2 void bilinearSpanT(const QuadSampler& q, uint32_t* dst, int n, int32_t U, int32_t V) {
    const __m256i tintK = tintLanes(q), half = _mm256_set1_epi32(32768);
    const __m256i high = _mm256_set1_epi32(int(0xFFFF0000u));
    const __m256i strideK = _mm256_set1_epi32(int(1u | (uint32_t(q.stride) << 16)));
    Walk walk(q, U, V);
    alignas(32) int32_t at[8];
    for (int x = 0; x < n; x += 8, walk.next()) {
        // Texel centres sit at +0.5; the border shifts everything by one texel.
        __m256i bu = _mm256_add_epi32(walk.clampedU(), half), bv = _mm256_add_epi32(walk.clampedV(), half);
        // (bv >> 16) * stride + (bu >> 16) from 16-bit halves.
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(bu, 16), _mm256_and_si256(bv, high)),
                                             strideK));
        if (n - x >= 8)
            bilinearBlock<Tinted, false, true>(q.texels, q.stride, at, weightOf(bu), weightOf(bv), tintK, dst + x,
                                               _mm256_setzero_si256());
        else
            bilinearBlock<Tinted, true, true>(q.texels, q.stride, at, weightOf(bu), weightOf(bv), tintK, dst + x,
                                        firstLanes(n - x));
    }
}

template <bool Tinted>
DH_AVX2 void nearestSpanT(const QuadSampler& q, uint32_t* dst, int n, int32_t U, int32_t V) {
    const __m256i tintK = tintLanes(q), one = _mm256_set1_epi32(0x00010001);
    const __m256i high = _mm256_set1_epi32(int(0xFFFF0000u));
    const __m256i strideK = _mm256_set1_epi32(int(1u | (uint32_t(q.stride) << 16)));
    const int* texels = reinterpret_cast<const int*>(q.texels);
    Walk walk(q, U, V);
    for (int x = 0; x < n; x += 8, walk.next()) {
        __m256i u = walk.clampedU(), v = walk.clampedV();
        // ((v >> 16) + 1) * stride + (u >> 16) + 1 from 16-bit halves.
        __m256i at = _mm256_madd_epi16(
            _mm256_add_epi32(_mm256_or_si256(_mm256_srli_epi32(u, 16), _mm256_and_si256(v, high)), one), strideK);
        __m256i src = _mm256_i32gather_epi32(texels, at, 4);
        if (n - x >= 8)
            blendTexels<Tinted, false>(dst + x, src, tintK, _mm256_setzero_si256());
        else
            blendTexels<Tinted, true>(dst + x, src, tintK, firstLanes(n - x));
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
        const int n = r->count;
        for (int x = 0; x < n; x += 8) {
            __m256i wv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + x));
            if (n - x >= 8)
                bilinearBlock<Tinted, false, false>(r->texels, q.stride, c + x, wv, wy, tintK, r->dst + x,
                                             _mm256_setzero_si256());
            else
                bilinearBlock<Tinted, true, false>(r->texels, q.stride, c + x, wv, wy, tintK, r->dst + x,
                                                   firstLanes(n - x));
        }
    }
}

template <bool Tinted>
DH_AVX2 void nearestRowsT(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols) {
    const __m256i tintK = tintLanes(q);
    for (const UprightRow* r = rows; r != rows + count; ++r) {
        const int* texels = reinterpret_cast<const int*>(r->texels);
        const int32_t* c = cols + r->from;
        const int n = r->count;
        for (int x = 0; x < n; x += 8) {
            __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + x));
            __m256i src = _mm256_i32gather_epi32(texels, at, 4);
            if (n - x >= 8)
                blendTexels<Tinted, false>(r->dst + x, src, tintK, _mm256_setzero_si256());
            else
                blendTexels<Tinted, true>(r->dst + x, src, tintK, firstLanes(n - x));
        }
    }
}

} // namespace

bool haveWideKernels() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

void bilinearSpan(const QuadSampler& q, uint32_t* dst, int n, int32_t U, int32_t V) {
    q.tinted ? bilinearSpanT<true>(q, dst, n, U, V) : bilinearSpanT<false>(q, dst, n, U, V);
}

void nearestSpan(const QuadSampler& q, uint32_t* dst, int n, int32_t U, int32_t V) {
    q.tinted ? nearestSpanT<true>(q, dst, n, U, V) : nearestSpanT<false>(q, dst, n, U, V);
}

void bilinearRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols, const uint32_t* wx) {
    q.tinted ? bilinearRowsT<true>(q, rows, count, cols, wx) : bilinearRowsT<false>(q, rows, count, cols, wx);
}

void nearestRows(const QuadSampler& q, const UprightRow* rows, int count, const int32_t* cols) {
    q.tinted ? nearestRowsT<true>(q, rows, count, cols) : nearestRowsT<false>(q, rows, count, cols);
}

} // namespace engine::spans

#endif
