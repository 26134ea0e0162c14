// The CPU rasteriser: exact pixels for small cases (placement, pivots, flips, tint, blending,
// shapes), so screenshots and the window agree on what a scene looks like.
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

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

TEST_F(SoftwareBackendTest, LeadingRectangleStandsInForTheClearOnlyWhenItHidesIt) {
    // A first rectangle over the whole frame is drawn as the clear; one that is see-through or
    // leaves a row uncovered must still show the background.
    struct Case {
        glm::vec2 max;
        float alpha;
        Px top, bottom;
    };
    for (const Case& c : {Case{{6, 4}, 1.0f, kBlue, kBlue}, Case{{6, 3}, 1.0f, kBlue, kRed},
                          Case{{6, 4}, 0.5f, Px{127, 0, 128, 255}, Px{127, 0, 128, 255}}}) {
        list.clear();
        list.fillRect({0, 0}, c.max, Color{0, 0, 1, c.alpha});
        backend.draw(list, Color::rgba(1, 0, 0));
        Image out = backend.snapshot();
        EXPECT_EQ(px(out, 0, 0), c.top) << c.max.y << " " << c.alpha;
        EXPECT_EQ(px(out, 5, 3), c.bottom) << c.max.y << " " << c.alpha;
    }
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

namespace {

// FNV-1a over the bytes of a frame: a short stand-in for the exact picture.
uint64_t hashOf(const Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : img.pixels) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The same numbers on every machine: a small linear congruential generator, called with a range.
struct NextIn {
    uint32_t r;
    float operator()(float lo, float hi) {
        r = r * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(r >> 8) / float(1u << 24);
    }
};

// Draws the list with bilinear and nearest sampling, each on one thread and on three with
// the AVX2 kernels (where the CPU has them) and on one with the portable loops: every way
// must give the frame whose hash is expected for its sampling.
void expectTheSameBytesEveryWay(const engine::DrawList& list, int width, int height, uint64_t bilinear,
                                uint64_t nearest) {
    for (auto [sampling, expected] :
         {std::pair{engine::Sampling::Bilinear, bilinear}, std::pair{engine::Sampling::Nearest, nearest}}) {
        for (auto [threads, wide] : {std::pair{1, true}, std::pair{3, true}, std::pair{1, false}}) {
            engine::SoftwareBackend backend(width, height, sampling, threads);
            backend.setWideKernels(wide);
            backend.draw(list, Color::rgba(0.1f, 0.1f, 0.1f));
            EXPECT_EQ(hashOf(backend.snapshot()), expected)
                << (sampling == engine::Sampling::Bilinear ? "bilinear" : "nearest") << ", threads " << threads
                << (backend.wideKernels() ? ", wide kernels" : ", portable loops");
        }
    }
}

// A soft, uneven picture: a round blob with a fading rim, a stripe of half alpha and
// clear holes (and flat patches of colour `patch` texels wide), so every branch of the quad drawing (clear, partial, opaque texels) runs.
std::shared_ptr<engine::Sprite> busySprite(int w, int h, uint32_t seed, int patch = 1) {
    auto img = std::make_shared<Image>(w, h);
    float cx = float(w) / 2, cy = float(h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = std::hypot((float(x) + 0.5f - cx) / cx, (float(y) + 0.5f - cy) / cy);
            float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            if (y % 7 == 3) a *= 0.5f;
            if ((x * 5 + y * 3 + int(seed)) % 23 == 0) a = 0;
            uint32_t v = (uint32_t(x / patch) * 73u + uint32_t(y / patch) * 151u + seed * 29u) * 2654435761u;
            put(*img, x, y, {int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(a * 255.0f + 0.5f)});
        }
    return std::make_shared<engine::Sprite>("busy.png", img, engine::SpriteMeta{{0.5f, 0.5f}, 1.0f});
}

// Hundreds of overlapping sprites: rotated, scaled up and down, tinted (with alpha), flipped,
// half off the frame, between shapes. The hashes were taken from the plain per-pixel drawing
// code, so any faster path has to give the very same bytes.
TEST(SoftwareBackendBusyScene, FasterPathsKeepEveryByte) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites{busySprite(48, 48, 1), busySprite(17, 31, 2),
                                                         busySprite(64, 20, 3), busySprite(3, 5, 4), quadSprite({0.3f, 0.8f}),
                                                         busySprite(40, 40, 5, 8)};
    engine::DrawList list;
    list.fillRect({0, 0}, {640, 400}, Color::rgba(0.9f, 0.85f, 0.8f, 1));
    NextIn next{12345u};
    const Color tints[] = {Color{}, Color::rgba(1, 0.8f, 0.8f, 1), Color::rgba(0.3f, 1, 0.6f, 0.7f),
                           Color::rgba(1, 1, 1, 0.5f), Color::rgba(0, 0, 0, 1)};
    for (int i = 0; i < 600; ++i) {
        auto& sp = *sprites[size_t(i) % sprites.size()];
        float s = i % 11 == 0 ? next(4.0f, 12.0f) : next(0.3f, 2.5f);
        engine::Affine2 m{s, 0, 0, -s, next(-40, 680), next(-40, 440)};
        if (i % 3 != 0) m = m * engine::Affine2::rotation(next(0, 6.2832f));
        if (i % 13 == 0) m = m * engine::Affine2::scaling({next(0.2f, 3), next(0.2f, 3)});
        list.sprite(sp, m, tints[size_t(i) % 5], i % 2 == 0, i % 4 == 1);
        if (i % 50 == 0) list.strokeCircle({next(0, 640), next(0, 400)}, 30, Color::rgba(0, 0, 1, 0.6f), 3);
    }
    expectTheSameBytesEveryWay(list, 640, 400, 7363642058660336583ull, 10087041387869983810ull);
}

// A one-colour picture with a soft round rim (`alpha` inside), as flat-shaded art is drawn.
std::shared_ptr<engine::Sprite> flatSprite(int w, int h, Px colour, int alpha) {
    auto img = std::make_shared<Image>(w, h);
    float cx = float(w) / 2, cy = float(h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = std::hypot((float(x) + 0.5f - cx) / cx, (float(y) + 0.5f - cy) / cy);
            float a = std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f) * float(alpha);
            put(*img, x, y, {colour[0], colour[1], colour[2], int(a + 0.5f)});
        }
    return std::make_shared<engine::Sprite>("flat.png", img, engine::SpriteMeta{{0.5f, 0.5f}, 1.0f});
}

