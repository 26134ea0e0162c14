// Parcels that let props out: front-door parcels collected then opened, the
// no-repeat draw they share, the pizza box's slices, presents, shopping bags,
// suitcases and the growing plant.
#include "engine/core/pack.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_gifts.h"
#include "props/prop_parcels.h"
#include "props/prop_pizza_box.h"
#include "props/recent_picks.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/props/prop_scene.h"
#include "tests/support/shipped_game.h"

#include <algorithm>
#include <set>

namespace {

using prop_tests::FloorSetup;

// Builds a small prop world and drives each kind of parcel through it by simulated touches or
// direct calls. Set-up copies the shipped common pack, adds eight numbered stock props and one
// opened pizza box, hands the pack to the game, then creates the registry object and one floor.
// Tests make a parcel from scene text, run a frame so its components start, then pick and release
// it and look at what came out. The numbered names let a test tell which template a draw chose,
// and tests that draw at random seed the game's generator first.
class Parcels : public prop_tests::PropTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines below already use the game and its
        // pack.
        PropTest::SetUp();
        // Stock templates "props/item0" ... ("props/itemN-1"): small props that fall and land.
        auto pack = engine::Pack::fromSettings(game->pack().settings(), DH_SOURCE_DIR "/content/common");
        for (int i = 0; i < kItems; ++i) {
            engine::ContentErrors errors;
            // The number is spliced between two raw strings, so i = 3 gives an object named
            // "item3". The floorOffset of 0.2 matches the foot placed 0.2 below the centre, and
            // the landing check in the grocery bag test relies on that height.
            auto built = pack->buildSceneText(R"({"objects": [{"name": "item)" + std::to_string(i) +
                                                  R"(", "layer": "LayerProp",
                "components": [{"type": "Prop_Controller", "floorOffset": 0.2},
                               {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                               {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true},
                               {"type": "SortingGroup", "sortingLayerName": "Floor01"}],
                "children": [{"name": "Foot", "layer": "PropFoot", "position": [0, -0.2],
                  "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.2, 0.1], "isTrigger": true}]}]}]})",
                                              "item.json", errors);
            // A fatal failure in set-up makes the test body be skipped. It also comes before
            // front(), which must not be called on an empty result.
            ASSERT_TRUE(errors.empty());
            pack->addTemplate("props/item" + std::to_string(i), std::move(built.front()));
        }
        // An opened pizza box whose pictures of 5 to 1 slices are told apart by name.
        engine::ContentErrors errors;
        // The box starts with a picture that is none of the five portion pictures, so the first
        // slice taken visibly changes the sprite.
        auto built = pack->buildSceneText(R"({"objects": [{"name": "OpenBox", "layer": "LayerProp",
            "components": [{"type": "Prop_Controller"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "SpriteRenderer", "sprite": "art/props/pizza_box.svg"},
                           {"type": "Prop_PizzaBox_Open", "portions05": "art/props/apple.svg", "portions04": "art/props/pear.svg",
                            "portions03": "art/props/egg.svg", "portions02": "art/props/cheese.svg",
                            "portions01": "art/props/carrot.svg"}]}]})",
                                          "open.json", errors);
        ASSERT_TRUE(errors.empty());
        pack->addTemplate("props/open_pizza", std::move(built.front()));
        // The pack is moved into the game here, so every template must have been added before this
        // line.
        game->usePack(std::move(pack));
        one(R"({"name": "Registry", "components": [{"type": "PERSISTENCE"}]})");
        // The registry object has to exist before its instance is used. The gifts are later
        // expected to have this same parent.
        PERSISTENCE::instance->PropsParent = propsParent;
        // Floor 1 lies at y = -2, so a stock prop with its 0.2 offset comes to rest at about -1.8.
        addFloor({.number = 1, .y = -2.0f});
    }

    static std::string stock(int n) {
        // Builds a JSON array of template paths: stock(2) gives ["props/item0", "props/item1"] and
        // stock(0) gives an empty array.
        std::string list = "[";
        for (int i = 0; i < n; ++i) list += (i ? ", \"props/item" : "\"props/item") + std::to_string(i) + "\"";
        return list + "]";
    }
    /// Which stock template a created prop was made from: "itemK" -> K.
    static int stockIndex(const engine::GameObject* o) {
        const std::string& n = o->name();
        // Names without the "item" prefix give -1, which is no valid stock index. A name that
        // starts with "item" must go on with digits, or stoi throws.
        return n.rfind("item", 0) == 0 ? std::stoi(n.substr(4)) : -1;
    }
    static bool listed(const engine::GameObject* o) {
        const auto& all = PERSIST_PROPS::instance->allProps;
        // Demands exactly one entry, so a prop registered twice fails as surely as one never
        // registered. Only addresses are compared; the object itself is not read.
        return std::count_if(all.begin(), all.end(), [o](const auto& r) { return r.get() == o; }) == 1;
    }
    static bool falls(const engine::GameObject* o) {
        // Stock templates start Kinematic, so Dynamic shows that opening the parcel set the prop
        // falling. The object must have a Rigidbody2D.
        return o->getComponent<engine::Rigidbody2D>()->bodyType == engine::BodyType::Dynamic;
    }

    /// A front-door parcel prop with its kind component, a hidden sprite and a large door-side collider.
    Prop_Controller* addParcel(const std::string& name, const std::string& tag, const std::string& kind,
                               engine::Vec3 at = {1, 0, -12}) {
        // The extra children begin with a comma because they are appended to a child list already
        // begun. The kind component sits on its own child, so its references to siblings are
        // written as "../Large" and "../Art", and tests look it up with getComponentInChildren.
        return addProp(name, at, "", tag,
                       R"(, {"name": "Large", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]},
                            {"name": "Kind", "components": [)" + kind + "]}");
    }
    // Several tests write 8 for the list length and 7 for the index that is never drawn, so those
    // literals must change along with this value.
    static constexpr int kItems = 8;
};

