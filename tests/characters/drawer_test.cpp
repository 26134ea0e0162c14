// The character drawer: opening shows tab 1, tapping a tab switches the slots,
// a character released over the drawer glides home (or flies to its tab and is
// stored out of view), refused characters are pushed back out, and a scene
// change parks characters straight in their slots. The last tests play the
// shipped town with fingers.
#include "characters/doll_body.h"
#include "characters/ui_button_character_drawer.h"
#include "characters/ui_character_drawer.h"
#include "engine/audio/audio_source.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/ui_button.h"
#include "input/character_drawer.h"
#include "state/fsm.h"
#include "tests/characters/character_scene.h"
#include "tests/support/shipped_game.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace character_tests {
namespace {

using engine::Vec3;

void expectNear(Vec3 actual, Vec3 expected, const char* what, float zTolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, zTolerance) << what;
}

std::string tabJson(int n, float x) {
    const std::string id = std::to_string(n);
    return R"J({"name": "Tab ()J" + id + R"J()", "position": [)J" + testing_support::jsonNumber(x) + R"J(, -7.5],
      "components": [
        {"type": "UI_CharacterDrawer_Tab", "tabNumber": )J" + id + R"J(, "mySpriteRenderer": ".", "myAudioSource": ".",
         "backgroundSprite": "art/ui/drawer_background_0)J" + id + R"J(.svg", "backgroundSpriteRenderer": "../Background",
         "isActiveTab": )J" + (n == 1 ? "true" : "false") + R"J(, "Slot01": "../Slot (1)", "Slot02": "../Slot (2)"},
        {"type": "SpriteRenderer", "enabled": false, "sortingOrder": -6},
        {"type": "BoxCollider2D", "isTrigger": true, "enabled": false},
        {"type": "AudioSource", "clip": "sounds/tap.wav"}],
      "children": [{"name": "Sparkles", "components": [{"type": "ParticleSystem", "looping": false}]}]})J";
}

// Two tabs over two slots, with the town's geometry: the ground floor's
// collider reaches into the top of the drawer, and the drawer's trigger
// reaches past the hidden row. Two floor strips lie across the path from the
// middle of the drawer up to tab 2 (one that lands characters, one they fall
// through), as floors of a house can. Homes: Anna tab 1 slot 1, Ben tab 2 slot 1,
// Cara tab 1 slot 2; Dora is entry 7 of slot 2 (no tab shows it); Shopper
// is shop stock.
class Drawer : public CharacterTest {
  protected:
    // The run-long draw-order counter goes back to where it was, so other tests' depths stay in one band.
    void SetUp() override {
        savedDollCount_ = FSM::dollCount;
        CharacterTest::SetUp();
        useTownArt();
        auto home = [](int tab, int slot) {
            return "\"myCharacterDrawerTab\": \"/CD/Tab (" + std::to_string(tab) +
                   ")\", \"myCharacterDrawerSlot\": \"/CD/Slot (" + std::to_string(slot) + ")\"";
        };
        load(R"J({"objects": [
          {"name": "CD", "components": [{"type": "Character_Drawer", "Tab01": "Tab (1)", "Tab02": "Tab (2)",
              "TabCollider01": "Tab (1)", "TabCollider02": "Tab (2)"}],
           "children": [
             {"name": "Background", "position": [0, -6.75], "components": [{"type": "SpriteRenderer"}]},
             {"name": "Area", "tag": "CharacterDrawer", "position": [0, -14.9],
              "components": [{"type": "BoxCollider2D", "size": [30, 16.3], "isTrigger": true}]},
             )J" + tabJson(1, -6) + "," + tabJson(2, 6) + R"J(,
             {"name": "Slot (1)", "position": [-3, -8.25],
              "components": [{"type": "UI_CharacterDrawer_Slot", "tab01Doll": "/Anna", "tab02Doll": "/Ben"}]},
             {"name": "Slot (2)", "position": [3, -8.25],
              "components": [{"type": "UI_CharacterDrawer_Slot", "tab01Doll": "/Cara", "tab07Doll": "/Dora"}]}]},
          {"name": "Ground", "layer": "LayerFloor", "position": [0, -6.4],
           "components": [{"type": "ENV_FloorCollider", "floorColliderLevel": 12},
                          {"type": "BoxCollider2D", "size": [40, 1.6], "offset": [0, -0.8], "isTrigger": true}]},
          {"name": "Step", "layer": "LayerFloor", "position": [3, -9.5],
           "components": [{"type": "ENV_FloorCollider", "floorColliderLevel": 14},
                          {"type": "BoxCollider2D", "size": [8, 0.2], "isTrigger": true}]},
          {"name": "Rug", "layer": "LayerFloor", "position": [3, -8.8],
           "components": [{"type": "ENV_FloorCollider", "floorColliderLevel": 15, "collidesWith": "Prop"},
                          {"type": "BoxCollider2D", "size": [8, 0.2], "isTrigger": true}]},
          {"name": "CameraBox", "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
          )J" + dollJson("Anna", -8, -5.5, home(1, 1)) + "," + dollJson("Ben", -6, -5.5, home(2, 1)) + "," +
             dollJson("Cara", 0, -5.5, home(1, 2)) + "," +
             dollJson("Dora", 4, -5.5, R"J("myCharacterDrawerSlot": "/CD/Slot (2)")J") + "," +
             dollJson("Shopper", 8, -5.5, R"J("isShopDoll": true)J") + "]}");
        for (const char* name : {"Anna", "Ben", "Cara", "Dora", "Shopper"}) {
            dolls_[name] = game->find(name)->getComponent<Doll_Controller>();
            dolls_[name]->CameraCollider = game->find("CameraBox")->getComponent<engine::BoxCollider2D>();
        }
        frames(2);
        engine::Log::clear();
    }