// Big one-colour sprites, upright and turned, mirrored, squashed, tinted (with alpha) and
// over the frame's edges: the long runs of one colour inside them give the same bytes as
// every pixel mixed on its own (the hashes were taken from drawing that mixed them all).
TEST(SoftwareBackendBusyScene, OneColourInsidesKeepEveryByte) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites{flatSprite(48, 48, {240, 150, 90, 255}, 255),
                                                         flatSprite(30, 12, {20, 200, 230, 255}, 160),
                                                         flatSprite(9, 40, {250, 250, 250, 255}, 255)};
    engine::DrawList list;
    list.fillRect({0, 0}, {480, 320}, Color::rgba(0.5f, 0.6f, 0.7f, 1));
    NextIn next{777u};
    const Color tints[] = {Color{}, Color::rgba(1, 0.8f, 0.8f, 1), Color::rgba(0.3f, 1, 0.6f, 0.7f)};
    for (int i = 0; i < 240; ++i) {
        auto& sp = *sprites[size_t(i) % sprites.size()];
        float s = next(0.6f, 5.0f);
        engine::Affine2 m{s, 0, 0, -s, next(-30, 510), next(-30, 350)};
        if (i % 4 == 3) m = m * engine::Affine2::rotation(next(0, 6.2832f));
        if (i % 5 == 0) m = m * engine::Affine2::scaling({next(0.3f, 2), next(0.3f, 2)});
        list.sprite(sp, m, tints[size_t(i) % 3], i % 2 == 0, i % 7 == 1);
    }
    expectTheSameBytesEveryWay(list, 480, 320, 7539247538223296176ull, 15747477188849770925ull);
}

} // namespace
