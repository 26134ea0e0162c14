// The home screen and the runs of the locations entered from it, played by
// finger: a location left for the home screen and entered again is found as it
// was left, and the run of another location never touches it.
#include "characters/doll_controller.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runs/installed_packs.h"
#include "engine/runs/run_set.h"
#include "engine/ui/ui_image.h"
#include "state/fsm.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "state/ui_home.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A location of its own: a map with the run-long objects, two props and a home button.
constexpr const char* kTinyMap = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -100], "components": [{"type": "Camera"}]},
  {"name": "FSM", "components": [{"type": "FSM"}]},
  {"name": "PERSISTENCE", "components": [{"type": "PERSISTENCE"}]},
  {"name": "PERSIST_PROPS", "components": [{"type": "PERSIST_PROPS"}], "children": [
    {"name": "Ball", "components": [{"type": "Prop_Controller"}]},
    {"name": "Cup", "components": [{"type": "Prop_Controller"}]}]},
  {"name": "Map", "components": [{"type": "UIImage", "anchor": "Stretch", "color": "#bfe8a8"}], "children": [
    {"name": "HomeButton", "components": [
      {"type": "UIImage", "anchor": "TopLeft", "offset": [64, -64], "size": [96, 96]},
      {"type": "UIButton", "target": ".", "operation": "GoHome"},
      {"type": "UI_HomeButton"}]}]}
]})";

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped home scene, listing the packs of `folder` instead of the shipped ones.
void buildHome(engine::Game& game, const fs::path& folder) {
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack((fs::path(DH_SOURCE_DIR) / "content/home").string(), errors));
    std::string scene = readText(fs::path(DH_SOURCE_DIR) / "content/home/scenes/home.json");
    const std::string type = R"("type": "UI_HomeScreen",)";
    scene.replace(scene.find(type), type.size(), type + R"( "packFolder": ")" + folder.string() + R"(",)");
    testing_support::buildInto(game, scene);
}

// A content folder of its own: the shipped town and sampler, and a tiny pack with no picture.
class HomeLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::Display::setResolution(engine::Display::defaultResolution);
        folder = fs::temp_directory_path() / ("dh_home_" + std::to_string(::getpid()));
        fs::create_directories(folder / "tiny/scenes");
        fs::create_directory_symlink(fs::path(DH_SOURCE_DIR) / "content/sampler", folder / "sampler");
        fs::create_directory_symlink(fs::path(DH_SOURCE_DIR) / "content/town", folder / "town");
        std::ofstream(folder / "tiny/pack.json") << R"({"name": "tiny", "tags": ["MainCamera"], "scenes": ["scenes/map.json"]})";
        std::ofstream(folder / "tiny/scenes/map.json") << kTinyMap;
        runs = std::make_unique<engine::RunSet>([this](const std::string& pack) { return make(pack); }, "home");
        ASSERT_TRUE(runs->start());
        run(0.2);
    }
    void TearDown() override {
        runs.reset();
        fs::remove_all(folder);
    }

    // The shipped home pack, listing this test's folder; each location from the folder.
    std::unique_ptr<engine::Game> make(const std::string& pack) {
        auto game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        if (pack == "home") buildHome(*game, folder);
        else if (!game->loadPack((folder / pack).string(), errors) || !game->loadSceneNow(0, &errors)) return nullptr;
        return game;
    }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runs->frame(kFrame);
    }
    void fingerAt(engine::PointerAction action, engine::Vec2 screen) {
        runs->shown().makeCurrent();
        engine::Input::pushEvent({action, engine::PointerKey::touch(3), screen});
        runs->frame(kFrame);
    }
    /// A finger taps the middle of a UI element of the run shown, then half a second passes.
    void tapUI(const char* path) {
        engine::GameObject* o = runs->shown().find(path);
        ASSERT_NE(o, nullptr) << path << " in " << runs->shownPack();
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        engine::Vec2 middle = o->getComponent<engine::UIImage>()->rect().center();
        fingerAt(engine::PointerAction::Down, middle);
        fingerAt(engine::PointerAction::Up, middle);
        run(0.5);
    }
    engine::Vec2 screenOf(engine::Vec2 world) { return engine::Camera::main()->worldToScreen(world); }
    /// A finger picks up the character at `path` of the run shown and puts it down at `to`.
    Doll_Controller* carry(const char* path, engine::Vec2 to) {
        engine::GameObject* o = runs->shown().find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return nullptr;
        auto* doll = o->getComponent<Doll_Controller>();
        const engine::Vec3 start = o->position();
        fingerAt(engine::PointerAction::Down, screenOf({start.x, start.y - 0.3f}));
        EXPECT_TRUE(doll->isSelected) << path;
        fingerAt(engine::PointerAction::Move, screenOf(to));
        fingerAt(engine::PointerAction::Move, screenOf(to));
        fingerAt(engine::PointerAction::Up, screenOf(to));
        run(1.5);
        return doll;
    }

    fs::path folder;
    std::unique_ptr<engine::RunSet> runs;
};

