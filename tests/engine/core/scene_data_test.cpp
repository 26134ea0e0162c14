/*
 * Checks how scene, template and pack files become objects, and what is reported when they are
 * wrong. SceneData tests pass scene text straight to the fixture, while PackFolder tests write a
 * small pack into a temporary folder and load it as a game would. Good input is checked field by
 * field on the built objects. Bad input is checked by looking for a piece of text in the collected
 * errors, and by making sure that a failed scene changes nothing in the running game.
 */
#include "probe.h"
#include "tests/support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using namespace core_test;
namespace fs = std::filesystem;

namespace {

class SceneData : public testing_support::GameTest {};

TEST_F(SceneData, EveryFieldKindReadsFromItsWrittenForm) {
    // The values differ from the defaults of the fields checked below, so a field that was skipped
    // in reading would show. Kid is written after the component that refers to it, so a reference
    // may point forward in the text.
    auto objects = load(R"({"objects": [
        {"name": "Thing", "tag": "Chair", "layer": "LayerDoll", "active": true,
         "position": [1, 2], "rotation": 30, "scale": [2, 3],
         "components": [
           {"type": "Probe", "label": "probe"},
           {"type": "Everything", "flag": true, "count": -4, "speed": 2.5, "text": "hi",
            "drawLayer": "Floor02", "tagName": "Bed", "mood": "Sleepy", "where2": [1, 2], "where3": [1, 2, 3],
            "tint": "#ff800080", "other": "Kid", "probe": ".", "numbers": [1, 2, 3],
            "palette": ["#000000", [1, 1, 1]], "switches": [true, false, true], "percent": 100}],
         "children": [{"name": "Kid", "active": false}]}]})");
    // Stops the test here if nothing was built, since the next line takes the first element.
    ASSERT_EQ(objects.size(), 1u);
    auto* o = objects[0];
    EXPECT_EQ(o->tag(), "Chair");
    // The file gives a layer by name and the object holds its number.
    EXPECT_EQ(o->layer(), 12);
    EXPECT_NEAR(o->localPosition().y, 2, 1e-6);
    // A single number for rotation means degrees about z.
    EXPECT_NEAR(o->localEulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(o->localScale().y, 3, 1e-6);
    auto* e = o->getComponent<Everything>();
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -4);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->drawLayer, "Floor02");
    EXPECT_EQ(e->mood, Everything::Mood::Sleepy);
    EXPECT_EQ(e->where3, engine::Vec3(1, 2, 3));
    // The eight digits are red, green, blue and alpha. In #ff800080 green and alpha are both hex
    // 80, which is 128, so each becomes 128 / 255, about 0.502.
    EXPECT_NEAR(e->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(e->tint.a, 128 / 255.0f, 1e-6);
    // The path is looked up from the object that holds the component, so "Kid" is its own child. A
    // single dot, as used for the probe field, means that object itself.
    EXPECT_EQ(e->other.get(), o->find("Kid"));
    EXPECT_EQ(e->probe.get(), o->getComponent<Probe>());
    EXPECT_THAT(e->numbers, ::testing::ElementsAre(1, 2, 3));
    // A colour may be written as a hex string or as a list of numbers, and one list may mix both
    // forms.
    ASSERT_EQ(e->palette.size(), 2u);
    EXPECT_THAT(e->switches, ::testing::ElementsAre(true, false, true));
    // Copying an object takes another route than reading a file, so the two list kinds are checked
    // once more on the copy.
    auto* copy = game->instantiate(*o)->getComponent<Everything>();
    EXPECT_THAT(copy->switches, ::testing::ElementsAre(true, false, true));
    EXPECT_EQ(copy->palette, e->palette);
    // find reaches inactive children as well, or this line would have no object to ask.
    EXPECT_FALSE(o->find("Kid")->activeSelf());
}

// One malformed scene with the message it must cause. The error is only a part of the full text,
// so a case can check the field and reason without spelling out the whole path before them.
struct BadCase {
    const char* name;
    const char* scene;
    const char* error; // the text the error must contain
};

