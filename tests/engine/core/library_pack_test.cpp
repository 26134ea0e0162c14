// Library packs: a location pack builds on a shared library (characters, common props, UI and
// art), names its templates and files as "@lib/...", and patches them as it patches its own.
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#f80"/></svg>)";

// A content folder made by the test: a library "common" and a pack "place" beside it.
class LibraryPack : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("dh_library_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        write("common/pack.json", R"({"name": "common", "library": true,
            "tags": ["Toy"], "drawLayers": ["Back", "Props"], "physicsLayers": {"Default": 0, "LayerProp": 17}})");
        write("common/art/ball.svg", kSvg);
        write("common/art/box.svg", kSvg);
        write("common/templates/props/ball.json", R"({"name": "Ball", "tag": "Toy", "layer": "LayerProp",
            "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg", "sortingLayerName": "Props"}],
            "children": [{"name": "Shine", "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg"}]}]})");
        // A library template built on another of the library's own, named without the prefix.
        write("common/templates/props/big_ball.json", R"({"template": "props/ball", "name": "BigBall", "scale": 2})");
        write("place/pack.json", R"({"name": "place", "libraries": ["common"], "tags": ["Shelf"],
            "scenes": ["scenes/map.json"]})");
        write("place/art/shelf.svg", kSvg);
        write("place/art/ball.svg", kSvg);
        // The place's own kind of ball: the library's, in the place's colours.
        write("place/templates/props/red_ball.json", R"({"template": "@common/props/ball", "name": "RedBall",
            "components": [{"type": "SpriteRenderer", "color": "#ff0000"}]})");
        write("place/scenes/map.json", R"({"objects": [
            {"template": "@common/props/ball", "name": "Ball1", "position": [1, 0]},
            {"template": "@common/props/big_ball", "name": "Ball2",
             "overrides": {"Shine": {"components": [{"type": "SpriteRenderer", "sprite": "art/shelf.svg"}]}}},
            {"template": "props/red_ball", "name": "Ball3"},
            {"name": "Shelf", "tag": "Shelf", "components": [{"type": "SpriteRenderer", "sprite": "@common/art/box.svg"}]}
        ]})");
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const std::string& rel, const std::string& text) {
        fs::path p = dir / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string sprite(engine::Game& game, const char* path) {
        engine::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<engine::SpriteRenderer>()->sprite.path() : "";
    }
    /// Everything `dollhouse validate` would say of a pack: its settings, templates and scenes.
    std::string loadErrors(const std::string& pack) {
        engine::ContentErrors errors;
        auto loaded = engine::Pack::load((dir / pack).string(), errors);
        // A bad pack or library refuses to load; a bad scene is reported when it is built.
        if (loaded && !errors.empty()) errors.push_back({"", "", "", "", "(loaded anyway)"});
        if (loaded)
            for (int i = 0; i < loaded->sceneCount(); ++i) loaded->buildScene(i, errors);
        std::string all;
        for (auto& e : errors) all += e.text() + "\n";
        if (!loaded && errors.empty()) all += "(refused without a reason)\n";
        return all;
    }

    fs::path dir;
};

TEST_F(LibraryPack, APackUsesItsLibrarysTemplatesAndFilesAndPatchesThemAsItsOwn) {
    engine::Game game;
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack((dir / "place").string(), errors)) << (errors.empty() ? "" : errors.front().text());
    ASSERT_TRUE(game.loadSceneNow(0, &errors)) << (errors.empty() ? "" : errors.front().text());

    // What a library template names stays the library's, whichever pack copies it: the place's
    // own art/ball.svg is another picture.
    EXPECT_EQ(sprite(game, "Ball1"), "@common/art/ball.svg");
    EXPECT_EQ(sprite(game, "Ball1/Shine"), "@common/art/ball.svg");
    EXPECT_EQ(game.find("Ball1")->tag(), "Toy");
    EXPECT_EQ(game.find("Ball1")->layer(), 17);
    // A library template built on another, then patched by the place with a file of its own.
    EXPECT_FLOAT_EQ(game.find("Ball2")->localScale().x, 2);
    EXPECT_EQ(sprite(game, "Ball2/Shine"), "art/shelf.svg");
    EXPECT_EQ(sprite(game, "Ball2"), "@common/art/ball.svg");
    // The place's template on the library's keeps the library's picture and takes its colour.
    EXPECT_EQ(sprite(game, "Ball3"), "@common/art/ball.svg");
    EXPECT_FLOAT_EQ(game.find("Ball3")->getComponent<engine::SpriteRenderer>()->color.g, 0);
    EXPECT_EQ(sprite(game, "Shelf"), "@common/art/box.svg");

    // Settings come from the library and the place adds to them.
    EXPECT_TRUE(game.pack().hasTag("Toy"));
    EXPECT_TRUE(game.pack().hasTag("Shelf"));
    EXPECT_GE(game.pack().drawLayerIndex("Props"), 0);
    EXPECT_EQ(game.pack().physicsLayerByName("LayerProp"), 17);

    // Code finds library templates by the same names; a copy is one of the place's objects.
    const engine::Template* ball = game.pack().findTemplate("@common/props/ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), "@common/props/ball");
    EXPECT_EQ(game.pack().findTemplate("props/ball"), nullptr);
    EXPECT_EQ(game.pack().findTemplate("@elsewhere/props/ball"), nullptr);
    engine::GameObject* copy = game.instantiate(*ball, {3, 0, 0}, engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy->getComponent<engine::SpriteRenderer>()->sprite.path(), "@common/art/ball.svg");
}

