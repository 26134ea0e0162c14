#pragma once
// The holiday location: gift boxes under the tree that a timer button makes
// appear and a tap unwraps, an oven a timer button bakes dishes in, a dinner
// table whose button uncovers courses of three covered dishes, and a splash
// scene. The pieces on props (dishes, portions, places, plates, stockings)
// are in props/xmas_props.h.
//
// The timer-first buttons fill their bar first and make their content when it
// is full: the oven button's face stays hidden until the dish is taken out of
// the oven; the present button hides (trigger "Hide") while every place under
// the tree is in use.
//
// Choices beyond the game's rules:
// - Only the first 29 places of BoxList are ever chosen; a longer list's
//   extra places stay unused, and the controller counts the places in use
//   against min(29, size of BoxList), so the button hides once those 29 are
//   in use instead of staying up with no place to fill.
// - A timer-first button pressed while its bar is filling ignores the press
//   (the face is hidden then anyway), so one fill makes one dish or box.
// - An oven asked for a dish while one is still inside, or with an empty or
//   short DishList, logs "Problem inside XMAS_Oven > ReturnNextDish" and bakes
//   nothing; an unset template at the counter's index is passed over (the
//   counter moves on), and a counter beyond a short list starts over at 0.
//   Without a dish inside the door then closes so the button comes back.
// - The oven marks every dish it bakes as inOven, whatever its template says.
// - The present button's bar stays full when it finds the tree full (no box is
//   made), but the button takes presses again: the next one completes at once.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"
#include "props/recent_picks.h"

#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class XMAS_Present;
class XMAS_PresentButton_Free;
class XMAS_OvenButton_Free;
class XMAS_DinnerController;

/// One per gift level: the places under the tree and the gifts they give.
class XMAS_Controller : public engine::Component {
    DH_COMPONENT(XMAS_Controller, engine::Component)
public:
    static constexpr int kChosenPlaces = 29;

    std::vector<engine::Ref<engine::GameObject>> BoxList;   ///< scene: places, each with an XMAS_Present
    int boxCounter = 0;                                      ///< places in use
    bool allBoxesUsed = false;
    engine::Ref<engine::GameObject> NextAvailableBox;
    engine::Ref<XMAS_PresentButton_Free> TimerButton;        ///< scene
    std::vector<engine::TemplateRef> PresentList;            ///< scene: at least seven gift templates
    int nextPresent = 0;
    /// One history of gifts for the whole run of the game.
    static inline engine::PerRun<RecentPicks> LastFiveGifts;

    /// The next free place, counted as used; nothing when all are in use.
    engine::GameObject* ReturnNextAvailableGiftBox();
    void CheckBoxAvailable(bool addBox);
    void SelectNextGift();

    static void describe(engine::Describe<XMAS_Controller>& d);
};

/// The oven: bakes the next dish of DishList when its timer button is full.
class XMAS_Oven : public engine::Component {
    DH_COMPONENT(XMAS_Oven, engine::Component)
public:
    static constexpr int kLastDishIndex = 8;

    bool doorOpen = false;
    engine::Asset<engine::Sprite> openDoor, closedDoor;      ///< scene
    engine::Asset<engine::AudioClip> openClip, closeClip;    ///< scene
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;    ///< scene; its own sprite when unset
    engine::Ref<engine::AudioSource> myAudioSource;          ///< scene; its own source when unset
    engine::Vec2 FoodOffset{0.0f, 0.0f};                     ///< scene: where a dish stands
    engine::Vec3 CloneOffset{0.0f};                          ///< computed on creation
    engine::Ref<XMAS_OvenButton_Free> TimerButton;           ///< scene
    std::vector<engine::TemplateRef> DishList;               ///< scene: at least nine
    int dishCounter = 0;
    engine::Ref<engine::GameObject> nextDish;

    void ReturnNextDish();
    void CloseOvenDoor();
    void OpenDoor(bool doorIsToBeOpened);

