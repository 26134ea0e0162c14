/*
 * Gives a test a fresh game on a pack built in memory, and turns scene JSON into live objects or a
 * list of errors. SetUp has to run first, because the loading helpers go through the pack it
 * installs. Single objects and whole scenes both end in buildInto, a free function that also
 * serves fixtures holding their own game.
 */
#include "tests/support/game_fixture.h"

#include <cstdio>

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

void nameGameLayers(engine::PackSettings& s) {
    s.physicsLayers[8] = "LayerTappable";
    s.physicsLayers[9] = "LayerPropFloor";
    s.physicsLayers[10] = "LayerFloor";
    s.physicsLayers[12] = "LayerDoll";
    s.physicsLayers[15] = "LayerPaw";
    s.physicsLayers[17] = "LayerProp";
    s.physicsLayers[21] = "LayerPanSurface";
}

std::string jsonNumber(float value) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 1.5 gives "1.5", while 1234567
    // gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

void GameTest::SetUp() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    game = std::make_unique<engine::Game>();
    game->usePack(engine::Pack::fromSettings(smallPackSettings()));
}

void GameTest::TearDown() { game.reset(); }

std::vector<engine::GameObject*> buildInto(engine::Game& game, const std::string& sceneJson) {
    engine::ContentErrors errors;
    auto built = game.pack().buildSceneText(sceneJson, "test.json", errors);
    // ADD_FAILURE doesn't stop the test, so every error is reported and whatever was built still
    // joins the game.
    for (auto& e : errors) ADD_FAILURE() << e.text();
    return game.addObjects(std::move(built));
}

std::vector<engine::GameObject*> GameTest::load(const std::string& sceneJson) { return buildInto(*game, sceneJson); }

engine::GameObject* GameTest::one(const std::string& objectJson) {
    auto built = load(R"({"objects": [)" + objectJson + "]}");
    return built.empty() ? nullptr : built.front();
}

engine::ContentErrors GameTest::errorsOf(const std::string& sceneJson) {
    engine::ContentErrors errors;
    // The returned objects are dropped here; only the errors outlive the call.
    game->pack().buildSceneText(sceneJson, "test.json", errors);
    return errors;
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) game->frame(kFrame);
}

} // namespace testing_support