    // The town's drawer backgrounds, so that the shared background visibly changes.
    void useTownArt() {
        game->usePack(engine::Pack::fromSettings(game->pack().settings(), DH_SOURCE_DIR "/content/common"));
    }

    Doll_Controller& doll(const std::string& name) { return *dolls_.at(name); }
    Character_Drawer& drawer() { return *game->find("CD")->getComponent<Character_Drawer>(); }
    UI_CharacterDrawer_Tab& tab(int n) {
        return *game->find("CD/Tab (" + std::to_string(n) + ")")->getComponent<UI_CharacterDrawer_Tab>();
    }
    UI_CharacterDrawer_Slot& slot(int n) {
        return *game->find("CD/Slot (" + std::to_string(n) + ")")->getComponent<UI_CharacterDrawer_Slot>();
    }
    engine::BoxCollider2D& cameraBox() { return *game->find("CameraBox")->getComponent<engine::BoxCollider2D>(); }
    void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

    // Shown and hidden places under slot n (slots at y -8.25).
    static Vec3 shownAt(float slotX) { return {slotX, -8.25f - 1.4f, -35.0f}; }
    static Vec3 hiddenAt(float slotX) { return {slotX, -8.25f - 13.0f, -35.0f}; }

    void expectStored(Doll_Controller& d, int slotNumber, Vec3 world) {
        EXPECT_EQ(d.gameObject().parent(), &slot(slotNumber).gameObject());
        expectNear(d.gameObject().position(), world, "world position");
        expectNear(d.gameObject().localScale(), {0.8f, 0.8f, 1.0f}, "local scale");
        EXPECT_EQ(layerOf(d), "CharacterDrawer");
        EXPECT_TRUE(isKinematic(d));
        EXPECT_TRUE(d.overCharacterDrawer);
    }

    void TearDown() override {
        CharacterTest::TearDown();
        FSM::dollCount = savedDollCount_;
    }

    std::map<std::string, Doll_Controller*> dolls_;
    int savedDollCount_ = 0;
};

