#pragma once
// The two trip buttons that bring their own timing: the boat back to the main
// level and the bonus-level button. Both show the registry's loading curtain
// and stop accepting presses while the trip is under way; neither pauses the
// audio (the next level's scene-change component lifts any pause anyway).
//
// UI_BoatButton.ReturnToHotel: curtain, then after 1 s the character drawer
// button shows again and level 1 loads.
//
// BonusLevelButton.TriggerSceneChange, on a persistent object so that its
// sequence outlives the load: from levels 1 to 3 it hides the drawer button,
// loads level 4 and shows `backButtonSprite`; from level 4 it shows the drawer
// button, loads level 1 and shows `bonusLevelSprite`; anywhere else (or when
// the pack has no level 4) it loads nothing. In every case the curtain stays
// up and the button stays off for 3 s.
//
// Both close an open character drawer at once first (see ui_scene_change.h).
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"

namespace engine {
class UIButton;
class UIImage;
} // namespace engine

class UI_BoatButton : public engine::Component {
    DH_COMPONENT(UI_BoatButton, engine::Component)
  public:
    static constexpr float kCurtainSeconds = 1.0f;
    static constexpr int kMainLevel = 1;

    engine::Ref<engine::UIButton> myButton; ///< the boat's UI button (scene data)

    /// The boat trip back to level 1.
    void ReturnToHotel();

    static void describe(engine::Describe<UI_BoatButton>& d);

  private:
    engine::Sequence Trip();
    bool sailing_ = false;
};

class BonusLevelButton : public engine::Component {
    DH_COMPONENT(BonusLevelButton, engine::Component)
  public:
    static constexpr float kCurtainSeconds = 3.0f;
    static constexpr int kBonusLevel = 4;
    static constexpr int kMainLevel = 1;

    engine::Ref<engine::UIButton> myButton; ///< its UI button (scene data)
    engine::Ref<engine::UIImage> myImage;   ///< its picture (scene data)
    engine::Asset<engine::Sprite> bonusLevelSprite; ///< shown outside the bonus level
    engine::Asset<engine::Sprite> backButtonSprite; ///< shown inside it

    /// Goes to the bonus level, or back from it (bound to its UI button).
    void TriggerSceneChange();

    static void describe(engine::Describe<BonusLevelButton>& d);

  private:
    engine::Sequence Trip();
    bool travelling_ = false;
};
