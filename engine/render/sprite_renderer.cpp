#include "engine/render/sprite_renderer.h"

#include "engine/core/log.h"
#include "engine/core/pack.h"

#include <mutex>
#include <set>

namespace engine {

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite);
    d.field("color", &SpriteRenderer::color);
    d.field("flipX", &SpriteRenderer::flipX);
    d.field("flipY", &SpriteRenderer::flipY);
    d.field("sortingLayerName", &SpriteRenderer::sortingLayerName).drawLayer();
    d.field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SortingGroup::describe(Describe<SortingGroup>& d) {
    d.field("sortingLayerName", &SortingGroup::sortingLayerName).drawLayer();
    d.field("sortingOrder", &SortingGroup::sortingOrder);
}

namespace {

// Sprites are loaded by path inside the pack; sprites.json problems are content problems
// but never stop the picture from showing, so they go to the log.
const bool spriteLoaderRegistered = [] {
    registerAssetLoader<Sprite>(
        "sprite", [](const Pack& pack, const std::string& absolutePath, std::string& error) {
            SpriteLoad load = loadSprite(absolutePath);
            // A bad folder default would otherwise be reported once per sprite of the folder.
            static std::mutex mutex;
            static std::set<std::string> reported;
            std::lock_guard lock(mutex);
            for (const std::string& w : load.warnings)
                if (reported.insert(w).second) log("sprite metadata: " + w);
            if (!load.sprite) error = load.error;
            return load.sprite;
        });
    return true;
}();

} // namespace

} // namespace engine
