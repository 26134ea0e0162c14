// Dispensers: batches on their markers handed to the persistent props, the
// recent-pick draw (last template never drawn, no repeat within six picks,
// one history per component across its lists, a fresh one per visit), the
// airport's two house belts, the fixed sets, and what short or broken
// content does.
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "locations/item_dispensers.h"
#include "locations/outfit_dispensers.h"
#include "props/prop_controller.h"
#include "props/prop_costume.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Checks what dispenser components put into the level and into the persistent props list. go()
// loads a scene and adds a dispenser "D" built from text, press() calls one of its operations by
// name, and the tests read the new entries of allProps, whose names tell which template each copy
// came from. Props and recorded sound calls outlive a level, so tests clear the list or note its
// size first, while a dispenser's history starts anew with each load. The last test does the same
// by finger in the "sampler" pack.
class DispenserTest : public testing_support::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(DH_SOURCE_DIR "/tests/locations/dispenser_pack", errors));
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        go(0);
    }

    /// Loads scene `index`; for a level, adds `objects` and runs its first frames.
    void go(int index, const std::string& objects = "") {
        // A failed ASSERT here leaves only go(), not the test that called it, so later failures
        // may just follow from this one.
        ASSERT_TRUE(game->loadSceneNow(index));
        if (!objects.empty()) load(R"({"objects": [)" + objects + "]}");
        // Components copy references such as propsParent on their first frame, so an operation
        // must not be called before these frames have run.
        frames(2);
    }

    GameObject* obj(const std::string& path) const { return game->find(path); }
    // This is the registry's own list, not a copy: clear() on it empties what the game itself
    // uses.
    std::vector<engine::Ref<GameObject>>& allProps() const { return PERSIST_PROPS::instance->allProps; }
    GameObject* propsParent() const { return &PERSIST_PROPS::instance->gameObject(); }
    bool effectPlaying(const std::string& path) const {
        return obj(path)->getComponent<engine::ParticleSystem>()->isPlaying();
    }
    // Counts the play calls recorded by the silent backend so far in this game. It never goes back
    // to zero between levels, so tests that load several scenes compare differences.
    int plays() const {
        int n = 0;
        for (const engine::AudioCall& c : game->service<engine::AudioService>()->silent()->calls())
            n += c.kind == engine::AudioCall::Kind::Play;
        return n;
    }
    // A negative number means the operation takes no argument. Zero is passed on as a real
    // argument, which the house belt test relies on.
    void press(const std::string& op, int number = -1) {
        if (number >= 0)
            engine::callOperation(*obj("D"), op, number);
        else
            engine::callOperation(*obj("D"), op);
    }
    /// The list letter and index a copy of a0 .. b6 stands for ("a3").
    static std::string kind(const GameObject* o) { return o ? o->name().substr(0, 2) : "none"; }
    // Reads a single digit, so template lists here must stay below eleven entries. Unlike kind(),
    // it does not accept null.
    static int index(const GameObject* o) { return o->name()[1] - '0'; }
    // Passing the list size noted before a press as `from` gives only the copies made since.
    std::vector<std::string> kinds(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < allProps().size(); ++i)
            out.push_back(kind(allProps()[i].get()));
        return out;
    }
};

/// Template list "props/<letter>0" .. "props/<letter><n-1>".
std::string list(char letter, int n) {
    // list('a', 3) gives ["props/a0", "props/a1", "props/a2"]. A list of 7 therefore ends with a6,
    // the template that must never be drawn.
    std::string out = "[";
    for (int i = 0; i < n; ++i)
        out += std::string(i ? ", " : "") + "\"props/" + letter + std::to_string(i) + "\"";
    return out + "]";
}

