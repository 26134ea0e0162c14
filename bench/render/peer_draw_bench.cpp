// Software drawing of textured sprites, side by side with two peers doing the
// same work on one core: 2,000 sprites of the shipped art (props, character parts
// and furniture from the common and town packs, rasterised at the game's density,
// 53 px a world unit, so small props and big furniture mix as on a level) on a
// 1280 x 720 frame, placed, rotated (a quarter), mirrored (a half) and tinted (a
// third) as in BM_SoftwareDraw2000Sprites.
//
// BM_TexturedDraw/engine: the game's software backend, one thread (goal: 8 ms).
// BM_TexturedDraw/sdl: SDL2's own software renderer (SDL_RenderCopyExF with a
//   colour mod for the tint; its scale-quality hint picks the sampling).
// BM_TexturedDraw/pixman: pixman's affine compositing (OVER, with a solid
//   component-alpha mask for the tint), a premultiplied a8r8g8b8 copy of each
//   picture made once. Built only where pixman's headers are installed
//   (scripts/setup.sh installs them).
// Arg: 1 bilinear, 0 nearest. The peer rows give engine_vs_peer, the engine's
// time over the peer's in the same run (goal: below 1).
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#ifdef DH_HAVE_PIXMAN
#include <pixman.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720, kCount = 2000;
constexpr float kScreenPixelsPerUnit = float(kHeight) / 13.5f;
// Small props, character parts and furniture: a sixth of the sprites are furniture a few
// times a character's size.
const char* const kArt[] = {"common/art/props/apple",         "common/art/props/banana",
                            "common/art/props/ball",          "common/art/props/alarm_clock",
                            "common/art/props/book_blue",     "town/art/props/pet_puppy",
                            "town/art/props/shopping_bag",    "common/art/characters/cat_head",
                            "common/art/characters/cat_body_stand", "common/art/characters/BunnyAdult_head",
                            "town/art/furniture/cafe_table",  "town/art/furniture/fruit_stand"};

struct Picture {
    std::shared_ptr<const engine::Sprite> sprite;
    const engine::Image* image = nullptr; // the raster at the game's density
};

struct Placement {
    size_t picture;
    engine::Affine2 toScreen; // the sprite's local space (world units, y up) to the screen
    engine::Affine2 imageToScreen; // image pixels (y down) to the screen
    engine::Color tint;
    bool flipX;
};

struct Scene {
    std::vector<Picture> pictures;
    std::vector<Placement> placements;
    double pixelVisits = 0; // screen pixels covered, counting overdraw
    std::string error;
};

const Scene& scene() {
    static const Scene s = [] {
        Scene out;
        for (const char* name : kArt) {
            const std::string path = std::string(DH_SOURCE_DIR) + "/content/" + name + ".svg";
            engine::SpriteLoad load = engine::loadSprite(path);
            if (!load.sprite) {
                out.error = path + ": " + load.error;
                return out;
            }
            out.pictures.push_back({load.sprite, &load.sprite->imageFor(kScreenPixelsPerUnit)});
        }
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(-12, 12), y(-6.75f, 6.75f), angle(0, 6.28f), s(0.7f, 1.2f);
        // Drawn at random, so which pictures turn, flip or take a tint does not follow the order.
        std::uniform_int_distribution<size_t> pick(0, out.pictures.size() - 1);
        const engine::Affine2 view{kScreenPixelsPerUnit, 0, 0, -kScreenPixelsPerUnit, kWidth / 2.0f, kHeight / 2.0f};
        for (int i = 0; i < kCount; ++i) {
            const size_t pic = pick(rng);
            engine::Affine2 m = view * engine::Affine2::translation({x(rng), y(rng)});
            if (i % 4 == 0) m = m * engine::Affine2::rotation(angle(rng));
            const float k = s(rng);
            m = m * engine::Affine2::scaling({k, k});
            const bool flip = i % 2 == 0;
            const engine::Sprite& sp = *out.pictures[pic].sprite;
            const engine::Image& img = *out.pictures[pic].image;
            // Image pixel (px, py) to the sprite's local space, about its pivot, mirrored for a flip.
            const float f = flip ? -1.0f : 1.0f;
            const glm::vec2 size = sp.size(), pivot = sp.pivot();
            const engine::Affine2 pixels{f * size.x / float(img.width), 0, 0, -size.y / float(img.height),
                                         -f * pivot.x * size.x, (1.0f - pivot.y) * size.y};
            const engine::Color tint = i % 3 == 0 ? engine::Color{1, 0.8f, 0.8f, 1} : engine::Color{};
            out.placements.push_back({pic, m, m * pixels, tint, flip});
            out.pixelVisits += std::fabs((m * pixels).determinant()) * double(img.width) * double(img.height);
        }
        return out;
    }();
    return s;
}

