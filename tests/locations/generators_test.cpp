// Generator buttons and the baby, pet, pony and party generators, on the
// small locations pack: what a press creates and where, the face and radial
// bar of a cooling button, the 20-second re-enable, the draw rules and the
// run-long state (parties, the nursery counter).
#include "characters/env_bed.h"
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/display/display.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "locations/baby_generators.h"
#include "locations/generator_buttons.h"
#include "locations/outfit_dispensers.h"
#include "locations/party_controllers.h"
#include "locations/pet_generators.h"
#include "locations/timer_buttons.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Fixture over the small locations pack. Tests call go() to load a level with extra objects given
// as JSON, then act on components directly and compare the live prop list with its size before the
// act. It passes that size to createdSince(), or reads back().
class GeneratorTest : public testing_support::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The Game made by the base SetUp is destroyed first. Assigning the new one straight away
        // would build it while the old one still existed.
        game.reset();
        game = std::make_unique<engine::Game>();
        engine::Display::setResolution({1280, 720});
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(DH_SOURCE_DIR "/tests/locations/pack", errors));
        // A pack can load and still report errors, so each one is added as a failure of its own.
        // This way they are all listed, where an assertion would stop at the first.
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        go(0);
        // This counter is static, so it outlives the Game and every scene. Without the reset, the
        // cot that the nursery test sees first would depend on which tests ran earlier in the same
        // process.
        HOSPITAL_BabyController::DeliveryPositionCounter = 0;
    }
    // The resolution is set through a static call and is not part of the Game, so it is put back
    // here. Otherwise a later test in the same binary would run at 1280 by 720.
    void TearDown() override {
        GameTest::TearDown();
        engine::Display::setResolution(engine::Display::defaultResolution);
    }

    // Loads the level by index, adds `objects` to it and steps two frames so that start-up code
    // has run before the test looks. `objects` is one or more JSON objects joined by commas,
    // without the outer brackets. A failed load ends only this helper, and the calling test
    // carries on with its failure recorded.
    void go(int index, const std::string& objects = "") {
        ASSERT_TRUE(game->loadSceneNow(index));
        if (!objects.empty()) load(R"({"objects": [)" + objects + "]}");
        frames(2);
    }
    GameObject* obj(const std::string& path) const { return game->find(path); }
    // Returns the live list itself, so sizes and entries read through it change as soon as a
    // generator adds a prop. Tests take its size after go() and before the action they check.
    std::vector<engine::Ref<GameObject>>& allProps() const { return PERSIST_PROPS::instance->allProps; }
    /// The props created since the list held `before`, by name.
    std::vector<std::string> createdSince(size_t before) const {
        // Relies on new props being appended: entries from index `before` on are the new ones, in
        // order of creation. A prop destroyed since then still holds its slot and shows as
        // "(gone)", so a lost prop is told apart from one that was never made.
        std::vector<std::string> out;
        for (size_t i = before; i < allProps().size(); ++i)
            out.push_back(allProps()[i] ? allProps()[i]->name() : "(gone)");
        return out;
    }
    // The total of all Play calls the silent backend has recorded, whatever the clip. It is
    // meaningful only as a difference, so tests note it before the press and expect a larger
    // number afterwards.
    int plays() const {
        int n = 0;
        for (const engine::AudioCall& c : game->service<engine::AudioService>()->silent()->calls())
            n += c.kind == engine::AudioCall::Kind::Play;
        return n;
    }
    // Adding a half before the cast rounds to the nearest whole frame. Plain truncation could lose
    // a frame when the division lands just below a whole number.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // A path that finds nothing reads as inactive instead of dereferencing null. Only the object's
    // own flag is read, so the bar's parent does not enter into it.
    bool active(const std::string& path) const { return obj(path) && obj(path)->activeSelf(); }
    float fill(const std::string& path) const { return obj(path)->getComponent<engine::UIImage>()->fillAmount; }
};

