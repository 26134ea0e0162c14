// Stock dispensers: the props they hand out, in order, to the output point;
// the ticket machine's and printer's counts and stock kept in the registry
// across scene loads, the duck machine full again on every visit.
#include "environment/env_dispensers.h"
#include "state/persistence.h"
#include "tests/environment/fixture_scene.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fixture_tests {
namespace {

using engine::Vec3;

// Writes n JSON objects, separated by commas and without brackets, for the caller to put into a
// "children" array. Names count from 1 and each object's y is its number, so parked("T", 2, -40)
// gives T1 at (-40, 1, -12) and T2 at (-40, 2, -12). The shared x marks an item as not yet handed
// out.
std::string parked(const std::string& prefix, int n, float x) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? ", " : "") + R"({"name": ")" + prefix + std::to_string(i) +
               R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(i) + ", -12]}";
    return out;
}

class Dispensers : public FixtureTest {};

// Without a registry the machine hands out its own stock; every issue plays
// the sound and an empty machine ignores taps.
TEST_F(Dispensers, AMachineHandsOutItsStockInOrderThenStaysEmpty) {
    // The stock paths are relative to the machine, hence the "../". The output point lies at depth
    // 0 and the tickets at -12, so the position check can tell which depth a ticket ends up with.
    one(R"({"name": "Shop", "children": [
        {"name": "Stock", "children": [)" +
        parked("T", 6, -40) + R"(]},
        {"name": "Out", "position": [3, 1, 0]},
        {"name": "Machine", "components": [{"type": "AudioSource", "clip": "sounds/ticket_beep.wav"},
          {"type": "ENV_TicketMachine", "tickets": ["../Stock/T1", "../Stock/T2", "../Stock/T3", "../Stock/T4",
                                                    "../Stock/T5", "../Stock/T6"],
           "ticketDispenserPosition": "../Out", "myAudioSource": "."}]}]})");
    frames(1);
    auto& machine = comp<ENV_TicketMachine>("Shop/Machine");
    // Before tap i the machine still has stock; the tap moves ticket i alone, and the counter then
    // equals i. The sixth tap itself marks the machine empty, without needing a seventh to find
    // out.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(machine.machineEmpty);
        tap("Shop/Machine", "IssueTicket");
        EXPECT_EQ(obj("Shop/Stock/T" + std::to_string(i))->position(), Vec3(3, 1, -12))
            << "keeps its own depth";
        // There is no seventh ticket to look up after the last tap.
        if (i < 6) {
            EXPECT_FLOAT_EQ(obj("Shop/Stock/T" + std::to_string(i + 1))->position().x, -40);
        }
        EXPECT_EQ(machine.ticketCounter, i);
        EXPECT_EQ(soundOfTap(), "play sounds/ticket_beep.wav");
    }
    EXPECT_TRUE(machine.machineEmpty);
    // The last ticket is put back at its parking place, because one that already lies at the
    // output would not show whether the extra tap moved it again.
    obj("Shop/Stock/T6")->setPosition({-40, 6, -12});
    tap("Shop/Machine", "IssueTicket");
    EXPECT_EQ(soundOfTap(), "") << "an empty machine gives no sign";
    EXPECT_EQ(machine.ticketCounter, 6);
    EXPECT_FLOAT_EQ(obj("Shop/Stock/T6")->position().x, -40);
}