/// Dispenser "D" of `type` at (10, 0) turned by 15 degrees, with `fields`. Its
/// children: markers M0..M3 and N0..N2, and the one-shot effects PE1 and PE2.
std::string dispenser(const std::string& type, const std::string& fields) {
    // Marker positions are local to D, which is moved and turned, so tests compare copies with the
    // markers' world positions and not with these numbers. Each marker entry ends in a comma,
    // which is valid only because PE1 and PE2 follow.
    std::string children;
    for (int i = 0; i < 4; ++i)
        children += R"({"name": "M)" + std::to_string(i) + R"(", "position": [)" + std::to_string(2 * i) + ", 1, -2]},";
    for (int i = 0; i < 3; ++i)
        children += R"({"name": "N)" + std::to_string(i) + R"(", "position": [)" + std::to_string(2 * i) + ", 5]},";
    children += R"({"name": "PE1", "components": [{"type": "ParticleSystem", "looping": false}]},
                   {"name": "PE2", "components": [{"type": "ParticleSystem", "looping": false}]})";
    // mySE points at D itself, whose AudioSource makes the sounds that plays() counts. `fields` is
    // placed after a comma and before the closing brace, so it must not be empty or carry a comma
    // at either end.
    return R"({"name": "D", "position": [10, 0], "rotation": 15, "components": [{"type": ")" + type +
           R"(", "mySE": "/D", )" + fields + R"(}, {"type": "AudioSource", "clip": "sounds/chime.wav"}], "children": [)" +
           children + "]}";
}
// Holds four markers although a costume batch uses three; the luggage belts need all four, in two
// pairs.
const std::string kM = R"(["/D/M0", "/D/M1", "/D/M2", "/D/M3"])";
const std::string kN = R"(["/D/N0", "/D/N1", "/D/N2"])";

/// Every run of six consecutive picks holds six different indices.
void expectNoRepeatWithinSix(const std::vector<int>& picks, const std::string& what) {
    // Slides a window one pick at a time, so runs that cross from one batch into the next are
    // checked too: 36 picks give 31 windows. Adding 6 to i, not subtracting it from the size,
    // avoids unsigned wraparound; with fewer than six picks nothing is checked.
    for (std::size_t i = 0; i + 6 <= picks.size(); ++i)
        EXPECT_EQ(std::set<int>(picks.begin() + i, picks.begin() + i + 6).size(), 6u) << what << " at pick " << i;
}

TEST_F(DispenserTest, ABatchStandsOnTheMarkersUnturnedAndJoinsThePersistentProps) {
    go(1, dispenser("TOWN_CostumeController", R"("costumeListShop": )" + list('a', 7) + R"(, "garmentBagsShop": )" + kM +
                                                   R"(, "PEShop": "/D/PE1")"));
    auto* rack = obj("D")->getComponent<TOWN_CostumeController>();
    EXPECT_EQ(rack->propsParent.get(), propsParent()) << "copied from the registry on the first frame";
    // The history has five slots, and 1000 stands in those not yet used: it can't equal an index
    // of these short lists, so it blocks no template.
    ASSERT_EQ(rack->LastFiveCostumes, (std::map<int, int>{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}}));

    press("GenerateCostumes_Shop");
    ASSERT_EQ(allProps().size(), 3u);
    const GameObject* batch[] = {rack->newCostume01.get(), rack->newCostume02.get(), rack->newCostume03.get()};
    const int picks[] = {rack->NextCostume01, rack->NextCostume02, rack->NextCostume03};
    // The batch members, their Next numbers and the new list entries must agree position by
    // position, and copy k must stand on marker k.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(allProps()[k].get(), batch[k]) << "listed in batch order";
        EXPECT_EQ(kind(batch[k]), "a" + std::to_string(picks[k]));
        const engine::Vec3 marker = obj("D/M" + std::to_string(k))->position();
        EXPECT_NEAR(glm::distance(batch[k]->position(), marker), 0.0f, 1e-4f);
        EXPECT_NEAR(batch[k]->eulerAngles().z, 0.0f, 1e-3f) << "neither the template's 20 degrees nor the rack's 15";
        EXPECT_EQ(batch[k]->parent(), propsParent());
    }
    // Slot 1 holds the newest pick and older ones move up. Picks 3, 0, 5 in that order leave 5, 0,
    // 3 in slots 1 to 3 and 1000 in the last two.
    EXPECT_EQ((std::map<int, int>{{1, picks[2]}, {2, picks[1]}, {3, picks[0]}, {4, 1000}, {5, 1000}}),
              rack->LastFiveCostumes);
    EXPECT_TRUE(effectPlaying("D/PE1"));
    EXPECT_FALSE(effectPlaying("D/PE2"));
    // One sound for the whole batch, not one for each copy.
    EXPECT_EQ(plays(), 1);

    press("GenerateCostumes_Shop");
    EXPECT_EQ(allProps().size(), 6u) << "earlier batches stay";
    EXPECT_EQ(kind(allProps()[0].get()), "a" + std::to_string(picks[0]));
    EXPECT_EQ(plays(), 2);
}

