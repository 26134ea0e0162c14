#pragma once
// From the scene to a draw list: walks the active objects, sorts what draws (draw_sort.h)
// and emits it back to front through the camera's view.
//
// Other engine areas that draw among the sprites (particles) add items through a scene
// source; areas that draw on top of the scene in screen space (UI) add a screen source.
#include "engine/display/ortho_view.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_sort.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Game;
class GameObject;
class SpriteRenderer;

/// The world-to-screen map of a view, into draw-list pixels (origin top-left, y down).
Affine2 worldToScreen(const OrthoView& view);
/// Screen pixels covered by one world unit in this view.
float pixelsPerUnit(const OrthoView& view);

/// Emits one sorted item into the list; given the view map and its pixels per unit.
using DrawEmitter = std::function<void(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit)>;

/// Where scene sources add items that sort among sprites.
class SceneDrawSink {
public:
    /// An item owned by `owner` (it joins the owner's nearest draw group, like a sprite on
    /// that object would), in the named draw layer and order, at depth `z`.
    virtual void add(const GameObject& owner, std::string_view layerName, int order, float z, DrawEmitter emit) = 0;

protected:
    ~SceneDrawSink() = default;
};

using SceneDrawSource = std::function<void(const Game& game, SceneDrawSink& sink)>;
using ScreenDrawSource = std::function<void(const Game& game, DrawList& list, const OrthoView& view)>;

/// Registers, once at start-up, a source of items sorted with the sprites.
void addSceneDrawSource(SceneDrawSource source);
/// Registers, once at start-up, a screen-space layer drawn above the scene; lower priority first.
void addScreenDrawSource(int priority, ScreenDrawSource source);

/// Builds the frame's draw list for a game. Keeps its buffers between frames.
class SceneDrawer {
public:
    /// Clears `list`, then adds the scene (sorted) and the screen sources, in that order.
    void build(const Game& game, const OrthoView& view, DrawList& list);
    /// One sorted item of the last build and the quads it added to the list.
    struct Drawn {
        const GameObject* object = nullptr;
        const SpriteRenderer* renderer = nullptr; ///< null for items of scene sources
        uint32_t firstQuad = 0, quadCount = 0;
    };
    /// What the last build drew, back to front (tests, the overlay's "what is under the pointer").
    const std::vector<Drawn>& lastDrawn() const { return drawn_; }

private:
    struct Item {
        const GameObject* object = nullptr;
        const SpriteRenderer* renderer = nullptr; // null for groups and source items
        DrawEmitter emit;                         // source items only
    };
    class Sink;
    void walk(const Game& game, const GameObject& object, int32_t group);

    std::vector<DrawSortRecord> records_;
    std::vector<Item> items_;
    std::vector<uint32_t> order_;
    DrawSortScratch scratch_;
    std::vector<Drawn> drawn_;
};

} // namespace engine
