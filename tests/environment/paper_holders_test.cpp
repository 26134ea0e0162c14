// Toilet-roll and kitchen-roll holders: counts kept in the registry, one
// sheet hanging at a time, empty rolls and refills, and the two sheet pools.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_paper_holders.h"
#include "props/prop_controller.h"
#include "props/prop_food.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

#include <cmath>
#include <string>

namespace {

using testing_support::jsonNumber;

// Holders are built showing the full picture, so seeing the empty one means that the holder
// changed it.
constexpr const char* kFull = "art/props/toilet_roll.svg";
constexpr const char* kEmpty = "art/props/toilet_paper.svg";

// These tests run on the shipped "common" pack because the holders and addSheet need its
// props/toilet_paper template. If the pack fails to load, SetUp stops with the first content
// error.
class PaperHolders : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("common", errors)) << (errors.empty() ? "" : errors.front().text());
    }

    /// The registry (with `sheets` on the upstairs-left slot, `right` upstairs right) and the prop list.
    void addRegistry(int sheets, int right = 12) {
        // Call this before adding a toilet-roll holder, which takes its count from the registry as
        // it loads. The prop list comes first in the text, and the registry points to it by path.
        load(R"({"objects": [
          {"name": "PERSIST_PROPS", "components": [{"type": "PERSIST_PROPS"}]},
          {"name": "Registry", "components": [{"type": "PERSISTENCE", "PropsParent": "/PERSIST_PROPS",
            "sheetsLeftUpstairs01": )" + std::to_string(sheets) + R"(, "sheetsLeftUpstairs02": )" +
             std::to_string(right) + R"(}]}]})");
    }
    // The slot decides which registry count the holder uses: upstairsLeft goes with
    // sheetsLeftUpstairs01 and upstairsRight with sheetsLeftUpstairs02. The holder stands at x =
    // 0, where hangingAt(0) looks.
    ENV_ToiletRollHolder* addToiletHolder(const std::string& slot = "upstairsLeft") {
        engine::GameObject* o = one(R"({"name": "Holder", "layer": "LayerFixture", "position": [0, 0, -5],
            "components": [{"type": "SpriteRenderer", "sprite": ")" + std::string(kFull) + R"("},
              {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
              {"type": "ENV_ToiletRollHolder", "thisToiletRollHolder": ")" + slot + R"(", "myCollider": ".",
               "fullRoll": ")" + kFull + R"(", "emptyRoll": ")" + kEmpty + R"(", "mySheetOfToiletPaper": "props/toilet_paper"}]})");
        return o->getComponent<ENV_ToiletRollHolder>();
    }
    // Unlike the toilet-roll holder, this one is given its count in its own scene text. It stands
    // at x = 4, well clear of the other, and makes its sheets from the same template, so
    // hangingAt(4) can count them.
    ENV_KitchenRollHolder* addKitchenHolder(int sheets) {
        engine::GameObject* o = one(R"({"name": "KitchenHolder", "layer": "LayerFixture", "position": [4, 0, -5],
            "components": [{"type": "SpriteRenderer", "sprite": ")" + std::string(kFull) + R"("},
              {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
              {"type": "ENV_KitchenRollHolder", "sheetsRemaining": )" + std::to_string(sheets) + R"(, "myCollider": ".",
               "fullRoll": ")" + kFull + R"(", "emptyRoll": ")" + kEmpty + R"(", "mySheetOfKitchenPaper": "props/toilet_paper"}]})");
        return o->getComponent<ENV_KitchenRollHolder>();
    }
    /// A sheet hanging at the holder, as the scene data places the first one.
    Prop_Controller* addSheet(engine::Vec2 at) {
        engine::GameObject* o = game->instantiate(*game->pack().findTemplate("props/toilet_paper"),
                                                  {at.x, at.y, -5}, engine::Quat(1, 0, 0, 0));
        return o->getComponent<Prop_Controller>();
    }
    /// The sheets hanging at (x, 0): in a holder and not yet taken.
    int hangingAt(float x) {
        // Only x is compared, within a thousandth of a unit. A taken sheet drops out of the count
        // through inHolder even if it has not moved away yet.
        int n = 0;
        for (Prop_ToiletPaper* s : game->findAll<Prop_ToiletPaper>())
            if (s->inHolder && std::abs(s->gameObject().position().x - x) < 1e-3f) ++n;
        return n;
    }
    static std::string picture(const engine::Component& holder) {
        return holder.gameObject().getComponent<engine::SpriteRenderer>()->sprite.path();
    }
    /// A roll of `tag` carried over (x, 0) and let go there.
    void dropRollAt(Prop_Controller& roll, float x) {
        // The order matters: the roll is picked up, carried over the holder, and held there for
        // two frames so that the overlap can be noticed before the finger lifts. Letting go is
        // what offers the roll to the holder.
        roll.OnTouchBegan();
        roll.gameObject().setPosition({x, 0, -3});
        frames(2);
        roll.OnTouchEnded();
    }
    Prop_Controller* addRoll(const std::string& tag, const std::string& component, float x) {
        // The roll starts at y = 5 while the holders are at y = 0, and its body is kinematic so it
        // does not fall. It touches no holder until dropRollAt moves it there.
        engine::GameObject* o = one(R"({"name": "Roll", "tag": ")" + tag + R"(", "layer": "LayerProp", "position": [)" +
                                    jsonNumber(x) + R"(, 5, -12],
            "components": [{"type": "Prop_Controller"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
              {"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": true}, {"type": "SortingGroup"},
              {"type": ")" + component + R"("}]})");
        return o->getComponent<Prop_Controller>();
    }
};

// No frame is run, so the count, the empty flag, the picture and the registry's link back to the
// holder must all be in place as soon as the holder has loaded.
TEST_F(PaperHolders, AHolderTakesItsCountFromTheRegistryAndShowsAnEmptyRoll) {
    addRegistry(0, 3);
    ENV_ToiletRollHolder* used = addToiletHolder("upstairsLeft");
    ENV_ToiletRollHolder* half = addToiletHolder("upstairsRight");
    EXPECT_EQ(used->sheetsRemaining, 0);
    EXPECT_TRUE(used->empty);
    EXPECT_EQ(picture(*used), kEmpty);
    EXPECT_EQ(half->sheetsRemaining, 3);
    EXPECT_FALSE(half->empty);
    EXPECT_EQ(picture(*half), kFull);
    EXPECT_EQ(PERSISTENCE::instance->toiletRollHolderUpstairsLeft.get(), &used->gameObject());
    EXPECT_EQ(PERSISTENCE::instance->toiletRollHolderUpstairsRight.get(), &half->gameObject());
}

// Follows a roll of two down to nothing. Taking the first sheet leaves 1 and hangs another; taking
// that one leaves 0 and hangs none. The registry's count has to move in step with the holder's
// each time.
TEST_F(PaperHolders, TakingTheHangingSheetHangsTheNextUntilTheRollIsEmpty) {
    addRegistry(2);
    ENV_ToiletRollHolder* holder = addToiletHolder();
    Prop_Controller* first = addSheet({0, 0});
    frames(1);

    first->OnTouchBegan();
    EXPECT_EQ(holder->sheetsRemaining, 1);
    EXPECT_EQ(PERSISTENCE::instance->sheetsLeftUpstairs01, 1);
    EXPECT_TRUE(engine::Log::contains(" Just dispensed sheet ... 1 sheets left"));
    ASSERT_EQ(hangingAt(0), 1) << "the next sheet hangs at once";
    Prop_ToiletPaper* next = nullptr;
    // The first sheet left the holder when it was touched and exactly one is hanging, so this loop
    // can only pick the new one.
    for (Prop_ToiletPaper* s : game->findAll<Prop_ToiletPaper>())
        if (s->inHolder) next = s;
    // The new sheet belongs to the persistent prop list, not to the holder, and is entered last in
    // allProps. That is what lets it outlive the holder when a house unloads.
    EXPECT_EQ(next->gameObject().parent(), &PERSIST_PROPS::instance->gameObject());
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.back().get(), &next->gameObject());
    first->OnTouchEnded();

    // The sheet the holder made finds its holder, and the last one leaves the roll empty.
    next->gameObject().getComponent<Prop_Controller>()->OnTouchBegan();
    EXPECT_FALSE(next->inHolder);
    EXPECT_TRUE(holder->empty);
    EXPECT_EQ(picture(*holder), kEmpty);
    EXPECT_EQ(hangingAt(0), 0) << "an empty roll hangs no sheet";
    EXPECT_EQ(PERSISTENCE::instance->sheetsLeftUpstairs01, 0);

    // A sheet left hanging at an empty holder stays there when taken.
    Prop_Controller* stray = addSheet({0, 0});
    // The stray is tied to the emptied holder so that its touch reaches a count of 0. The touch is
    // refused: the count stays at 0 instead of falling to -1, and the sheet remains in the holder.
    stray->gameObject().getComponent<Prop_ToiletPaper>()->myToiletRollHolder = holder;
    stray->OnTouchBegan();
    EXPECT_TRUE(stray->gameObject().getComponent<Prop_ToiletPaper>()->inHolder);
    EXPECT_EQ(holder->sheetsRemaining, 0);
}