TEST_F(Drawer, OpeningShowsTabOneTappingATabSwitchesAndClosingHidesTheTabs) {
    // Tab 1 comes marked active from the scene: on its first frame its slots switched to it.
    EXPECT_TRUE(doll("Anna").myCDSlotActive);
    EXPECT_FALSE(doll("Ben").myCDSlotActive);
    auto* sprite1 = tab(1).mySpriteRenderer.get();
    auto* sprite2 = tab(2).mySpriteRenderer.get();
    auto* background = game->find("CD/Background")->getComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(drawer().isOpen);
    EXPECT_FALSE(sprite1->enabled());

    tab(2).ShowPanel(); // the tabs are shown by the previous session's state only once opened
    drawer().ActivateCharacterDrawer();
    EXPECT_TRUE(drawer().isOpen);
    for (int n : {1, 2}) {
        EXPECT_TRUE(tab(n).mySpriteRenderer->enabled()) << n;
        EXPECT_TRUE(drawer().TabCollider01->enabled() && drawer().TabCollider02->enabled());
    }
    EXPECT_TRUE(tab(1).isActiveTab) << "opening always shows tab 1";
    EXPECT_FALSE(tab(2).isActiveTab);
    EXPECT_EQ(sprite1->sortingOrder, 0);
    EXPECT_EQ(sprite2->sortingOrder, -6);
    EXPECT_EQ(background->sprite, tab(1).backgroundSprite);
    EXPECT_TRUE(doll("Anna").myCDSlotActive && doll("Cara").myCDSlotActive);
    EXPECT_FALSE(doll("Ben").myCDSlotActive);
    EXPECT_FALSE(tab(1).myAudioSource->isPlaying()) << "opening is silent";

    tab(2).ShowPanel();
    EXPECT_TRUE(tab(2).isActiveTab);
    EXPECT_FALSE(tab(1).isActiveTab);
    EXPECT_EQ(sprite2->sortingOrder, 0);
    EXPECT_EQ(sprite1->sortingOrder, -6);
    EXPECT_EQ(background->sprite, tab(2).backgroundSprite);
    EXPECT_TRUE(tab(2).myAudioSource->isPlaying());
    EXPECT_TRUE(doll("Ben").myCDSlotActive);
    EXPECT_FALSE(doll("Anna").myCDSlotActive);
    EXPECT_FALSE(doll("Cara").myCDSlotActive) << "slot 2 has no tab-2 character; Cara is not shown";

    drawer().ActivateCharacterDrawer();
    EXPECT_FALSE(drawer().isOpen);
    EXPECT_FALSE(sprite1->enabled() || sprite2->enabled());
    EXPECT_FALSE(drawer().TabCollider01->enabled() || drawer().TabCollider02->enabled());
}

TEST_F(Drawer, ACharacterOfTheShownTabGlidesIntoItsSlotAndStaysThere) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    dropAt(anna, -13, -9.5); // 10 units left of its slot: 0.5 s at 20 units per second
    EXPECT_TRUE(anna.isInCD);
    EXPECT_FALSE(cameraBox().enabled()) << "the camera collider is off while it glides";
    EXPECT_EQ(layerOf(anna), "CharacterDrawer");
    EXPECT_TRUE(isKinematic(anna));

    seconds(0.25);
    EXPECT_NEAR(posOf(anna).x, -8, 0.2);
    EXPECT_FALSE(slot(1).isOccupiedOnTab01) << "occupied only on arrival";
    EXPECT_EQ(anna.gameObject().parent(), nullptr);

    seconds(0.3);
    expectStored(anna, 1, shownAt(-3));
    expectNear(anna.gameObject().localPosition(), {0, -1.4f, -35}, "local position");
    EXPECT_TRUE(slot(1).isOccupiedOnTab01);
    EXPECT_TRUE(cameraBox().enabled());

    seconds(3); // never falls, never leaves its slot
    expectStored(anna, 1, shownAt(-3));
}

