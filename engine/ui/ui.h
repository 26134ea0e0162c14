#pragma once
// The UI layer as a whole: hit tests, drawing above the scene, and finding
// buttons by name. Touch handling for buttons runs at frame start, right
// after the touch list is built.
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class DrawList;
class Game;
class UIButton;
class UIElement;

class UI {
public:
    /// True when the screen point (pixels, origin bottom-left) lies on an
    /// active UI element that is a hit target (images, buttons' elements, panels).
    static bool isPointerOverUI(Vec2 screenPosition);
    /// The same for a finger of this frame's touch list; false for an unknown finger.
    static bool isPointerOverUI(int fingerId);
    /// The topmost hit-target element under the point, or null.
    static UIElement* elementAt(Vec2 screenPosition);
    /// Active elements of the current game, in drawing order.
    static std::vector<UIElement*> elements();
    static std::vector<UIElement*> elements(const Game& game);
    /// Adds every active element's drawing to the list, for a screen of the given size.
    /// The render area calls this above the scene (registered as a screen draw source).
    static void draw(const Game& game, DrawList& list, glm::ivec2 screen);
    /// The first active button whose object has this name or path; null when none.
    static UIButton* findButton(std::string_view nameOrPath);
};

} // namespace engine