/// Markers M0..M(n-1), each with a Sparkle child.
std::string markers(const std::string& prefix, int n, float x0) {
    // The x position identifies a marker: number i stands at x0 + i, so markers("P", 3, 0) gives
    // P0, P1 and P2 at x 0, 1 and 2. Tests then tell from a prop's x which marker it was put at.
    // The result has no surrounding brackets, so the caller can join several sets in one children
    // list.
    std::string out;
    for (int i = 0; i < n; ++i)
        out += std::string(i ? ", " : "") + R"({"name": ")" + prefix + std::to_string(i) + R"(", "position": [)" +
               std::to_string(x0 + i) + R"(, 2], "children": [{"name": "Sparkle", "components": [{"type": "ParticleSystem", "looping": false}]}]})";
    return out;
}

/// A two-slot button of `type` on object "Buttons" whose controller is /Ctrl.
std::string twoSlotButton(const std::string& type, float speed) {
    // One slot is a face whose click calls ButtonPressed on /Buttons with the slot number, and a
    // hidden timer holding an empty radial bar. Both names end in the number, which is how the
    // controller's references below find them.
    auto slot = [](const std::string& n) {
        return R"({"name": "Face)" + n + R"(", "components": [{"type": "UIImage"}, {"type": "UIButton", "target": "/Buttons", "operation": "ButtonPressed", "argument": "Int", "intArgument": )" +
               n + R"(}]}, {"name": "Timer)" + n + R"(", "active": false, "children": [{"name": "Bar", "components": [{"type": "UIImage", "fillMethod": "Radial360", "fillAmount": 0}]}]})";
    };
    // Speed is in hundredths of the bar per second: 50 fills it in 2 seconds and 2 takes 50
    // seconds. The AudioSource sits on the same object, so myAudioSource points back at /Buttons.
    return R"({"name": "Buttons", "components": [{"type": ")" + type + R"(", "myController": "/Ctrl", "myAudioSource": "/Buttons",
        "myButton": "/Buttons/Face1", "myButton02": "/Buttons/Face2",
        "UnclickedButton01": "/Buttons/Face1", "RadialTimer01": "/Buttons/Timer1", "LoadingBar01": "/Buttons/Timer1/Bar",
        "UnclickedButton02": "/Buttons/Face2", "RadialTimer02": "/Buttons/Timer2", "LoadingBar02": "/Buttons/Timer2/Bar",
        "speed": )" + testing_support::jsonNumber(speed) + R"(}, {"type": "AudioSource", "clip": "sounds/chime.wav"}],
        "children": [)" + slot("1") + ", " + slot("2") + "]}";
}

std::string petController(int pets) {
    std::string list, marks;
    const char* kinds[] = {"props/box", "props/jar", "props/tin"};
    for (int i = 0; i < pets; ++i) {
        list += std::string(i ? ", " : "") + "\"" + kinds[i % 3] + "\"";
        marks += std::string(i ? ", " : "") + "\"/Ctrl/P" + std::to_string(i) + "\"";
    }
    return R"({"name": "Ctrl", "components": [{"type": "ISLAND_PetController", "PetsList01": [)" + list +
           R"(], "PetPositions01": [)" + marks + R"(], "pet01includesFood": true, "PetFood01": ["props/tin"],
           "PetsList02": ["props/jar"], "PetPositions02": ["/Ctrl/Q0"]}], "children": [)" + markers("P", pets, 0) +
           ", " + markers("Q", 1, 8) + "]}";
}

// ---- Cooldown buttons ----

