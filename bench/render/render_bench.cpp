// Drawing costs: sorting a big scene's renderers and rasterising a full frame in software.
#include "engine/core/game.h"
#include "engine/render/draw_sort.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// 10,000 renderers shaped like the game: characters and props are draw groups of 4 to 12
// parts (some with a nested group for a held prop), plus loose furniture sprites.
std::vector<engine::DrawSortRecord> sceneRecords(int renderers) {
    // The fixed seed repeats the same draws on each call, so two runs of one build sort the same
    // scene.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> layer(0, 40), order(-50, 500), parts(4, 12);
    std::uniform_real_distribution<float> z(-25, 5);
    std::vector<engine::DrawSortRecord> r;
    int made = 0;
    // made counts loose sprites and parts but not group records, so the returned vector is longer
    // than renderers whenever it holds a group.
    while (made < renderers) {
        if (rng() % 4 == 0) { // loose sprite
            r.push_back({layer(rng), order(rng), z(rng), -1, false});
            ++made;
            continue;
        }
        // The group's index is taken before its record is pushed, because its parts name their
        // parent by that index. A parent therefore stands before its children in the vector.
        int group = int(r.size());
        r.push_back({layer(rng), order(rng), z(rng), -1, true});
        int n = parts(rng);
        // Parts take orders 0, 1, 2 and so on within their group. The test on made can cut the
        // last group short, so that the total lands exactly on renderers.
        for (int i = 0; i < n && made < renderers; ++i, ++made) r.push_back({0, i, 0, group, false});
        if (rng() % 5 == 0) {
            int inner = int(r.size());
            // The nested group has the same layer, order and z as its parent's fourth part (i =
            // 3), so the sort also meets ties.
            r.push_back({0, 3, 0, group, true});
            for (int i = 0; i < 3 && made < renderers; ++i, ++made) r.push_back({0, i, 0, inner, false});
        }
    }
    return r;
}