// Each malformed input names where the problem is.
const BadCase kBadCases[] = {
    {"not json", R"({"objects": [)", "test.json: not valid JSON at line 1, column"},
    {"no objects list", R"({"things": []})", "a scene file is an object with an \"objects\" list"},
    {"unknown top key", R"({"objects": [], "extra": 1})", "unknown key 'extra'"},
    {"unknown object key", R"({"objects": [{"name": "A", "postion": [1, 2]}]})", "object 'A': unknown key 'postion'"},
    {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "object 'A': component Nope: unknown component type"},
    {"component without type", R"({"objects": [{"name": "A", "components": [{"flag": true}]}]})",
     "each component needs a \"type\""},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "flga": true}]}]})",
     "object 'A': component Everything: field flga: unknown field"},
    {"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "flag": 1}]}]})",
     "component Everything: field flag: expected true or false, found a number"},
    {"fraction for int", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 1.5}]}]})",
     "field count: expected a whole number"},
    {"int too large", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 1e12}]}]})",
     "field count: expected a 32-bit whole number"},
    {"out of range", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "percent": 101}]}]})",
     "field percent: value 101"},
    {"bad enum name", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "mood": "Grumpy"}]}]})",
     "field mood: 'Grumpy' is not a Mood (Calm, Happy, Sleepy)"},
    {"bad enum number", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "mood": 3}]}]})",
     "field mood: 3 is not a Mood"},
    {"bad colour", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "tint": "#ggg000"}]}]})",
     "field tint: expected a colour"},
    {"bad list element", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "numbers": [1, "2"]}]}]})",
     "field numbers[1]: expected a whole number"},
    {"bad bool element", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "switches": [true, 1]}]}]})",
     "field switches[1]: expected true or false"},
    {"list expected", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "numbers": 3}]}]})",
     "field numbers: expected a list"},
    {"unknown draw layer", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "drawLayer": "Floor99"}]}]})",
     "field drawLayer: 'Floor99' is not a draw layer of the pack"},
    {"unknown tag", R"({"objects": [{"name": "A", "tag": "Sofa"}]})", "object 'A': field tag: 'Sofa' is not a tag"},
    {"unknown layer", R"({"objects": [{"name": "A", "layer": "LayerNope"}]})", "field layer: expected a physics layer"},
    {"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", "field layer"},
    {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "other": "Missing"}]}]})",
     "component Everything: field other: no object at 'Missing' in this file"},
    {"reference to wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "probe": "."}]}]})",
     "field probe: '.' has no Probe component"},
    {"unknown template", R"({"objects": [{"template": "nope"}]})", "no usable template named 'nope'"},
    {"unknown template ref", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "prefab": "nope"}]}]})",
     "field prefab: no template named 'nope'"},
    {"overrides without template", R"({"objects": [{"name": "A", "overrides": {}}]})",
     "only an object made from a template has overrides"},
    {"bad position", R"({"objects": [{"name": "A", "position": [1]}]})", "field position: expected [x, y]"},
    {"name with slash", R"({"objects": [{"name": "A/B"}]})", "expected a non-empty name without '/'"},
    {"child not an object", R"({"objects": [{"name": "A", "children": [3]}]})", "object 'A': expected an object"},
    {"number too large", R"({"objects": [{"name": "A", "rotation": 1e4030}]})", "test.json: not valid JSON"},
    {"nan is not a number", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speed": "NaN"}]}]})",
     "field speed: expected a number"},
};

TEST_F(SceneData, MalformedInputsGiveErrorsNamingWhereTheyAre) {
    for (const BadCase& c : kBadCases) {
        engine::ContentErrors errors = errorsOf(c.scene);
        std::string all;
        // All messages are joined, so a case passes if the expected text is in one of them,
        // whatever else is reported.
        for (auto& e : errors) all += e.text() + "\n";
        EXPECT_NE(all.find(c.error), std::string::npos) << c.name << ": got\n" << all;
    }
}