TEST_F(GeneratorTest, APressCreatesThenHidesTheFaceBehindAFillingBarThatBringsItBack) {
    go(1, petController(3) + ", " + twoSlotButton("TOWN_Purchased_Pet", 50));
    auto& button = *obj("Buttons")->getComponent<TOWN_Purchased_Pet>();
    const size_t before = allProps().size();
    const int soundsBefore = plays();

    // Goes through the UIButton, so the target, operation and integer argument written in the
    // scene are tested as well. Most other tests call ButtonPressed directly.
    ASSERT_TRUE(obj("Buttons/Face1")->getComponent<engine::UIButton>()->press());
    frames(1);
    // The pet's food comes first, then the pet at its marker, under the props parent.
    EXPECT_EQ(createdSince(before), (std::vector<std::string>{"tin", "box"}));
    GameObject* pet = allProps().back().get();
    EXPECT_EQ(pet->parent(), obj("PERSIST_PROPS"));
    EXPECT_FLOAT_EQ(pet->position().x, 0.0f);
    EXPECT_TRUE(obj("Ctrl/P0/Sparkle")->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(button.buttonNumber, 1);
    EXPECT_GT(plays(), soundsBefore);
    EXPECT_FALSE(active("Buttons/Face1"));
    EXPECT_TRUE(active("Buttons/Timer1"));
    EXPECT_TRUE(button.timerRunning01);
    EXPECT_TRUE(active("Buttons/Face2")) << "the other slot stays idle";

    seconds(1.0); // speed 50: half way
    EXPECT_NEAR(fill("Buttons/Timer1/Bar"), 0.5f, 0.05f);
    // With the first second this makes 2.1 seconds, just past the 2 that speed 50 needs.
    seconds(1.1);
    EXPECT_TRUE(active("Buttons/Face1"));
    EXPECT_FALSE(active("Buttons/Timer1"));
    EXPECT_FALSE(button.timerRunning01);
    // The amount has to return to zero with the face, or the next press would start from a bar
    // that is already full.
    EXPECT_FLOAT_EQ(button.currentAmount01, 0.0f);
}

TEST_F(GeneratorTest, TheButtonIsMadeInteractableTwentySecondsAfterThePressWhateverTheBar) {
    go(1, petController(3) + ", " + twoSlotButton("TOWN_Purchased_Pet", 2));
    auto& button = *obj("Buttons")->getComponent<TOWN_Purchased_Pet>();
    engine::UIButton& b1 = *obj("Buttons/Face1")->getComponent<engine::UIButton>();
    engine::UIButton& b2 = *obj("Buttons/Face2")->getComponent<engine::UIButton>();
    // Slot 2 is pressed first and its button is switched off by hand only afterwards, so the later
    // change back to true can come only from the delayed re-enable. The two waits, 19.8 and then
    // 0.4 seconds, bracket the 20-second mark.
    button.ButtonPressed(2);
    b2.interactable = false; // as a scene's own script might
    seconds(19.8);
    EXPECT_FALSE(b2.interactable);
    seconds(0.4);
    EXPECT_TRUE(b2.interactable);
    // Speed 2 needs 50 seconds: the bar is still filling, the face still hidden.
    EXPECT_TRUE(button.timerRunning02);
    EXPECT_FALSE(active("Buttons/Face2"));

    // A number of neither slot runs slot 2's bar and re-enables nothing.
    b1.interactable = false;
    b2.interactable = false;
    const size_t before = allProps().size();
    button.ButtonPressed(3);
    // Longer than the 20-second delay, so a re-enable of either button would have shown by now.
    seconds(21);
    EXPECT_EQ(allProps().size(), before) << "the pet controller has no line 3";
    EXPECT_FALSE(b1.interactable);
    EXPECT_FALSE(b2.interactable);
}

TEST_F(GeneratorTest, OnALevelWithoutAnEntryThePressPlaysAndCoolsDownButCreatesNothing) {
    // The baby button serves levels 2 and 3 only.
    go(1, R"({"name": "Ctrl", "components": [{"type": "ISLAND_BabyController", "babyPosition_House": "/Ctrl",
              "Kitty_Girl": "props/box", "Kitty_Boy": "props/box", "Bunny_Girl": "props/box", "Bunny_Boy": "props/box",
              "Fluffy_Girl": "props/box", "Fluffy_Boy": "props/box", "Pug_Girl": "props/box", "Pug_Boy": "props/box"}]}, )" +
                 twoSlotButton("TOWN_Purchased_Baby", 50));
    const size_t before = allProps().size();
    const int soundsBefore = plays();
    obj("Buttons")->getComponent<TOWN_Purchased_Baby>()->ButtonPressed(1);
    frames(1);
    EXPECT_EQ(allProps().size(), before);
    EXPECT_GT(plays(), soundsBefore);
    EXPECT_TRUE(active("Buttons/Timer1"));

    // On level 3 the number does not matter.
    go(3, R"({"name": "Ctrl", "components": [{"type": "ISLAND_BabyController", "babyPosition_House": "/Ctrl",
              "Kitty_Girl": "props/box", "Kitty_Boy": "props/box", "Bunny_Girl": "props/box", "Bunny_Boy": "props/box",
              "Fluffy_Girl": "props/box", "Fluffy_Boy": "props/box", "Pug_Girl": "props/box", "Pug_Boy": "props/box"}]}, )" +
                 twoSlotButton("TOWN_Purchased_Baby", 50));
    obj("Buttons")->getComponent<TOWN_Purchased_Baby>()->ButtonPressed(2);
    // `before` was taken on level 1 and still holds here, because the prop list carries over from
    // one level to the next. No frame is stepped either: the baby is created within the call.
    EXPECT_EQ(allProps().size(), before + 1);
}

