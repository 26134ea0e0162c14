#pragma once
// PERSISTENCE: the registry of what must outlive a scene change during one run
// of the game. A plain holder of public fields that other components read and
// write through `instance`; it has no behaviour beyond the singleton rule and
// resetting the school gym on its first frame. Nothing is stored on disk: a
// new run starts again from the values the first scene sets.
//
// Fields marked scene data are set on the persistent object in the first
// scene and never written by code.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"
#include "state/gym_configuration.h"

#include <vector>

class PERSISTENCE : public engine::Component {
    DH_COMPONENT(PERSISTENCE, engine::Component)
public:
    static inline engine::RunRef<PERSISTENCE> instance;

    // Scene references.
    engine::Ref<engine::GameObject> LoadingCurtain; ///< full-screen curtain shown while a scene loads (scene data)
    engine::Ref<engine::GameObject> CDButton; ///< the button that opens the character drawer (scene data)
    /// Parent of the props location controllers generate, so they persist like all others (scene data).
    engine::Ref<engine::GameObject> PropsParent;
    /// The current scene's machine container; written by it when it is created.
    engine::Ref<engine::GameObject> WashingMachine;
    /// The school front door's animation controller; written by the door when it is created.
    engine::Ref<engine::Animator> frontDoorAnimator;

    // Machine container slots: the props inside the washing machine, in slot order.
    engine::Ref<engine::GameObject> firstProp;
    engine::Ref<engine::GameObject> secondProp;
    engine::Ref<engine::GameObject> thirdProp;
    engine::Ref<engine::GameObject> fourthProp;
    engine::Ref<engine::GameObject> fifthProp;
    int slotsFilled = 0; ///< how many slots are taken, 0 to 5

    // Beds 01 to 09: taken, the dollID in it, and the current scene's bed object of that number.
    bool isOccupiedBed01 = false;
    bool isOccupiedBed02 = false;
    bool isOccupiedBed03 = false;
    bool isOccupiedBed04 = false;
    bool isOccupiedBed05 = false;
    bool isOccupiedBed06 = false;
    bool isOccupiedBed07 = false;
    bool isOccupiedBed08 = false;
    bool isOccupiedBed09 = false;
    int dollInBed01 = 0;
    int dollInBed02 = 0;
    int dollInBed03 = 0;
    int dollInBed04 = 0;
    int dollInBed05 = 0;
    int dollInBed06 = 0;
    int dollInBed07 = 0;
    int dollInBed08 = 0;
    int dollInBed09 = 0;
    engine::Ref<engine::GameObject> transformBed01;
    engine::Ref<engine::GameObject> transformBed02;
    engine::Ref<engine::GameObject> transformBed03;
    engine::Ref<engine::GameObject> transformBed04;
    engine::Ref<engine::GameObject> transformBed05;
    engine::Ref<engine::GameObject> transformBed06;
    engine::Ref<engine::GameObject> transformBed07;
    engine::Ref<engine::GameObject> transformBed08;
    engine::Ref<engine::GameObject> transformBed09;

    // Car seats 01 to 08: the dollID in the seat (code only clears it to 0), and where a
    // character from that seat is placed when restored after a scene load (scene data).
    int dollInCarSeat01 = 0;
    int dollInCarSeat02 = 0;
    int dollInCarSeat03 = 0;
    int dollInCarSeat04 = 0;
    int dollInCarSeat05 = 0;
    int dollInCarSeat06 = 0;
    int dollInCarSeat07 = 0;
    int dollInCarSeat08 = 0;
    engine::Vec2 carSeatLocation01;
    engine::Vec2 carSeatLocation02;
    engine::Vec2 carSeatLocation03;
    engine::Vec2 carSeatLocation04;
    engine::Vec2 carSeatLocation05;
    engine::Vec2 carSeatLocation06;
    engine::Vec2 carSeatLocation07;
    engine::Vec2 carSeatLocation08;