TEST_F(SceneData, ABadSceneAddsNothing) {
    // A count is enough here: Good is valid and comes first, so a loader that built objects as it
    // read them would leave one more behind.
    auto before = game->objectCount();
    engine::ContentErrors errors = errorsOf(R"({"objects": [{"name": "Good"}, {"name": "Bad", "tag": "Nope"}]})");
    // Exactly one error, the unknown tag; the valid neighbour adds none.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(game->objectCount(), before);
}

// A pack folder on disk, for templates, assets and scene loads.
class PackFolder : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id and the test's name keep the folders of tests running side by side apart.
        dir = fs::temp_directory_path() / ("dh_pack_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get used again, so a folder left by a broken run could bear the same name
        // and bring old files into the pack.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates/props");
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp: the fixture is taken down first and the files go
        // last.
        GameTest::TearDown();
        fs::remove_all(dir);
    }
    // Replaces the file if it exists, and closes it before returning, so a load right after sees
    // the full text. The subfolder must be one that SetUp made, because a stream creates files but
    // no directories.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // One message per line, both for searching and for the text printed when a check fails.
    std::string errorsText(engine::ContentErrors& errors) {
        std::string all;
        for (auto& e : errors) all += e.text() + "\n";
        return all;
    }
    fs::path dir;
};

TEST_F(PackFolder, TemplatesWithOverridesAreWrittenOnceAndVariedPerInstance) {
    write("pack.json", R"({"name": "t", "tags": ["Chair"], "scenes": ["scenes/a.json"]})");
    // The target is written once in the template, yet it has to lead to the Handle of whichever
    // instance is made from it.
    write("templates/props/cup.json", R"({"name": "Cup", "components": [{"type": "Probe", "label": "cup", "target": "Handle"}],
        "children": [{"name": "Handle", "components": [{"type": "Probe", "label": "handle"}]}]})");
    // A template may itself be made from another. This one changes the name and the scale and
    // takes the Probe and the Handle from props/cup.
    write("templates/props/bigcup.json", R"({"template": "props/cup", "name": "BigCup", "scale": 2})");
    // Cup02 varies its template in three ways: a listed component patches the one of the same
    // type, overrides reach a child by its path, and children adds a new object beside the
    // template's own.
    write("scenes/a.json", R"({"objects": [
        {"template": "props/cup", "name": "Cup01", "position": [1, 0]},
        {"template": "props/bigcup", "name": "Cup02", "tag": "Chair",
         "components": [{"type": "Probe", "counter": 5}],
         "overrides": {"Handle": {"active": false, "components": [{"type": "Probe", "label": "h2"}]}},
         "children": [{"name": "Saucer"}]}]})");
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadPack(dir.string(), errors)) << errorsText(errors);
    ASSERT_TRUE(game->loadSceneNow(0, &errors)) << errorsText(errors);
    auto* cup1 = game->find("Cup01");
    auto* cup2 = game->find("Cup02");
    ASSERT_TRUE(cup1 && cup2);
    // Each cup must point to its own Handle. A reference shared through the template would fail
    // for at least one of the two.
    EXPECT_EQ(cup1->getComponent<Probe>()->target.get(), cup1->find("Handle"));
    EXPECT_EQ(cup2->getComponent<Probe>()->target.get(), cup2->find("Handle"));
    EXPECT_EQ(cup2->getComponent<Probe>()->counter, 5) << "instance components patch the template's";
    // The patch has changed the existing Probe; a second one beside it would make this 2.
    EXPECT_EQ(cup2->getComponents<Probe>().size(), 1u);
    EXPECT_EQ(cup2->find("Handle")->getComponent<Probe>()->label, "h2");
    EXPECT_FALSE(cup2->find("Handle")->activeSelf());
    EXPECT_TRUE(cup1->find("Handle")->activeSelf()) << "overrides touch only their instance";
    EXPECT_NE(cup2->find("Saucer"), nullptr);
    // The scale comes down two levels: bigcup sets it over props/cup, and Cup02 leaves it alone.
    EXPECT_NEAR(cup2->localScale().x, 2, 1e-6);
    EXPECT_EQ(cup2->tag(), "Chair");
    // Must hold before the next line, which dereferences the result of the same lookup.
    ASSERT_NE(game->pack().findTemplate("props/cup"), nullptr);
    // Instantiating from code after the load has to redirect the target in the same way as
    // building the scene did.
    auto* made = game->instantiate(*game->pack().findTemplate("props/cup"), {0, 3, 0}, {});
    EXPECT_EQ(made->getComponent<Probe>()->target.get(), made->find("Handle"));
}