// Each row gives a level, a button number and the x of the first of two neighbouring markers.
// House markers start at x 0 and shop markers at x 10, so the position alone names the belt. Level
// 1 with number 2 must fill H2 and H3, at x 2 and 3, while level 2 uses S0 and S1 for either
// number.
TEST_F(GeneratorTest, TheLuggageButtonPicksTheBeltByLevelAndNumber) {
    struct Case {
        int level, number;
        float firstX; ///< where the first case lands; -1 for none
    };
    const std::string scene =
        R"({"name": "Ctrl", "components": [{"type": "AIRPORT_LuggageController",
            "casesList": ["props/box", "props/jar", "props/tin", "props/box", "props/jar", "props/tin", "props/box"],
            "LuggagePositionsHouse": ["/Ctrl/H0", "/Ctrl/H1", "/Ctrl/H2", "/Ctrl/H3"],
            "LuggagePositionsShop": ["/Ctrl/S0", "/Ctrl/S1"]}],
            "children": [)" + markers("H", 4, 0) + ", " + markers("S", 2, 10) + "]}, " +
        twoSlotButton("AIRPORT_Purchased_Cases", 50);
    for (const Case& c : {Case{1, 1, 0}, Case{1, 2, 2}, Case{2, 1, 10}, Case{2, 2, 10}, Case{3, 1, -1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", number " + std::to_string(c.number));
        go(c.level, scene);
        const size_t before = allProps().size();
        obj("Buttons")->getComponent<AIRPORT_Purchased_Cases>()->ButtonPressed(c.number);
        // The number is stored even on level 3, where nothing is created, so this check comes
        // before the early continue.
        EXPECT_EQ(obj("Buttons")->getComponent<AIRPORT_Purchased_Cases>()->buttonNumber, c.number);
        if (c.firstX < 0) {
            EXPECT_EQ(allProps().size(), before);
            continue;
        }
        ASSERT_EQ(allProps().size(), before + 2);
        EXPECT_FLOAT_EQ(allProps()[before]->position().x, c.firstX);
        EXPECT_FLOAT_EQ(allProps()[before + 1]->position().x, c.firstX + 1);
    }
}

// A bar with no speed would never fill and the face would stay hidden for good. The button
// therefore logs the problem and ends the cooldown within a frame.
TEST_F(GeneratorTest, AZeroSpeedIsReportedAndTheFaceComesBackAtOnce) {
    go(1, petController(3) + ", " + twoSlotButton("TOWN_Purchased_Pet", 0));
    obj("Buttons")->getComponent<TOWN_Purchased_Pet>()->ButtonPressed(1);
    frames(1);
    EXPECT_TRUE(engine::Log::contains("Problem inside TOWN_Purchased_Pet > fill: speed must be above 0"));
    EXPECT_TRUE(active("Buttons/Face1"));
}

