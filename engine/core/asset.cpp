/*
 * Keeps one AssetKind per type index, created empty on first lookup.
 */
#include "engine/core/asset.h"

#include <map>

namespace engine {

AssetKind& AssetKind::registry(std::type_index type) {
    static std::map<std::type_index, AssetKind> kinds;
    return kinds[type];
}

} // namespace engine