// The drawer moves with the camera; panning while a character glides home can
// carry the drawer's area away from it on the way. Once stored it is still in
// the drawer, and a finger that lifts it and lets go in the drawer again puts
// it back rather than letting it fall.
// A flick: the finger lets go in the frame it got over the drawer, before any
// physics step saw the character there.
TEST_F(Drawer, ACharacterFlickedIntoTheDrawerIsStored) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    pick(anna);
    frames(1);
    carryTo(anna, -13, -9.5);
    release(anna);
    seconds(1);
    expectStored(anna, 1, shownAt(-3));
}

TEST_F(Drawer, ACharacterStoredWhileTheDrawerPannedAwayIsStillInTheDrawer) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    dropAt(anna, -13, -9.5);
    seconds(0.2);
    engine::GameObject& cd = *game->find("CD");
    cd.setPosition({24, 0, 0}); // the area is far off the glide now
    seconds(0.5);                // it arrives, its slot takes it along
    cd.setPosition({0, 0, 0});
    seconds(0.1);
    expectStored(anna, 1, shownAt(-3));

    dropAt(anna, -2, -9.5);
    seconds(1);
    expectStored(anna, 1, shownAt(-3));
}

TEST_F(Drawer, ACharacterOfAnotherTabFliesToItsTabAndIsStoredOutOfView) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& ben = doll("Ben");
    auto* sparkles = game->find("CD/Tab (2)/Sparkles")->getComponent<engine::ParticleSystem>();
    dropAt(ben, 0, -9.5); // its tab is 6 units to the right: 0.3 s
    EXPECT_TRUE(cameraBox().enabled()) << "only a glide to a shown slot turns it off";

    seconds(0.15);
    EXPECT_FALSE(slot(1).isOccupiedOnTab02);
    EXPECT_FALSE(sparkles->isPlaying());

    seconds(0.25);
    EXPECT_TRUE(sparkles->isPlaying()) << "the tab sparkles as the character flies in";
    expectStored(ben, 1, hiddenAt(-3));
    EXPECT_TRUE(slot(1).isOccupiedOnTab02);
    EXPECT_FALSE(slot(1).isOccupiedOnTab01);

    seconds(2); // out of view but still inside the drawer's trigger: it stays in its slot
    expectStored(ben, 1, hiddenAt(-3));

    tab(2).ShowPanel();
    expectNear(posOf(ben), shownAt(-3), "shown with its tab");
    tab(1).ShowPanel();
    expectNear(posOf(ben), hiddenAt(-3), "hidden again");
}

TEST_F(Drawer, SwitchingTabsHidesEveryStoredUnlockedEntryThenShowsTheNewTabs) {
    for (const char* name : {"Anna", "Ben", "Cara"}) doll(name).DollInCDOnSceneChange();
    // Entry 7 of slot 2: no tab shows it, but switching hides it like the others.
    Doll_Controller& dora = doll("Dora");
    slot(2).UpdateDollOccupancy(true, 7);
    dora.DollHiddenInCD(false);
    slot(2).isLockedOnTab01 = true; // Cara stays where she is
    const Vec3 caraBefore = posOf(doll("Cara"));

    tab(2).ShowPanel();
    expectNear(posOf(doll("Anna")), hiddenAt(-3), "Anna (tab 1)");
    expectNear(posOf(doll("Ben")), shownAt(-3), "Ben (tab 2)");
    expectNear(posOf(dora), hiddenAt(3), "Dora (entry 7)");
    expectNear(posOf(doll("Cara")), caraBefore, "Cara (locked)");

    // An entry that is not stored is not moved.
    Doll_Controller& anna = doll("Anna");
    anna.UpdateDollOccupancyCD();
    anna.gameObject().setPosition({-3, 0, -35});
    tab(1).ShowPanel();
    expectNear(posOf(anna), {-3, 0, -35}, "Anna, taken out");
    expectNear(posOf(doll("Ben")), hiddenAt(-3), "Ben (tab 2)");
}