TEST_F(LibraryPack, BadLibrariesAndReferencesAcrossThemAreNamed) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        const char* expected;
    };
    const Case cases[] = {
        {"a library that is not there",
         {{"place/pack.json", R"({"libraries": ["shared"], "scenes": ["scenes/map.json"]})"}},
         "pack.json: field libraries: no library pack 'shared' beside this pack"},
        {"a library named by a path",
         {{"place/pack.json", R"({"libraries": ["../common"], "scenes": ["scenes/map.json"]})"}},
         "every library is the name of a folder beside the pack"},
        {"a pack of its own used as a library",
         {{"other/pack.json", R"({"scenes": ["s.json"]})"}, {"other/s.json", R"({"objects": []})"},
          {"place/pack.json", R"({"libraries": ["other"], "scenes": ["scenes/map.json"]})"}},
         "'other' is a pack of its own, not a library"},
        {"libraries that build on each other",
         {{"common/pack.json", R"({"library": true, "libraries": ["extra"]})"},
          {"extra/pack.json", R"({"library": true, "libraries": ["common"]})"}},
         "builds on this pack in turn"},
        {"a prefix of a library the pack does not use",
         {{"place/scenes/map.json", R"({"objects": [{"template": "@toys/props/ball"}]})"}},
         "no usable template named '@toys/props/ball'"},
        {"a library template that is not there",
         {{"place/scenes/map.json", R"({"objects": [{"template": "@common/props/kite"}]})"}},
         "no usable template named '@common/props/kite'"},
        {"a library file that is not there",
         {{"place/scenes/map.json",
           R"({"objects": [{"components": [{"type": "SpriteRenderer", "sprite": "@common/art/kite.svg"}]}]})"}},
         "no file '@common/art/kite.svg' in the pack 'common'"},
        {"a way out of the library",
         {{"place/scenes/map.json",
           R"({"objects": [{"components": [{"type": "SpriteRenderer", "sprite": "@common/../place/art/shelf.svg"}]}]})"}},
         "leaves the pack folder"},
        {"a draw layer of the library missing from the pack's own list",
         {{"place/pack.json", R"({"libraries": ["common"], "drawLayers": ["Back"], "scenes": ["scenes/map.json"]})"}},
         "pack.json: field drawLayers: lacks the draw layer 'Props' that the library 'common' uses"},
        {"a physics layer of the library under another number",
         {{"place/pack.json",
           R"({"libraries": ["common"], "physicsLayers": {"LayerProp": 18, "Other": 17}, "scenes": ["scenes/map.json"]})"}},
         "layer 17 must be 'LayerProp' that the library 'common' uses, not 'Other'"},
        {"a fault inside the library, named by its file there",
         {{"common/templates/props/ball.json", R"({"name": "Ball", "tag": "Sofa"})"}},
         "@common/templates/props/ball.json"},
        {"a library with scenes",
         {{"common/pack.json", R"({"library": true, "scenes": ["s.json"]})"}},
         "a library pack has no scenes of its own"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (auto& [file, text] : c.files) write(file, text);
        std::string errors = loadErrors("place");
        EXPECT_THAT(errors, HasSubstr(c.expected)) << c.what;
        EXPECT_THAT(errors, Not(HasSubstr("(loaded anyway)"))) << c.what;
        TearDown();
    }
}

TEST_F(LibraryPack, ALibraryLoadsAndChecksOnItsOwn) {
    EXPECT_EQ(loadErrors("common"), "");
    engine::ContentErrors errors;
    auto lib = engine::Pack::load((dir / "common").string(), errors);
    ASSERT_NE(lib, nullptr);
    EXPECT_TRUE(lib->settings().library);
    EXPECT_EQ(lib->sceneCount(), 0);
    EXPECT_EQ(lib->templates().size(), 2u);
}

} // namespace