TEST_F(HomeLaunch, ALocationLeftForAnotherIsFoundAsItWasLeft) {
    ASSERT_EQ(runs->shownPack(), "home");
    auto* home = runs->shown().find("Home")->getComponent<UI_HomeScreen>();
    ASSERT_EQ(home->cards().size(), 3u);
    EXPECT_EQ(home->cards()[0]->name(), "town") << "the locations come first, in their own order";
    EXPECT_EQ(home->cards()[1]->name(), "sampler");
    EXPECT_EQ(home->cards()[2]->name(), "tiny");
    EXPECT_EQ(home->cards()[2]->find("Picture")->getComponent<engine::UIImage>()->sprite.path(),
              home->standInPicture.path())
        << "a pack without a picture shows the stand-in";
    EXPECT_EQ(home->cards()[0]->find("Picture")->getComponent<engine::UIImage>()->sprite.path(),
              "@town/art/home_picture.svg")
        << "a card's picture is named from its pack, the same on every machine";

    // Into the sampler, its house, and a character carried upstairs.
    tapUI("Home/sampler");
    ASSERT_EQ(runs->shownPack(), "sampler");
    tapUI("Map/HouseButton");
    ASSERT_EQ(runs->shown().activeSceneIndex(), 1);
    Doll_Controller* pip = carry("PERSIST_DOLLS/Pip", {-8.0f, 0.5f});
    ASSERT_NE(pip, nullptr);
    const engine::Vec3 left = pip->gameObject().position();
    ASSERT_NEAR(left.x, -8.0f, 1e-3);

    // Back to its map and home; what the sampler's run holds now is what must come back.
    tapUI("Main Camera/MapButton");
    ASSERT_EQ(runs->shown().activeSceneIndex(), 0);
    const int dolls = FSM::dollCount, props = FSM::propCount;
    const size_t listed = PERSIST_PROPS::instance->allProps.size();
    const size_t objects = runs->shown().objectCount();
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    registry->T01_SupermarketIsOpen_01 = true; // as a cabinet opened there would leave it
    engine::Game* sampler = &runs->shown();
    engine::Ref<Doll_Controller> pipRef = pip;
    tapUI("Map/HomeButton");
    ASSERT_EQ(runs->shownPack(), "home");
    EXPECT_EQ(engine::Game::current(), &runs->shown());

    // Another location: its own registry and counters, from its own scene data.
    tapUI("Home/tiny");
    ASSERT_EQ(runs->shownPack(), "tiny");
    EXPECT_EQ(FSM::propCount, 2);
    EXPECT_EQ(FSM::dollCount, 0);
    ASSERT_TRUE(PERSISTENCE::instance);
    EXPECT_NE(PERSISTENCE::instance.get(), registry);
    EXPECT_FALSE(PERSISTENCE::instance->T01_SupermarketIsOpen_01);
    EXPECT_EQ(pipRef.get(), nullptr) << "the sampler's characters are out of reach here";
    engine::Game* tiny = &runs->shown();
    const size_t tinyObjects = tiny->objectCount();
    tapUI("Map/HomeButton");

    // The sampler again: the same run, its map as left, then the character where it was put.
    tapUI("Home/sampler");
    ASSERT_EQ(&runs->shown(), sampler);
    EXPECT_EQ(runs->runCount(), 3u) << "home, sampler and tiny, each made once";
    EXPECT_EQ(runs->shown().activeSceneIndex(), 0);
    EXPECT_EQ(FSM::dollCount, dolls);
    EXPECT_EQ(FSM::propCount, props);
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), listed);
    EXPECT_EQ(PERSISTENCE::instance.get(), registry);
    EXPECT_TRUE(registry->T01_SupermarketIsOpen_01);
    EXPECT_EQ(runs->shown().objectCount(), objects);
    EXPECT_EQ(pipRef.get(), pip);
    tapUI("Map/HouseButton");
    ASSERT_EQ(runs->shown().activeSceneIndex(), 1);
    EXPECT_NEAR(pip->gameObject().position().x, left.x, 1e-3);
    EXPECT_NEAR(pip->gameObject().position().y, left.y, 1e-3);
    EXPECT_EQ(pip->gameObject().getComponent<engine::SortingGroup>()->sortingLayerName, "Floor05");

    // The tiny run stood still through all of it.
    tiny->makeCurrent();
    EXPECT_EQ(tiny->objectCount(), tinyObjects);
    EXPECT_EQ(FSM::propCount, 2);
    EXPECT_NE(tiny->find("PERSIST_PROPS/Ball"), nullptr);
}