TEST_F(DispenserTest, SevenTemplatesNeverGiveTheLastOneNorARepeatWithinSixPicks) {
    go(1, dispenser("TOWN_CostumeController", R"("costumeListShop": )" + list('a', 7) + R"(, "garmentBagsShop": )" + kM));
    // Only the random generator is reseeded; the component and its history carry on. `from`
    // therefore marks where each seed's picks begin in the growing list.
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        game->random().setSeed(seed);
        const std::size_t from = allProps().size();
        for (int press_ = 0; press_ < 12; ++press_)
            press("GenerateCostumes_Shop");
        std::vector<int> picks;
        for (std::size_t i = from; i < allProps().size(); ++i)
            picks.push_back(index(allProps()[i].get()));
        // Twelve presses of three copies each.
        ASSERT_EQ(picks.size(), 36u);
        for (int p : picks)
            EXPECT_LT(p, 6) << "seed " << seed;
        // Six drawable templates and no repeat within six picks mean that each window holds all of
        // 0 to 5. Once five are in the history just one is left to draw, so picks[i + 6] equals
        // picks[i].
        expectNoRepeatWithinSix(picks, "seed " + std::to_string(seed));
    }
}

// A dispenser with two template lists. `first` and `second` are the operations that draw from the
// a and the b list; the markers are given by letter only, and the index is added when they are
// looked up.
struct TwoLists {
    std::string type, fields, first, second;
    std::string firstMarker, secondMarker; ///< where their batches stand
    std::string firstEffect, secondEffect;
};

