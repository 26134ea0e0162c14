// The map UI: a tap on the map's house loads its level, the map button in a
// level goes back to the map, both close an open character drawer first, and a
// level the game does not have is refused with a log line.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "input/camera_controller.h"
#include "state/ui_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Scene 0: the camera (run-long) and the map with its house button; scene 1: a
// level with the button back to the map.
constexpr const char* kMap = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -100], "components": [{"type": "Camera"}, {"type": "Camera_Controller"}]},
  {"name": "Map", "components": [{"type": "UI_Map"}, {"type": "UIImage", "anchor": "Stretch"}],
   "children": [{"name": "House", "components": [
     {"type": "UIImage", "anchor": "Center", "size": [200, 200]},
     {"type": "UIButton", "target": "/Map", "operation": "LoadScene", "argument": "Int", "intArgument": 1}]}]}
]})";
constexpr const char* kLevel = R"({"objects": [
  {"name": "MapButton", "components": [
     {"type": "UIImage", "anchor": "TopLeft", "offset": [60, -60], "size": [80, 80]},
     {"type": "UIButton", "target": ".", "operation": "LoadMap"}, {"type": "UI_Button_Map"}]}
]})";

class MapUI : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        dir = std::filesystem::temp_directory_path() / "dh_state_ui_map";
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "pack.json") << R"({"name": "t", "scenes": ["scenes/map.json", "scenes/level.json"]})";
        std::ofstream(dir / "scenes/map.json") << kMap;
        std::ofstream(dir / "scenes/level.json") << kLevel;
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(dir.string(), errors));
        ASSERT_TRUE(game->loadSceneNow(0));
        frame();
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void frame() { game->frame(1.0 / 60.0); }
    /// A finger taps the middle of the button on `path`.
    void tap(const std::string& path) {
        engine::UIButton* button = game->find(path)->getComponent<engine::UIButton>();
        engine::Vec2 at = button->rect().center();
        engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(1), at});
        frame();
        engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(1), at});
        frame();
    }
    Camera_Controller& camera() { return *Camera_Controller::instance; }

    std::filesystem::path dir;
    std::unique_ptr<engine::Game> game;
};

TEST_F(MapUI, TheHouseOnTheMapOpensItsLevelAndTheMapButtonComesBack) {
    tap("Map/House");
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 1);
    EXPECT_FALSE(game->find("Map"));
    tap("MapButton");
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 0);
    EXPECT_TRUE(game->find("Map"));
}

TEST_F(MapUI, AnOpenDrawerIsClosedAtOnceBeforeTheLoad) {
    game->find("Map")->getComponent<UI_Map>()->LoadScene(1);
    frame();
    ASSERT_EQ(game->activeSceneIndex(), 1);
    camera().OpenCharacterDrawer();
    game->runFor(1.0, 1.0 / 60.0);
    ASSERT_TRUE(camera().drawerIsOpen);
    ASSERT_NEAR(camera().gameObject().position().y, -5.2f, 1e-4);

    game->find("MapButton")->getComponent<UI_Button_Map>()->LoadMap();
    EXPECT_FALSE(camera().drawerIsOpen);
    EXPECT_NEAR(camera().gameObject().position().y, 0.0f, 1e-4);
    frame();
    EXPECT_EQ(game->activeSceneIndex(), 0);
}

TEST_F(MapUI, ALevelTheGameDoesNotHaveIsRefused) {
    UI_Map* map = game->find("Map")->getComponent<UI_Map>();
    for (int level : {2, -1}) {
        map->LoadScene(level);
        frame();
        EXPECT_EQ(game->activeSceneIndex(), 0);
        EXPECT_TRUE(engine::Log::contains("UI_Map: there is no level " + std::to_string(level)));
    }
}

} // namespace
