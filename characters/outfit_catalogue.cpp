/*
 * Gathers one outfit from the registry's parallel lists. Each list is checked for the index before
 * it is read, and the first one that is too short is logged and ends the search with nothing, so a
 * caller never gets a half-filled entry.
 */
#include "characters/outfit_catalogue.h"

#include "engine/core/log.h"
#include "state/persistence.h"

#include <vector>

namespace {

// True when `list` has an entry at `index`; otherwise logs which list lacks it.
template <typename T>
bool has(const std::vector<T>& list, int index, const char* listName, const std::string& who) {
    // The negative test comes first; with 6 entries, indices 0 to 5 pass and 6 is logged.
    if (index >= 0 && index < static_cast<int>(list.size())) return true;
    engine::log(who + ": outfit " + std::to_string(index) + " is not in PERSISTENCE." + listName + " (" +
                std::to_string(list.size()) + " entries)");
    return false;
}

} // namespace

std::optional<OutfitEntry> findOutfit(int index, const std::string& who) {
    const PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) {
        engine::log(who + ": no PERSISTENCE registry holds the outfit catalogue");
        return std::nullopt;
    }
    const PERSISTENCE& r = *registry;
    // The chain stops at the first failure, so one call logs one missing list even if several are
    // short.
    if (!has(r.OutfitListForStandingOutfit, index, "OutfitListForStandingOutfit", who) ||
        !has(r.OutfitListForSittingOutfit, index, "OutfitListForSittingOutfit", who) ||
        !has(r.OutfitListForStraightArm, index, "OutfitListForStraightArm", who) ||
        !has(r.OutfitListForBentArm, index, "OutfitListForBentArm", who) ||
        !has(r.showingFurBehindCostumes, index, "showingFurBehindCostumes", who) ||
        !has(r.wearingCapeWithCostume, index, "wearingCapeWithCostume", who) ||
        !has(r.wearingCastCostume, index, "wearingCastCostume", who))
        return std::nullopt;
    // The index is known to be non-negative here, so the cast cannot wrap.
    const auto i = static_cast<size_t>(index);
    OutfitEntry e;
    e.standing = r.OutfitListForStandingOutfit[i];
    e.sitting = r.OutfitListForSittingOutfit[i];
    e.straightArm = r.OutfitListForStraightArm[i];
    e.bentArm = r.OutfitListForBentArm[i];
    e.showsFur = r.showingFurBehindCostumes[i];
    e.hasCape = r.wearingCapeWithCostume[i];
    e.isCast = r.wearingCastCostume[i];
    // The cape list is checked apart from the others, so it may be shorter as long as the outfits
    // beyond its end have no cape.
    if (e.hasCape) {
        if (!has(r.OutfitListForCapes, index, "OutfitListForCapes", who)) return std::nullopt;
        e.cape = r.OutfitListForCapes[i];
    }
    return e;
}