const engine::Color kBackground{0.98f, 0.94f, 0.86f, 1};

// The engine's last time per frame, by sampling (0 nearest, 1 bilinear), for the peers' ratios.
double engineMs[2] = {0, 0};

void engineDraw(benchmark::State& state, const Scene& s, bool bilinear) {
    engine::DrawList list;
    list.fillRect({0, 0}, {float(kWidth), float(kHeight)}, kBackground);
    for (const Placement& p : s.placements) {
        const Picture& pic = s.pictures[p.picture];
        list.sprite(*pic.sprite, p.toScreen, p.tint, p.flipX, false, pic.image);
    }
    engine::SoftwareBackend backend(kWidth, kHeight, bilinear ? engine::Sampling::Bilinear : engine::Sampling::Nearest,
                                    1);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        backend.draw(list, engine::Color{});
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    engineMs[bilinear] = spent.count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["goal_ms"] = 8;
}

// The engine's frame time over this peer's, measured in the same run (the engine rows go first).
void peerRatio(benchmark::State& state, std::chrono::steady_clock::time_point start, bool bilinear) {
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const double peerMs = spent.count() / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (engineMs[bilinear] > 0 && peerMs > 0) state.counters["engine_vs_peer"] = engineMs[bilinear] / peerMs;
    state.counters["goal_ratio"] = 1;
}

void sdlDraw(benchmark::State& state, const Scene& s, bool bilinear) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) return state.SkipWithError(SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, bilinear ? "linear" : "nearest");
    std::vector<SDL_Texture*> textures;
    for (const Picture& p : s.pictures) {
        // The engine's images are RGBA bytes, which SDL names ABGR8888 on a little-endian machine.
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           p.image->width, p.image->height);
        SDL_UpdateTexture(t, nullptr, p.image->pixels.data(), p.image->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        textures.push_back(t);
    }
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        Uint8 r, g, b;
    };
    std::vector<Copy> copies;
    for (const Placement& p : s.placements) {
        const engine::Image& img = *s.pictures[p.picture].image;
        const engine::Affine2& m = p.imageToScreen;
        const bool mirrored = m.determinant() < 0;
        // SDL mirrors first, then turns clockwise (y down) about the rect's centre.
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        const float w = sx * float(img.width), h = sy * float(img.height);
        const glm::vec2 centre = m.apply({img.width / 2.0f, img.height / 2.0f});
        const double angle = std::atan2(mirrored ? -m.b : m.b, mirrored ? -m.a : m.a) * 180.0 / M_PI;
        copies.push_back({textures[p.picture], {centre.x - w / 2, centre.y - h / 2, w, h}, angle,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, Uint8(p.tint.r * 255),
                          Uint8(p.tint.g * 255), Uint8(p.tint.b * 255)});
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, Uint8(kBackground.r * 255), Uint8(kBackground.g * 255),
                               Uint8(kBackground.b * 255), 255);
        SDL_RenderClear(renderer);
        for (const Copy& c : copies) {
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, nullptr, c.flip);
        }
        SDL_RenderFlush(renderer);
        benchmark::ClobberMemory();
    }
    peerRatio(state, start, bilinear);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