TEST_F(GeneratorTest, TheWashingMachineButtonHidesRunsItsBarAndFinishesTheWashTwentySecondsLater) {
    go(1, R"({"name": "Wash", "components": [{"type": "TOWN_Purchased_WashingMachine", "speed": 50,
        "myButton": "/Wash/Face1", "UnclickedButton01": "/Wash/Face1", "RadialTimer01": "/Wash/Timer1",
        "LoadingBar01": "/Wash/Timer1/Bar"}],
        "children": [{"name": "Face1", "components": [{"type": "UIImage"}, {"type": "UIButton"}]},
                     {"name": "Timer1", "active": false, "children": [{"name": "Bar", "components": [{"type": "UIImage"}]}]}]})");
    engine::UIButton& b = *obj("Wash/Face1")->getComponent<engine::UIButton>();
    // Cleared after the scene has loaded, because the checks below compare the whole log and not
    // just a part of it. Any extra line from the wash would fail them.
    engine::Log::clear();
    obj("Wash")->getComponent<TOWN_Purchased_WashingMachine>()->TriggerWashingMachine();
    EXPECT_FALSE(b.interactable);
    EXPECT_EQ(engine::Log::lines(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(active("Wash/Timer1"));
    // At speed 50 the bar is full after 2 seconds, yet the button must still be off here. Its
    // return and the final "C" follow the 20-second wait and not the bar.
    seconds(19.8);
    EXPECT_FALSE(b.interactable);
    seconds(0.4);
    EXPECT_TRUE(b.interactable);
    EXPECT_EQ(engine::Log::lines(), (std::vector<std::string>{"A", "B", "C"}));
}

// ---- Pets ----

TEST_F(GeneratorTest, PetsComeInListOrderAtTheirOwnMarkersAndStartOverAfterALoad) {
    go(1, petController(3));
    // Four calls on a list of three show the wrap back to the first marker. The controller is
    // looked up on each call because go() replaces it. If the position were carried over a load,
    // the second visit would give 1, 2, 0, 1.
    auto pets = [&] {
        std::vector<float> xs;
        for (int i = 0; i < 4; ++i) {
            obj("Ctrl")->getComponent<ISLAND_PetController>()->GeneratePet01();
            xs.push_back(obj("Ctrl")->getComponent<ISLAND_PetController>()->newPet->position().x);
        }
        return xs;
    };
    EXPECT_EQ(pets(), (std::vector<float>{0, 1, 2, 0}));
    go(2, petController(3));
    EXPECT_EQ(pets(), (std::vector<float>{0, 1, 2, 0}));
}

// ---- Babies ----

/// A baby controller: kitties are boxes, bunnies jars, the other kinds (eight-kind members) tins.
std::string babies(const std::string& type, const std::string& extra) {
    // rfind with position 0 tests for a prefix. Types starting with HOSPITAL or TOWER get the four
    // kitty and bunny members, and other types get fluffies and pugs too. `extra` must begin with
    // a comma, since it is appended straight after the last member.
    const bool eight = type.rfind("HOSPITAL", 0) != 0 && type.rfind("TOWER", 0) != 0;
    return R"({"name": "Ctrl", "components": [{"type": ")" + type + R"(",
        "Kitty_Girl": "props/box", "Kitty_Boy": "props/box", "Bunny_Girl": "props/jar", "Bunny_Boy": "props/jar")" +
           std::string(eight ? R"(, "Fluffy_Girl": "props/tin", "Fluffy_Boy": "props/tin", "Pug_Girl": "props/tin",
        "Pug_Boy": "props/tin")" : "") + extra + "}]}";
}

