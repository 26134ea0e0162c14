// The window backend draws what the software backend draws: the same list through SDL's
// own software renderer on a hidden window (dummy video driver, so no display is needed).
#include "engine/render/sdl_backend.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
        std::string error;
        backend = engine::SdlBackend::create(window, error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        backend.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlBackend> backend;
};

TEST_F(SdlBackendTest, DrawsTheSamePictureAsTheSoftwareBackend) {
    ASSERT_EQ(backend->width(), 64);
    auto img = std::make_shared<engine::Image>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = img->at(x, y);
            p[0] = uint8_t(x * 32), p[1] = uint8_t(y * 32), p[2] = 200, p[3] = 255;
        }
    engine::Sprite sprite("grid.png", img, {{0.5f, 0.5f}, 8.0f}); // 1 x 1 unit
    engine::DrawList list;
    list.fillRect({4, 4}, {60, 20}, engine::Color::rgba(1, 0.5f, 0, 1));
    // Two units across, upright and tinted; then a turned half-transparent copy.
    list.sprite(sprite, engine::Affine2{16, 0, 0, -16, 20, 28}, engine::Color::rgba(1, 1, 1, 1));
    list.sprite(sprite, engine::Affine2{16, 0, 0, -16, 44, 28} * engine::Affine2::rotation(0.5f),
                engine::Color::rgba(0.5f, 1, 1, 0.5f), true);
    list.line({2, 44}, {62, 40}, engine::Color::rgba(0, 1, 0, 1), 3);

    engine::SoftwareBackend soft(64, 48, engine::Sampling::Nearest, 1);
    const engine::Color bg = engine::Color::rgba(0.1f, 0.1f, 0.2f);
    soft.draw(list, bg);
    backend->draw(list, bg);
    engine::Image a = soft.snapshot(), b = backend->readPixels();
    ASSERT_EQ(b.width, 64);
    // Edges may fall on different pixels between the two rasterisers; the bulk must agree.
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k])));
        if (worst > 40) ++differing;
    }
    EXPECT_LT(differing, 64 * 48 / 20);
}

} // namespace
