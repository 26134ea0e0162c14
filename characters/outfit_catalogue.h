#pragma once
// The outfit catalogue: the registry's parallel lists (PERSISTENCE) read as one
// outfit. Every character part that shows an outfit (body, cape, sleeves) uses
// the same outfit index.
#include "engine/core/asset.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>

struct OutfitEntry {
    engine::Asset<engine::Sprite> standing;    ///< OutfitListForStandingOutfit
    engine::Asset<engine::Sprite> sitting;     ///< OutfitListForSittingOutfit
    engine::Asset<engine::Sprite> cape;        ///< OutfitListForCapes (only read when hasCape)
    engine::Asset<engine::Sprite> straightArm; ///< OutfitListForStraightArm
    engine::Asset<engine::Sprite> bentArm;     ///< OutfitListForBentArm
    bool showsFur = false;                     ///< showingFurBehindCostumes
    bool hasCape = false;                      ///< wearingCapeWithCostume
    bool isCast = false;                       ///< wearingCastCostume
};

/// Outfit `index` of the registry's catalogue. Without a registry, or when a
/// list has no entry at `index`, logs a line naming `who`, the index and the
/// list, and returns nothing.
std::optional<OutfitEntry> findOutfit(int index, const std::string& who);