TEST_F(Drawer, RefusedCharactersArePushedOutAndLandOnTheFloorBelow) {
    drawer().ActivateCharacterDrawer();
    struct Case {
        const char* name;
        const char* doll;
        void (*refuse)(Doll_Controller&);
        float pushedToY;
        float standsAtY;
        bool leftSparkles, rightSparkles;
    };
    const Case cases[] = {
        {"pushing a trolley", "Anna", [](Doll_Controller& d) { d.isPushingTrolley = true; }, -4.5f, -6.4f + 2.6f,
         false, false},
        {"shop stock character", "Shopper", [](Doll_Controller&) {}, -5.0f, -5.5f, false, false},
        {"shop stock in the left paw", "Cara", [](Doll_Controller& d) { d.unpurchasedPropInLeftPaw = true; }, -5.0f,
         -5.5f, true, false},
        {"shop stock in the right paw", "Ben", [](Doll_Controller& d) { d.unpurchasedPropInRightPaw = true; }, -5.0f,
         -5.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doll_Controller& d = doll(c.doll);
        c.refuse(d);
        dropAt(d, 1, -9.5);
        float lowest = 0, pushedY = 0;
        for (int i = 0; i < 12; ++i) { // the 0.2 s push
            frames(1);
            pushedY = posOf(d).y;
            lowest = std::min(lowest, pushedY);
        }
        frames(1);
        EXPECT_NEAR(std::max(pushedY, posOf(d).y), c.pushedToY, 0.05);
        EXPECT_GE(lowest, -9.5f) << "pushed up and out, never down";
        EXPECT_EQ(d.leftHandUnpurchased->isPlaying(), c.leftSparkles);
        EXPECT_EQ(d.rightHandUnpurchased->isPlaying(), c.rightSparkles);
        settle(d);
        seconds(0.2);
        EXPECT_NEAR(posOf(d).y, c.standsAtY, 1e-3);
        EXPECT_EQ(layerOf(d), "Floor12");
        EXPECT_EQ(d.gameObject().parent(), nullptr);
    }
    for (int n : {1, 2}) EXPECT_FALSE(slot(n).isOccupiedOnTab01 || slot(n).isOccupiedOnTab02) << n;
}

TEST_F(Drawer, ReleasedStraightAboveItsPlaceItArrivesAtOnceAndTheEntryStaysOccupied) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    dropAt(anna, -3, -9.0);
    expectStored(anna, 1, shownAt(-3)); // no glide time at all
    frames(2);
    EXPECT_TRUE(slot(1).isOccupiedOnTab01) << "the release's own clearing must not undo the arrival";
}

TEST_F(Drawer, PickedUpWhileGlidingTheCharacterStaysWithTheFinger) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    dropAt(anna, -13, -9.5);
    seconds(0.1);
    pick(anna);
    carryTo(anna, 5, -2);
    seconds(1);
    expectNear(posOf(anna), {5, -2, -3}, "under the finger");
    EXPECT_EQ(anna.gameObject().parent(), nullptr);
    EXPECT_FALSE(slot(1).isOccupiedOnTab01);
    EXPECT_TRUE(cameraBox().enabled());
}

TEST_F(Drawer, TakenOutAndDroppedOnTheFloorTheEntryIsFree) {
    drawer().ActivateCharacterDrawer();
    Doll_Controller& anna = doll("Anna");
    anna.DollInCDOnSceneChange();
    frames(2);
    ASSERT_TRUE(slot(1).isOccupiedOnTab01);
    pick(anna);
    EXPECT_EQ(anna.gameObject().parent(), nullptr);
    carryTo(anna, -3, -4.5);
    frames(3);
    release(anna);
    settle(anna);
    seconds(0.2);
    EXPECT_FALSE(slot(1).isOccupiedOnTab01);
    EXPECT_FALSE(anna.overCharacterDrawer || anna.isInCD);
    EXPECT_EQ(layerOf(anna), "Floor12");
    EXPECT_NEAR(posOf(anna).y, -5.5f, 1e-3);
}