    void onCreate() override;
    static void describe(engine::Describe<XMAS_Oven>& d);
};

/// A cover on the dinner table with a dish under it.
class XMAS_Dinner_CoveredDish : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_CoveredDish, engine::Component)
public:
    engine::Ref<XMAS_DinnerController> myXMASDinnerController; ///< scene
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;      ///< scene: the cover
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;        ///< scene: its tap collider
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::ParticleSystem> GiftBoxParticleSystemPoof, GiftBoxParticleSystemSparkle;
    engine::Ref<engine::AudioSource> AudioSourceSparkle, AudioSourcePoof;
    engine::TemplateRef thisDish;                              ///< scene: the dish under the cover
    engine::Ref<engine::GameObject> newDish;

    void RevealDishCover(bool showDish);
    /// The tap on the cover: the dish under it appears, ready to serve.
    void UncoverDish();

    static void describe(engine::Describe<XMAS_Dinner_CoveredDish>& d);
};

/// The dinner table: courses of three covered dishes, served in turn.
class XMAS_DinnerController : public engine::Component {
    DH_COMPONENT(XMAS_DinnerController, engine::Component)
public:
    int nextGroup = 1;
    engine::Ref<XMAS_Dinner_CoveredDish> Fish, Greens, Cake, Ham, Carrots, Pudding, Turkey, Potatoes, Sauce; ///< scene

    /// Reveals the covers of the next course (1, 2, 3, then 1 again).
    void ServeDinner();

    void onCreate() override { nextGroup = 1; }
    static void describe(engine::Describe<XMAS_DinnerController>& d);
};

/// A splash scene: loads level 1 after durationOfScene seconds.
class XMAS_Splash : public engine::Component {
    DH_COMPONENT(XMAS_Splash, engine::Component)
public:
    float durationOfScene = 2.0f; ///< scene

    void onFirstFrame() override;
    static void describe(engine::Describe<XMAS_Splash>& d);

private:
    engine::Sequence Wait();
};

/// The common part of the holiday's timer-first buttons: a press hides the
/// face and fills the bar; when it is full the member's completion runs.
class XMAS_TimerButton : public engine::Component {
    DH_COMPONENT(XMAS_TimerButton, engine::Component)
public:
    engine::Ref<engine::GameObject> UnclickedButton, RadialTimer, LoadingBar; ///< scene
    float currentAmount = 0.0f; ///< 0 to 100
    float speed = 20.0f;        ///< scene: bar units per second
    bool timerRunning = false;
    engine::Ref<engine::Animator> myAnimator;       ///< scene
    engine::Ref<engine::AudioSource> myAudioSource; ///< scene: the start sound

    /// The on-screen button calls it with true; false brings the face back.
    void TimerButtonPressed(bool hasBeenPressed);
    /// The press of an in-scene button: TimerButtonPressed(true).
    void ButtonPressed() { TimerButtonPressed(true); }

    static void describe(engine::Describe<XMAS_TimerButton>& d);

protected:
    virtual void complete() {}
    void show(engine::Ref<engine::GameObject>& object, bool on);

private:
    engine::Sequence Fill();
};

class XMAS_OvenButton_Free : public XMAS_TimerButton {
    DH_COMPONENT(XMAS_OvenButton_Free, XMAS_TimerButton)
public:
    engine::Ref<XMAS_Oven> myXMASOven; ///< scene
    static void describe(engine::Describe<XMAS_OvenButton_Free>& d);

protected:
    void complete() override;
};

class XMAS_PresentButton_Free : public XMAS_TimerButton {
    DH_COMPONENT(XMAS_PresentButton_Free, XMAS_TimerButton)
public:
    engine::Ref<XMAS_Controller> myXMASController; ///< scene
    bool buttonIsHidden = false;

    /// Hidden while every place under the tree is in use, shown again when one is free.
    void UpdateScreen();

    void onCreate() override;
    static void describe(engine::Describe<XMAS_PresentButton_Free>& d);

protected:
    void complete() override;
};