TEST_F(Parcels, RecentPicksNeverGiveTheLastTemplateNorOneOfTheFiveBefore) {
    game->random().setSeed(7);
    RecentPicks history;
    std::vector<int> picks;
    // Eight entries leave indices 0 to 6 to draw from. With five of them barred by the history, at
    // least two choices remain each time.
    for (int i = 0; i < 300; ++i) picks.push_back(history.draw(8, "test"));
    for (size_t i = 0; i < picks.size(); ++i) {
        ASSERT_GE(picks[i], 0);
        ASSERT_LT(picks[i], 7) << "the last of eight is never drawn";
        // The bound back <= i keeps the unsigned i - back from wrapping below zero: draw 2 is
        // compared with draws 1 and 0 only.
        for (size_t back = 1; back <= 5 && back <= i; ++back) ASSERT_NE(picks[i], picks[i - back]) << "draw " << i;
    }
    // History counts backwards from 1, the newest. After 300 draws at(1) is picks[299] and at(5)
    // is picks[295].
    EXPECT_EQ(history.at(1), picks.back());
    EXPECT_EQ(history.at(5), picks[picks.size() - 5]);
    // An unused slot reads 1000, which is outside the indices drawn here and so bars none of them.
    EXPECT_EQ(RecentPicks().at(3), 1000);

    // Lists too short for the rule still give an index (and say so) instead of drawing for ever.
    RecentPicks shortList;
    // Six entries leave only indices 0 to 4. If the first five draws all differ, the sixth finds
    // every one barred, which is the case that needs the fallback.
    for (int i = 0; i < 6; ++i) EXPECT_LT(shortList.draw(6, "ShortList"), 5);
    EXPECT_TRUE(engine::Log::contains("Problem inside ShortList"));
    RecentPicks one, none;
    // A single entry is still returned although it is also the last of its list. An empty list
    // gives -1, which must not be used as an index.
    EXPECT_EQ(one.draw(1, "One"), 0);
    EXPECT_EQ(none.draw(0, "None"), -1);
}