#ifdef DH_HAVE_PIXMAN
void pixmanDraw(benchmark::State& state, const Scene& s, bool bilinear) {
    std::vector<uint32_t> frame(size_t(kWidth) * kHeight);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frame.data(), kWidth * 4);
    std::vector<std::vector<uint32_t>> bits;
    std::vector<pixman_image_t*> sources;
    for (const Picture& p : s.pictures) {
        const engine::Image& img = *p.image;
        std::vector<uint32_t> premultiplied(size_t(img.width) * img.height);
        for (size_t i = 0; i < premultiplied.size(); ++i) {
            const uint8_t* px = img.pixels.data() + i * 4;
            const uint32_t a = px[3];
            auto pm = [a](uint8_t c) { return uint32_t((c * a + 127) / 255); };
            premultiplied[i] = a << 24 | pm(px[0]) << 16 | pm(px[1]) << 8 | pm(px[2]);
        }
        bits.push_back(std::move(premultiplied));
        pixman_image_t* src =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, img.width, img.height, bits.back().data(), img.width * 4);
        pixman_image_set_filter(src, bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        sources.push_back(src);
    }
    const pixman_color_t tintColour{0xffff, 0xcccc, 0xcccc, 0xffff};
    pixman_image_t* tint = pixman_image_create_solid_fill(&tintColour);
    pixman_image_set_component_alpha(tint, 1);
    struct Composite {
        pixman_image_t* src;
        pixman_transform_t toImage;
        bool tinted;
        int x, y, w, h;
    };
    std::vector<Composite> work;
    for (const Placement& p : s.placements) {
        const engine::Image& img = *s.pictures[p.picture].image;
        const engine::Affine2& m = p.imageToScreen;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(img.width, 0), glm::vec2(0, img.height),
                                 glm::vec2(img.width, img.height)}) {
            const glm::vec2 q = m.apply(corner);
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
        const int bx = std::max(0, int(std::floor(x0))), by = std::max(0, int(std::floor(y0)));
        const int ex = std::min(kWidth, int(std::ceil(x1))), ey = std::min(kHeight, int(std::ceil(y1)));
        if (ex <= bx || ey <= by) continue;
        const engine::Affine2 inv = m.inverse();
        Composite c{sources[p.picture], {}, p.tint.g < 1.0f, bx, by, ex - bx, ey - by};
        c.toImage = {{{pixman_double_to_fixed(inv.a), pixman_double_to_fixed(inv.c), pixman_double_to_fixed(inv.tx)},
                      {pixman_double_to_fixed(inv.b), pixman_double_to_fixed(inv.d), pixman_double_to_fixed(inv.ty)},
                      {0, 0, pixman_fixed_1}}};
        work.push_back(c);
    }
    const pixman_color_t background{uint16_t(kBackground.r * 0xffff), uint16_t(kBackground.g * 0xffff),
                                    uint16_t(kBackground.b * 0xffff), 0xffff};
    const pixman_box32_t whole{0, 0, kWidth, kHeight};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &background, 1, &whole);
        for (const Composite& c : work) {
            pixman_image_set_transform(c.src, &c.toImage);
            pixman_image_composite32(PIXMAN_OP_OVER, c.src, c.tinted ? tint : nullptr, dst, c.x, c.y, 0, 0, c.x, c.y,
                                     c.w, c.h);
        }
        benchmark::ClobberMemory();
    }
    peerRatio(state, start, bilinear);
    pixman_image_unref(tint);
    for (pixman_image_t* src : sources) pixman_image_unref(src);
    pixman_image_unref(dst);
}
#endif

void BM_TexturedDraw(benchmark::State& state, int peer) {
    const Scene& s = scene();
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    const bool bilinear = state.range(0) != 0;
    switch (peer) {
    case 0: engineDraw(state, s, bilinear); break;
    case 1: sdlDraw(state, s, bilinear); break;
#ifdef DH_HAVE_PIXMAN
    case 2: pixmanDraw(state, s, bilinear); break;
#endif
    default: return state.SkipWithError("pixman's headers were not found at build time");
    }
    state.counters["pixel_visits"] = s.pixelVisits;
    state.SetLabel(bilinear ? "bilinear, one core" : "nearest, one core");
}
BENCHMARK_CAPTURE(BM_TexturedDraw, engine, 0)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TexturedDraw, sdl, 1)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TexturedDraw, pixman, 2)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