TEST_F(HomeLaunch, TheTownKeepsItsRunWhileAnotherLocationIsPlayed) {
    tapUI("Home/town");
    ASSERT_EQ(runs->shownPack(), "town");
    tapUI("Map/SupermarketButton");
    ASSERT_EQ(runs->shown().activeSceneIndex(), 1);
    Doll_Controller* marigold = carry("PERSIST_DOLLS/Marigold", {3.0f, -5.5f});
    ASSERT_NE(marigold, nullptr);
    const engine::Vec3 left = marigold->gameObject().position();
    ASSERT_NEAR(left.x, 3.0f, 1e-3);
    engine::Game* town = &runs->shown();
    tapUI("Main Camera/MapButton");
    tapUI("Map/HomeButton");

    tapUI("Home/sampler");
    ASSERT_EQ(runs->shownPack(), "sampler");
    tapUI("Map/HouseButton");
    EXPECT_EQ(runs->shown().find("PERSIST_DOLLS/Marigold"), nullptr) << "the town's characters stay in the town";
    tapUI("Main Camera/MapButton");
    tapUI("Map/HomeButton");

    tapUI("Home/town");
    ASSERT_EQ(&runs->shown(), town) << "the town's own run, not a new one";
    tapUI("Map/SupermarketButton");
    EXPECT_NEAR(marigold->gameObject().position().x, left.x, 1e-3);
    EXPECT_NEAR(marigold->gameObject().position().y, left.y, 1e-3);
}

// As the web page enters a location: its files come some frames after the card is touched.
TEST_F(HomeLaunch, AnEntryWaitsForItsFilesAndOneThatCannotComeStaysHome) {
    using Entry = engine::RunSet::Entry;
    std::map<std::string, Entry> files = {{"sampler", Entry::Waiting}, {"tiny", Entry::Unavailable}};
    std::vector<std::string> asked;
    runs->setEntryGate([&](const std::string& pack) {
        asked.push_back(pack);
        return files[pack];
    });

    tapUI("Home/tiny");
    EXPECT_EQ(runs->shownPack(), "home");
    EXPECT_EQ(runs->requested(), "") << "a pack that cannot come is not asked for again";
    EXPECT_EQ(asked.size(), 1u);

    tapUI("Home/sampler");
    EXPECT_EQ(runs->shownPack(), "home");
    EXPECT_EQ(runs->requested(), "sampler");
    EXPECT_EQ(runs->runCount(), 1u) << "no run is made before its files are there";
    const uint64_t homeFrames = runs->shown().time().frameCount;
    run(0.1);
    EXPECT_GT(runs->shown().time().frameCount, homeFrames) << "the home screen plays on while it waits";
    EXPECT_FALSE(runs->enterRequested());

    files["sampler"] = Entry::Ready;
    EXPECT_TRUE(runs->enterRequested());
    EXPECT_EQ(runs->shownPack(), "sampler");
    EXPECT_EQ(runs->requested(), "");
    const size_t asks = asked.size();
    tapUI("Map/HomeButton");
    tapUI("Home/sampler");
    EXPECT_EQ(runs->shownPack(), "sampler");
    EXPECT_EQ(asked.size(), asks) << "a run already made needs no files";
}