TEST_F(DispenserTest, TheListsOfOneComponentShareItsHistory) {
    // Shared by the three costume controllers whose field names are the same; the other two types
    // spell out their own.
    const std::string twoLists = R"("costumeList": )" + list('a', 7) + R"(, "costumeList02": )" + list('b', 7) +
                                 R"(, "garmentBags01": )" + kM + R"(, "garmentBags02": )" + kN +
                                 R"(, "myPE01": "/D/PE1", "myPE02": "/D/PE2")";
    // The numbers in the operation names do not follow the lists, so each row says where its
    // batches go. In the HOTEL row both operations use the N markers and PE2, and only the letter
    // of the copies tells the lists apart.
    const TwoLists cases[] = {
        {"HALLOWEEN_CostumeController", twoLists, "GenerateCostumes01", "GenerateCostumes03", "M", "N", "PE1", "PE2"},
        {"HOTEL_CostumeController", twoLists, "GenerateCostumes02", "GenerateCostumes03", "N", "N", "PE2", "PE2"},
        {"TOWER_CostumeController_L05", twoLists, "GenerateCostumes01", "GenerateCostumes02", "M", "N", "PE1", "PE2"},
        {"AIRPORT_CostumeController",
         R"("costumeListShop": )" + list('a', 7) + R"(, "costumeListHouse": )" + list('b', 7) +
             R"(, "garmentBagsShop": )" + kM + R"(, "garmentBagsHouse": )" + kN +
             R"(, "PEShop": "/D/PE1", "PEHouse": "/D/PE2")",
         "GenerateCostumes_Shop", "GenerateCostumes_House", "M", "N", "PE1", "PE2"},
        {"SCHOOL_VendingMachineController",
         R"("foodList": )" + list('a', 7) + R"(, "drinksList": )" + list('b', 7) + R"(, "foodTrayPositions01": )" + kM +
             R"(, "foodTrayPositions02": )" + kN + R"(, "myPE01": "/D/PE1", "myPE02": "/D/PE2")",
         "GenerateFoodItemsFromList01", "GenerateFoodItemsFromList02", "M", "N", "PE1", "PE2"},
    };
    for (const TwoLists& c : cases) {
        SCOPED_TRACE(c.type);
        // Leaving the level and loading it again gives each type a new component with an empty
        // history. The props from the previous type survive that, hence the clear().
        go(0);
        go(1, dispenser(c.type, c.fields));
        allProps().clear();
        // An uneven pattern, so each list follows the other at every distance.
        const bool second[] = {false, true, true, false, true, false, false, false, true, true};
        std::vector<int> picks;
        for (bool s : second) {
            const std::size_t from = allProps().size();
            press(s ? c.second : c.first);
            ASSERT_EQ(allProps().size(), from + 3);
            for (int k = 0; k < 3; ++k) {
                GameObject* copy = allProps()[from + k].get();
                EXPECT_EQ(kind(copy)[0], s ? 'b' : 'a');
                const GameObject* marker = obj("D/" + (s ? c.secondMarker : c.firstMarker) + std::to_string(k));
                EXPECT_NEAR(glm::distance(copy->position(), marker->position()), 0.0f, 1e-4f);
                // Only the index is kept, not the letter. A b3 drawn within six picks of an a3
                // counts as a repeat, which is how the test shows that one history serves both
                // lists.
                picks.push_back(index(copy));
            }
            EXPECT_TRUE(effectPlaying("D/" + (s ? c.secondEffect : c.firstEffect)));
        }
        expectNoRepeatWithinSix(picks, c.type);
    }
}

TEST_F(DispenserTest, ComingBackToTheLevelStartsAFreshHistoryAndKeepsEarlierBatches) {
    // Eight templates leave seven drawable, so even with five in the history there are two to
    // choose from.
    const std::string rack = dispenser("SCHOOL_CostumeController", R"("costumeList": )" + list('a', 8) +
                                                                       R"(, "garmentBags01": )" + kM);
    go(1, rack);
    press("GenerateCostumes");
    press("GenerateCostumes");
    const std::vector<std::string> before = kinds();
    go(0);
    go(1, rack);
    // The component has to be looked up again, since the one from the first visit went with its
    // level.
    auto* fresh = obj("D")->getComponent<SCHOOL_CostumeController>();
    EXPECT_EQ(fresh->LastFiveCostumes, (std::map<int, int>{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}}));
    EXPECT_EQ(kinds(), before) << "the props of the first visit outlive the level";
    // With a fresh history the first batch may repeat the last one before
    // leaving: over many seeds it does at least once.
    bool repeated = false;
    // The last batch before leaving. Had the history carried over, its five slots would still hold
    // all three of these picks throughout the next batch, so a single match proves that it was
    // reset.
    const std::set<std::string> last(before.end() - 3, before.end());
    // The level is loaded again for each seed, because a second press in the same visit would draw
    // against the first one's history. The loop ends at the first match.
    for (uint64_t seed = 1; seed < 40 && !repeated; ++seed) {
        go(0);
        go(1, rack);
        // Seeded after the level has loaded and run its frames, so that the press starts from a
        // known state.
        game->random().setSeed(seed);
        const std::size_t from = allProps().size();
        press("GenerateCostumes");
        for (const std::string& k : kinds(from))
            repeated = repeated || last.count(k);
    }
    EXPECT_TRUE(repeated);
}

