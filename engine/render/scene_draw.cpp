/*
 * Gathers everything that draws in a game, sorts it and emits it into a draw list. build walks the
 * object tree, lets scene sources add items through Sink, sorts, and only then computes placements
 * and emits; screen sources run last, over the finished scene. records_ holds the sort keys and
 * items_ the matching object, renderer or emitter. The two must grow together, because one index
 * names the same entry in both, and a record's group is such an index too.
 */
#include "engine/render/scene_draw.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {

namespace {

// A function-local static is constructed on first use, so a source may register from another
// file's static initialiser, whatever order those run in.
std::vector<SceneDrawSource>& sceneSources() {
    static std::vector<SceneDrawSource> s;
    return s;
}

std::vector<std::pair<int, ScreenDrawSource>>& screenSources() {
    static std::vector<std::pair<int, ScreenDrawSource>> s;
    return s;
}

// Keeps the x and y parts of the matrix's X axis, Y axis and translation; depth takes part in
// sorting only.
Affine2 affineOf(const glm::mat4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }

// Unknown names draw in the first layer ("Default"); validation reports them by field.
int32_t layerIndex(const Game& game, std::string_view name) {
    return std::max(0, game.pack().drawLayerIndex(name));
}

// True when the sprite's rectangle, placed on screen, misses the screen entirely (flips
// mirror about the pivot, so the rectangle is checked with both signs).
bool offScreen(const Affine2& place, const Sprite& sprite, glm::vec2 screen) {
    glm::vec2 size = sprite.size(), pivot = sprite.pivot();
    // The distance from the pivot to the farther side, so the box covers both flips. With pivot.x
    // 0.25 and width 4, reach is 0.75 * 4 = 3 and the box spans -3 to 3.
    float reach = std::max({pivot.x, 1 - pivot.x}) * size.x, up = std::max({pivot.y, 1 - pivot.y}) * size.y;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 c : {glm::vec2{-reach, -up}, glm::vec2{reach, -up}, glm::vec2{reach, up}, glm::vec2{-reach, up}}) {
        glm::vec2 p = place.apply(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return hi.x < 0 || hi.y < 0 || lo.x > screen.x || lo.y > screen.y;
}

} // namespace

void addSceneDrawSource(SceneDrawSource source) { sceneSources().push_back(std::move(source)); }

void addScreenDrawSource(int priority, ScreenDrawSource source) {
    auto& s = screenSources();
    s.emplace_back(priority, std::move(source));
    // The stable sort keeps sources of equal priority in the order they were registered.
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

float pixelsPerUnit(const OrthoView& view) {
    // A half height of 3 units on 600 pixels gives 600 / 6 = 100 pixels per unit. A view without
    // height gives 0 rather than a division by zero.
    return view.halfHeight > 0.0f ? float(view.resolution.y) / (2.0f * view.halfHeight) : 0.0f;
}

Affine2 worldToScreen(const OrthoView& view) {
    float k = pixelsPerUnit(view);
    glm::vec2 half = glm::vec2(view.resolution) * 0.5f;
    // Puts view.position at the screen centre and flips y. With k = 100, an 800x600 screen and the
    // camera at (2, 1), world (3, 2) lands at (300 + 200, -200 + 400) = (500, 200).
    return {k, 0, 0, -k, half.x - view.position.x * k, half.y + view.position.y * k};
}

class SceneDrawer::Sink final : public SceneDrawSink {
public:
    Sink(SceneDrawer& d, const Game& g, const std::unordered_map<const GameObject*, int32_t>& groups)
        : drawer_(d), game_(g), groups_(groups) {}
    void add(const GameObject& owner, std::string_view layerName, int order, float z, DrawEmitter emit) override {
        int32_t group = -1;
        // Climbs from the owner itself towards the root and stops at the first object with a
        // group; -1 means none was found.
        for (const GameObject* o = &owner; o && group < 0; o = o->parent())
            if (auto it = groups_.find(o); it != groups_.end()) group = it->second;
        drawer_.records_.push_back({layerIndex(game_, layerName), order, z, group, false});
        drawer_.items_.push_back({&owner, nullptr, std::move(emit)});
    }

private:
    SceneDrawer& drawer_;
    const Game& game_;
    const std::unordered_map<const GameObject*, int32_t>& groups_;
};

// Depth first, with group the record index of the nearest enclosing group, or -1. It is passed by
// value, so a group opened here reaches this object's sprites and descendants but not its
// siblings. An inactive object ends the walk for its whole subtree.
void SceneDrawer::walk(const Game& game, const GameObject& object, int32_t group) {
    if (!object.activeInHierarchy()) return;
    float z = 0;
    bool zKnown = false;
    // Reads the world position at most once, and only for objects that add a record.
    auto worldZ = [&] {
        if (!zKnown) z = object.position().z, zKnown = true;
        return z;
    };
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<const SortingGroup*>(c.get());
        if (!g || !g->enabled()) continue;
        // The group's own record still carries the outer group; only afterwards does group switch
        // to the new index, which is how nesting is recorded.
        records_.push_back({layerIndex(game, g->sortingLayerName), g->sortingOrder, worldZ(), group, true});
        items_.push_back({&object, nullptr, {}});
        group = int32_t(records_.size() - 1);
        break; // one group per object; a second one on the same object changes nothing
    }
    for (const auto& c : object.components()) {
        auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
        if (!r || !r->enabled() || !r->sprite) continue;
        records_.push_back({layerIndex(game, r->sortingLayerName), r->sortingOrder, worldZ(), group, false});
        items_.push_back({&object, r, {}});
    }
    for (const GameObject* child : object.children()) walk(game, *child, group);
}

void SceneDrawer::build(const Game& game, const OrthoView& view, DrawList& list) {
    list.clear();
    records_.clear();
    items_.clear();
    for (const GameObject* root : game.roots()) walk(game, *root, -1);

    if (!sceneSources().empty()) {
        std::unordered_map<const GameObject*, int32_t> groups;
        // Runs before the sources add anything, so the map holds just the groups found by the
        // walk.
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i].isGroup) groups[items_[i].object] = int32_t(i);
        Sink sink(*this, game, groups);
        for (const SceneDrawSource& s : sceneSources()) s(game, sink);
    }

    sortForDrawing(records_, order_, scratch_);
    const Affine2 toScreen = worldToScreen(view);
    const float density = pixelsPerUnit(view);
    const glm::vec2 screen(view.resolution);
    drawn_.clear();
    // Relies on order_ leaving out group records, which have neither an emitter nor a renderer to
    // use below.
    for (uint32_t i : order_) {
        const Item& item = items_[i];
        Drawn d{item.object, item.renderer, uint32_t(list.quads().size()), 0};
        if (item.emit) {
            item.emit(list, toScreen, density);
        } else {
            const SpriteRenderer& r = *item.renderer;
            const Sprite& sprite = *r.sprite;
            const glm::mat4& m = item.object->localToWorld();
            const Affine2 place = toScreen * affineOf(m);
            if (offScreen(place, sprite, screen)) {
                // Skipped sprites are still listed, with a quad count of 0.
                drawn_.push_back(d);
                continue;
            }
            // Rasterise vector art for the size it is shown at, object scale included.
            float scale = std::max(std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1]));
            // Uses the longer of the two scaled axes: at 100 pixels per unit, an object scaled 2
            // by 1 asks for an image at 200.
            const Image& image = sprite.imageFor(density * scale);
            list.sprite(sprite, place, r.color, r.flipX, r.flipY, &image);
        }
        d.quadCount = uint32_t(list.quads().size()) - d.firstQuad;
        drawn_.push_back(d);
    }

    for (const auto& [priority, source] : screenSources()) source(game, list, view);
}

} // namespace engine