TEST_F(Parcels, AGroceryBagIsCollectedThenOpensIntoFourDifferentPropsThatFallAndLand) {
    game->random().setSeed(3);
    Prop_Controller* bag = addParcel("Bag", "GroceryBag", R"({"type": "Prop_GroceryBag", "GroceryList": )" + stock(8) +
                                                             R"(, "LargeCollider": "../Large", "mySpriteRenderer": "../Art"})");
    auto* sprite = bag->gameObject().find("Art")->getComponent<engine::SpriteRenderer>();
    // Hidden beforehand so that the later check proves collecting turns the sprite on.
    sprite->setEnabled(false);
    frames(1);
    auto* kind = bag->gameObject().getComponentInChildren<Prop_GroceryBag>();
    ASSERT_NE(kind, nullptr);
    EXPECT_FLOAT_EQ(kind->Offset1.x, -0.5f);
    EXPECT_FLOAT_EQ(kind->Offset4.x, 0.5f);

    pick(*bag);
    EXPECT_TRUE(kind->isCollected);
    EXPECT_TRUE(sprite->enabled());
    // The large door-side collider serves only until the parcel is collected.
    EXPECT_FALSE(bag->gameObject().find("Large")->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(kind->newGift01.get(), nullptr) << "collecting does not open";
    EXPECT_TRUE(listed(&bag->gameObject()));
    release(*bag);
    settle(*bag);

    pick(*bag);
    // Read after the opening touch, because the gifts are measured from where the bag is at that
    // moment, not from where it was created.
    const engine::Vec3 held = bag->gameObject().position();
    EXPECT_FALSE(sprite->enabled());
    engine::GameObject* gifts[] = {kind->newGift01.get(), kind->newGift02.get(), kind->newGift03.get(),
                                   kind->newGift04.get()};
    // These match Offset1 to Offset4 in order: a bag held at x = 1 would put its gifts at 0.5,
    // 0.8, 1.2 and 1.5.
    const float xs[] = {-0.5f, -0.2f, 0.2f, 0.5f};
    std::set<int> kinds;
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(gifts[i], nullptr);
        EXPECT_NEAR(gifts[i]->position().x, held.x + xs[i], 1e-4);
        EXPECT_NEAR(gifts[i]->position().z, -2.0f, 1e-4);
        EXPECT_EQ(gifts[i]->parent(), propsParent);
        EXPECT_TRUE(listed(gifts[i]));
        EXPECT_TRUE(falls(gifts[i]));
        // A set drops repeats, so a size of four after the loop means four different templates.
        kinds.insert(stockIndex(gifts[i]));
        EXPECT_NE(stockIndex(gifts[i]), 7) << "the last template is never drawn";
    }
    EXPECT_EQ(kinds.size(), 4u);

    // The two runs bracket the one-second delay: still active at 0.9 s, gone by 1.1 s.
    game->runFor(0.9, kFrame);
    EXPECT_TRUE(bag->gameObject().activeSelf());
    game->runFor(0.2, kFrame);
    EXPECT_FALSE(bag->gameObject().activeSelf()) << "gone a second after opening";
    // Gives the gifts time to reach the floor, where they should turn kinematic again and take the
    // floor's sorting layer.
    game->runFor(2.0, kFrame);
    for (engine::GameObject* g : gifts) {
        Prop_Controller* p = g->getComponent<Prop_Controller>();
        EXPECT_TRUE(isKinematic(*p)) << g->name() << " landed";
        EXPECT_EQ(layerOf(*p), "Floor01");
        // Floor height plus the stock floorOffset, -1.8 in all.
        EXPECT_NEAR(g->position().y, -2.0f + 0.2f, 0.05);
    }

    // A second bag's picks avoid the first bag's: one history for all grocery bags.
    Prop_Controller* second = addParcel("Bag2", "GroceryBag", R"({"type": "Prop_GroceryBag", "GroceryList": )" +
                                                                  stock(8) + R"(, "isCollected": true})");
    frames(1);
    pick(*second);
    auto* kind2 = second->gameObject().getComponentInChildren<Prop_GroceryBag>();
    ASSERT_NE(kind2->newGift01.get(), nullptr);
    // Only the first gift is compared. The five remembered picks still hold all four from the
    // first bag at that draw, but by the third draw the oldest would have dropped out and could
    // come up again.
    EXPECT_EQ(kinds.count(stockIndex(kind2->newGift01.get())), 0u);
}

