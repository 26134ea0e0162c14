#include "engine/render/draw_placement.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_sort.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

namespace {

int32_t layerOf(const GameObject& o, const std::string& name) {
    Game* g = o.game();
    return g ? std::max(0, g->pack().drawLayerIndex(name)) : 0;
}

const SortingGroup* groupOn(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const SortingGroup*>(c.get()); g && g->enabled()) return g;
    return nullptr;
}

const SpriteRenderer* spriteOn(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get()); r && r->enabled() && r->sprite) return r;
    return nullptr;
}

DrawKeyOf keyOf(const SortingGroup& g) { return {layerOf(g.gameObject(), g.sortingLayerName), g.sortingOrder, &g}; }
DrawKeyOf keyOf(const SpriteRenderer& r) {
    return {layerOf(r.gameObject(), r.sortingLayerName), r.sortingOrder, &r};
}

uint64_t packed(const DrawKeyOf& k) { return k.source ? drawKey(k.layer, k.order, 0.0f).hi : 0; }

// Point queries rank hits through this from the start of the program; the physics area
// breaks the remaining ties (and orders hits that draw nothing) by z, then by its own order.
const bool rankHookInstalled = [] {
    Physics::setDrawRankHook([](const GameObject& object) {
        DrawPlacement p = drawPlacementOf(object);
        DrawRank rank;
        rank.draws = p.draws;
        rank.hi = packed(p.unit); // larger = drawn later = in front
        rank.lo = packed(p.member);
        return rank;
    });
    return true;
}();

} // namespace

DrawPlacement drawPlacementOf(const GameObject& object) {
    DrawPlacement p;
    p.z = object.position().z;
    // Walk up once: the sprite nearest the object, and every group on the way.
    const SpriteRenderer* nearestSprite = nullptr; // on the object, or the nearest above it inside its group
    const SortingGroup* outer = nullptr;
    const SortingGroup* belowOuter = nullptr; // the group just inside `outer` on the path
    const SortingGroup* lastGroup = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!nearestSprite && !lastGroup)
            nearestSprite = spriteOn(*o);
        if (const SortingGroup* g = groupOn(*o)) {
            belowOuter = outer;
            outer = g;
            lastGroup = g;
        }
    }
    if (outer) {
        p.draws = true;
        p.unit = keyOf(*outer);
        if (belowOuter)
            p.member = keyOf(*belowOuter);
        else if (nearestSprite)
            p.member = keyOf(*nearestSprite);
        return p;
    }
    if (nearestSprite) {
        p.draws = true;
        p.unit = keyOf(*nearestSprite);
    }
    return p;
}

bool drawnAbove(const DrawPlacement& a, const DrawPlacement& b) {
    if (a.draws != b.draws) return a.draws;
    if (a.draws) {
        if (packed(a.unit) != packed(b.unit)) return packed(a.unit) > packed(b.unit);
        if (packed(a.member) != packed(b.member)) return packed(a.member) > packed(b.member);
    }
    return a.z < b.z;
}

bool drawnAbove(const GameObject& a, const GameObject& b) {
    return drawnAbove(drawPlacementOf(a), drawPlacementOf(b));
}

} // namespace engine
