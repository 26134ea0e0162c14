#pragma once
// DollData: a character's saved-state record. It mirrors part of the live
// state; the character core writes it as the character lands and renumbers,
// and nothing in the game reads it back. Only the entries the character core
// writes are here so far; the rest of the record comes with the cross-scene
// persistence.
#include "engine/core/types.h"

#include <string>

struct DollData {
    engine::Vec3 position{0.0f, 0.0f, 0.0f}; ///< where the character last settled on a floor
    std::string sortingLayerName;            ///< its draw layer there
    int myOrderInLayer = 0;                  ///< its draw order, kept up to date on every change
};
