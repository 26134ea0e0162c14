#include "engine/ui/ui.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/scene_draw.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"

namespace engine {

namespace {
// The input area asks the UI through this hook whether a finger is over it.
const bool hitTestInstalled = (Input::setUIHitTest([](Vec2 p) { return UI::isPointerOverUI(p); }), true);
// The canvas draws above everything the scene draws.
const bool drawInstalled = (addScreenDrawSource(100, [](const Game& game, DrawList& list, const OrthoView& view) {
                                UI::draw(game, list, view.resolution);
                            }),
                            true);
} // namespace

// The UI is a handful of elements in scenes of thousands of objects: the game
// keeps them (and the buttons) in registries of their own.
DH_KEEP_REGISTRY(UIElement)
DH_KEEP_REGISTRY(UIButton)

std::vector<UIElement*> UI::elements(const Game& game) {
    std::vector<UIElement*> out;
    for (UIElement* e : game.registered<UIElement>())
        if (e->isActiveAndEnabled()) out.push_back(e);
    return out;
}

std::vector<UIElement*> UI::elements() {
    Game* g = Game::current();
    // Without a current game the list is empty, so hit tests find nothing.
    return g ? elements(*g) : std::vector<UIElement*>{};
}

UIElement* UI::elementAt(Vec2 p) {
    std::vector<UIElement*> all = elements();
    // Elements with raycastTarget off are passed over, which lets the point reach whatever lies
    // beneath them.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->rect().contains(p)) return *it;
    return nullptr;
}

bool UI::isPointerOverUI(Vec2 p) { return elementAt(p) != nullptr; }

bool UI::isPointerOverUI(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return isPointerOverUI(t.position);
    return false;
}

void UI::draw(const Game& game, DrawList& list, glm::ivec2 screen) {
    for (UIElement* e : elements(game)) e->draw(list, screen);
}

UIButton* UI::findButton(std::string_view name) {
    Game* g = Game::current();
    if (!g) return nullptr;
    for (UIButton* b : g->registered<UIButton>()) {
        if (!b->isActiveAndEnabled()) continue;
        // The path is built only for a button whose own name could end it.
        const std::string& own = b->gameObject().name();
        if (own == name) return b;
        if (name.size() > own.size() && name.ends_with(own) && b->gameObject().path() == name) return b;
    }
    return nullptr;
}

} // namespace engine
