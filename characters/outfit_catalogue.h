#pragma once
// The outfit catalogue: the registry's parallel lists (PERSISTENCE) read as one
// outfit. Every character part that shows an outfit (body, cape, sleeves) uses
// the same outfit index.
//
// Every list must have an entry for every outfit index in use (the cape list
// only for outfits with a cape); an outfit missing from a list is reported and
// not put on. The town's catalogue (the registry in scenes/map.json) holds six
// plain outfits: 0 to 2 a dress, a jumper and overalls for adults, 3 to 5 the
// same for children; none has a cape or a cast, and all show the fur behind.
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
