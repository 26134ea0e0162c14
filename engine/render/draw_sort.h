#pragma once
// The draw order of the scene as a pure function over plain records.
//
// Each record is a renderer (something that draws) or a draw group. Siblings - records with
// the same enclosing group, or none - are ordered by:
//   1. draw layer (its index in the pack's ordered draw-layer list), lower first;
//   2. draw order inside the layer, lower first;
//   3. z, farther first (larger z is farther from the camera, which looks along +z);
//   4. ties: record order (the scene's depth-first order), earlier first.
// A group is one unit among its siblings under its own layer, order and z; its members
// (renderers and nested groups) are sorted the same way among themselves and drawn in a
// row where the group stands. Back to front: the first renderer is drawn first.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// One renderer or draw group, as the sort sees it.
struct DrawSortRecord {
    int32_t layer = 0;  // index in the pack's draw-layer list
    int32_t order = 0;  // draw order inside the layer
    float z = 0.0f;     // world z of the renderer's object or of the group's object
    int32_t group = -1; // index of the enclosing group's record, -1 at top level
    bool isGroup = false;
};

/// Reusable working memory, so a per-frame sort allocates nothing once warm.
struct DrawSortScratch {
    struct Entry {
        uint64_t hi, lo;
        uint32_t record;
    };
    std::vector<Entry> entries;
    std::vector<uint32_t> parent, bucketStart, path;
    std::vector<uint8_t> state;
    std::vector<std::pair<uint32_t, uint32_t>> walk;
};

/// Writes into `out` the indices of the renderer records (groups excluded) back to front.
/// A record whose `group` is out of range or not a group counts as top level; group cycles
/// (which a tree cannot make) are cut where they close, so every renderer appears once.
void sortForDrawing(std::span<const DrawSortRecord> records, std::vector<uint32_t>& out,
                    DrawSortScratch& scratch);

/// Convenience form that allocates.
std::vector<uint32_t> sortForDrawing(std::span<const DrawSortRecord> records);

/// The sibling key of steps 1 to 3 as two words that compare like the rule above; used by the
/// sort and by point-query ranking so both agree on what is in front.
struct DrawKey {
    uint64_t hi = 0, lo = 0;
    auto operator<=>(const DrawKey&) const = default;
};
DrawKey drawKey(int32_t layer, int32_t order, float z);

} // namespace engine
