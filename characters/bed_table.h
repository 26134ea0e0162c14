#pragma once
// The bed table and the car-seat table of the game-state registry, by row
// number. The registry keeps them as numbered fields (isOccupiedBed01 ...
// transformBed09, dollInCarSeat01 ... dollInCarSeat08); these helpers turn a
// number into the field so callers never spell out nine-way switches.
// A number outside the table gives null; callers log their own message.
#include "engine/core/handle.h"

class PERSISTENCE;
namespace engine {
class GameObject;
}

namespace bed_table {

constexpr int kRows = 9;     ///< beds 1 to 9
constexpr int kCarSeats = 8; ///< car seats 1 to 8

struct Row {
    bool* occupied = nullptr;                       ///< isOccupiedBedNN
    int* sleeper = nullptr;                         ///< dollInBedNN: dollID, 0 when empty
    engine::Ref<engine::GameObject>* bed = nullptr; ///< transformBedNN: that bed in the latest location
    explicit operator bool() const { return occupied != nullptr; }
};

/// Row `number` (1 to 9) of the registry's bed table; empty outside 1 to 9.
Row row(PERSISTENCE& registry, int number);
/// Empties row `number` (sleeper 0, not occupied); false when there is no such row.
bool clearRow(PERSISTENCE& registry, int number);
/// The first row (1 to 9) whose sleeper number is `dollID`; 0 for none.
int findSleeper(PERSISTENCE& registry, int dollID);
/// dollInCarSeatNN for seat `number` (1 to 8); null outside 1 to 8.
int* carSeat(PERSISTENCE& registry, int number);

} // namespace bed_table