TEST_F(Drawer, ASceneChangeParksCharactersInTheirSlotsShownOnlyForTheFirstTab) {
    Doll_Controller& anna = doll("Anna");
    Doll_Controller& ben = doll("Ben");
    anna.collidingWithFloor = true;
    anna.myRigidbody2D->bodyType = engine::BodyType::Dynamic;
    anna.myRigidbody2D->velocity = {1, -3};
    anna.myBody->DollHasBeenSeated(true);
    anna.gameObject().setLocalScale({1.3f, 1.3f, 1});

    anna.DollInCDOnSceneChange();
    ben.DollInCDOnSceneChange();
    expectStored(anna, 1, shownAt(-3)); // its tab object is "Tab (1)"
    expectStored(ben, 1, hiddenAt(-3));
    EXPECT_FALSE(anna.collidingWithFloor);
    EXPECT_EQ(anna.myRigidbody2D->velocity, engine::Vec2(0.0f));
    EXPECT_FALSE(anna.myBody->isSitting) << "standing pose";
    EXPECT_TRUE(slot(1).isOccupiedOnTab01 && slot(1).isOccupiedOnTab02);
    EXPECT_FALSE(anna.isInCD) << "parked, not put there by the player";

    seconds(2);
    expectStored(anna, 1, shownAt(-3));
    expectStored(ben, 1, hiddenAt(-3));

    // Restoring it in its level tells the slot it has gone; the other entry stays.
    anna.UpdateDollOccupancyCD();
    EXPECT_FALSE(slot(1).isOccupiedOnTab01);
    EXPECT_TRUE(slot(1).isOccupiedOnTab02);

    // Without a home (no tab) nothing happens but a line in the log.
    Doll_Controller& dora = doll("Dora");
    const Vec3 before = posOf(dora);
    dora.DollInCDOnSceneChange();
    dora.UpdateDollOccupancyCD();
    expectNear(posOf(dora), before, "Dora");
    EXPECT_FALSE(dora.overCharacterDrawer);
    EXPECT_TRUE(engine::Log::contains("Doll_Controller on Dora > DollInCDOnSceneChange: no drawer home"));
}

TEST_F(Drawer, ASleeperParkedAtASceneChangeWakesUp) {
    Doll_Controller& anna = doll("Anna");
    anna.dollIsSleeping = true;
    anna.DollInCDOnSceneChange();
    EXPECT_FALSE(anna.dollIsSleeping);
    expectStored(anna, 1, shownAt(-3));
}

TEST_F(Drawer, EntriesOutsideTheirRangeAreReportedAndChangeNothing) {
    for (int bad : {0, 8}) {
        engine::Log::clear();
        slot(1).UpdateDollOccupancy(true, bad);
        EXPECT_TRUE(engine::Log::contains("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateDollOccupancy()")) << bad;
    }
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(*slot(1).occupiedEntry(n)) << n;
    slot(1).UpdateDollOccupancy(true, 7);
    EXPECT_TRUE(slot(1).isOccupiedOnTab07);

    for (int bad : {0, 7}) {
        engine::Log::clear();
        slot(1).ChangeTab(bad);
        EXPECT_TRUE(engine::Log::contains("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateActiveSlots()")) << bad;
        EXPECT_TRUE(engine::Log::contains("Error in UI_CharacterDrawer_Slot")) << bad;
        EXPECT_TRUE(doll("Anna").myCDSlotActive) << "tab 1 stays the shown one";
        EXPECT_FALSE(doll("Ben").myCDSlotActive);
    }
}