TEST_F(DispenserTest, TheAirportHouseBeltsTakeTheirOwnMarkersAndOtherNumbersDoNothing) {
    struct Case {
        int number;
        std::vector<std::string> markers; ///< empty: nothing at all
        std::string effect;
    };
    // Belt 1 owns the first marker pair and PE1, belt 2 the second pair and PE2. 0 and 3 are the
    // numbers just outside the valid range on either side.
    const Case cases[] = {{1, {"M0", "M1"}, "PE1"}, {2, {"M2", "M3"}, "PE2"}, {0, {}, ""}, {3, {}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        go(0);
        go(1, dispenser("AIRPORT_LuggageController", R"("casesList": )" + list('a', 7) +
                                                         R"(, "LuggagePositionsHouse": )" + kM +
                                                         R"(, "PEHouse01": "/D/PE1", "PEHouse02": "/D/PE2")"));
        allProps().clear();
        const int playsBefore = plays();
        press("GenerateCases_House", c.number);
        auto* belt = obj("D")->getComponent<AIRPORT_LuggageController>();
        // Stops the test on a wrong count, because the checks below index the list by marker.
        ASSERT_EQ(allProps().size(), c.markers.size());
        EXPECT_EQ(plays() - playsBefore, c.markers.empty() ? 0 : 1);
        EXPECT_EQ(effectPlaying("D/PE1"), c.effect == "PE1");
        EXPECT_EQ(effectPlaying("D/PE2"), c.effect == "PE2");
        if (c.markers.empty()) {
            // Slot 1 would hold the newest pick, so 1000 here means the ignored number did not use
            // up a draw. A missing slot would fail as well, since the map would create it as 0.
            EXPECT_EQ(belt->LastFiveCostumes[1], 1000) << "no draw either";
            continue;
        }
        EXPECT_EQ(allProps()[0].get(), belt->newLuggage01.get());
        EXPECT_EQ(allProps()[1].get(), belt->newLuggage02.get());
        EXPECT_EQ(kind(belt->newLuggage01.get()), "a" + std::to_string(belt->NextCase01));
        EXPECT_EQ(kind(belt->newLuggage02.get()), "a" + std::to_string(belt->NextCase02));
        EXPECT_NE(belt->NextCase01, belt->NextCase02);
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(glm::distance(allProps()[k]->position(), obj("D/" + c.markers[k])->position()), 0.0f, 1e-4f);
    }
}

TEST_F(DispenserTest, FixedSetsComeWholeInOrderAtTheirOwnPlacesAndShoppingBagsInPairs) {
    struct Case {
        std::string type, list, effect, op;
    };
    for (const Case& c : {Case{"TOWN_FoodController", "Food", "myPE01", "GenerateFood"},
                          Case{"AIRPORT_TicketController", "Tickets", "myPE", "IssueTickets"}}) {
        SCOPED_TRACE(c.type);
        go(0);
        // a5 is listed twice on purpose: a fixed set must give both copies in list order, with no
        // check for repeats.
        go(1, dispenser(c.type, "\"" + c.list + R"(": ["props/a5", "props/a0", "props/a5"], ")" + c.effect +
                                    R"(": "/D/PE1")"));
        allProps().clear();
        press(c.op);
        press(c.op);
        EXPECT_EQ(kinds(), (std::vector<std::string>{"a5", "a0", "a5", "a5", "a0", "a5"}));
        for (const auto& p : allProps()) {
            // The copies keep the place and turn of their templates: a5 stands at (5, -3) and a0
            // at (0, -3), each turned by 20 degrees, whatever D's own position and 15 degree turn.
            // Copies of the second press stand exactly on those of the first.
            EXPECT_NEAR(glm::distance(p->position(), engine::Vec3(index(p.get()), -3, 0)), 0.0f, 1e-4f);
            EXPECT_NEAR(p->eulerAngles().z, 20.0f, 1e-3f);
            EXPECT_EQ(p->parent(), propsParent());
        }
        EXPECT_TRUE(effectPlaying("D/PE1"));
    }

    go(0);
    go(1, dispenser("TOWN_ShoppingBagsController",
                    R"("ShoppingBag": "props/a2", "LuggagePositionsShop": )" + kM + R"(, "PEShop": "/D/PE2")"));
    allProps().clear();
    const int playsBefore = plays();
    press("GenerateShoppingBags");
    auto* bags = obj("D")->getComponent<TOWN_ShoppingBagsController>();
    // One template is copied twice, onto the first two of the four markers.
    ASSERT_EQ(kinds(), (std::vector<std::string>{"a2", "a2"}));
    EXPECT_EQ(allProps()[0].get(), bags->newShoppingBag01.get());
    EXPECT_EQ(allProps()[1].get(), bags->newShoppingBag02.get());
    EXPECT_NEAR(glm::distance(allProps()[1]->position(), obj("D/M1")->position()), 0.0f, 1e-4f);
    EXPECT_TRUE(effectPlaying("D/PE2"));
    EXPECT_EQ(plays() - playsBefore, 1);
}

TEST_F(DispenserTest, ShortListsStillDispenseAndBrokenOnesSayWhatIsMissing) {
    struct Case {
        std::string name, fields;
        // Nine is three full batches; 0 means that no press gave even part of a batch.
        std::size_t props; ///< after three presses
        std::string log;
    };
    // The last template is never drawn, so four templates leave three to choose from and a single
    // one leaves none. Markers are counted from zero: with two given, the missing one is marker 2.
    const Case cases[] = {
        {"four templates", R"("costumeListShop": )" + list('a', 4) + R"(, "garmentBagsShop": )" + kM, 9,
         "Problem inside TOWN_CostumeController > GenerateCostumes_Shop(): costumeListShop holds 4 templates, fewer "
         "than 7: picks may repeat"},
        {"one template", R"("costumeListShop": ["props/a0"], "garmentBagsShop": )" + kM, 0,
         "Problem inside TOWN_CostumeController > GenerateCostumes_Shop(): costumeListShop holds 1 templates and "
         "none can be drawn, nothing dispensed"},
        {"two markers", R"("costumeListShop": )" + list('a', 7) + R"(, "garmentBagsShop": ["/D/M0", "/D/M1"])", 0,
         "Problem inside TOWN_CostumeController > GenerateCostumes_Shop(): garmentBagsShop has no position marker 2, "
         "nothing dispensed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go(0);
        go(1, dispenser("TOWN_CostumeController", c.fields + R"(, "PEShop": "/D/PE1")"));
        allProps().clear();
        // Cleared after the level has loaded, so the lines counted below come from the presses
        // alone.
        engine::Log::clear();
        const int playsBefore = plays();
        for (int i = 0; i < 3; ++i)
            press("GenerateCostumes_Shop");
        ASSERT_EQ(allProps().size(), c.props);
        EXPECT_TRUE(engine::Log::contains(c.log)) << c.log;
        int lines = 0;
        // Compares whole lines, so a line with the same text plus anything else is not counted.
        for (const std::string& line : engine::Log::lines())
            lines += line == c.log;
        EXPECT_EQ(lines, c.props ? 1 : 3) << "a short list is reported once, a broken one at every press";
        EXPECT_EQ(plays() - playsBefore, c.props ? 3 : 0);
        if (!c.props) {
            // Holds for the missing marker too, where seven templates could have been drawn: a
            // press that dispenses nothing leaves no pick in the history.
            EXPECT_EQ(obj("D")->getComponent<TOWN_CostumeController>()->LastFiveCostumes[1], 1000);
            continue;
        }
        // Four templates leave three drawable: each batch holds all three.
        std::vector<int> picks;
        for (const auto& p : allProps())
            picks.push_back(index(p.get()));
        // The windows also cross batch borders, which asks for more than three different things
        // per batch: with three drawable templates, picks[i + 3] must equal picks[i].
        for (std::size_t i = 0; i + 3 <= picks.size(); ++i)
            EXPECT_EQ(std::set<int>(picks.begin() + i, picks.begin() + i + 3), (std::set<int>{0, 1, 2})) << i;
    }
}

// ---- the shipped town ----

void step(engine::Game& game, int frames) {
    for (int i = 0; i < frames; ++i)
        game.frame(1.0 / 60.0);
}

/// A finger goes down at `from`, slides to `to` over a few frames and lifts there (world points).
void drag(engine::Game& game, engine::Vec2 from, engine::Vec2 to) {
    // Each point is projected when its event is sent, so the path stays right in world units even
    // if the camera has moved by then.
    const engine::Camera* camera = engine::Camera::main();
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), camera->worldToScreen(from)});
    step(game, 2);
    // Six moves of one sixth each, the last ending at `to`. Dividing by 6.0f matters, since
    // integer division would give 0 until the final step.
    for (int i = 1; i <= 6; ++i) {
        const engine::Vec2 at = from + (to - from) * (i / 6.0f);
        engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(0), camera->worldToScreen(at)});
        step(game, 1);
    }
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), camera->worldToScreen(to)});
    step(game, 2);
}

