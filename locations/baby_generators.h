#pragma once
// Baby generators: a newborn in a house, a day-care corner, an apartment, or
// a hospital's delivery room and nursery. Each press chooses a baby kind,
// creates a copy of its template at the generator's marker with no rotation
// and hands it over (content_generator.h: a prop, or a character when the
// template is one), then plays the generator's effect and mySE.
//
// - Eight kinds (TOWN, AIRPORT, FARM, ISLAND, MALL): SelectRandomBaby draws 1
//   to 8: Kitty_Girl, Kitty_Boy, Bunny_Girl, Bunny_Boy, Fluffy_Girl,
//   Fluffy_Boy, Pug_Girl, Pug_Boy. Repeats are allowed.
// - Four kinds (TOWER, the HOSPITAL nursery): 1 to 4, the first four kinds.
// - HOSPITAL delivery room: the baby matches the species of the character in
//   DeliveryRoomBed (a kitty for cat and kitten, a bunny for the bunnies, girl
//   or boy at random); an empty bed draws any of the four.
// - Day care (ISLAND, MALL): the markers alternate, left first after each
//   load of the level; the marker's effect plays when it is chosen.
// - HOSPITAL nursery: five cots in turn across the whole run of the game
//   (DeliveryPositionCounter belongs to the run), logging "delivery counter = N".
//
// Bad content: an unset marker or an empty template for the chosen kind
// logs "Problem inside <class> > <generator>: ..." and creates nothing and
// plays nothing.
#include "characters/doll_controller.h"
#include "engine/core/per_run.h"
#include "locations/content_generator.h"

class ENV_Bed;

/// The four kinds every baby generator has.
class BabyGenerator : public ContentGenerator {
    DH_COMPONENT(BabyGenerator, ContentGenerator)
  public:
    engine::TemplateRef Kitty_Girl, Kitty_Boy, Bunny_Girl, Bunny_Boy;
    engine::TemplateRef baby; ///< the template chosen last
    int randomInt = 0;        ///< the last draw

    static void describe(engine::Describe<BabyGenerator>& d);

  protected:
    /// Draws 1 to 4 and takes one of the four kinds.
    void selectFourKinds();
    /// Creates `baby` at `marker`, then plays `effect` (when given) and mySE.
    void deliver(const engine::Ref<engine::GameObject>& marker, const std::string& markerName,
                 engine::Ref<engine::ParticleSystem>* effect, const std::string& generator);
};

class EightKindBabies : public BabyGenerator {
    DH_COMPONENT(EightKindBabies, BabyGenerator)
  public:
    engine::TemplateRef Fluffy_Girl, Fluffy_Boy, Pug_Girl, Pug_Boy;
    void SelectRandomBaby();
    static void describe(engine::Describe<EightKindBabies>& d);
};

/// One house marker.
class HouseBabies : public EightKindBabies {
    DH_COMPONENT(HouseBabies, EightKindBabies)
  public:
    engine::Ref<engine::GameObject> babyPosition_House;
    engine::Ref<engine::ParticleSystem> PE_House;
    static void describe(engine::Describe<HouseBabies>& d);

  protected:
    void houseBaby(const std::string& generator);
};

class TOWN_BabyController : public HouseBabies {
    DH_COMPONENT(TOWN_BabyController, HouseBabies)
  public:
    void GenerateBaby();
    static void describe(engine::Describe<TOWN_BabyController>& d);
};

class AIRPORT_BabyController : public HouseBabies {
    DH_COMPONENT(AIRPORT_BabyController, HouseBabies)
  public:
    void GenerateBaby_House();
    static void describe(engine::Describe<AIRPORT_BabyController>& d);
};

class FARM_BabyController : public EightKindBabies {
    DH_COMPONENT(FARM_BabyController, EightKindBabies)
  public:
    engine::Ref<engine::GameObject> babyPosition;
    engine::Ref<engine::ParticleSystem> PE_House;
    void GenerateBaby();
    static void describe(engine::Describe<FARM_BabyController>& d);
};

/// A house marker and two day-care markers taken in turn.
class DaycareBabies : public HouseBabies {
    DH_COMPONENT(DaycareBabies, HouseBabies)
  public:
    engine::Ref<engine::GameObject> babyPosition_Daycare01, babyPosition_Daycare02;
    engine::Ref<engine::ParticleSystem> PE_Mall_01, PE_Mall_02;
    bool babyOnLeft = true; ///< set again on the first frame
    engine::Ref<engine::GameObject> NurseryBabyPosition; ///< the day-care marker chosen last

    void SelectNextLocation();
    void GenerateBaby_Daycare();
    void onFirstFrame() override;
    static void describe(engine::Describe<DaycareBabies>& d);
};

class ISLAND_BabyController : public DaycareBabies {
    DH_COMPONENT(ISLAND_BabyController, DaycareBabies)
  public:
    void GenerateBaby();
    static void describe(engine::Describe<ISLAND_BabyController>& d);
};

class MALL_BabyController : public DaycareBabies {
    DH_COMPONENT(MALL_BabyController, DaycareBabies)
  public:
    void GenerateBaby_House();
    static void describe(engine::Describe<MALL_BabyController>& d);
};

class TOWER_BabyController : public BabyGenerator {
    DH_COMPONENT(TOWER_BabyController, BabyGenerator)
  public:
    engine::Ref<engine::GameObject> babyPosition_New, babyPosition_Old;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;
    void GenerateBaby_NewApartment();
    void GenerateBaby_OldApartment();
    static void describe(engine::Describe<TOWER_BabyController>& d);
};

class HOSPITAL_BabyController : public BabyGenerator {
    DH_COMPONENT(HOSPITAL_BabyController, BabyGenerator)
  public:
    /// The next nursery cot, 1 to 5, for the whole run of the game.
    static inline engine::PerRun<int> DeliveryPositionCounter;

    engine::Ref<engine::GameObject> DeliveryRoomBabyPosition;
    engine::Ref<engine::GameObject> NurseryBabyPosition01, NurseryBabyPosition02, NurseryBabyPosition03,
        NurseryBabyPosition04, NurseryBabyPosition05;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02, myPE03, myPE04, myPE05, myPE06;
    engine::Ref<ENV_Bed> DeliveryRoomBed;
    Doll_Controller::species dollToClone = Doll_Controller::species::cat;
    int nurseryCounter = 0;                              ///< the counter value used last
    engine::Ref<engine::GameObject> NurseryBabyPosition; ///< the cot chosen last

    void CheckDeliveryBed();
    void SelectNextLocation();
    void GenerateBaby_DeliveryRoom();
    void GenerateBaby_Nursery();
    static void describe(engine::Describe<HOSPITAL_BabyController>& d);
};