TEST_F(PackFolder, PackErrorsAndPathsThatLeaveThePack) {
    struct Case {
        const char* name;
        const char* pack;
        const char* error;
    };
    const Case cases[] = {
        {"missing scene file", R"({"scenes": ["scenes/none.json"]})", "scene 0: no file 'scenes/none.json' in the pack"},
        {"scene outside", R"({"scenes": ["../outside.json"]})", "leaves the pack folder"},
        {"absolute scene", R"({"scenes": ["/etc/passwd"]})", "must be a path inside the pack"},
        {"no scenes", R"({"name": "x"})", "a pack lists at least one scene file"},
        {"bad setting", R"({"scenes": ["scenes/a.json"], "fixedStep": 0})", "pack.json: field fixedStep"},
        {"unknown setting", R"({"scenes": ["scenes/a.json"], "speed": 1})", "field speed: unknown setting"},
        {"bad layer matrix", R"({"scenes": ["scenes/a.json"], "layerMatrix": [["A", "B"]]})", "unknown physics layer"},
        {"duplicate tag", R"({"scenes": ["scenes/a.json"], "tags": ["A", "A"]})", "'A' is listed twice"},
    };
    // A valid scene file, so that the cases listing it can fail only through the setting they are
    // about.
    write("scenes/a.json", R"({"objects": []})");
    for (const Case& c : cases) {
        // Overwrites the pack file of the case before; the folder and its scene stay.
        write("pack.json", c.pack);
        // A fresh list for each case, or a message from an earlier one could satisfy a later
        // search.
        engine::ContentErrors errors;
        // A pack with an error is not handed out in part: the result is null and the reasons are
        // in the list.
        EXPECT_EQ(engine::Pack::load(dir.string(), errors), nullptr) << c.name;
        EXPECT_NE(errorsText(errors).find(c.error), std::string::npos) << c.name << ": got\n" << errorsText(errors);
    }
}

TEST_F(PackFolder, ATemplateThatContainsItselfIsAnError) {
    write("pack.json", R"({"scenes": ["scenes/a.json"]})");
    // The scene uses neither template, so the loop from a to b and back must be found while the
    // pack loads, not when an object is made.
    write("scenes/a.json", R"({"objects": []})");
    write("templates/props/a.json", R"({"name": "A", "children": [{"template": "props/b"}]})");
    write("templates/props/b.json", R"({"name": "B", "children": [{"template": "props/a"}]})");
    engine::ContentErrors errors;
    EXPECT_EQ(engine::Pack::load(dir.string(), errors), nullptr);
    EXPECT_NE(errorsText(errors).find("contains itself"), std::string::npos) << errorsText(errors);
}

TEST_F(PackFolder, ABadSceneLeavesTheCurrentSceneAsItWas) {
    write("pack.json", R"({"scenes": ["scenes/a.json", "scenes/b.json"]})");
    write("scenes/a.json", R"({"objects": [{"name": "Here"}]})");
    write("scenes/b.json", R"({"objects": [{"name": "There", "components": [{"type": "Nope"}]}]})");
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadPack(dir.string(), errors));
    ASSERT_TRUE(game->loadSceneNow(0));
    // Only asks for the scene; file b is read when the frame below ends. No error list is passed,
    // so the failure is looked for in the log.
    game->loadScene(1);
    game->frame(0.0);
    // The failed load must leave both the index and the objects alone, so the old scene may be
    // taken down only once the new one has proved good.
    EXPECT_EQ(game->activeSceneIndex(), 0);
    EXPECT_NE(game->find("Here"), nullptr);
    EXPECT_TRUE(engine::Log::contains("scenes/b.json: object 'There': component Nope: unknown component type"));
}

} // namespace