// The count goes from 5 to 4 when the sheet is taken, survives in the registry while no holder
// exists, is read back as 4 by the new holder, and falls to 3 with the next sheet.
TEST_F(PaperHolders, ARollKeepsItsCountWhenTheHouseIsLeftAndEntered) {
    addRegistry(5);
    ENV_ToiletRollHolder* holder = addToiletHolder();
    Prop_Controller* sheet = addSheet({0, 0});
    frames(1);
    sheet->OnTouchBegan();
    engine::destroy(&holder->gameObject()); // the house unloads
    // The frame lets the old holder go before another claims the same registry slot.
    frames(1);
    ENV_ToiletRollHolder* again = addToiletHolder(); // and loads again
    EXPECT_EQ(again->sheetsRemaining, 4);
    Prop_ToiletPaper* hanging = nullptr;
    for (Prop_ToiletPaper* s : game->findAll<Prop_ToiletPaper>())
        if (s->inHolder) hanging = s;
    ASSERT_NE(hanging, nullptr);
    // Called by hand because no scene is really loaded here. The sheet was hung by the holder that
    // is now destroyed, so it has to look up its replacement before it can be taken.
    hanging->OnLevelFinishedLoading();
    EXPECT_EQ(hanging->myToiletRollHolder.get(), again) << "the sheet finds the new holder through the registry";
    hanging->gameObject().getComponent<Prop_Controller>()->OnTouchBegan();
    EXPECT_EQ(again->sheetsRemaining, 3);
}