TEST_F(Parcels, TheSchoolBagKeepsItsGivenContentsUnlessToldToRandomise) {
    // The given contents repeat item7, which a random draw could produce neither twice in a row
    // nor, as the last of eight, at all. Seeing it come out therefore shows that contentsOfBag was
    // used.
    Prop_Controller* bag = addParcel("Bag", "GroceryBag", R"({"type": "Prop_GroceryBag_SCHOOL", "isCollected": true,
        "GroceryList": )" + stock(8) + R"(, "contentsOfBag": ["props/item7", "props/item7", "props/item6", "props/item5"]})");
    frames(1);
    pick(*bag);
    auto* kind = bag->gameObject().getComponentInChildren<Prop_GroceryBag_SCHOOL>();
    ASSERT_NE(kind->newGift04.get(), nullptr);
    EXPECT_EQ(stockIndex(kind->newGift01.get()), 7);
    EXPECT_EQ(stockIndex(kind->newGift04.get()), 5);
}

TEST_F(Parcels, DeliveryBoxesOpenIntoOnePropEachAndRepeatNoneOfTheLastFive) {
    game->random().setSeed(11);
    std::vector<int> picks;
    for (int i = 0; i < 6; ++i) {
        // Boxes stand two units apart, from x = -5 to x = 5.
        Prop_Controller* box = addParcel("Box" + std::to_string(i), "DeliveryBox",
                                         R"({"type": "Prop_DeliveryBox", "PresentList": )" +
                                             stock(8) + "}",
                                         {float(i) * 2 - 5, 0, -12});
        frames(1);
        auto* kind = box->gameObject().getComponentInChildren<Prop_DeliveryBox>();
        pick(*box);
        // Each box needs two touches, and between them it is released and given two frames.
        EXPECT_EQ(kind->newGift.get(), nullptr) << "the first touch only collects";
        release(*box);
        frames(2);
        pick(*box);
        engine::GameObject* gift = kind->newGift.get();
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(listed(gift));
        EXPECT_TRUE(falls(gift));
        picks.push_back(stockIndex(gift));
        pick(*box); // touches while it goes change nothing
        EXPECT_EQ(kind->newGift.get(), gift);
        release(*box);
    }
    // Six boxes are the fewest that fill the window: the sixth pick is compared with all five
    // before it.
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], 7);
        for (size_t back = 1; back <= 5 && back <= i; ++back) EXPECT_NE(picks[i], picks[i - back]);
    }
}