TEST_F(GeneratorTest, DayCareBabiesAlternateLeftFirstAfterEachLoad) {
    const std::string ctrl =
        babies("ISLAND_BabyController", R"(, "babyPosition_Daycare01": "/L", "babyPosition_Daycare02": "/R",
                                           "PE_Mall_01": "/L", "PE_Mall_02": "/R")") +
        R"(, {"name": "L", "position": [-3, 0], "components": [{"type": "ParticleSystem", "looping": false}]},
             {"name": "R", "position": [3, 0], "components": [{"type": "ParticleSystem", "looping": false}]})";
    auto xs = [&] {
        std::vector<float> out;
        // An odd number of babies ends on the left, so a side remembered across the load would
        // make the second visit start on the right and give 3, -3, 3.
        for (int i = 0; i < 3; ++i) {
            obj("Ctrl")->getComponent<ISLAND_BabyController>()->GenerateBaby_Daycare();
            out.push_back(allProps().back()->position().x);
        }
        return out;
    };
    go(2, ctrl);
    EXPECT_EQ(xs(), (std::vector<float>{-3, 3, -3}));
    EXPECT_TRUE(obj("L")->getComponent<engine::ParticleSystem>()->isPlaying());
    go(2, ctrl);
    EXPECT_EQ(xs(), (std::vector<float>{-3, 3, -3}));
}

TEST_F(GeneratorTest, TheNurseryFillsItsFiveCotsInTurnAcrossVisits) {
    std::string cots, fields;
    for (int i = 1; i <= 5; ++i) {
        cots += R"(, {"name": "Cot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + ", 0]}";
        fields += R"(, "NurseryBabyPosition0)" + std::to_string(i) + R"(": "/Cot)" + std::to_string(i) + "\"";
    }
    const std::string ctrl = babies("HOSPITAL_BabyController", fields) + cots;
    std::vector<float> xs;
    // Three babies per visit make the second visit start in the middle of the row: 1, 2, 3 and
    // then 4, 5, 1. The controller is new on each visit, so only the static counter can carry the
    // place over. The sixth baby wraps it back to 1, as the last log line shows.
    for (int visit = 0; visit < 2; ++visit) {
        go(1 + visit, ctrl);
        for (int i = 0; i < 3; ++i) {
            obj("Ctrl")->getComponent<HOSPITAL_BabyController>()->GenerateBaby_Nursery();
            xs.push_back(allProps().back()->position().x);
        }
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(engine::Log::lines().back(), "delivery counter = 1");
}

TEST_F(GeneratorTest, TheDeliveryBabyMatchesTheSpeciesOfTheCharacterInTheBed) {
    go(1, babies("HOSPITAL_BabyController", R"(, "DeliveryRoomBabyPosition": "/Ctrl", "DeliveryRoomBed": "/Bed")") +
              R"(, {"name": "Bed", "components": [{"type": "ENV_Bed"}]},
                   {"name": "Mum", "components": [{"type": "Doll_Controller", "thisDoll": "kitten", "isShopDoll": true}],
                    "children": [{"name": "Seat"}]})");
    auto& ctrl = *obj("Ctrl")->getComponent<HOSPITAL_BabyController>();
    ENV_Bed& bed = *obj("Bed")->getComponent<ENV_Bed>();
    bed.isOccupied = true;
    // The bed refers to a child of the character, not to the object that holds the
    // Doll_Controller. The species therefore has to be found by going up from the seat to Mum.
    bed.dollInBed = obj("Mum/Seat");
    std::set<std::string> kinds;
    for (int i = 0; i < 20; ++i) {
        ctrl.GenerateBaby_DeliveryRoom();
        kinds.insert(allProps().back()->name());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"box"})) << "kitties only";
    EXPECT_EQ(ctrl.dollToClone, Doll_Controller::species::kitten);

    // dollInBed stays set, so this also shows that the isOccupied flag decides whether the species
    // counts. Over 40 draws, even odds between box and jar would almost surely bring up both
    // names.
    bed.isOccupied = false;
    kinds.clear();
    for (int i = 0; i < 40; ++i) {
        ctrl.GenerateBaby_DeliveryRoom();
        kinds.insert(allProps().back()->name());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"box", "jar"})) << "any of the four kinds";
}