TEST(HomeButton, HidesInALaunchOfOneLocation) {
    engine::Log::setEcho(false);
    engine::Game game;
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack("sampler", errors));
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    game.frame(kFrame);
    engine::GameObject* button = game.find("Map/HomeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf());
    engine::RunSet::requestHome();
    EXPECT_TRUE(engine::Log::contains("there is no home screen"));
}

// Twelve locations and one more, at the screens the game is played on: the
// cards come in the game's order, stay on screen, never overlap and are big
// enough for a small finger; library packs and the home pack are not listed.
TEST(HomeScreen, CardsOfEveryLocationFitEveryScreenInOrder) {
    engine::Log::setEcho(false);
    fs::path folder = fs::temp_directory_path() / ("dh_home_order_" + std::to_string(::getpid()));
    const std::vector<std::string> names = {"zoo",     "village", "xmas",   "halloween", "hotel",    "island", "farm",
                                            "airport", "tower",   "school", "mall",      "hospital", "town"};
    for (const std::string& n : names) {
        fs::create_directories(folder / n);
        std::ofstream(folder / n / "pack.json") << R"({"name": ")" << n << R"(", "scenes": ["scenes/map.json"]})";
    }
    fs::create_directories(folder / "common");
    std::ofstream(folder / "common/pack.json") << R"({"name": "common", "library": true, "scenes": ["a.json"]})";
    fs::create_directories(folder / "home");
    std::ofstream(folder / "home/pack.json") << R"({"name": "home", "scenes": ["a.json"]})";

    auto packs = engine::installedLocationPacks(folder);
    std::vector<std::string> order;
    for (auto& p : packs) order.push_back(p.name);
    EXPECT_EQ(order, (std::vector<std::string>{"town", "hospital", "mall", "school", "tower", "airport", "farm",
                                               "island", "hotel", "halloween", "xmas", "village", "zoo"}));
    ASSERT_FALSE(packs.empty());
    EXPECT_NE(packs[0].warning.find("picture"), std::string::npos);

    for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine::Game game; // a headless game sets the display to its own size: the screen comes after
        engine::Display::setResolution(screen);
        buildHome(game, folder);
        game.frame(kFrame);
        auto* home = game.find("Home")->getComponent<UI_HomeScreen>();
        ASSERT_EQ(home->cards().size(), 13u);
        std::vector<engine::UIRect> rects;
        for (auto& card : home->cards()) rects.push_back(card->getComponent<engine::UIImage>()->rect());
        for (size_t i = 0; i < rects.size(); ++i) {
            const engine::UIRect& r = rects[i];
            EXPECT_GE(r.min.x, 0);
            EXPECT_GE(r.min.y, 0);
            EXPECT_LE(r.max.x, screen.x);
            EXPECT_LE(r.max.y, screen.y);
            EXPECT_GE(r.size().y, 0.1f * screen.y) << "card " << i;
            for (size_t j = 0; j < i; ++j) {
                bool apart = r.min.x >= rects[j].max.x || rects[j].min.x >= r.max.x || r.min.y >= rects[j].max.y ||
                             rects[j].min.y >= r.max.y;
                EXPECT_TRUE(apart) << "cards " << j << " and " << i;
            }
        }
        // Reading order: left to right, then the next row down.
        EXPECT_LT(rects[0].min.x, rects[1].min.x);
        EXPECT_GT(rects[0].min.y, rects.back().min.y);
    }
    engine::Display::setResolution(engine::Display::defaultResolution);
    fs::remove_all(folder);
}

} // namespace
