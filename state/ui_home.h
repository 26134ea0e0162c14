#pragma once
// The home screen and the way back to it.
//
// A launch of `dollhouse play` with no pack opens the home screen (the
// content/home pack): one picture per installed location pack, touched to
// enter it. Each location entered is its own run of the game and is kept
// until the game quits, so coming back finds it as it was left
// (engine/runs/run_set.h).
//
// UI_HomeButton: on every location's map (scene 0), beside the map's own
// buttons. `GoHome` (bound to its UI button) shows the home screen after this
// frame; the location's run is set aside as it is. In a launch of a single
// location (`play PACK`, `run PACK`) there is no home screen: the button hides
// itself when it is created, so a child never meets a button that does nothing.
//
// UI_HomeScreen: on the home scene's screen-filling picture. When it is
// created it makes one copy of `pictureButton` per installed location pack
// (engine/runs/installed_packs.h, in the game's order), named after the pack,
// with the pack's picture on its "Picture" child (or `standInPicture` when the
// pack has none), its button bound to `EnterLocation` with the pack's name. It
// lays them out as the largest grid of 16:10 cards that fits the screen, so
// they stay big for small fingers at every aspect ratio, and lays them out
// again when the screen changes size.
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
}

class UI_HomeButton : public engine::Component {
    DH_COMPONENT(UI_HomeButton, engine::Component)
public:
    /// Shows the home screen once this frame is over.
    void GoHome();

    void onCreate() override;
    static void describe(engine::Describe<UI_HomeButton>& d) { d.op("GoHome", &UI_HomeButton::GoHome); }
};

class UI_HomeScreen : public engine::Component {
    DH_COMPONENT(UI_HomeScreen, engine::Component)
public:
    /// One picture card: a UI image with a UI button, and a "Picture" child image (scene data).
    engine::TemplateRef pictureButton;
    /// Shown for a pack that names no usable picture (scene data).
    engine::Asset<engine::Sprite> standInPicture;
    /// Reference pixels kept free round the grid and between cards.
    float margin = 48.0f;
    float spacing = 36.0f;
    /// The largest card width, in reference pixels (one or two packs need not fill the screen).
    float maxCardWidth = 520.0f;
    /// The folder the location packs are listed from; empty: the shipped content folder.
    std::string packFolder;

    /// Enters the named pack's run once this frame is over (bound to each card).
    void EnterLocation(const std::string& pack);
    /// The cards made, in the game's order.
    const std::vector<engine::Ref<engine::GameObject>>& cards() const { return cards_; }

    void onCreate() override;
    void onUpdate() override;
    static void describe(engine::Describe<UI_HomeScreen>& d);

private:
    void layOut(glm::ivec2 screen);
    std::vector<engine::Ref<engine::GameObject>> cards_;
    glm::ivec2 laidOutFor_{0, 0};
};
