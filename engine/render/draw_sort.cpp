#include "engine/render/draw_sort.h"

#include "engine/core/portable/bit_cast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Float to a word that orders like the float (NaN counts as 0, -0 as +0).
uint32_t orderedBits(float f) {
    if (std::isnan(f)) f = 0.0f;
    f += 0.0f;
    uint32_t u = bitCast<uint32_t>(f);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

uint32_t orderedBits(int32_t i) { return uint32_t(i) ^ 0x80000000u; }

} // namespace

DrawKey drawKey(int32_t layer, int32_t order, float z) {
    // Farther first = larger z first, so z is stored inverted; the low word is left for ties.
    return {(uint64_t(orderedBits(layer)) << 32) | orderedBits(order), uint64_t(~orderedBits(z)) << 32};
}

void sortForDrawing(std::span<const DrawSortRecord> records, std::vector<uint32_t>& out,
                    DrawSortScratch& scratch) {
    out.clear();
    const uint32_t n = uint32_t(records.size());
    const uint32_t top = n; // the bucket of top-level records

    // Effective parent of each record.
    auto& parent = scratch.parent;
    parent.assign(n, top);
    for (uint32_t i = 0; i < n; ++i) {
        int32_t g = records[i].group;
        if (g >= 0 && uint32_t(g) < n && uint32_t(g) != i && records[uint32_t(g)].isGroup) parent[i] = uint32_t(g);
    }
    bool nested = false;
    for (uint32_t i = 0; i < n && !nested; ++i) nested = parent[i] != top && parent[parent[i]] != top;
    if (nested) {
        // Cut group cycles: walk each chain up; meeting a record already on this walk closes a loop.
        auto& state = scratch.state; // 0 unseen, 1 on this walk, 2 done
        auto& path = scratch.path;
        state.assign(n, 0);
        for (uint32_t i = 0; i < n; ++i) {
            path.clear();
            uint32_t k = i;
            while (k != top && state[k] == 0) {
                state[k] = 1;
                path.push_back(k);
                if (parent[k] != top && state[parent[k]] == 1) parent[k] = top;
                k = parent[k];
            }
            for (uint32_t p : path) state[p] = 2;
        }
    }

    // Bucket records by parent (counting sort), then order each bucket by key.
    auto& start = scratch.bucketStart;
    start.assign(size_t(n) + 3, 0);
    for (uint32_t i = 0; i < n; ++i) ++start[parent[i] + 2];
    for (uint32_t b = 1; b < n + 3; ++b) start[b] += start[b - 1];
    auto& entries = scratch.entries;
    entries.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const DrawSortRecord& r = records[i];
        DrawKey k = drawKey(r.layer, r.order, r.z);
        entries[start[parent[i] + 1]++] = {k.hi, k.lo | i, i};
    }
    // Now start[b] is where bucket b begins.
    for (uint32_t b = 0; b <= n; ++b) {
        auto first = entries.begin() + start[b], last = entries.begin() + start[b + 1];
        if (last - first > 1)
            std::sort(first, last, [](const auto& x, const auto& y) { return x.hi != y.hi ? x.hi < y.hi : x.lo < y.lo; });
    }

    // Depth-first walk: a group's sorted members are emitted where the group stands.
    auto& walk = scratch.walk; // (next, end) per open bucket
    walk.clear();
    walk.emplace_back(start[top], start[top + 1]);
    out.reserve(n);
    while (!walk.empty()) {
        auto& [next, end] = walk.back();
        if (next == end) {
            walk.pop_back();
            continue;
        }
        uint32_t r = entries[next++].record;
        if (records[r].isGroup)
            walk.emplace_back(start[r], start[r + 1]);
        else
            out.push_back(r);
    }
}

std::vector<uint32_t> sortForDrawing(std::span<const DrawSortRecord> records) {
    std::vector<uint32_t> out;
    DrawSortScratch scratch;
    sortForDrawing(records, out, scratch);
    return out;
}

} // namespace engine
