#pragma once
// What the fuzzers feed the game: every kind of file a pack author (or a
// player with a touch script) can hand us. Each kind has its own fuzz target
// (tests/fuzz/targets) and its own corpus folder under tests/fuzz/corpus.
#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzzing {

enum class Input { Scene, PackSettings, Template, SpriteMeta, Image, Sound, Controller, TouchScript };

struct InputKind {
    Input input;
    const char* name; ///< the target is fuzz_<name>, its corpus tests/fuzz/corpus/<name>
};

/// Every kind, in a fixed order.
std::span<const InputKind> inputKinds();

/// Runs one input of that kind through the game the way a pack or a script
/// reaches it: loaded, validated, built, put into a game and played for a
/// few frames. Nothing may crash, leak, hang or grow without bound.
void runInput(Input input, const uint8_t* data, size_t size);

} // namespace fuzzing