TEST_F(GeneratorTest, AMissingMarkerIsReportedAndNothingIsCreated) {
    // With no extra fields babyPosition_House stays unset, while the prefabs are all there. The
    // marker is thus the only thing the generator lacks.
    go(1, babies("TOWN_BabyController", ""));
    const size_t before = allProps().size();
    obj("Ctrl")->getComponent<TOWN_BabyController>()->GenerateBaby();
    EXPECT_EQ(allProps().size(), before);
    EXPECT_TRUE(engine::Log::contains(
        "Problem inside TOWN_BabyController > GenerateBaby: babyPosition_House is not set, nothing created"));
}

// ---- Ponies ----

std::vector<int> ponyDraws(GeneratorTest& t, GameObject* ctrl, int n) {
    // randomInt holds just the latest draw, so it is read after each call. The indices are
    // compared instead of the props, since every entry in the test lists is the same box.
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        ctrl->getComponent<FARM_PonyController>()->GeneratePony();
        out.push_back(ctrl->getComponent<FARM_PonyController>()->randomInt);
    }
    return out;
}

TEST_F(GeneratorTest, PoniesNeverRepeatTheLastTwoFromALongListAndNeverDrawTheLast) {
    auto pony = [](int n) {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += std::string(i ? ", " : "") + "\"props/box\"";
        return R"({"name": "Ctrl", "components": [{"type": "FARM_PonyController", "ponyPosition": "/Ctrl", "PonyList": [)" +
               list + "]}]}";
    };
    go(1, pony(6));
    std::vector<int> draws = ponyDraws(*this, obj("Ctrl"), 60);
    for (size_t i = 0; i < draws.size(); ++i) {
        // Six entries have indices 0 to 5, and 5 must not come up. Barring the last two draws as
        // well leaves three choices each time from the third draw on.
        EXPECT_LT(draws[i], 5);
        if (i >= 1) { EXPECT_NE(draws[i], draws[i - 1]); }
        if (i >= 2) { EXPECT_NE(draws[i], draws[i - 2]); }
    }
    // The rule against repeats does not apply to four entries. With so few values, 60 even draws
    // without two equal neighbours would have odds below one in ten million, so finding none would
    // point to the rule being applied here too.
    go(2, pony(4));
    draws = ponyDraws(*this, obj("Ctrl"), 60);
    bool repeated = false;
    for (size_t i = 1; i < draws.size(); ++i)
        repeated = repeated || draws[i] == draws[i - 1];
    EXPECT_TRUE(repeated) << "a short list allows immediate repeats";
}

// ---- Parties ----

TEST_F(GeneratorTest, APartyDecoratesItsLevelForTheRestOfTheRunButNotOtherLevels) {
    const std::string party = R"({"name": "Party", "components": [{"type": "TOWN_PartyController", "xmasFood": ["props/jar"],
        "xmasDecorations": "/Party/Decorations", "xmasButtonPaid": "/Party/Button", "Radio": "/Party/Radio"}],
        "children": [{"name": "Decorations", "active": false}, {"name": "Button"}, {"name": "Radio"}]})";
    go(2, party);
    const size_t before = allProps().size();
    obj("Party")->getComponent<TOWN_PartyController>()->GenerateParty();
    EXPECT_EQ(createdSince(before), (std::vector<std::string>{"jar"}));
    EXPECT_TRUE(PERSISTENCE::instance->restaurantBirthdayPartyActivated);
    EXPECT_TRUE(active("Party/Radio")) << "the birthday party keeps the radio";

    // The scene text again has the decorations hidden and the button shown, so the changes seen
    // next come from the flag in PERSISTENCE being applied at set-up. The prop count must not
    // move, or each visit would add another round of food.
    go(2, party);
    EXPECT_TRUE(active("Party/Decorations"));
    EXPECT_FALSE(active("Party/Button"));
    EXPECT_EQ(allProps().size(), before + 1) << "set-up creates no food";

    go(1, party);
    obj("Party")->getComponent<TOWN_PartyController>()->GenerateParty();
    go(1, party);
    EXPECT_FALSE(active("Party/Decorations")) << "level 1 has no flag";
    EXPECT_TRUE(active("Party/Button"));
}

