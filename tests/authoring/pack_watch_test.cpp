// A game watching a copy of the sampler: a change to a scene reloads the level
// with the camera kept; a change with a problem shows the problem and leaves
// the game as it was, until the next change fixes it.
#include "authoring/pack_watch.h"

#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using authoring::PackWatch;

class WatchedPack : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Display::setResolution(engine::Display::defaultResolution);
        // The sampler and the library it builds on, side by side as under content/.
        top = fs::temp_directory_path() / ("dh_watch_" + std::to_string(::getpid()));
        fs::remove_all(top);
        fs::create_directories(top);
        dir = top / "sampler";
        for (const char* pack : {"sampler", "common"})
            fs::copy(fs::path(DH_SOURCE_DIR) / "content" / pack, top / pack, fs::copy_options::recursive);
        engine::ContentErrors errors;
        ASSERT_TRUE(game.loadPack(dir.string(), errors));
        ASSERT_TRUE(game.loadSceneNow(0));
        game.frame(kFrame);
        ASSERT_TRUE(game.loadSceneNow(1));
        game.runFor(0.5, kFrame);
        house = read("scenes/house.json");
    }
    void TearDown() override { fs::remove_all(top); }

    std::string read(const char* file) const {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// The house scene with one more object at its top.
    void writeHouseWith(const std::string& object) {
        std::string text = house;
        const std::string list = "\"objects\": [";
        text.insert(text.find(list) + list.size(), "\n" + object + ",");
        std::ofstream(dir / "scenes/house.json") << text;
    }
    float cameraX() const { return engine::Camera::main()->gameObject().position().x; }

    static constexpr double kFrame = 1.0 / 60.0;
    engine::Game game;
    fs::path top, dir;
    std::string house;
};

TEST_F(WatchedPack, AChangedSceneReloadsTheLevelWithTheCameraKept) {
    PackWatch watch(game, dir.string());
    engine::Camera::main()->gameObject().setPosition({4.0f, 0.0f, -100.0f});
    EXPECT_EQ(watch.poll(true), PackWatch::Outcome::Unchanged);

    writeHouseWith(R"({"name": "Marker", "position": [3, 1]})");
    ASSERT_EQ(watch.poll(true), PackWatch::Outcome::Reloaded);
    EXPECT_EQ(game.activeSceneIndex(), 1);
    EXPECT_NE(game.find("Marker"), nullptr) << "the new object is in the reloaded level";
    EXPECT_NEAR(cameraX(), 4.0f, 1e-4f) << "the camera stays where it was";
    game.runFor(0.5, kFrame);
    EXPECT_NEAR(cameraX(), 4.0f, 1e-4f);

    // A mistake: the game goes on as it was and says what is wrong on the screen.
    writeHouseWith(R"({"name": "Marker", "position": [3, 1], "components": [{"type": "NoSuchPart"}]})");
    ASSERT_EQ(watch.poll(true), PackWatch::Outcome::Problems);
    ASSERT_FALSE(watch.problems().empty());
    EXPECT_NE(watch.problems().front().text().find("scenes/house.json"), std::string::npos);
    EXPECT_NE(game.find("Marker"), nullptr);
    engine::GameObject* shown = game.find(PackWatch::kProblemsObject);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->getComponent<engine::UIText>()->text.find("NoSuchPart"), std::string::npos);
    game.runFor(0.2, kFrame);

    // A layout mistake counts too: stairs numbered for another level inside the house.
    std::string stairs = house;
    const std::string step = "\"floorColliderLevel\": 7";
    stairs.replace(stairs.find(step), step.size(), "\"floorColliderLevel\": 55");
    std::ofstream(dir / "scenes/house.json") << stairs;
    ASSERT_EQ(watch.poll(true), PackWatch::Outcome::Problems);
    EXPECT_NE(watch.problems().front().text().find("floorColliderLevel"), std::string::npos);

    std::ofstream(dir / "scenes/house.json") << house;
    ASSERT_EQ(watch.poll(true), PackWatch::Outcome::Reloaded);
    EXPECT_EQ(game.find("Marker"), nullptr);
    EXPECT_EQ(game.find(PackWatch::kProblemsObject), nullptr) << "fixed, the problems go from the screen";
    EXPECT_NEAR(cameraX(), 4.0f, 1e-4f);
}

} // namespace