TEST(ShippedDispensers, TheFixturesHouseRackAndVendingMachineGiveNewThingsByFingerThatCanBeTakenAndStay) {
    // This test does not use the fixture above, so it sets up the log, the display and the game
    // itself.
    engine::Log::setEcho(false);
    engine::Display::setResolution({1280, 720});
    engine::Game game;
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    // Scene 2 is entered through scene 0, the same way it is reached again at the end of the test.
    ASSERT_TRUE(game.loadSceneNow(2, &errors));
    step(game, 30);
    std::vector<engine::Ref<GameObject>>& all = PERSIST_PROPS::instance->allProps;
    // A tap is a drag with equal ends, aimed at the object's own position. The ASSERT leaves only
    // the lambda; the count check after the call then fails in the test itself.
    auto tap = [&](const std::string& path) {
        GameObject* o = game.find(path);
        ASSERT_NE(o, nullptr) << path;
        const engine::Vec2 at(o->position());
        drag(game, at, at);
    };

    struct Press {
        std::string machine, button;
        std::vector<std::string> markers;
        double restBefore = 0; ///< seconds to wait first
    };
    // The rack comes up twice. Its button rests after a press, so the last entry waits 20 seconds
    // before trying again, while the two vending buttons need no wait.
    const Press presses[] = {
        {"Fixtures/CostumeRack", "Button/Face", {"Cubby1", "Cubby2", "Cubby3"}},
        {"Fixtures/VendingMachine", "SnackButton/Face", {"Tray/Snack1", "Tray/Snack2", "Tray/Snack3"}},
        {"Fixtures/VendingMachine", "DrinkButton", {"Tray/Drink1", "Tray/Drink2", "Tray/Drink3"}},
        {"Fixtures/CostumeRack", "Button/Face", {"Cubby1", "Cubby2", "Cubby3"}, 20.0},
    };
    // Plain pointers kept across the later scene changes; they stay valid because dispensed props
    // belong to the persistent parent and not to the level.
    std::vector<GameObject*> dispensed;
    std::set<std::string> outfits;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        // 20 seconds are 1200 frames; the entries without a wait run none here.
        step(game, static_cast<int>(p.restBefore * 60));
        const std::size_t before = all.size();
        tap(p.machine + "/" + p.button);
        ASSERT_EQ(all.size(), before + 3);
        std::set<std::string> names;
        for (int k = 0; k < 3; ++k) {
            GameObject* o = all[before + k].get();
            ASSERT_NE(o, nullptr);
            names.insert(o->name());
            dispensed.push_back(o);
            EXPECT_EQ(o->parent(), PERSISTENCE::instance->PropsParent.get());
            // Measured in x and y only, with some room because the props have had frames to settle
            // since they were put out.
            EXPECT_LT(glm::distance(engine::Vec2(o->position()),
                                    engine::Vec2(game.find(p.machine + "/" + p.markers[k])->position())),
                      0.15f)
                << o->name() << " rests where it was put out";
            // Snacks and drinks need not be costumes, so only copies with a Prop_Costume are
            // checked for an outfit index from 0 to 5 and counted as outfits.
            if (auto* costume = o->getComponent<Prop_Costume>()) {
                EXPECT_GE(costume->costumeOutfitIndex, 0);
                EXPECT_LT(costume->costumeOutfitIndex, 6);
                outfits.insert(o->name());
            }
        }
        EXPECT_EQ(names.size(), 3u) << "three different things";
        if (p.button == "Button/Face") {
            // The rack's badge rests after a press: a second tap gives nothing.
            EXPECT_FALSE(game.find(p.machine + "/Button/Face")->activeSelf());
            EXPECT_TRUE(game.find(p.machine + "/Button/Waiting")->activeSelf());
            // Face is inactive now, so the finger aims at its parent Button.
            tap(p.machine + "/Button");
            EXPECT_EQ(all.size(), before + 3);
        }
    }
    // The vending presses in between use another component with its own history, so the rack's two
    // batches are still six picks in a row without a repeat.
    EXPECT_EQ(outfits.size(), 6u) << "two batches of the rack: six different outfits";

    // A finger takes the outfit on top of the top cubby, then the front thing in the tray, and
    // lets go over the top floor: each lands on it.
    for (const auto& [from, to] : {std::pair{game.find("Fixtures/CostumeRack/Cubby1")->position(), engine::Vec2(0.2f, 3.6f)},
                                   std::pair{game.find("Fixtures/VendingMachine/Tray/Snack1")->position(), engine::Vec2(-4.7f, 3.6f)}}) {
        // The drag starts at the marker, where the prop was found resting, and lets go at y = 3.6,
        // one unit above the floor at 2.6. The 90 frames that follow give it a second and a half
        // to fall.
        drag(game, engine::Vec2(from), to);
        step(game, 90);
        int landed = 0;
        for (GameObject* o : dispensed) {
            auto* prop = o->getComponent<Prop_Controller>();
            // Position minus floorOffset is the height the prop stands at, which makes props of
            // different sizes comparable. Exactly one may be there: none would mean the grab or
            // the landing failed, two that the finger took a neighbour along.
            if (std::abs(o->position().x - to.x) < 0.3f && std::abs(o->position().y - prop->floorOffset - 2.6f) < 0.05f)
                ++landed;
        }
        EXPECT_EQ(landed, 1) << "taken from " << from.x << ", " << from.y;
    }

    // After a trip to the map everything that was put out is back where it was left.
    std::vector<engine::Vec3> places;
    // Recorded after the two drags, so the moved props are expected back on the top floor and not
    // at their markers.
    for (GameObject* o : dispensed)
        places.push_back(o->position());
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    step(game, 10);
    ASSERT_TRUE(game.loadSceneNow(2, &errors));
    step(game, 30);
    for (std::size_t i = 0; i < dispensed.size(); ++i) {
        EXPECT_TRUE(dispensed[i]->activeInHierarchy()) << dispensed[i]->name();
        // Places are matched by index, which works because `dispensed` is not changed between the
        // two loops.
        EXPECT_LT(glm::distance(engine::Vec2(dispensed[i]->position()), engine::Vec2(places[i])), 0.05f)
            << dispensed[i]->name();
    }
}

} // namespace