    // Toilet-paper holders: sheets left (counting down from the scene data's values) and the
    // holder of the current scene, rewritten by each holder when it is created.
    int sheetsLeftUpstairs01 = 0; ///< holder upstairsLeft
    int sheetsLeftUpstairs02 = 0; ///< holder upstairsRight
    int sheetsLeftDownstairs01 = 0; ///< holder downstairsLeft
    int sheetsLeftDownstairs02 = 0; ///< holder downstairsRight
    engine::Ref<engine::GameObject> toiletRollHolderUpstairsLeft;
    engine::Ref<engine::GameObject> toiletRollHolderUpstairsRight;
    engine::Ref<engine::GameObject> toiletRollHolderDownstairsLeft;
    engine::Ref<engine::GameObject> toiletRollHolderDownstairsRight;

    // Ticket machine and printer: how many were dispensed and the objects handed out.
    int ticketMachineCounter = 0;
    engine::Ref<engine::GameObject> firstTicket;
    engine::Ref<engine::GameObject> secondTicket;
    engine::Ref<engine::GameObject> thirdTicket;
    engine::Ref<engine::GameObject> fourthTicket;
    engine::Ref<engine::GameObject> fifthTicket;
    engine::Ref<engine::GameObject> sixthTicket;
    int printerCounter = 0;
    engine::Ref<engine::GameObject> firstDoc;
    engine::Ref<engine::GameObject> secondDoc;
    engine::Ref<engine::GameObject> thirdDoc;
    engine::Ref<engine::GameObject> fourthDoc;
    engine::Ref<engine::GameObject> fifthDoc;
    engine::Ref<engine::GameObject> sixthDoc;

    // Outfit catalogues (scene data), parallel lists indexed by outfit number.
    std::vector<engine::Color> furColours; ///< fur colours characters can be given
    std::vector<engine::Asset<engine::Sprite>> OutfitListForStandingOutfit; ///< body outfit while standing
    std::vector<engine::Asset<engine::Sprite>> OutfitListForSittingOutfit; ///< body outfit while sitting
    std::vector<engine::Asset<engine::Sprite>> OutfitListForCapes; ///< cape drawn with an outfit
    std::vector<engine::Asset<engine::Sprite>> OutfitListForStraightArm; ///< sleeve for a straight arm
    std::vector<engine::Asset<engine::Sprite>> OutfitListForBentArm; ///< sleeve for a bent arm
    std::vector<bool> showingFurBehindCostumes; ///< the fur shows behind the outfit
    std::vector<bool> wearingCapeWithCostume; ///< the outfit has a cape
    std::vector<bool> wearingCastCostume; ///< the outfit is a plaster cast
    std::vector<engine::Asset<engine::Sprite>> foldedOutfitList; ///< the outfit as a folded prop
    std::vector<engine::Asset<engine::Sprite>> unfoldedOutfitList; ///< the outfit as a prop while held
    std::vector<engine::Color> crumpledOutfitColors; ///< tint of a crumpled (worn) outfit prop
    engine::Asset<engine::Sprite> crumpledOutfitSprite; ///< the crumpled outfit prop