TEST_F(PaperHolders, ARollDroppedOnAnEmptyHolderRefillsItAndOnAFullOneStaysLoose) {
    addRegistry(0);
    ENV_ToiletRollHolder* empty = addToiletHolder();
    ENV_KitchenRollHolder* kitchen = addKitchenHolder(3);
    Prop_Controller* roll = addRoll("ToiletRoll", "Prop_Toiletry", -3);
    Prop_Controller* kitchenRoll = addRoll("KitchenRoll", "Prop_KitchenPaper_Roll", 3);
    frames(1);

    // The kitchen roll goes first, onto a holder with 3 sheets. A refused roll stays active and
    // leaves the count alone; it is not used up to top the holder up to 10.
    dropRollAt(*kitchenRoll, 4);
    EXPECT_TRUE(kitchenRoll->gameObject().activeSelf()) << "the kitchen roll is not empty";
    EXPECT_EQ(kitchen->sheetsRemaining, 3);

    dropRollAt(*roll, 0);
    EXPECT_FALSE(roll->gameObject().activeSelf());
    EXPECT_FALSE(empty->empty);
    // A refill sets the count to 10 and hangs a sheet without charging for it: the count falls
    // when a sheet is taken, not when one is hung.
    EXPECT_EQ(empty->sheetsRemaining, 10);
    EXPECT_EQ(PERSISTENCE::instance->sheetsLeftUpstairs01, 10);
    EXPECT_EQ(picture(*empty), kFull);
    EXPECT_EQ(hangingAt(0), 1) << "a sheet hangs from the new roll at once";
}

// Here the kitchen holder differs from the toilet-roll one. Taking a sheet at a count of 1 empties
// the roll and changes its picture, yet one more sheet is still hung.
TEST_F(PaperHolders, TheKitchenRollHangsOneLastSheetFromTheEmptyRoll) {
    addRegistry(0);
    ENV_KitchenRollHolder* holder = addKitchenHolder(1);
    engine::GameObject* sheet = one(R"({"name": "Sheet", "layer": "LayerProp", "position": [4, 0],
        "components": [{"type": "Prop_Controller", "isKitchenPaper": true}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "BoxCollider2D"}, {"type": "SortingGroup"}, {"type": "Prop_KitchenPaper_Sheet"}]})");
    frames(1);
    sheet->getComponent<Prop_Controller>()->OnTouchBegan();
    EXPECT_TRUE(holder->empty);
    EXPECT_EQ(picture(*holder), kEmpty);
    EXPECT_EQ(hangingAt(4), 1) << "the last sheet made still hangs";

    Prop_Controller* roll = addRoll("KitchenRoll", "Prop_KitchenPaper_Roll", 8);
    frames(1);
    dropRollAt(*roll, 4);
    EXPECT_FALSE(roll->gameObject().activeSelf());
    EXPECT_EQ(holder->sheetsRemaining, 10);
    EXPECT_FALSE(holder->empty);
    // The last sheet from the old roll was never taken, and the refill hangs its own without
    // checking for it, which makes two.
    EXPECT_EQ(hangingAt(4), 2);
}