// Two generators run on level 5, each with a snow_jar prop that belongs to that level, and the
// party also with a plain jar. The plain jar joins the persistent list, while the level's own
// props stay at the top of the scene and go when it is unloaded.
TEST_F(GeneratorTest, WhatAGeneratorMakesForLevelFiveStaysInThatLevelsSceneWhileOtherPropsPersist) {
    const std::string party = R"({"name": "Party", "components": [{"type": "TOWN_PartyController",
        "xmasFood": ["props/snow_jar", "props/jar"], "xmasDecorations": "/Party/Decorations"}],
        "children": [{"name": "Decorations", "active": false}]})";
    const std::string rack = R"({"name": "Rack", "components": [{"type": "TOWN_CostumeController",
        "costumeListShop": ["props/snow_jar", "props/snow_jar", "props/snow_jar", "props/snow_jar", "props/snow_jar",
                            "props/snow_jar", "props/snow_jar"],
        "garmentBagsShop": ["/Rack/M0", "/Rack/M1", "/Rack/M2"]}], "children": [)" + markers("M", 3, 0) + "]}";
    go(5, party + ", " + rack);
    const size_t before = allProps().size();
    obj("Party")->getComponent<TOWN_PartyController>()->GenerateParty();
    obj("Rack")->getComponent<TOWN_CostumeController>()->GenerateCostumes_Shop();
    EXPECT_EQ(createdSince(before), (std::vector<std::string>{"jar"})) << "only the prop of another level is listed";
    GameObject* food = obj("snow_jar");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->parent(), nullptr) << "it stays at the top of the level's scene";
    GameObject* outfit = obj("Rack")->getComponent<TOWN_CostumeController>()->newCostume01.get();
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->parent(), nullptr);

    go(1);
    EXPECT_EQ(obj("snow_jar"), nullptr) << "it went with its scene instead of showing on level 1";
    // The name is still "jar" and not "(gone)", so the listed prop itself survived the change of
    // level.
    EXPECT_EQ(createdSince(before), (std::vector<std::string>{"jar"}));
}

// ---- Timer-first buttons ----

TEST_F(GeneratorTest, AHotelTimerFillsFirstThenServesAndShowsTheFaceAgain) {
    // The order is the reverse of the cooldown buttons: the press only starts the bar, and the
    // towels arrive when it is full. Speed 50 needs 2 seconds, so the checks fall at 1 second and
    // at 2.1.
    go(1, R"({"name": "Towels", "components": [{"type": "HOTEL_Timer_Towels", "speed": 50,
        "Towels": ["props/box", "props/jar"], "UnclickedButton": "/Towels/Face", "RadialTimer": "/Towels/Timer",
        "LoadingBar": "/Towels/Timer/Bar"}],
        "children": [{"name": "Face"}, {"name": "Timer", "active": false,
                      "children": [{"name": "Bar", "components": [{"type": "UIImage", "fillMethod": "Radial360"}]}]}]})");
    auto& timer = *obj("Towels")->getComponent<HOTEL_Timer_Towels>();
    // The scene text does not set propsParent, so the timer must have found the props object
    // itself during the frames that go() steps.
    EXPECT_EQ(timer.propsParent.get(), obj("PERSIST_PROPS"));
    const size_t before = allProps().size();
    timer.TimerButtonPressed(true);
    seconds(1);
    EXPECT_EQ(allProps().size(), before) << "nothing before the bar is full";
    EXPECT_FALSE(active("Towels/Face"));
    EXPECT_TRUE(active("Towels/Timer"));
    seconds(1.1);
    EXPECT_EQ(createdSince(before), (std::vector<std::string>{"box", "jar"}));
    EXPECT_TRUE(active("Towels/Face"));
    EXPECT_FALSE(active("Towels/Timer"));
    EXPECT_FALSE(timer.timerRunning);
}

} // namespace
