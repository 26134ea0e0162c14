#pragma once
// The hotel's services on the high street: the afternoon tea room's two
// tables, the pool terrace's ice creams and drinks, and the tennis and pool
// shops. Each serving operation is called by one of the level's in-scene
// buttons and creates every template of its list, in list order, at the
// template's own position and rotation (the templates stand where they are
// served), handing each copy to the persistent prop list under propsParent;
// then the set's particle effect and mySE play.
//
// Tea (ServeDinnerTable01 / 02): the table's cupcakes, then its pies, each
// pie's XMAS_Dinner_Dish uncovered so portions can be taken from it, then the
// teapot. A pie template without an XMAS_Dinner_Dish is still served and is
// named in the log ("Problem inside HOTEL_AfternoonTeaController >
// ServeDinnerTable01(): ...").
//
// Shops (GenerateTennisShop / GeneratePoolShop): the window cover hides, the
// shop's props are created, its costume button shows and is told "Reveal",
// the unlock button hides and PERSISTENCE remembers the shop is open for the
// rest of the run. On the first frame an open shop gets the same look again
// without creating anything. A second call for a shop already open (the
// button is hidden then, so only a stray call can do it) leaves it as it is:
// its props are never created twice.
#include "locations/dispenser.h"

namespace engine {
class Animator;
}

class HOTEL_AfternoonTeaController : public Dispenser {
    DH_COMPONENT(HOTEL_AfternoonTeaController, Dispenser)
  public:
    std::vector<engine::TemplateRef> cupCakesTable01, PiesTable01;
    engine::TemplateRef TeaPot01;
    engine::Ref<engine::ParticleSystem> myPE01;
    std::vector<engine::TemplateRef> cupCakesTable02, PiesTable02;
    engine::TemplateRef TeaPot02;
    engine::Ref<engine::ParticleSystem> myPE02;

    void ServeDinnerTable01();
    void ServeDinnerTable02();
    static void describe(engine::Describe<HOTEL_AfternoonTeaController>& d);

  private:
    void serveTable(const std::vector<engine::TemplateRef>& cupCakes, const std::vector<engine::TemplateRef>& pies,
                    const engine::TemplateRef& teaPot, engine::Ref<engine::ParticleSystem>& effect,
                    const std::string& generator);
};

class HOTEL_PoolTerraceController : public Dispenser {
    DH_COMPONENT(HOTEL_PoolTerraceController, Dispenser)
  public:
    std::vector<engine::TemplateRef> Icecreams, Drinks;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;

    void ServeIcecreams(); ///< Icecreams, then myPE01 and mySE
    void ServeDrinks();    ///< Drinks, then myPE02 and mySE
    static void describe(engine::Describe<HOTEL_PoolTerraceController>& d);
};

class HOTEL_ShopController : public Dispenser {
    DH_COMPONENT(HOTEL_ShopController, Dispenser)
  public:
    std::vector<engine::TemplateRef> TennisShopProps, PoolShopProps;
    engine::Ref<engine::GameObject> TennisShopWindow, PoolShopWindow; ///< the covers
    engine::Ref<engine::GameObject> TennisShopButton, PoolShopButton; ///< the unlock buttons
    engine::Ref<engine::GameObject> TennisCostumeButton, PoolCostumeButton;
    engine::Ref<engine::Animator> TennisCostumeAnimator, PoolCostumeAnimator;
    engine::Ref<engine::ParticleSystem> myPE01, myPE02;

    void GenerateTennisShop();
    void GeneratePoolShop();
    /// propsParent, then the open look for each shop already open.
    void onFirstFrame() override;
    static void describe(engine::Describe<HOTEL_ShopController>& d);

  private:
    struct Shop {
        std::vector<engine::TemplateRef>& props;
        engine::Ref<engine::GameObject>& window;
        engine::Ref<engine::GameObject>& button;
        engine::Ref<engine::GameObject>& costumeButton;
        engine::Ref<engine::Animator>& costumeAnimator;
        engine::Ref<engine::ParticleSystem>& effect;
        bool& open;
    };
    Shop tennis(bool& open);
    Shop pool(bool& open);
    void openShop(Shop shop, const std::string& generator);
    /// Window and unlock button hidden, costume button shown and told "Reveal".
    static void showOpen(Shop& shop);
};
