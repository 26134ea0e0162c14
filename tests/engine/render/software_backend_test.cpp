// The CPU rasteriser: exact pixels for small cases (placement, pivots, flips, tint, blending,
// shapes), so screenshots and the window agree on what a scene looks like.
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using engine::Color;
using engine::Image;
using Px = std::array<int, 4>;

Px px(const Image& img, int x, int y) {
    const uint8_t* p = img.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void put(Image& img, int x, int y, Px c) {
    for (int k = 0; k < 4; ++k) img.at(x, y)[k] = uint8_t(c[size_t(k)]);
}

constexpr Px kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Px kBlack{0, 0, 0, 255};
const Color kBlackBg = Color::rgba(0, 0, 0);

// A 2x2 picture: red green on top, blue white below. One texel = one world unit here.
std::shared_ptr<engine::Sprite> quadSprite(glm::vec2 pivot) {
    auto img = std::make_shared<Image>(2, 2);
    put(*img, 0, 0, kRed);
    put(*img, 1, 0, kGreen);
    put(*img, 0, 1, kBlue);
    put(*img, 1, 1, kWhite);
    return std::make_shared<engine::Sprite>("quad.png", img, engine::SpriteMeta{pivot, 1.0f});
}

// World y up, 1 unit = 1 pixel, world origin at screen pixel corner (ox, oy) from the top.
engine::Affine2 screenAt(float ox, float oy) { return {1, 0, 0, -1, ox, oy}; }

struct SoftwareBackendTest : testing::Test {
    engine::SoftwareBackend backend{6, 4, engine::Sampling::Nearest};
    engine::DrawList list;
    Image draw() {
        backend.draw(list, kBlackBg);
        return backend.snapshot();
    }
};

TEST_F(SoftwareBackendTest, SpriteLandsAtItsPivotWithFlips) {
    auto sprite = quadSprite({0.0f, 0.0f}); // bottom-left pivot: picture grows right and up
    list.sprite(*sprite, screenAt(1, 3));
    list.sprite(*sprite, screenAt(5, 3), Color{}, /*flipX*/ true, /*flipY*/ false);
    Image out = draw();
    EXPECT_EQ(px(out, 1, 1), kRed);
    EXPECT_EQ(px(out, 2, 1), kGreen);
    EXPECT_EQ(px(out, 1, 2), kBlue);
    EXPECT_EQ(px(out, 2, 2), kWhite);
    // Mirrored about the pivot: the picture now extends left of x = 5.
    EXPECT_EQ(px(out, 3, 1), kGreen);
    EXPECT_EQ(px(out, 4, 1), kRed);
    EXPECT_EQ(px(out, 4, 2), kBlue);
    EXPECT_EQ(px(out, 0, 0), kBlack);
    EXPECT_EQ(px(out, 5, 3), kBlack);
    EXPECT_EQ(px(out, 1, 3), kBlack);
    EXPECT_EQ(px(out, 1, 0), kBlack);
}

TEST_F(SoftwareBackendTest, CentredPivotScaledAndFlippedY) {
    auto sprite = quadSprite({0.5f, 0.5f});
    // Twice the size about (3, 2): covers pixels 1..4 x 0..3, upside down.
    list.sprite(*sprite, screenAt(3, 2) * engine::Affine2::scaling({2, 2}), Color{}, false, true);
    Image out = draw();
    EXPECT_EQ(px(out, 1, 0), kBlue);
    EXPECT_EQ(px(out, 2, 1), kBlue);
    EXPECT_EQ(px(out, 4, 0), kWhite);
    EXPECT_EQ(px(out, 1, 3), kRed);
    EXPECT_EQ(px(out, 4, 3), kGreen);
    EXPECT_EQ(px(out, 0, 0), kBlack);
    EXPECT_EQ(px(out, 5, 0), kBlack);
}

TEST_F(SoftwareBackendTest, QuarterTurnRotatesThePicture) {
    auto sprite = quadSprite({0.0f, 0.0f});
    list.sprite(*sprite, screenAt(2, 2) * engine::Affine2::rotation(3.14159265f / 2));
    Image out = draw();
    // Counter-clockwise in the world: the bottom row (blue, white) now runs upward from x = 1.
    EXPECT_EQ(px(out, 1, 1), kBlue);
    EXPECT_EQ(px(out, 1, 0), kWhite);
    EXPECT_EQ(px(out, 0, 1), kRed);
    EXPECT_EQ(px(out, 0, 0), kGreen);
}

TEST_F(SoftwareBackendTest, TintAndAlphaBlendOverWhatIsBelow) {
    auto sprite = quadSprite({0.0f, 0.0f});
    list.fillRect({0, 0}, {6, 4}, Color{0, 0, 1, 1});
    list.sprite(*sprite, screenAt(0, 2), Color{1, 1, 1, 0.5f});
    list.sprite(*sprite, screenAt(3, 2), Color{0, 1, 0, 1});
    Image out = draw();
    // Half-transparent red over blue.
    EXPECT_EQ(px(out, 0, 0), (Px{128, 0, 127, 255}));
    // A green tint turns white green and red black.
    EXPECT_EQ(px(out, 4, 1), kGreen);
    EXPECT_EQ(px(out, 3, 0), kBlack);
    EXPECT_EQ(px(out, 5, 3), kBlue);
}

TEST_F(SoftwareBackendTest, ShapesCoverPixelCentresOnce) {
    Color half{1, 1, 1, 0.5f};
    // Each rectangle is two triangles whose shared diagonal runs through pixel centres, and
    // the rectangles share the edge x = 3: half-transparent white shows any pixel painted twice.
    list.fillRect({1, 1}, {3, 3}, half);
    list.fillRect({3, 1}, {5, 3}, half);
    Image out = draw();
    for (int x = 1; x < 5; ++x) EXPECT_EQ(px(out, x, 1), (Px{128, 128, 128, 255})) << x;
    EXPECT_EQ(px(out, 0, 1), kBlack);
    EXPECT_EQ(px(out, 5, 1), kBlack);
    EXPECT_EQ(px(out, 1, 0), kBlack);
    EXPECT_EQ(px(out, 1, 3), kBlack);
}

TEST_F(SoftwareBackendTest, ConcavePolygonLeavesItsNotchEmpty) {
    engine::SoftwareBackend big(8, 8, engine::Sampling::Nearest);
    std::array<glm::vec2, 6> ell{{{0, 0}, {8, 0}, {8, 8}, {4, 8}, {4, 4}, {0, 4}}};
    list.fillPolygon(ell, Color{});
    big.draw(list, kBlackBg);
    Image out = big.snapshot();
    EXPECT_EQ(px(out, 1, 1), kWhite);
    EXPECT_EQ(px(out, 6, 6), kWhite);
    EXPECT_EQ(px(out, 1, 6), kBlack);
    EXPECT_EQ(px(out, 3, 5), kBlack);
}

TEST_F(SoftwareBackendTest, BilinearBlendsNeighboursAndOneToOneIsExact) {
    auto sprite = quadSprite({0.0f, 0.0f});
    backend.setSampling(engine::Sampling::Bilinear);
    list.sprite(*sprite, screenAt(0, 2));
    list.sprite(*sprite, screenAt(2, 4) * engine::Affine2::scaling({2, 1}));
    Image out = draw();
    EXPECT_EQ(px(out, 0, 0), kRed); // texel centres land on pixel centres
    EXPECT_EQ(px(out, 1, 1), kWhite);
    // Stretched x2 across: pixel (3, 2) lies a quarter of the way from red to green.
    Px mid = px(out, 3, 2);
    EXPECT_NEAR(mid[0], 191, 2);
    EXPECT_NEAR(mid[1], 64, 2);
    EXPECT_EQ(mid[3], 255);
}

} // namespace

namespace {

TEST(SoftwareBackendThreads, BandsOnThreadsGiveTheSamePicture) {
    auto sprite = quadSprite({0.5f, 0.5f});
    engine::DrawList list;
    for (int i = 0; i < 300; ++i) {
        float x = float((i * 37) % 512), y = float((i * 91) % 384), s = 6.0f + float(i % 9) * 4.0f;
        list.sprite(*sprite, engine::Affine2{s, 0, 0, -s, x, y} * engine::Affine2::rotation(float(i) * 0.1f),
                    engine::Color::rgba(1, 1, 1, i % 3 ? 1.0f : 0.5f), i % 2 == 0);
        if (i % 10 == 0) list.strokeCircle({y, x}, s, engine::Color::rgba(0, 1, 0, 0.7f), 2);
    }
    engine::SoftwareBackend one(512, 384, engine::Sampling::Bilinear, 1), many(512, 384, engine::Sampling::Bilinear, 4);
    one.draw(list, Color::rgba(0.2f, 0.2f, 0.2f));
    many.draw(list, Color::rgba(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(one.snapshot().pixels, many.snapshot().pixels);
}

} // namespace
