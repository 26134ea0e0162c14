#pragma once
// The haunted house's own mechanics: the trick-or-treat house, the candy
// bowl, the cauldron and its potions, the colour laser and the dinner table.
// The candy and potion props are in props/location_props.h, the beam in
// characters/halloween_laser_beam.h, the buttons in locations/halloween_buttons.h.
//
// Every controller copies PERSISTENCE.PropsParent into propsParent on its
// first frame (the Dispenser base), and what it hands to the run-long prop
// list goes under that parent.
//
// Choices beyond the game's rules, made for the player and the content author:
// - The house and the cauldron tell the bag and the potion they create who
//   made them (myHouse, myCauldron), so the templates need not name a scene
//   object.
// - A candy (bag or bowl candy) becomes a persistent prop at its first
//   pick-up, like a potion, so a bag carried to another floor is not lost.
//   The treats of a burst bag are persistent props too; the burst bag leaves
//   the prop list when it is deactivated, so no later visit brings it back.
// - A house pressed again while a bag waits on the step makes no second bag
//   (its button is not interactable then anyway).
// - Recent-pick draws with too short a list (cauldron: fewer than 5 potions;
//   laser: fewer than 4 colours) still draw: only the newest N - 2 history
//   entries bar an index, so a free index always exists; a list of one gives
//   index 0, an empty list logs "Problem inside <class> > <operation>" and
//   creates or changes nothing.
// - A brew that makes no potion (no potion list, no PotionLocation, an empty
//   template) leaves newPotion unset and the cauldron button shown, so the
//   cauldron is not stuck waiting for a potion that never came.
// - A bar whose speed is 0 or below logs "Problem inside <class> > fill:
//   speed must be above 0" and completes at once.
// - The laser pressed while it shines keeps the running bar (no restart).
// - The laser draws the beam's colour (HALLOWEEN_LaserBeam::SelectNextColour)
//   as it switches the beam on, rather than the beam on each activation of
//   its own: so a beam the scene data has shining keeps the colour it was
//   given, and every shining the laser starts draws afresh.
#include "locations/dispenser.h"

#include "engine/core/sequence.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class UIButton;
} // namespace engine
class HALLOWEEN_Purchased_Cauldron;

/// The trick-or-treat house: its button rings, a bag appears on the step.
class HALLOWEEN_TrickOrTreat : public Dispenser {
    DH_COMPONENT(HALLOWEEN_TrickOrTreat, Dispenser)
  public:
    static constexpr float kRingSeconds = 2.0f;
    static constexpr float kCooldownSeconds = 20.0f;

    engine::Ref<engine::UIButton> myButton;
    engine::Ref<engine::AudioSource> doorbellSound, childrenSound, myAudioSource;
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::GameObject> candyPosition;
    engine::TemplateRef candy; ///< the candy bag
    engine::Ref<engine::GameObject> FrontDoor;
    engine::Ref<engine::SpriteRenderer> leftWindow, rightWindow;
    engine::Color lightsOn{1, 1, 0.6f, 1}, lightsOff{0.2f, 0.2f, 0.3f, 1};
    engine::Ref<engine::GameObject> UnclickedButton, RadialTimer, LoadingBar;
    float currentAmount = 0.0f;
    float speed = 5.0f;
    bool timerRunning = false;
    engine::Ref<engine::GameObject> bagOnStep; ///< the bag waiting to be taken

    void TrickOrTreat();
    void CandyCollected();
    void HideButton();
    static void describe(engine::Describe<HALLOWEEN_TrickOrTreat>& d);

  private:
    engine::Sequence Doorbell();
    engine::Sequence Cooldown();
    engine::Sequence Fill();
    bool ringing_ = false;
};

/// A bowl of candies taken one by one.
class HALLOWEEN_CandyBowl : public engine::Component {
    DH_COMPONENT(HALLOWEEN_CandyBowl, engine::Component)
  public:
    int candiesInBowlWhenFull = 3;
    int candiesInBowl = 0;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Asset<engine::Sprite> emptyBowlImage;

    void onCreate() override;
    void CandyCollected();
    static void describe(engine::Describe<HALLOWEEN_CandyBowl>& d);
};

/// The cauldron: brews one random potion per press of its button.
class HALLOWEEN_CauldronController : public Dispenser {
    DH_COMPONENT(HALLOWEEN_CauldronController, Dispenser)
  public:
    std::vector<engine::TemplateRef> PotionList;
    engine::Ref<engine::GameObject> PotionLocation;
    int NextPotion = 0;
    engine::Ref<engine::GameObject> newPotion;
    std::vector<int> LastThreePotions{1000, 1000, 1000}; ///< entry 1 the newest
    engine::Ref<engine::ParticleSystem> myPE01, PECircles, PEMagicBubbles, PEGlow;
    engine::Ref<HALLOWEEN_Purchased_Cauldron> CauldronPaidButton;

    void GeneratePotion();
    void PotionCollected();
    static void describe(engine::Describe<HALLOWEEN_CauldronController>& d);

  private:
    bool warnedShort_ = false;
};

/// The colour laser: shines for one bar.
class HALLOWEEN_LaserController : public Dispenser {
    DH_COMPONENT(HALLOWEEN_LaserController, Dispenser)
  public:
    engine::Ref<engine::GameObject> LaserLight;
    engine::Ref<engine::ParticleSystem> myPE01, PEStars;
    engine::Ref<engine::AudioSource> SEAlien;
    engine::Ref<engine::GameObject> RadialTimer, LoadingBar;
    float currentAmount = 0.0f;
    float speed = 10.0f;
    bool timerRunning = false;

    void GenerateLaserBeam();
    static void describe(engine::Describe<HALLOWEEN_LaserController>& d);

  private:
    engine::Sequence Shine();
};

/// The dinner table: lays every dish of foodOnTable.
class HALLOWEEN_DinnerController : public Dispenser {
    DH_COMPONENT(HALLOWEEN_DinnerController, Dispenser)
  public:
    std::vector<engine::TemplateRef> foodOnTable;
    engine::Ref<engine::ParticleSystem> myPE;

    void ServeDinnerTable01();
    static void describe(engine::Describe<HALLOWEEN_DinnerController>& d);
};

/// A recent-pick draw: an index from 0 to count - 2 (0 when count is 1) that is
/// none of the newest count - 2 entries of `history`, entered as its newest
/// (the others shift one older); -1 and the history untouched for an empty
/// list. The cauldron keeps three entries and the beam two, where the parcels'
/// RecentPicks (props/recent_picks.h) and RecentPickDispenser keep five, so the
/// draw takes the history's length from the history it is given; the draw
/// itself is drawRecentPick (props/recent_picks.h), shared with them.
int halloweenRecentPick(int count, std::vector<int>& history);
