#pragma once
// Outfit dispensers: the costume racks of the locations and the town's
// washing machine. Each generator draws three outfits from one of its
// template lists (see dispenser.h for the recent-pick draw and what short or
// broken content does), creates them at its three position markers (garment
// bags, the spot beside the washing machine) with no rotation, hands them to
// the persistent prop list, then plays its particle effect and mySE.
//
// Which generator uses which list, markers and effect:
//   TOWN        GenerateCostumes_Shop     costumeListShop  garmentBagsShop  PEShop
//   AIRPORT     GenerateCostumes_Shop     costumeListShop  garmentBagsShop  PEShop
//   and MALL    GenerateCostumes_House    costumeListHouse garmentBagsHouse PEHouse
//   HOSPITAL    GenerateCostumes01 / 02   costumeList      garmentBags01/02 myPE01/02
//   HOTEL and   GenerateCostumes01 / 02   costumeList      garmentBags01/02 myPE01/02
//   HALLOWEEN   GenerateCostumes03        costumeList02    garmentBags02    myPE02
//   SCHOOL and  GenerateCostumes          costumeList      garmentBags01    myPE01
//   TOWER L03
//   TOWER L05   GenerateCostumes01 / 02   costumeList / 02 garmentBags01/02 myPE01/02
//   washing     GenerateCostumes_WashingMachine costumesList costumeLocations PEShop
// A component with two lists keeps one history for both, so a pick from one
// list bars the same index in the other for the next five picks.
#include "locations/dispenser.h"

/// The last batch and the last three picks every outfit dispenser keeps.
class OutfitDispenser : public RecentPickDispenser {
    DH_COMPONENT(OutfitDispenser, RecentPickDispenser)
  public:
    engine::Ref<engine::GameObject> newCostume01, newCostume02, newCostume03;
    int NextCostume01 = 0, NextCostume02 = 0, NextCostume03 = 0;

    static void describe(engine::Describe<OutfitDispenser>& d);

  protected:
    /// Three draws from `list` into NextCostume01 to 03.
    void selectThree(const std::vector<engine::TemplateRef>& list, const std::string& listName);
    /// A batch of three from `list` at markers 0 to 2; `select` is the member's select routine.
    template <class Select>
    void dispenseOutfits(const std::string& generator, const std::vector<engine::TemplateRef>& list,
                         const std::string& listName, const std::vector<engine::Ref<engine::GameObject>>& markers,
                         const std::string& markersName, engine::Ref<engine::ParticleSystem>& effect,
                         Select select) {
        dispenseBatch(generator, list, listName, markers, markersName, 0,
                      {&NextCostume01, &NextCostume02, &NextCostume03}, {&newCostume01, &newCostume02, &newCostume03},
                      effect, select);
    }
};