TEST_F(PaperHolders, ThePoolLetsItsPreparedSheetsGoLastFirstAndThenStops) {
    addRegistry(0);
    std::string sheets;
    // The sheets start inactive at x = 1 to 6, and the pool stands at x = -4. An active sheet at
    // -4 is therefore one that the pool has let go.
    for (int i = 1; i <= 6; ++i)
        sheets += std::string(i > 1 ? ", " : "") + R"({"name": "S)" + std::to_string(i) +
                  R"(", "active": false, "layer": "LayerProp", "position": [)" + std::to_string(i) +
                  R"(, 5], "components": [{"type": "Prop_Controller"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                     {"type": "BoxCollider2D"}, {"type": "SortingGroup"}]})";
    load(R"({"objects": [)" + sheets + R"(, {"name": "Pool", "position": [-4, 1], "components": [{"type": "TEMP_ToiletPaperPool",
        "Sheet01": "/S1", "Sheet02": "/S2", "Sheet03": "/S3", "Sheet04": "/S4", "Sheet05": "/S5", "Sheet06": "/S6"}]}]})");
    auto* pool = game->find("Pool")->getComponent<TEMP_ToiletPaperPool>();
    std::string order;
    // Seven calls for six sheets: the last finds the pool used up and must change nothing, leaving
    // leftInPool at 0 and not below.
    for (int i = 0; i < 7; ++i) {
        pool->DispenseSheet();
        // Each sheet's digit is added once, when it is first seen at the pool. The scan runs
        // upwards, so two sheets let go by one call would be noted as "56"; the result "654321"
        // thus proves one sheet per call as well as the order.
        for (int k = 1; k <= 6; ++k) {
            engine::GameObject* s = game->find("S" + std::to_string(k));
            if (s->activeSelf() && s->position().x == -4.0f && order.find(std::to_string(k)) == std::string::npos)
                order += std::to_string(k);
        }
    }
    EXPECT_EQ(order, "654321");
    EXPECT_EQ(pool->leftInPool, 0);
    // The sheets are loaded as kinematic, so it is the pool that makes them dynamic and lets them
    // fall.
    EXPECT_EQ(game->find("S1")->getComponent<engine::Rigidbody2D>()->bodyType, engine::BodyType::Dynamic);
}

} // namespace

namespace {

// Runs on the game supplied by SamplerGame, where a kitchen-roll holder already exists before the
// test body starts.
class ShippedPaperHolders : public testing_support::SamplerGame {};

TEST_F(ShippedPaperHolders, TheKitchenRollHolderStaysOneAndShowsOnlyInTheHouse) {
    engine::ContentErrors errors;
    ENV_KitchenRollHolder* holder = ENV_KitchenRollHolder::instance.get();
    ASSERT_NE(holder, nullptr);
    // Using a sheet moves the count away from its loaded value, so a holder that was reset or
    // replaced on a later visit would show a different number.
    holder->DispenseSheetOfToiletPaper(); // a count the next visit must keep
    const int left = holder->sheetsRemaining;

    struct Visit {
        int level;
        float scale;
    };
    // Level 1 is where the holder shows; in levels 2 and 0 it is scaled to nothing. Level 1 is
    // entered twice, so a second holder brought in by a repeat visit would be caught by the count
    // of one.
    for (const Visit& v : {Visit{2, 0.0f}, Visit{1, 1.0f}, Visit{0, 0.0f}, Visit{1, 1.0f}}) {
        SCOPED_TRACE(v.level);
        ASSERT_TRUE(game.loadSceneNow(v.level, &errors));
        // About six frames, enough for the holder to react to the new level before it is checked.
        game.runFor(0.1, 1.0 / 60.0);
        // This has to pass before the lines below use the saved pointer, which is good only while
        // the first holder is alive.
        ASSERT_EQ(ENV_KitchenRollHolder::instance.get(), holder) << "the first holder stays the only one";
        EXPECT_EQ(game.findAll<ENV_KitchenRollHolder>().size(), 1u);
        // The holder is hidden by a scale of 0 and a disabled collider, not by being deactivated
        // or destroyed. Both have to return together, or it would be visible but out of reach.
        EXPECT_FLOAT_EQ(holder->gameObject().localScale().x, v.scale);
        EXPECT_EQ(holder->myCircleCollider2D->enabled(), v.scale > 0);
        EXPECT_EQ(holder->sheetsRemaining, left);
    }
}

} // namespace