    // Unlock flags: false until the owning location controller opens its cabinet, wakes
    // the animals or starts the party; once true they stay true for the run. The school
    // and the haunted house share the last two sets of cabinet flags.
    // TOWN_CabinetController_01
    bool T01_SupermarketIsOpen_01 = false, T01_SupermarketIsOpen_02 = false;
    // TOWN_CabinetController_02
    bool T02_HospitalIsOpen = false;
    // TOWN_CabinetController_03
    bool T03_SalonIsOpen_01 = false, T03_SalonIsOpen_02 = false, T03_SalonIsOpen_03 = false,
         T03_ShopIsOpen_01 = false, T03_ShopIsOpen_02 = false;
    // TOWN_PartyController
    bool xmasPartyActivated01 = false, xmasPartyActivated02 = false, restaurantBirthdayPartyActivated = false;
    // ISLAND_CabinetController_01
    bool I01_DivingEquipmentIsOpen = false, I01_SchoolCanteenIsOpen = false;
    // ISLAND_CabinetController_02
    bool I02_ShopIsOpen = false;
    // ISLAND_PartyController
    bool islandPartyActivated = false;
    // FARM_CabinetController_01
    bool F01_PonyEquipmentIsOpen = false, F01_SchoolChickensOpen = false;
    // FARM_CabinetController_02
    bool F02_PigsAwake = false, F02_CowsAwake = false, F02_SheepAwake = false;
    // FARM_CabinetController_03
    bool F03_GardenShedIsOpen = false;
    // FARM_PartyController
    bool F03_XmasActivated = false, F04_XmasActivated = false;
    // AIRPORT_CabinetController_01
    bool A01_HouseCabinetIsOpen = false;
    // AIRPORT_CabinetController_02
    bool A02_LuggageShopIsOpen = false, A02_PharmacyIsOpen = false, A02_CoffeeShopIsOpen = false;
    // AIRPORT_CabinetController_03
    bool A03_CoffeeShopIsOpen = false, A03_SushiBarIsOpen = false, A03_DutyFreeIsOpen_01 = false,
         A03_DutyFreeIsOpen_02 = false, A03_DutyFreeIsOpen_03 = false, A03_PlaneCabinetIsOpen = false;
    // MALL_CabinetController_01
    bool M01_SupermarketIsOpen_01 = false, M01_SupermarketIsOpen_02 = false, M01_SupermarketIsOpen_03 = false,
         M01_SupermarketIsOpen_04 = false, M01_KioskIsOpen_01 = false, M01_KioskIsOpen_02 = false,
         M01_KioskIsOpen_03 = false, M01_KioskIsOpen_04 = false;
    // MALL_CabinetController_02
    bool M02_ShopIsOpen_01 = false, M02_ShopIsOpen_02 = false, M02_ShopIsOpen_03 = false,
         M02_SalonIsOpen_01 = false, M02_SalonIsOpen_02 = false, M02_SalonIsOpen_03 = false;
    // MALL_CabinetController_03
    bool M03_HouseIsOpen = false;
    // TOWER_CabinetController_01
    bool L01_KioskIsOpen_01 = false, L01_CoffeeShopIsOpen = false, L01_KioskIsOpen_02 = false;
    // TOWER_CabinetController_02
    bool L02_CanteenIsOpen = false;
    // TOWER_CabinetController_03
    bool L03_ShopCabinetIsOpen_01 = false, L03_ShopCabinetIsOpen_02 = false;
    // TOWER_CabinetController_04
    bool L04_SushiBarIsOpen = false;
    // TOWER_PartyController
    bool officePartyActivated = false, xmasPartyActivated = false;
    // TOWER_RestaurantController
    bool birthdayPartyActivated = false;
    // HOSPITAL_CabinetController_01
    bool L01_CanteenIsOpen = false, L01_FlowerCabinetIsOpen = false, L01_GiftCabinetIsOpen = false;
    // HOSPITAL_CabinetController_02
    bool L02_FoodCabinetIsOpen01 = false, L02_PharmacyCabinetIsOpen01 = false,
         L02_PharmacyCabinetIsOpen02 = false, L02_LabCabinetIsOpen = false, L02_FoodCabinetIsOpen02 = false;
    // HOSPITAL_CabinetController_03
    bool L03_FoodCabinetIsOpen = false;
    // SCHOOL_CabinetController_TopFloor and HALLOWEEN_CabinetController_Upstairs
    bool LabCabinetIsOpen = false, SanCabinetIsOpen = false;
    // SCHOOL_CabinetController_GroundFloor and HALLOWEEN_CabinetController_Downstairs
    bool TrophyCabinetIsOpen = false, SportEquipmentCabinetIsOpen = false, CanteenIsOpen = false;
    // HOTEL_ShopController
    bool tennisShopOpen = false, poolShopOpen = false;

    /// The layout the school gym shows; basketball from the registry's first frame on.
    gymConfiguration currentGym = gymConfiguration::basketball;

    void onCreate() override;
    void onFirstFrame() override;

    static void describe(engine::Describe<PERSISTENCE>& d);
};