TEST_F(Drawer, ADrawerTriggerThatMissesTheHiddenRowIsReported) {
    one(R"J({"name": "Short", "components": [{"type": "Character_Drawer"}],
      "children": [{"name": "Area", "tag": "CharacterDrawer", "position": [0, -9.35],
                    "components": [{"type": "BoxCollider2D", "size": [26, 5.2], "isTrigger": true}]},
                   {"name": "Slot", "position": [0, -8.25], "components": [{"type": "UI_CharacterDrawer_Slot"}]}]})J");
    frames(1);
    EXPECT_TRUE(engine::Log::contains("Character_Drawer on Short: Short/Slot: the drawer's box trigger tagged "
                                      "\"CharacterDrawer\" must hold the slot's shown and hidden places"));
}

TEST(DrawerButton, MoveButtonUpRaisesItsObjectEachTime) {
    engine::Log::setEcho(false);
    engine::Game game;
    engine::GameObject* control = game.createObject("Control", nullptr);
    control->setLocalPosition({2, 1, 0});
    auto* button = control->addComponent<UI_Button_CharacterDrawer>();
    button->moveUpBy = 1.5f;
    button->MoveButtonUp();
    button->MoveButtonUp();
    expectNear(control->localPosition(), {2, 4, 0}, "raised twice");
}

// ---- The shipped town, played with fingers ----

namespace town {

// Every landing anywhere steps each other character 0.01 nearer (the shared
// draw order), stored ones too, until a tab switch puts them back at -35.
constexpr float kDrift = 0.1f;

class TownDrawer : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 1; }
    void send(engine::PointerAction action, int finger, engine::Vec2 world) {
        engine::Input::pushEvent(
            {action, engine::PointerKey::touch(finger), engine::Camera::main()->worldToScreen(world)});
        game.frame(1.0 / 60.0);
    }
    // A finger picks the character up just under its middle and lets go at `to`.
    void drag(Doll_Controller& d, engine::Vec2 to) {
        const Vec3 at = d.gameObject().position();
        send(engine::PointerAction::Down, 0, {at.x, at.y - 0.3f});
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            send(engine::PointerAction::Move, 0, {at.x + (to.x - at.x) * t, at.y - 0.3f + (to.y - at.y + 0.3f) * t});
        }
        send(engine::PointerAction::Up, 0, to);
    }
    Doll_Controller& doll(const char* name) {
        return *game.find(std::string("PERSIST_DOLLS/") + name)->getComponent<Doll_Controller>();
    }
    engine::GameObject& drawerPart(const std::string& name) {
        return *game.find("Main Camera/CharacterDrawer/" + name);
    }
};

TEST_F(TownDrawer, EveryCharacterHasAHomeItsSlotKnowsAndTwoTabsAreUsed) {
    std::set<int> tabs;
    auto dolls = game.findAll<Doll_Controller>();
    ASSERT_EQ(dolls.size(), 6u);
    for (Doll_Controller* d : dolls) {
        SCOPED_TRACE(d->gameObject().name());
        ASSERT_TRUE(d->myCDSlot_Component && d->myCDTab_Component);
        const int tab = d->myCDTab_Component->tabNumber;
        tabs.insert(tab);
        EXPECT_EQ(d->myCDSlot_Component->dollEntry(tab), d);
        EXPECT_EQ(d->myCDTab_Component->gameObject().name() == "Tab (1)", tab == 1);
    }
    EXPECT_EQ(tabs, (std::set<int>{1, 2}));
    EXPECT_FALSE(engine::Log::contains("Character_Drawer")) << "the drawer's tabs, colliders and trigger are all set";
}

