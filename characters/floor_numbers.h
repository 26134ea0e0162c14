#pragma once
// Floor numbers, their draw layers and depth bands, and the landing table of
// characters.
//
// A floor is identified by its number N. 1..36 are ordinary floors drawn in
// "Floor01".."Floor36"; a settled object on floor N with draw order k stands at
// z = -(N + 10) - k/100, so the integer part of z names the band and the
// fraction the draw order. Characters also know the special numbers:
//   51..53  staircases, blocked only inside a floor mask
//   54..56  staircases that mark the character as on a staircase, blocked
//           while pushing a trolley or inside a floor mask
//   57      the escalator ("Floor03" in level 2, "Floor23" in level 3)
//   -2      hidden behind furniture ("HiddenDoll")
// Every other number is an error for a character (props use 0 and -1 for
// shelves).
#include <string_view>

namespace floors {

constexpr int kFirstFloor = 1;
constexpr int kLastFloor = 36;

/// "Floor01".."Floor36" for 1..36; empty for any other number.
std::string_view floorLayerName(int floorNumber);
/// The depth band -(N + 10) of an ordinary floor.
constexpr int floorBand(int floorNumber) {
    return -(floorNumber + 10);
}

/// What a character does when its feet report a floor number.
enum class LandingKind {
    Settle, ///< becomes kinematic, takes the layer, position and band
    Fall,   ///< blocked: becomes non-kinematic and falls on
    Stay,   ///< blocked: nothing changes
    Error,  ///< not a floor number for characters: nothing changes, log a line
};

struct DollLanding {
    LandingKind kind = LandingKind::Error;
    /// Draw layer when settled; empty keeps the current one (the escalator outside levels 2 and 3).
    std::string_view layer;
    int band = 0;
    bool setsStaircase = false;
    bool setsEscalator = false;
};

/// The landing rule for floor number `floorNumber`, for a character that is
/// (or is not) pushing a trolley and inside a floor mask, in level `level`.
DollLanding dollLanding(int floorNumber, bool pushingTrolley, bool overFloorMask, int level);

} // namespace floors