TEST_F(Parcels, APizzaBoxOpensOnceAndItsSlicesCountDownUntilTheBoxGoes) {
    Prop_Controller* box = addParcel("Pizza", "PizzaBox", R"({"type": "Prop_PizzaBox_Closed", "openPizzaBox": "props/open_pizza"})");
    frames(1);
    auto* closed = box->gameObject().getComponentInChildren<Prop_PizzaBox_Closed>();
    // The scene text sets no propsParent on the component, so it must have found the parent by
    // itself.
    EXPECT_EQ(closed->propsParent.get(), propsParent);
    pick(*box);
    EXPECT_TRUE(closed->isCollected);
    EXPECT_TRUE(listed(&box->gameObject()));
    pick(*box);
    engine::GameObject* open = closed->newGift.get();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(closed->isOpened);
    pick(*box);
    pick(*box);
    EXPECT_EQ(closed->newGift.get(), open) << "opens once";
    // Counting by name catches a second open box, which comparing newGift alone could miss if the
    // extra box were listed but not stored there. Empty references in the list are skipped.
    EXPECT_EQ(std::count_if(PERSIST_PROPS::instance->allProps.begin(), PERSIST_PROPS::instance->allProps.end(),
                            [](const auto& r) { return r && r->name() == "OpenBox"; }),
              1);
    game->runFor(1.1, kFrame);
    EXPECT_FALSE(box->gameObject().activeSelf());
    // Besides being switched off, the spent box is moved to y = 25.
    EXPECT_NEAR(box->gameObject().position().y, 25.0f, 1e-4);

    auto* pizza = open->getComponent<Prop_PizzaBox_Open>();
    auto* sprite = open->getComponent<engine::SpriteRenderer>();
    // In order, the pictures for 5, 4, 3, 2 and 1 slices left, so the first removal must show
    // "apple".
    const char* shown[] = {"apple", "pear", "egg", "cheese", "carrot"};
    for (const char* s : shown) {
        pizza->RemovePortion();
        // Checking while slices remain must not finish the pizza, so it is called after each
        // removal.
        pizza->CheckIfPizzaIsFinished();
        EXPECT_NE(sprite->sprite.path().find(s), std::string::npos) << s;
    }
    EXPECT_FALSE(pizza->pizzaIsFinished);
    // The sixth removal sets the finished flag at once, but no picture stands for zero slices. The
    // box itself goes only after the check that follows.
    pizza->RemovePortion();
    EXPECT_TRUE(pizza->pizzaIsFinished);
    EXPECT_NE(sprite->sprite.path().find("carrot"), std::string::npos) << "the last slice leaves the picture as it was";
    pizza->CheckIfPizzaIsFinished();
    frames(1);
    // The open box may no longer exist here. listed() only compares its address, so the pointer
    // must not be dereferenced from this point on.
    EXPECT_FALSE(listed(open));
    EXPECT_EQ(game->find("PersistProps/OpenBox"), nullptr);
}

TEST_F(Parcels, APresentOpensOnceIntoAPropFromThePresentListAndGoesAfterTenSeconds) {
    // The list is replaced by three known templates. As the last is never drawn, only item0 or
    // item1 can come out.
    PERSIST_PROPS::instance->PresentProps.clear();
    for (int i = 0; i < 3; ++i)
        PERSIST_PROPS::instance->PresentProps.push_back({game->pack().findTemplate("props/item" + std::to_string(i))});
    game->random().setSeed(5);
    // The present component sits two levels below the root, yet it is the root that must vanish at
    // the end.
    engine::GameObject* root = one(R"({"name": "Present", "position": [2, 0, -12], "children": [{"name": "Wrap",
        "children": [{"name": "Gift", "components": [{"type": "SpriteRenderer"},
            {"type": "BoxCollider2D", "isTrigger": true}, {"type": "Prop_Present", "presentButton": "Button"}],
          "children": [{"name": "Button", "components": [{"type": "Tap_Controller", "triggerPresent": true}]}]}]}]})");
    frames(1);
    auto* present = root->getComponentInChildren<Prop_Present>();
    present->TriggerPresent();
    EXPECT_FALSE(root->find("Wrap/Gift/Button")->activeSelf());
    EXPECT_FALSE(present->myBoxCollider2D->enabled());
    EXPECT_FALSE(present->mySpriteRenderer->enabled());
    engine::GameObject* gift = present->newPresent.get();
    ASSERT_NE(gift, nullptr);
    EXPECT_LT(stockIndex(gift), 2) << "never the last of the list";
    EXPECT_TRUE(listed(gift));
    EXPECT_EQ(gift->parent(), propsParent);
    // A second trigger must leave the first gift in place rather than make another.
    present->TriggerPresent();
    EXPECT_EQ(present->newPresent.get(), gift);
    // The two runs bracket the ten-second delay, looking at 9.8 s and again at 10.1 s.
    game->runFor(9.8, kFrame);
    EXPECT_TRUE(root->activeSelf());
    game->runFor(0.3, kFrame);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(gift->activeInHierarchy()) << "what came out stays";
}

