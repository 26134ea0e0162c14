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

// Point queries rank hits through this from the start of the program; the physics area
// breaks ties (and orders hits that draw nothing) by z and then its own proxy order.
const bool rankHookInstalled = [] {
    Physics::setDrawRankHook([](const GameObject& object) {
        DrawPlacement p = drawPlacementOf(object);
        DrawRank rank;
        rank.draws = p.draws;
        if (p.draws) rank.hi = drawKey(p.layer, p.order, 0.0f).hi; // layer, then order; larger = in front
        return rank;
    });
    return true;
}();

} // namespace

DrawPlacement drawPlacementOf(const GameObject& object) {
    DrawPlacement rank;
    rank.z = object.position().z;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<const SortingGroup*>(c.get()); g && g->enabled()) {
                rank.draws = true;
                rank.layer = layerOf(*o, g->sortingLayerName);
                rank.order = g->sortingOrder;
                rank.source = g;
                return rank;
            }
        for (const auto& c : o->components())
            if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get()); r && r->enabled() && r->sprite) {
                rank.draws = true;
                rank.layer = layerOf(*o, r->sortingLayerName);
                rank.order = r->sortingOrder;
                rank.source = r;
                return rank;
            }
    }
    return rank;
}

bool drawnAbove(const DrawPlacement& a, const DrawPlacement& b) {
    if (a.draws != b.draws) return a.draws;
    if (a.draws) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
    }
    return a.z < b.z;
}

bool drawnAbove(const GameObject& a, const GameObject& b) {
    return drawnAbove(drawPlacementOf(a), drawPlacementOf(b));
}

} // namespace engine
