#pragma once
// The debug overlay: colliders (triggers and body colliders in different colours, touching
// ones filled), live contacts as lines between the pair, each finger with a line to the
// object it is bound to, and a panel naming the object under the pointer with its draw
// layer and order (its own sprite's, and the draw key that places it, see draw_rank.h).
//
// Colliders are read from the physics components; live contacts only the physics area
// knows, so it installs a contact source (below). Fingers come from the input's touch list.
#include "engine/display/ortho_view.h"
#include "engine/render/draw_list.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Game;
class GameObject;
class SceneDrawer;

/// Fills the pairs of colliders in contact after the last physics step.
using OverlayContactSource =
    std::function<void(const Game& game, std::vector<std::pair<const Collider*, const Collider*>>& out)>;
/// Installed once by the physics area; without it the overlay shows colliders but no contacts.
void setOverlayContactSource(OverlayContactSource source);

/// A short text the overlay writes at a collider's top-left corner (empty: none). The game
/// installs one to name what the engine cannot know, such as a floor's number.
using OverlayLabelSource = std::function<std::string(const Collider& collider)>;
void setOverlayLabelSource(OverlayLabelSource source);

/// A collider's outline in world units, as the overlay draws it (a circle as many points).
std::vector<glm::vec2> colliderOutline(const Collider& collider);

/// The topmost drawn object whose picture covers `screen` (draw-list pixels), by the
/// pixels actually drawn (transparent parts do not count); null when none. `list` must be
/// the list `drawer` last built into.
const GameObject* drawnObjectAt(const SceneDrawer& drawer, const DrawList& list, glm::vec2 screen);

/// Appends the overlay to `list`, which holds the frame `drawer` just built. `hover` is the
/// pointer in screen pixels with the origin bottom-left (none: the first finger down).
void drawDebugOverlay(const Game& game, const OrthoView& view, const SceneDrawer& drawer,
                      std::optional<glm::vec2> hover, DrawList& list);

} // namespace engine