TEST_F(Parcels, AShoppingBagHoldsFiveAndLetsThemOutWhereItStands) {
    engine::GameObject* bagObject = one(R"({"name": "Shopping", "position": [3, 1, 0], "components": [{"type": "Prop_ShoppingBag"}]})");
    auto* bag = bagObject->getComponent<Prop_ShoppingBag>();
    for (int i = 0; i < 5; ++i) bag->AddItemToBagNamed("props/item" + std::to_string(i));
    EXPECT_EQ(bag->itemCount, 5);
    // Clearing the log ensures the message looked for below comes from the sixth add and not from
    // an earlier one.
    engine::Log::clear();
    bag->AddItemToBagNamed("props/item5");
    EXPECT_TRUE(engine::Log::contains("Problem inside : Prop_ShoppingBag"));
    EXPECT_EQ(bag->itemCount, 5);
    // Slots count from 1 and templates from 0, so the fifth slot holds item4. The refused item5
    // must not have replaced it.
    EXPECT_EQ(bag->item05.target->name(), "props/item4");

    // The emptied bag is only deactivated and still counts as a root, so the total rises by
    // exactly the five copies.
    const size_t before = game->roots().size();
    bag->RemoveItemsFromBag();
    EXPECT_FALSE(bagObject->activeSelf());
    EXPECT_EQ(game->roots().size(), before + 5) << "copies at the top of the scene, not listed";
}

TEST_F(Parcels, ASuitcaseOpensAndClosesOnTaps) {
    engine::GameObject* o = one(R"({"name": "Case", "components": [{"type": "SpriteRenderer"},
        {"type": "BoxCollider2D", "size": [1.76, 1.3]}, {"type": "AudioSource"},
        {"type": "Prop_Suitcase", "SuitcaseBack": "Back", "ContainerGO": "Inside", "mySE": ".",
         "openSuitcaseSprite": "art/props/present.svg", "closedSuitcaseSprite": "art/props/handbag.svg"}],
        "children": [{"name": "Back", "active": false}, {"name": "Inside", "active": false}]})");
    auto* suitcase = o->getComponent<Prop_Suitcase>();
    auto* box = o->getComponent<engine::BoxCollider2D>();
    // Opening lowers the collider's centre by 0.2 and adds 0.4 to its height. The top edge stays
    // at 0.65 while the bottom moves from -0.65 to -1.05. The third step shows that a closed case
    // can be opened again.
    const struct {
        bool open;
        float offsetY, height;
        const char* sprite;
    } steps[] = {{true, -0.2f, 1.7f, "present"}, {false, 0.0f, 1.3f, "handbag"}, {true, -0.2f, 1.7f, "present"}};
    for (const auto& s : steps) {
        suitcase->TriggerSuitcase();
        EXPECT_EQ(suitcase->isOpen, s.open);
        EXPECT_FLOAT_EQ(box->offset->y, s.offsetY);
        EXPECT_FLOAT_EQ(box->size->y, s.height);
        // The width must keep the value from the scene text; only offset and height change.
        EXPECT_FLOAT_EQ(box->size->x, 1.76f);
        EXPECT_EQ(o->find("Back")->activeSelf(), s.open);
        EXPECT_EQ(o->find("Inside")->activeSelf(), s.open);
        EXPECT_NE(o->getComponent<engine::SpriteRenderer>()->sprite.path().find(s.sprite), std::string::npos);
    }
}

