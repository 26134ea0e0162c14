#pragma once
// The shipped town for game benchmarks: loaded and settled in a level, and
// stocked with copies of its characters and props for stress runs.
#include "engine/core/game.h"

#include <cstddef>
#include <memory>

namespace bench_town {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kHouseScene = 1;

/// The town pack with the house (level 1) loaded and two seconds run so
/// everything has landed; null when the pack cannot load.
std::unique_ptr<engine::Game> houseGame();
/// A level of a shipped pack, loaded straight after its map and settled for two seconds;
/// null when the pack cannot load.
std::unique_ptr<engine::Game> levelGame(const char* pack, int level);
/// Copies characters and props of the house until there are this many of each;
/// the copied props join the run-long prop list like those the game creates.
void fillTo(engine::Game& game, size_t props, size_t dolls);

} // namespace bench_town
