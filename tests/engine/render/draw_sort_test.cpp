// Draw order: layers, orders, z, groups (nested) and ties, as a table of small scenes.
#include "engine/render/draw_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DrawSortRecord;

DrawSortRecord R(int layer, int order, float z = 0, int group = -1) { return {layer, order, z, group, false}; }
DrawSortRecord G(int layer, int order, float z = 0, int group = -1) { return {layer, order, z, group, true}; }

struct Case {
    std::string name;
    std::vector<DrawSortRecord> records;
    std::vector<uint32_t> backToFront;
};

class DrawSortTable : public testing::TestWithParam<Case> {};

TEST_P(DrawSortTable, BackToFront) {
    const Case& c = GetParam();
    EXPECT_EQ(engine::sortForDrawing(c.records), c.backToFront);
}

// Indices in the comments are record indices; the expected list is back to front.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawSortTable,
    testing::Values(
        Case{"LayerBeatsOrderAndZ", {R(2, -5, 50), R(0, 9, -50), R(1, 0, 0)}, {1, 2, 0}},
        Case{"OrderInsideLayer", {R(1, 3), R(1, -2), R(1, 0)}, {1, 2, 0}},
        Case{"FartherZFirst", {R(0, 0, -3), R(0, 0, 10), R(0, 0, 0)}, {1, 2, 0}},
        Case{"TiesKeepSceneOrder", {R(0, 0, 1), R(0, 0, 1), R(0, 0, 1)}, {0, 1, 2}},
        Case{"NegativeAndHugeOrders", {R(0, 40000), R(0, -40000), R(0, 0)}, {1, 2, 0}},
        // A group in layer 1 draws all its members (layers 0 and 5) between the loose layer-0
        // and layer-2 sprites; inside the group its members sort by their own keys.
        Case{"GroupIsOneUnit",
             {R(0, 0), G(1, 0), R(5, 0, 0, 1), R(0, 0, 0, 1), R(2, 0), R(1, 1)},
             {0, 3, 2, 5, 4}},
        // Two groups with the same key stay apart: the earlier one's members all come first.
        Case{"EqualGroupsDoNotInterleave",
             {G(0, 0), G(0, 0), R(0, 1, 0, 0), R(0, 1, 0, 1), R(0, 2, 0, 0), R(0, 2, 0, 1)},
             {2, 4, 3, 5}},
        // The group's own z places it; members' z only matters inside.
        Case{"GroupZAgainstSiblings", {G(0, 0, -3), R(0, 0, 5, 0), R(0, 0, 0), R(0, 0, 9, 0)}, {2, 3, 1}},
        // Held character: group in "Selected" (layer 9) at z -3 draws above a settled one at z 0.
        Case{"HeldAboveSettled", {G(3, 7, 0), R(0, 0, 0, 0), G(9, 0, -3), R(0, 0, 0, 2)}, {1, 3}},
        // Nested: outer(1) holds inner(0) and a sprite; inner's members stay together inside.
        Case{"NestedGroups",
             {G(0, 0, 0, 2), R(0, 5, 0, 0), G(1, 0), R(0, 0, 0, 0), R(0, 1, 0, 2), R(0, 0), R(2, 0)},
             {5, 3, 1, 4, 6}},
        Case{"MembersListedBeforeTheirGroup", {R(1, 0, 0, 2), R(0, 0, 0, 2), G(0, 0)}, {1, 0}},
        Case{"EmptyGroupDrawsNothing", {G(0, 0), R(0, 0)}, {1}},
        // Bad links count as top level instead of losing the renderer.
        Case{"BadGroupIndexIsTopLevel", {R(1, 0, 0, 17), R(0, 0, 0, 1), R(2, 0)}, {1, 0, 2}},
        Case{"CycleIsCut", {G(0, 1, 0, 1), G(0, 0, 0, 0), R(0, 0, 0, 0), R(0, 0, 0, 1)}, {3, 2}},
        Case{"NothingToDraw", {}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(DrawSort, ScratchIsReusableAcrossFrames) {
    engine::DrawSortScratch scratch;
    std::vector<uint32_t> out;
    std::vector<DrawSortRecord> a{G(0, 0), R(0, 1, 0, 0), R(0, 0, 0, 0)};
    std::vector<DrawSortRecord> b{R(0, 1), R(0, 0)};
    engine::sortForDrawing(a, out, scratch);
    EXPECT_EQ(out, (std::vector<uint32_t>{2, 1}));
    engine::sortForDrawing(b, out, scratch);
    EXPECT_EQ(out, (std::vector<uint32_t>{1, 0}));
}

TEST(DrawSort, KeyOrdersLikeTheRule) {
    using engine::drawKey;
    EXPECT_LT(drawKey(0, 100, -10), drawKey(1, -100, 10));
    EXPECT_LT(drawKey(1, -1, -10), drawKey(1, 0, 10));
    EXPECT_LT(drawKey(1, 0, 10), drawKey(1, 0, -10));
    EXPECT_EQ(drawKey(1, 0, 0.0f), drawKey(1, 0, -0.0f));
}

} // namespace