TEST_F(Parcels, AGrowingPlantGrowsThreeStepsThenStartsBare) {
    // The scene text asks for state 2 and a disabled sprite, so the first check shows that the
    // stored state is reset to 0.
    engine::GameObject* o = one(R"({"name": "Plant", "components": [{"type": "SpriteRenderer", "enabled": false},
        {"type": "Prop_GrowingPlant", "currentState": 2, "firstLeaves": "art/props/pear.svg",
         "secondLeaves": "art/props/apple.svg", "fullyGrown": "art/props/cactus.svg"}]})");
    auto* plant = o->getComponent<Prop_GrowingPlant>();
    auto* sprite = o->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(plant->currentState, 0) << "every plant starts bare";
    for (const char* s : {"pear", "apple", "cactus"}) {
        plant->Grow();
        EXPECT_TRUE(sprite->enabled());
        EXPECT_NE(sprite->sprite.path().find(s), std::string::npos);
    }
    // The fourth call wraps round: the sprite is hidden and the state returns to 0.
    plant->Grow();
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(plant->currentState, 0);
}

} // namespace

namespace {

// The town's delivered pizza: collected, opened into the open box, and served slice by slice.
class ShippedParcels : public testing_support::SamplerGame {};

// Plays the shipped pizza parcel from delivery to last slice, using the real template in place of
// hand-written scene text. Slices are taken by touch here, so the link between a slice leaving and
// the box's count is covered as well.
TEST_F(ShippedParcels, TheTownPizzaBoxOpensIntoSixSlicesAndGoesWithTheLast) {

    const engine::Template* tpl = game.pack().findTemplate("@common/props/pizza_box");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* parcel = game.instantiate(*tpl, {-1.0f, -6.22f, -12.0f}, engine::Quat(1, 0, 0, 0),
                                                  game.find("PERSIST_PROPS"));
    game.runFor(0.1, 1.0 / 60.0);
    auto* box = parcel->getComponent<Prop_Controller>();
    // The first touch collects the parcel and the second opens it, with a short run after each so
    // the game can react.
    for (int touch = 0; touch < 2; ++touch) {
        box->OnTouchBegan();
        box->OnTouchEnded();
        game.runFor(0.1, 1.0 / 60.0);
    }
    engine::GameObject* open = parcel->getComponent<Prop_PizzaBox_Closed>()->newGift.get();
    ASSERT_NE(open, nullptr);
    // Long enough for the closed box to disappear and for the open one to fall and land.
    game.runFor(2.0, 1.0 / 60.0);
    EXPECT_FALSE(parcel->activeSelf());
    auto* openProp = open->getComponent<Prop_Controller>();
    EXPECT_EQ(openProp->mySortingGroup->sortingLayerName, "Floor12") << "the open box lands on the ground floor";

    // The box is expected to be destroyed during the loop. This reference then turns false,
    // whereas the raw pointer would dangle, so the loop tests it before reading the children
    // again.
    engine::Ref<engine::GameObject> alive(open);
    std::vector<engine::Ref<engine::GameObject>> served;
    for (int i = 0; i < 6 && alive; ++i) {
        SCOPED_TRACE(i);
        Prop_Controller* slice = nullptr;
        // Inactive children are passed over. If several active props are found, the last one is
        // used.
        for (engine::GameObject* child : open->children())
            if (child->activeSelf())
                if (auto* p = child->getComponent<Prop_Controller>()) slice = p;
        ASSERT_NE(slice, nullptr) << "a slice waits in the box";
        slice->OnTouchBegan();
        slice->OnTouchEnded();
        // Kept as references so the final check can tell a slice that was destroyed from one still
        // in the scene.
        served.emplace_back(&slice->gameObject());
        // Gives the box a second to offer its next slice or, after the sixth, to go.
        game.runFor(1.0, 1.0 / 60.0);
    }
    // Reaching six shows that the box did not go early, since the loop stops as soon as it is
    // gone.
    EXPECT_EQ(served.size(), 6u);
    EXPECT_FALSE(alive) << "the empty box goes with the last slice";
    for (const auto& s : served) EXPECT_TRUE(s && s->activeInHierarchy());
}

} // namespace
