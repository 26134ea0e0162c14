#pragma once
// PropData: a prop's saved-state record. It mirrors part of the live state;
// the prop core writes it as the prop lands and is handed off, and nothing in
// the game reads it back.
#include "engine/core/types.h"

struct PropData {
    int level = 0;                           ///< never written
    engine::Vec3 position{0.0f, 0.0f, 0.0f}; ///< where the prop last came to rest
    bool expandable = false;                 ///< never written
    bool isBeingHeld = false;                ///< set when the prop is put into a paw
    int dollBeingHeldBy = 0;                 ///< dollID of the character whose paw took it
    int costumeOutfitIndex = 0;              ///< never written
    bool isDisabled = false;                 ///< set when the prop is flushed away in a toilet
};