// With the drawer open, a finger can still carry a character past the drawer's
// ends (the drag bounds are the level's, not the screen's); let go there,
// below the ground, it goes home instead of falling for good.
TEST_F(TownDrawer, ACharacterLetGoBelowTheGroundPastTheDrawersEndGoesHome) {
    ASSERT_TRUE(game.find("Main Camera/CDButton")->getComponent<engine::UIButton>()->press());
    run(0.8);
    Doll_Controller& dad = doll("Dad");
    drag(dad, {18.9f, -8.8f});
    run(2.0);
    EXPECT_EQ(dad.gameObject().parent(), dad.myCharacterDrawerSlot.get());
    EXPECT_TRUE(dad.overCharacterDrawer);
}

TEST_F(TownDrawer, CharactersDroppedInTheOpenDrawerAreStoredAndATappedTabShowsItsOwn) {
    ASSERT_TRUE(game.find("Main Camera/CDButton")->getComponent<engine::UIButton>()->press());
    run(0.8);
    Doll_Controller& mum = doll("Mum");       // tab 1, slot 1
    Doll_Controller& granny = doll("Granny"); // tab 2, slot 3
    engine::GameObject& slot1 = drawerPart("Slot (1)");
    engine::GameObject& slot3 = drawerPart("Slot (3)");

    drag(mum, {-3, -10.2f});
    run(1.0);
    drag(granny, {2, -10.2f});
    run(1.5);
    const Vec3 s1 = slot1.position(), s3 = slot3.position();
    EXPECT_EQ(mum.gameObject().parent(), &slot1);
    EXPECT_EQ(granny.gameObject().parent(), &slot3);
    expectNear(mum.gameObject().position(), {s1.x, s1.y - 1.4f, -35}, "Mum, shown", kDrift);
    expectNear(granny.gameObject().position(), {s3.x, s3.y - 13, -35}, "Granny, out of view", kDrift);
    for (Doll_Controller* d : {&mum, &granny}) {
        EXPECT_EQ(d->mySortingGroup->sortingLayerName, "CharacterDrawer");
        expectNear(d->gameObject().localScale(), {0.8f, 0.8f, 1}, "stored scale");
    }
    EXPECT_TRUE(mum.myCDSlot_Component->isOccupiedOnTab01);
    EXPECT_TRUE(granny.myCDSlot_Component->isOccupiedOnTab02);

    // A finger taps tab 2.
    const Vec3 tab2 = drawerPart("Tab (2)").position();
    send(engine::PointerAction::Down, 1, {tab2.x, tab2.y + 0.45f});
    send(engine::PointerAction::Up, 1, {tab2.x, tab2.y + 0.45f});
    run(0.2);
    EXPECT_TRUE(drawerPart("Tab (2)").getComponent<UI_CharacterDrawer_Tab>()->isActiveTab);
    expectNear(granny.gameObject().position(), {s3.x, s3.y - 1.4f, -35}, "Granny, shown with tab 2", kDrift);
    expectNear(mum.gameObject().position(), {s1.x, s1.y - 13, -35}, "Mum, hidden", kDrift);

    run(3); // nothing stored falls or leaves its slot
    EXPECT_EQ(mum.gameObject().parent(), &slot1);
    EXPECT_EQ(granny.gameObject().parent(), &slot3);
    expectNear(granny.gameObject().position(), {s3.x, s3.y - 1.4f, -35}, "Granny, still shown", kDrift);

    // A finger takes Granny out again and puts her in the house.
    drag(granny, {-2, -4.0f});
    run(2);
    EXPECT_EQ(granny.gameObject().parent(), nullptr);
    EXPECT_FALSE(granny.overCharacterDrawer || granny.isInCD);
    EXPECT_FALSE(granny.myCDSlot_Component->isOccupiedOnTab02);
    EXPECT_NE(granny.mySortingGroup->sortingLayerName, "CharacterDrawer");
    EXPECT_NE(granny.mySortingGroup->sortingLayerName, "Selected");
    EXPECT_GT(granny.gameObject().position().y, -6.75f) << "stands in the house, above the drawer";
    EXPECT_NEAR(granny.gameObject().localScale().x, 1.0f, 1e-3);
}

} // namespace town
} // namespace
} // namespace character_tests
