#pragma once
// Shipped packs for game benchmarks: the sampler's house or any pack's level,
// loaded and settled, stocked with copies of its characters and props for
// stress runs, and ten fingers that drag things about a frame at a time.
#include "engine/core/game.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace bench_shipped {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kHouseScene = 1;

/// The sampler pack with its house (level 1) loaded and two seconds run so
/// everything has landed; null when the pack cannot load.
std::unique_ptr<engine::Game> houseGame();
/// A level of a shipped pack, loaded straight after its map and settled for two seconds;
/// null when the pack cannot load.
std::unique_ptr<engine::Game> levelGame(const char* pack, int level);
/// Copies characters and props of the house until there are this many of each;
/// the copied props join the run-long prop list like those the game creates.
void fillTo(engine::Game& game, size_t props, size_t dolls);
/// Ten fingers go down at `start` (screen points), then circle about them, one frame
/// per benchmark iteration.
void circleTenFingers(benchmark::State& state, engine::Game& game, const std::vector<engine::Vec2>& start);

} // namespace bench_shipped