// The scene is built once, and out and scratch live outside the loop, so the timing covers
// sortForDrawing alone and storage they hold can serve the next iteration.
void BM_SortRenderers(benchmark::State& state) {
    auto records = sceneRecords(int(state.range(0)));
    engine::DrawSortScratch scratch;
    std::vector<uint32_t> out;
    for (auto _ : state) {
        engine::sortForDrawing(records, out, scratch);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SortRenderers)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SortRenderersFlat(benchmark::State& state) {
    std::mt19937 rng(3);
    std::vector<engine::DrawSortRecord> records(size_t(state.range(0)));
    // The casts come before the subtractions because rng() is unsigned: a draw of 120 gives order
    // -380, where unsigned arithmetic would wrap round.
    for (auto& r : records) r = {int(rng() % 40), int(rng() % 1000) - 500, float(rng() % 100) - 50, -1, false};
    engine::DrawSortScratch scratch;
    std::vector<uint32_t> out;
    for (auto _ : state) {
        engine::sortForDrawing(records, out, scratch);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SortRenderersFlat)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A round, soft-edged picture with transparent corners, like the game's art.
std::shared_ptr<engine::Sprite> blobSprite(int px, uint8_t r, uint8_t g, uint8_t b) {
    auto img = std::make_shared<engine::Image>(px, px);
    float c = float(px) / 2;
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
            // The half pixel measures from pixel centres. For px = 48, c is 24 and pixel (0, 24)
            // lies 23.51 from the middle, so a is about 0.49 and alpha 126; corner (0, 0) lies
            // 33.2 away and clamps to 0.
            float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
            float a = std::clamp(c - d, 0.0f, 1.0f);
            uint8_t* p = img->at(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = uint8_t(a * 255);
        }
    return std::make_shared<engine::Sprite>("blob.png", img, engine::SpriteMeta{{0.5f, 0.5f}, float(px)});
}

// 2,000 sprites on a 1280 x 720 frame, one world unit = 53 px (13.5 units of height, three
// storeys), each sprite about 0.9 units (48 px) across, a quarter rotated, a third tinted.
// The blobs are one colour inside, which drawing can take shortcuts on; BM_TexturedDraw
// (peer_draw_bench.cpp) draws the shipped art.
void BM_SoftwareDraw2000Sprites(benchmark::State& state) {
    const int w = 1280, h = 720, count = 2000;
    const float ppu = float(h) / 13.5f;
    std::vector<std::shared_ptr<engine::Sprite>> sprites{blobSprite(48, 240, 150, 90), blobSprite(48, 120, 200, 230),
                                                         blobSprite(64, 250, 230, 200)};
    engine::DrawList list;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-12, 12), y(-6.75f, 6.75f), angle(0, 6.28f), s(0.7f, 1.2f);
    const engine::Affine2 view{ppu, 0, 0, -ppu, w / 2.0f, h / 2.0f};
    list.fillRect({0, 0}, {float(w), float(h)}, engine::Color{0.98f, 0.94f, 0.86f, 1});
    for (int i = 0; i < count; ++i) {
        auto& sp = *sprites[size_t(i) % sprites.size()];
        engine::Affine2 m = view * engine::Affine2::translation({x(rng), y(rng)});
        if (i % 4 == 0) m = m * engine::Affine2::rotation(angle(rng));
        float k = s(rng) * 0.9f;
        m = m * engine::Affine2::scaling({k, k});
        engine::Color tint = i % 3 == 0 ? engine::Color{1, 0.8f, 0.8f, 1} : engine::Color{};
        list.sprite(sp, m, tint, i % 2 == 0);
    }
    engine::SoftwareBackend backend(w, h, state.range(0) ? engine::Sampling::Bilinear : engine::Sampling::Nearest,
                                    int(state.range(1)));
    for (auto _ : state) {
        backend.draw(list, engine::Color{});
        benchmark::ClobberMemory();
    }
    // The one-core goal; spread over all cores the frame has no goal of its own.
    if (state.range(1) == 1) state.counters["goal_ms"] = 8;
    state.SetLabel(std::string(state.range(0) ? "bilinear" : "nearest") +
                   (state.range(1) == 1 ? ", one thread" : ", all cores"));
}
// Args: bilinear?, threads (0 = one per core).
BENCHMARK(BM_SoftwareDraw2000Sprites)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The whole path for a frame: walk a scene of 2,000 sprite renderers (in 250 draw groups of
// 6 and 500 loose ones, spread over 12 draw layers), sort, and rasterise in software.
void BM_Scene2000Sprites(benchmark::State& state) {
    engine::GameOptions options;
    options.displayWidth = 1280;
    options.displayHeight = 720;
    engine::Game game(options);
    engine::PackSettings settings;
    settings.cameraHalfHeight = 6.75f;
    for (int i = 0; i < 12; ++i) settings.drawLayers.push_back("Layer" + std::to_string(i));
    game.usePack(engine::Pack::fromSettings(settings));
    std::vector<std::shared_ptr<engine::Sprite>> sprites{blobSprite(48, 240, 150, 90), blobSprite(48, 120, 200, 230)};
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(-12, 12), y(-6.5f, 6.5f), z(-20, 5);
    auto addSprite = [&](engine::GameObject* o, int i) {
        auto* r = o->addComponent<engine::SpriteRenderer>();
        r->sprite = engine::Asset<engine::Sprite>(sprites[size_t(i) % 2], "blob.png");
        // The modulus matches the twelve names put into settings.drawLayers, Layer0 to Layer11, so
        // a name drawn here is one the pack declares.
        r->sortingLayerName = "Layer" + std::to_string(rng() % 12);
        r->sortingOrder = int(rng() % 20);
        r->flipX = i % 2;
    };
    int made = 0;
    for (int g = 0; g < 250; ++g) {
        engine::GameObject* root = game.createObject("Unit" + std::to_string(g));
        root->setLocalPosition({x(rng), y(rng), z(rng)});
        auto* group = root->addComponent<engine::SortingGroup>();
        group->sortingLayerName = "Layer" + std::to_string(rng() % 12);
        for (int p = 0; p < 6; ++p, ++made) {
            engine::GameObject* part = game.createObject("Part", root);
            // Three columns by two rows: p % 3 gives an x of -0.3, 0 or 0.3 and the integer
            // division p / 3 a y of 0 or 0.5, so part 5 sits at (0.3, 0.5).
            part->setLocalPosition({float(p % 3) * 0.3f - 0.3f, float(p / 3) * 0.5f, 0});
            part->setLocalScale({0.8f, 0.8f, 1});
            addSprite(part, made);
        }
    }
    // made arrives here as 250 * 6 = 1500, so this loop adds the remaining 500.
    for (; made < 2000; ++made) {
        engine::GameObject* o = game.createObject("Loose");
        o->setLocalPosition({x(rng), y(rng), z(rng)});
        o->setLocalEulerAngles({0, 0, float(rng() % 360)});
        addSprite(o, made);
    }
    auto* render = game.service<engine::RenderService>();
    if (state.range(0) < 0) { // the walk and sort alone, no pixels
        engine::SceneDrawer drawer;
        engine::DrawList list;
        const engine::OrthoView view = render->view({1280, 720});
        for (auto _ : state) {
            drawer.build(game, view, list);
            benchmark::DoNotOptimize(list.quads().data());
        }
        state.SetLabel("walk, sort and list only");
        return;
    }
    engine::SoftwareBackend backend(1280, 720, engine::Sampling::Bilinear, int(state.range(0)));
    for (auto _ : state) {
        render->drawTo(backend);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) == 1 ? "one thread" : "all cores");
}
// Args: threads (0 = one per core), or -1 for the walk alone.
BENCHMARK(BM_Scene2000Sprites)->Arg(0)->Arg(1)->Arg(-1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// This expands to main(), which has to be a global function, so it stands outside the unnamed
// namespace.
BENCHMARK_MAIN();