class TOWN_CostumeController : public OutfitDispenser {
    DH_COMPONENT(TOWN_CostumeController, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumeListShop;
    std::vector<engine::Ref<engine::GameObject>> garmentBagsShop;
    engine::Ref<engine::ParticleSystem> PEShop;

    void GenerateCostumes_Shop();
    void SelectNextCostume();
    static void describe(engine::Describe<TOWN_CostumeController>& d);
};

/// A shop rack and a house rack, each with its own list (AIRPORT, MALL).
class ShopHouseCostumes : public OutfitDispenser {
    DH_COMPONENT(ShopHouseCostumes, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumeListShop, costumeListHouse;
    std::vector<engine::Ref<engine::GameObject>> garmentBagsShop, garmentBagsHouse;
    engine::Ref<engine::ParticleSystem> PEShop, PEHouse;

    void GenerateCostumes_Shop();
    void GenerateCostumes_House();
    void SelectNextCostume();   ///< on costumeListShop
    void SelectNextCostume02(); ///< on costumeListHouse
    static void describe(engine::Describe<ShopHouseCostumes>& d);
};

class AIRPORT_CostumeController : public ShopHouseCostumes {
    DH_COMPONENT(AIRPORT_CostumeController, ShopHouseCostumes)
  public:
    static void describe(engine::Describe<AIRPORT_CostumeController>&) {}
};

class MALL_CostumeController : public ShopHouseCostumes {
    DH_COMPONENT(MALL_CostumeController, ShopHouseCostumes)
  public:
    static void describe(engine::Describe<MALL_CostumeController>&) {}
};

class HOSPITAL_CostumeController : public OutfitDispenser {
    DH_COMPONENT(HOSPITAL_CostumeController, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumeList;
    std::vector<engine::Ref<engine::GameObject>> garmentBags01, garmentBags02;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;

    void GenerateCostumes01();
    void GenerateCostumes02();
    void SelectNextCostume();
    static void describe(engine::Describe<HOSPITAL_CostumeController>& d);
};

/// Two lists and two racks (HOTEL, HALLOWEEN, TOWER level 5).
class TwoListCostumes : public OutfitDispenser {
    DH_COMPONENT(TwoListCostumes, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumeList, costumeList02;
    std::vector<engine::Ref<engine::GameObject>> garmentBags01, garmentBags02;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;

    void SelectNextCostume();   ///< on costumeList
    void SelectNextCostume02(); ///< on costumeList02
    static void describe(engine::Describe<TwoListCostumes>& d);

  protected:
    void fromFirstList(const std::string& generator, std::vector<engine::Ref<engine::GameObject>>& bags,
                       engine::Ref<engine::ParticleSystem>& effect);
    void fromSecondList(const std::string& generator);
};

/// Three buttons: costumeList on either rack, costumeList02 on the second (HOTEL, HALLOWEEN).
class ThreeButtonCostumes : public TwoListCostumes {
    DH_COMPONENT(ThreeButtonCostumes, TwoListCostumes)
  public:
    void GenerateCostumes01();
    void GenerateCostumes02();
    void GenerateCostumes03();
    static void describe(engine::Describe<ThreeButtonCostumes>& d);
};

class HOTEL_CostumeController : public ThreeButtonCostumes {
    DH_COMPONENT(HOTEL_CostumeController, ThreeButtonCostumes)
  public:
    static void describe(engine::Describe<HOTEL_CostumeController>&) {}
};

class HALLOWEEN_CostumeController : public ThreeButtonCostumes {
    DH_COMPONENT(HALLOWEEN_CostumeController, ThreeButtonCostumes)
  public:
    static void describe(engine::Describe<HALLOWEEN_CostumeController>&) {}
};

class TOWER_CostumeController_L05 : public TwoListCostumes {
    DH_COMPONENT(TOWER_CostumeController_L05, TwoListCostumes)
  public:
    void GenerateCostumes01(); ///< costumeList on garmentBags01
    void GenerateCostumes02(); ///< costumeList02 on garmentBags02
    static void describe(engine::Describe<TOWER_CostumeController_L05>& d);
};

/// One list, one rack (SCHOOL, TOWER level 3).
class OneRackCostumes : public OutfitDispenser {
    DH_COMPONENT(OneRackCostumes, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumeList;
    std::vector<engine::Ref<engine::GameObject>> garmentBags01;
    engine::Ref<engine::ParticleSystem> myPE01;

    void GenerateCostumes();
    void SelectNextCostume();
    static void describe(engine::Describe<OneRackCostumes>& d);
};

class SCHOOL_CostumeController : public OneRackCostumes {
    DH_COMPONENT(SCHOOL_CostumeController, OneRackCostumes)
  public:
    static void describe(engine::Describe<SCHOOL_CostumeController>&) {}
};

class TOWER_CostumeController_L03 : public OneRackCostumes {
    DH_COMPONENT(TOWER_CostumeController_L03, OneRackCostumes)
  public:
    static void describe(engine::Describe<TOWER_CostumeController_L03>&) {}
};

/// The clean load laid out beside the town's washing machine at the end of a wash.
class TOWN_WashingMachineController : public OutfitDispenser {
    DH_COMPONENT(TOWN_WashingMachineController, OutfitDispenser)
  public:
    std::vector<engine::TemplateRef> costumesList;
    std::vector<engine::Ref<engine::GameObject>> costumeLocations;
    engine::Ref<engine::ParticleSystem> PEShop;

    void GenerateCostumes_WashingMachine();
    void SelectNextCostume();
    static void describe(engine::Describe<TOWN_WashingMachineController>& d);
};
