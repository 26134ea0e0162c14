/*
 * Turns floor numbers into layer names and landing rules. dollLanding picks a branch by number
 * range, fills in kind, layer and band, and finally drops the staircase and escalator flags unless
 * the character settles. A number outside the ranges keeps the default Error.
 */
#include "characters/floor_numbers.h"

#include <array>
#include <string>

namespace floors {

namespace {

// Built once and kept for the whole run, so the string_views handed out stay valid. Index equals
// floor number, which leaves entry 0 empty.
const std::array<std::string, kLastFloor + 1>& floorNames() {
    static const std::array<std::string, kLastFloor + 1> names = [] {
        std::array<std::string, kLastFloor + 1> out;
        for (int n = kFirstFloor; n <= kLastFloor; ++n)
            out[n] = std::string("Floor") + (n < 10 ? "0" : "") + std::to_string(n);
        return out;
    }();
    return names;
}

constexpr std::string_view kStaircases[] = {"Staircase01", "Staircase02", "Staircase03"};

} // namespace

std::string_view floorLayerName(int floorNumber) {
    if (floorNumber < kFirstFloor || floorNumber > kLastFloor) return {};
    return floorNames()[floorNumber];
}

DollLanding dollLanding(int n, bool pushing, bool mask, int level) {
    DollLanding out;
    if (n >= 1 && n <= 7) {
        // Ground-level floors: a trolley pusher stands on the raised floors 8..36 instead.
        out.kind = pushing ? LandingKind::Fall : LandingKind::Settle;
        out.layer = floorLayerName(n);
        out.band = floorBand(n);
    } else if (n >= 8 && n <= kLastFloor) {
        // Pushing alone does not block here: floor 20 without a mask settles in Floor20 at band
        // -30, and with a mask the pusher falls.
        out.kind = (pushing && mask) ? LandingKind::Fall : LandingKind::Settle;
        out.layer = floorLayerName(n);
        out.band = floorBand(n);
    } else if (n >= 51 && n <= 53) {
        out.kind = mask ? LandingKind::Stay : LandingKind::Settle;
        out.layer = kStaircases[n - 51];
        // Floor 52 gives Staircase02 and band -9.
        out.band = -8 - (n - 51);
    } else if (n >= 54 && n <= 56) {
        out.kind = (pushing || mask) ? LandingKind::Stay : LandingKind::Settle;
        out.layer = kStaircases[n - 54];
        out.band = -8 - (n - 54);
        out.setsStaircase = true;
    } else if (n == 57) {
        out.kind = (pushing || mask) ? LandingKind::Stay : LandingKind::Settle;
        // In other levels the layer stays empty, which keeps the character's current one.
        out.layer = level == 2 ? floorLayerName(3) : level == 3 ? floorLayerName(23) : std::string_view{};
        out.band = -10;
        out.setsStaircase = true;
        out.setsEscalator = true;
    } else if (n == -2) {
        out.kind = LandingKind::Settle;
        out.layer = "HiddenDoll";
        out.band = -8;
    }
    // A blocked character has not arrived, so it must not be marked as on a staircase or
    // escalator.
    if (out.kind != LandingKind::Settle) out.setsStaircase = out.setsEscalator = false;
    return out;
}

} // namespace floors
