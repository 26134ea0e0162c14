/*
 * Puts animated sprites and tints on an object's SpriteRenderer, writing only when the value
 * differs. Sprites are loaded from the game's pack when the path changes. Failures and logged
 * messages are remembered per object until the program ends, so a broken track costs one load
 * attempt and one log line, not one per frame.
 */
#include "engine/anim/sprite_target.h"

#include <set>
#include <utility>

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using Key = std::pair<uint64_t, std::string>;

// Packs the index into the upper 32 bits and the generation into the lower: index 2, generation 3
// gives 8589934595. Widening must come before the shift.
Key keyOf(const GameObject& object, const std::string& text) {
    Handle h = object.handle();
    return {uint64_t(h.index) << 32 | h.generation, text};
}

// A clip shows its faults every frame; each is worth one line, not sixty a second.
void reportOnce(const GameObject& object, const std::string& what) {
    static std::set<Key> reported;
    if (reported.insert(keyOf(object, what)).second) log(what);
}

// Sprites that failed to load for an object are not looked for again every frame.
std::set<Key>& failedSprites() {
    static std::set<Key> failed;
    return failed;
}

SpriteRenderer* rendererOf(GameObject& object, const std::string& who, const char* track) {
    SpriteRenderer* r = object.getComponent<SpriteRenderer>();
    if (!r)
        reportOnce(object,
                   who + ": " + track + " track on '" + object.path() + "', which has no SpriteRenderer");
    return r;
}

} // namespace

void setAnimatedSprite(GameObject& object, const std::string& sprite, const std::string& who) {
    SpriteRenderer* r = rendererOf(object, who, "sprite");
    // The path comparison keeps a sprite already on show from being loaded again each frame.
    if (!r || (r->sprite && r->sprite.path() == sprite)) return;
    Game* game = object.game();
    if (!game || failedSprites().count(keyOf(object, sprite))) return;
    std::string error;
    auto data = game->pack().loadAsset(AssetKind::of<Sprite>(), sprite, error);
    if (!data) {
        failedSprites().insert(keyOf(object, sprite));
        reportOnce(object, who + ": sprite '" + sprite + "' for '" + object.path() + "': " + error);
        return;
    }
    // The cast relies on loadAsset having been asked for the Sprite kind. The path stored here is
    // what the next call compares against.
    r->sprite = Asset<Sprite>(std::static_pointer_cast<const Sprite>(data), sprite);
}

void setAnimatedTint(GameObject& object, glm::vec4 tint, const std::string& who) {
    SpriteRenderer* r = rendererOf(object, who, "tint");
    if (!r) return;
    Color c{tint.r, tint.g, tint.b, tint.a};
    if (!(r->color == c)) r->color = c;
}

} // namespace engine
