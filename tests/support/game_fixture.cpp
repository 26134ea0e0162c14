#include "tests/support/game_fixture.h"

namespace testing_support {

engine::PackSettings smallPackSettings() {
    engine::PackSettings s;
    s.name = "test";
    s.tags = {"Chair", "Bed", "Player"};
    s.drawLayers = {"Background", "Floor01", "Floor02", "Selected"};
    s.physicsLayers[8] = "LayerTappable";
    s.physicsLayers[10] = "LayerFloor";
    s.physicsLayers[12] = "LayerDoll";
    s.physicsLayers[17] = "LayerProp";
    return s;
}

void GameTest::SetUp() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    game = std::make_unique<engine::Game>();
    game->usePack(engine::Pack::fromSettings(smallPackSettings()));
}

void GameTest::TearDown() { game.reset(); }

std::vector<engine::GameObject*> GameTest::load(const std::string& sceneJson) {
    engine::ContentErrors errors;
    auto built = game->pack().buildSceneText(sceneJson, "test.json", errors);
    for (auto& e : errors) ADD_FAILURE() << e.text();
    return game->addObjects(std::move(built));
}

engine::ContentErrors GameTest::errorsOf(const std::string& sceneJson) {
    engine::ContentErrors errors;
    game->pack().buildSceneText(sceneJson, "test.json", errors);
    return errors;
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) game->frame(kFrame);
}

} // namespace testing_support