TEST_F(Dispensers, ADuckMachineGivesFiveAndReportsAShortStock) {
    // The second machine lists one duck and has no output point, which makes it the short case. It
    // shares D1 with the full machine.
    one(R"({"name": "Fair", "children": [{"name": "Stock", "children": [)" + parked("D", 5, -40) + R"(]},
        {"name": "Out", "position": [2, 0]},
        {"name": "Machine", "components": [{"type": "ENV_DuckMachine", "duckDispenserPosition": "../Out",
          "Ducks": ["../Stock/D1", "../Stock/D2", "../Stock/D3", "../Stock/D4", "../Stock/D5"]}]},
        {"name": "Short", "components": [{"type": "ENV_DuckMachine", "Ducks": ["../Stock/D1"]}]}]})");
    frames(1);
    // The message carries the object's path, so the two machines in one scene can be told apart in
    // the log.
    EXPECT_FALSE(engine::Log::contains("ENV_DuckMachine on Fair/Machine"));
    EXPECT_TRUE(engine::Log::contains("ENV_DuckMachine on Fair/Short: Ducks holds 1 ducks, 5 expected"));
    auto& machine = comp<ENV_DuckMachine>("Fair/Machine");
    // Four taps leave one duck, so the machine must not yet count as empty; the fifth tap empties
    // it at once.
    for (int i = 1; i <= 4; ++i)
        tap("Fair/Machine", "IssueDuck");
    EXPECT_FALSE(machine.machineEmpty);
    tap("Fair/Machine", "IssueDuck");
    EXPECT_TRUE(machine.machineEmpty) << "five ducks in all";
    EXPECT_FLOAT_EQ(obj("Fair/Stock/D5")->position().x, 2);

    // The short machine counts past its missing ducks without moving anything.
    for (int i = 0; i < 6; ++i)
        tap("Fair/Short", "IssueDuck");
    EXPECT_EQ(comp<ENV_DuckMachine>("Fair/Short").duckCounter, 5);
}

// Scene 0 holds the registry with the six persistent tickets and documents;
// level 1 the three machines (the duck machine with its own ducks); level 2 is elsewhere.
class DispensersAcrossVisits : public FixtureTest {
  protected:
    // Writes a pack of three scenes, puts a new game in place of the base fixture's, and loads
    // scene 0. The registry therefore exists before a test visits any level with machines.
    void SetUp() override {
        FixtureTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("dh_env_dispensers_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "pack.json")
            << R"({"name": "t", "scenes": ["scenes/0.json", "scenes/1.json", "scenes/2.json"]})";
        std::string registry;
        // Makes the twelve registry fields that link to the stock, such as "firstTicket":
        // "Tickets/T1" and "sixthDoc": "Docs/D6". Each starts with a comma because it is placed
        // after the component's type.
        for (auto [field, item] : {std::pair{"Ticket", "T"}, std::pair{"Doc", "D"}}) {
            const char* order[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
            for (int i = 0; i < 6; ++i)
                registry += std::string(", \"") + order[i] + field + "\": \"" +
                            (item[0] == 'T' ? "Tickets/" : "Docs/") + item + std::to_string(i + 1) + "\"";
        }
        // Tickets are parked at x = -40 and documents at -50, so one coordinate tells the two
        // kinds of stock apart.
        std::ofstream(dir / "scenes/0.json")
            << R"({"objects": [{"name": "Registry", "components": [{"type": "PERSISTENCE")" << registry
            << R"(}],
                "children": [{"name": "Tickets", "children": [)"
            << parked("T", 6, -40) << R"(]}, {"name": "Docs", "children": [)" << parked("D", 6, -50)
            << R"(]}]}]})";
        // The ticket machine and the printer list no stock here and so depend on the registry's.
        // The ducks belong to the level itself, and loading it again brings them back to x = -60.
        std::ofstream(dir / "scenes/1.json") << R"({"objects": [{"name": "Level", "children": [
            {"name": "TicketOut", "position": [1, 0]}, {"name": "PrinterOut", "position": [2, 0]},
            {"name": "DuckOut", "position": [3, 0]},
            {"name": "Ducks", "children": [)" << parked("Duck", 5, -60)
                                             << R"(]},
            {"name": "Tickets", "components": [{"type": "ENV_TicketMachine", "ticketDispenserPosition": "../TicketOut"}]},
            {"name": "Printer", "components": [{"type": "ENV_Printer", "printerPosition": "../PrinterOut"}]},
            {"name": "DuckMachine", "components": [{"type": "ENV_DuckMachine", "duckDispenserPosition": "../DuckOut",
              "Ducks": ["../Ducks/Duck1", "../Ducks/Duck2", "../Ducks/Duck3", "../Ducks/Duck4", "../Ducks/Duck5"]}]}]}]})";
        std::ofstream(dir / "scenes/2.json") << R"({"objects": []})";
        game.reset();
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        // The error text is read only when there is one, since front() on an empty list is
        // undefined.
        ASSERT_TRUE(game->loadPack(dir.string(), errors)) << (errors.empty() ? "" : errors.front().text());
        ASSERT_TRUE(game->loadSceneNow(0));
        frames(1);
    }
    // The base fixture is torn down first, so the pack's files stay in place until that is done.
    void TearDown() override {
        FixtureTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // References to components of the level being left must not be used after this call; fetch
    // them again with comp. The registry's own objects live on.
    void visit(int level) {
        game->loadScene(level);
        frames(2);
    }
    void tapTimes(const std::string& path, const std::string& op, int n) {
        for (int i = 0; i < n; ++i)
            tap(path, op);
    }
    // The x coordinate is enough to place an item: the outputs are at 1, 2 and 3, the parking
    // places at -40, -50 and -60.
    float x(const std::string& path) { return obj(path)->position().x; }
    std::filesystem::path dir;
};

TEST_F(DispensersAcrossVisits, CountsAndStockComeBackFromTheRegistry) {
    visit(1);
    // This reference is used again after later visits, which works because the registry is not
    // part of the levels that are unloaded.
    PERSISTENCE& registry = *PERSISTENCE::instance;
    // Tickets and ducks each get one tap more than their stock, so the counters must stop at 6 and
    // 5. The printer stops halfway, at 3 of 6.
    tapTimes("Level/Tickets", "IssueTicket", 7);
    tapTimes("Level/Printer", "IssueDocument", 3);
    tapTimes("Level/DuckMachine", "IssueDuck", 6);
    EXPECT_EQ(registry.ticketMachineCounter, 6);
    EXPECT_EQ(registry.printerCounter, 3);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(x("Registry/Tickets/T" + std::to_string(i)), 1) << "the registry's tickets";
    EXPECT_FLOAT_EQ(x("Registry/Docs/D3"), 2);
    EXPECT_FLOAT_EQ(x("Registry/Docs/D4"), -50);
    EXPECT_TRUE(comp<ENV_DuckMachine>("Level/DuckMachine").machineEmpty);
    // Back to the parking place, so that a ticket handed out a second time after the return would
    // be noticed.
    for (int i = 1; i <= 6; ++i)
        obj("Registry/Tickets/T" + std::to_string(i))->setPosition({-40, 0, -12});

    // Going through level 2 destroys the machines of level 1, so the counts found after the return
    // can come only from the registry.
    visit(2);
    visit(1);
    auto& tickets = comp<ENV_TicketMachine>("Level/Tickets");
    EXPECT_EQ(tickets.ticketCounter, 6);
    EXPECT_TRUE(tickets.machineEmpty) << "six tickets issued: still empty after coming back";
    tap("Level/Tickets", "IssueTicket");
    EXPECT_FLOAT_EQ(x("Registry/Tickets/T6"), -40);

    auto& printer = comp<ENV_Printer>("Level/Printer");
    // Three documents are out, so the saved count is also the zero-based index of the next one,
    // D4.
    EXPECT_EQ(printer.printerCounter, 3);
    EXPECT_FALSE(printer.machineEmpty);
    tap("Level/Printer", "IssueDocument");
    EXPECT_FLOAT_EQ(x("Registry/Docs/D4"), 2) << "goes on with the fourth document";
    // The registry is brought up to date by the tap itself, not when the level is left.
    EXPECT_EQ(registry.printerCounter, 4);
    // Two more make 4 + 2 = 6 documents, the whole stock.
    tapTimes("Level/Printer", "IssueDocument", 2);
    EXPECT_TRUE(printer.machineEmpty);

    auto& ducks = comp<ENV_DuckMachine>("Level/DuckMachine");
    EXPECT_EQ(ducks.duckCounter, 0);
    EXPECT_FALSE(ducks.machineEmpty) << "the duck machine is full again";
    // With the counter back at 0 the first duck is handed out again, going from x = -60 to the
    // output at 3.
    tap("Level/DuckMachine", "IssueDuck");
    EXPECT_FLOAT_EQ(x("Level/Ducks/Duck1"), 3);
}

} // namespace
} // namespace fixture_tests
