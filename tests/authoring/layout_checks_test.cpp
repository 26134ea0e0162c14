// The layout checks of `dollhouse validate`: a small pack that is clean, the
// same pack with one mistake of each kind, and every shipped pack.
#include "authoring/layout_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A map with the camera and the drawer button, and one level: a 44-wide pan
// surface, a ground floor, a staircase, a signpost to level 2 at the left end,
// a lamp, a ball on the floor, a character, and the front door's parcel spot.
const std::map<std::string, std::string> kBase = {
    {"pack.json", R"({
  "name": "small",
  "tags": ["MainCamera"],
  "physicsLayers": {"Default": 0, "LayerTappable": 8, "LayerPropFloor": 9, "LayerFloor": 10, "LayerDollFoot": 11,
                    "LayerDoll": 12, "LayerPropFoot": 14, "LayerProp": 17, "LayerPanSurface": 21},
  "cameraHalfHeight": 6.75,
  "scenes": ["scenes/map.json", "scenes/house.json"]
})"},
    {"scenes/map.json", R"({"objects": [
  {"name": "PERSIST_PROPS", "components": [{"type": "PERSIST_PROPS", "pizzaBox": "props/pizza_box"}]},
  {"name": "Main Camera", "tag": "MainCamera",
   "components": [{"type": "Camera_Controller", "LeftEdgeBoundaryScene1": -10, "RightEdgeBoundaryScene1": 10,
                   "cameraPosScene01_Splash": [0, 0, -100], "cameraPosScene01_Barn": [-10, 0, -100]}],
   "children": [
     {"name": "CDButton", "components": [
       {"type": "UIImage", "anchor": "BottomRight", "offset": [-64, 64], "size": [88, 88]},
       {"type": "UIButton", "target": "..", "operation": "OpenCharacterDrawer"}]}]}
]})"},
    {"scenes/house.json", R"({"objects": [
  {"name": "PanSurface", "layer": "LayerPanSurface", "position": [0, -2],
   "components": [{"type": "BoxCollider2D", "size": [44, 22], "isTrigger": true}]},
  {"name": "UIManager", "components": [{"type": "Input_Controller", "LeftEdgeBoundary4x3": -10, "RightEdgeBoundary4x3": 10}]},
  {"name": "GroundFloor", "layer": "LayerFloor", "position": [0, -6.4],
   "components": [{"type": "ENV_FloorCollider", "floorColliderLevel": 12},
                  {"type": "BoxCollider2D", "size": [30, 0.5], "offset": [0, -0.25], "isTrigger": true}]},
  {"name": "Stairs", "position": [-5, -6.4], "children": [
    {"name": "Step1", "layer": "LayerFloor", "position": [0, 0.5],
     "components": [{"type": "ENV_FloorCollider", "collidesWith": "Doll", "floorColliderLevel": 7},
                    {"type": "BoxCollider2D", "size": [0.4, 0.4], "offset": [0, -0.2], "isTrigger": true}]}]},
  {"name": "Signpost", "layer": "LayerTappable", "position": [-14, -6.4],
   "components": [{"type": "BoxCollider2D", "size": [1.8, 2.4], "offset": [0, 1.2], "isTrigger": true},
                  {"type": "UI_SceneChange", "SceneIndex": 2}]},
  {"name": "Lamp", "layer": "LayerTappable", "position": [5.5, -5.5],
   "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true}]},
  {"template": "props/ball", "name": "Ball", "position": [5, -6.2]},
  {"template": "characters/cat", "name": "Cat", "position": [-6.5, -5.5]},
  {"name": "FrontDoor", "components": [{"type": "ENV_FrontDoor_SCHOOL", "DeliveryBoxPosition": [-5, -4.8, -22]}]}
]})"},
    {"templates/props/ball.json", R"({"name": "ball", "layer": "LayerProp",
  "components": [{"type": "Prop_Controller", "floorOffset": 0.2}, {"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": true}],
  "children": [{"name": "Foot", "layer": "LayerPropFoot", "position": [0, -0.2],
                "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "offset": [0, -0.1], "isTrigger": true}]}]})"},
    {"templates/props/pizza_box.json", R"({"name": "pizza_box", "layer": "LayerProp",
  "components": [{"type": "Prop_Controller", "floorOffset": 0.2}, {"type": "BoxCollider2D", "size": [1, 0.4], "isTrigger": true},
                 {"type": "Prop_PizzaBox_Closed", "openPizzaBox": "props/pizza_open"}],
  "children": [{"template": "props/foot"}]})"},
    {"templates/props/pizza_open.json", R"({"name": "pizza_open", "layer": "LayerProp",
  "components": [{"type": "Prop_Controller", "floorOffset": 0.2}, {"type": "BoxCollider2D", "size": [1, 0.4], "isTrigger": true}],
  "children": [{"template": "props/foot"}]})"},
    {"templates/props/foot.json", R"({"name": "Foot", "layer": "LayerPropFoot", "position": [0, -0.2],
  "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "offset": [0, -0.1], "isTrigger": true}]})"},
    {"templates/characters/cat.json", R"({"name": "cat", "layer": "LayerDoll",
  "components": [{"type": "Doll_Controller"}, {"type": "BoxCollider2D", "size": [0.9, 1.8], "isTrigger": true}],
  "children": [{"name": "Feet", "layer": "LayerDollFoot", "position": [0, -0.9],
                "components": [{"type": "Doll_Foot"}, {"type": "BoxCollider2D", "size": [0.5, 0.1], "isTrigger": true}]}]})"},
};

/// One mistake: a piece of one file of the small pack replaced, and what validate says about it.
struct Mistake {
    // Used in the failure messages only, to tell which row of the table went wrong.
    const char* name;
    // Must equal a key of kBase exactly; with any other path no file is changed and the pack stays
    // clean.
    const char* file;
    // Must occur in the file character for character, line breaks and indentation included. Only
    // the first occurrence is replaced, so the piece has to be long enough to hit the right
    // object.
    const char* from;
    const char* to;
    const char* reported; ///< a piece of the problem's text; empty when the change is sound
};

const Mistake kMistakes[] = {
    {"prop foot leaves its floor in the bounce", "templates/props/ball.json",
     R"("size": [0.3, 0.3], "offset": [0, -0.1])", R"("size": [0.3, 0.1])",
     "props/ball.json: object 'ball/Foot': component BoxCollider2D: field size: prop 'ball': the foot reaches only "
     "0.05 below the top of floor 'GroundFloor'"},
    {"character feet below their floor", "templates/characters/cat.json", R"("position": [0, -0.9])",
     R"("position": [0, -1.6])", "object 'cat/Feet': component BoxCollider2D: field size: character 'cat'"},
    {"staircase number on stairs inside the level", "scenes/house.json", R"("floorColliderLevel": 7)",
     R"("floorColliderLevel": 55)",
     "scenes/house.json: object 'Stairs/Step1': component ENV_FloorCollider: field floorColliderLevel: the stairs "
     "'Stairs' (1 steps numbered 55) lead to no other level"},
    {"staircase number on stairs up to the signpost", "scenes/house.json",
     R"("name": "Stairs", "position": [-5, -6.4], "children": [
    {"name": "Step1", "layer": "LayerFloor", "position": [0, 0.5],
     "components": [{"type": "ENV_FloorCollider", "collidesWith": "Doll", "floorColliderLevel": 7})",
     R"("name": "Stairs", "position": [-12.5, -6.4], "children": [
    {"name": "Step1", "layer": "LayerFloor", "position": [0, 0.5],
     "components": [{"type": "ENV_FloorCollider", "collidesWith": "Doll", "floorColliderLevel": 55})",
     ""},
    {"camera limits that are not the pan limits", "scenes/map.json", R"("LeftEdgeBoundaryScene1": -10)",
     R"("LeftEdgeBoundaryScene1": -15.4)",
     "scenes/map.json: object 'Main Camera': component Camera_Controller: field LeftEdgeBoundaryScene1: level 1's "
     "camera limits -15.4 to 10 differ from the pan limits -10 to 10"},
    {"pan limits that show past the pan surface", "scenes/house.json", R"("size": [44, 22])",
     R"("size": [40, 22], "offset": [2, 0])",
     "scenes/house.json: object 'UIManager': component Input_Controller: field LeftEdgeBoundary4x3: on a 4:3 "
     "screen the pan left limit -10 shows the scene from x -19, past the left end of the pan surface (x -18)"},
    {"entry view that hides the way back", "scenes/map.json", R"("cameraPosScene01_Barn": [-10, 0, -100])",
     R"("cameraPosScene01_Barn": [0, 0, -100])",
     "field cameraPosScene01_Barn: arriving from level 2, the view (x -9 to 9 on a 4:3 screen) does not show the "
     "way back to level 2, 'Signpost'"},
    {"entry position outside the camera limits", "scenes/map.json", R"("cameraPosScene01_Barn": [-10, 0, -100])",
     R"("cameraPosScene01_Barn": [-10.5, 0, -100])",
     "field cameraPosScene01_Barn: the entry position x -10.5 lies outside level 1's camera limits -10 to 10"},
    {"drawer button over a lamp on wide screens", "scenes/house.json", R"("position": [5.5, -5.5])",
     R"("position": [10.8, -5.5])",
     "scenes/house.json: object 'Lamp': field position: on a 16:9 screen, in the view on arrival "
     "(cameraPosScene01_Splash, camera x 0), the screen button 'Main Camera/CDButton' (scenes/map.json) lies over"},
    {"drawer button running off the screen's edge", "scenes/map.json", R"("offset": [-64, 64])",
     R"("offset": [-30, 64])",
     "scenes/map.json: object 'Main Camera/CDButton': component UIImage: field offset: on a 4:3 screen the button "
     "runs 14 pixels past the screen's right edge"},
    {"parcel spot where the opened parcel comes to rest", "scenes/house.json",
     R"("DeliveryBoxPosition": [-5, -4.8, -22])", R"("DeliveryBoxPosition": [-5, -6.2, -22])",
     "scenes/house.json: object 'FrontDoor': component ENV_FrontDoor_SCHOOL: field DeliveryBoxPosition: "
     "'props/pizza_open', let out of 'props/pizza_box'"},
};

// Gives each test a scratch folder. A test calls problems() with one mistake or none, which writes
// the whole pack afresh and passes the folder to validate().
class SmallPack : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("dh_layout_" + std::to_string(::getpid()));
        // A run that ended early can leave its folder behind, and a later process may get the same
        // id.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Writes the small pack with `mistake` made, and returns every problem validate finds.
    std::vector<std::string> problems(const Mistake* mistake) {
        // One test calls this once per mistake, so each pack starts from an empty folder and no
        // earlier mistake carries over.
        fs::remove_all(dir);
        // The pair is taken by value on purpose: the replacement edits this copy, and kBase stays
        // clean for the next mistake.
        for (auto [file, text] : kBase) {
            if (mistake && file == mistake->file) {
                auto at = text.find(mistake->from);
                // A piece that is not found means the table no longer fits kBase, and the pack
                // would be checked without its mistake. An ASSERT cannot be used here, because it
                // returns without a value and this method returns a vector.
                EXPECT_NE(at, std::string::npos) << mistake->name << ": '" << mistake->from << "' not in " << file;
                // std::string::replace throws when the position is npos, so a missing piece is
                // skipped after it has been reported.
                if (at != std::string::npos) text.replace(at, std::string(mistake->from).size(), mistake->to);
            }
            // An ofstream does not create folders. For pack.json the parent is the scratch folder
            // itself, which was removed above.
            fs::create_directories((dir / file).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the text is on
            // disk before validate() reads the pack.
            std::ofstream(dir / file) << text;
        }
        return validate(dir.string());
    }

    // Runs the stages in order: load the pack, build its scenes, check the layout. All of them add
    // to one error list, which comes back as plain text. It uses no state of the fixture, so the
    // folder is its only input.
    static std::vector<std::string> validate(const std::string& folder) {
        engine::ContentErrors errors;
        auto pack = engine::Pack::load(folder, errors);
        // A pack that did not load leaves nothing to build; its errors are still returned below.
        if (pack) {
            auto scenes = authoring::buildScenes(*pack, errors);
            // The layout is checked only when loading and building gave no errors, so a broken
            // scene is reported by its own errors and not by layout problems that follow from it.
            if (errors.empty()) authoring::checkLayout(*pack, scenes, errors);
        }
        std::vector<std::string> out;
        for (auto& e : errors) out.push_back(e.text());
        return out;
    }

    // Set in SetUp and removed with its contents in TearDown; problems() deletes and refills it on
    // each call.
    fs::path dir;
};

// Puts each problem on an indented line of its own for the failure messages; an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "  " + l + "\n";
    return out;
}

// The other cases rest on this one: a single reported problem can be put down to the mistake only
// if the unchanged pack reports none.
TEST_F(SmallPack, CleanPackHasNoProblems) {
    auto found = problems(nullptr);
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The button row shows how the numbers arise. The button is 88 pixels wide and centred 64 pixels
// inside the right edge, so it ends 64 - 44 = 20 pixels short of it; with an offset of 30 it runs
// 44 - 30 = 14 pixels past.
TEST_F(SmallPack, EachMistakeIsReportedWithItsFileObjectAndField) {
    // The two entry rows work on the signpost at x -14. From camera x -10 a 4:3 screen shows -19
    // to -1 and includes it; from x 0 it shows -9 to 9 and does not. An entry at -10.5 still shows
    // the signpost but leaves the camera limits.
    for (const Mistake& m : kMistakes) {
        auto found = problems(&m);
        // An empty text marks a sound change, like the stairs moved to x -12.5 beside the signpost
        // at -14, where the number 55 is allowed. Such a row must give no problem at all.
        if (std::string(m.reported).empty()) {
            EXPECT_TRUE(found.empty()) << m.name << ":\n" << joined(found);
            continue;
        }
        // Exactly one problem is expected, so a mistake may not set off further reports. It has to
        // be an ASSERT because the next line reads the first element.
        ASSERT_EQ(found.size(), 1u) << m.name << ":\n" << joined(found);
        // Only a piece of the message is compared, so a row can leave out the parts that do not
        // matter to it.
        EXPECT_NE(found[0].find(m.reported), std::string::npos) << m.name << ":\n" << found[0];
    }
}

TEST(ShippedPacks, HaveNoLayoutProblems) {
    // Counts the packs really checked, for the test after the loop.
    int packs = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DH_SOURCE_DIR) / "content")) {
        // Folders without a pack.json are not packs and are passed over.
        if (!fs::exists(entry.path() / "pack.json")) continue;
        ++packs;
        engine::ContentErrors errors;
        auto pack = engine::Pack::load(entry.path().string(), errors);
        // Stops the test at the first pack that does not load, because the lines below dereference
        // it.
        ASSERT_TRUE(pack) << entry.path();
        auto scenes = authoring::buildScenes(*pack, errors);
        // Here the layout is checked even when building the scenes gave errors, so one run lists
        // both kinds for a shipped pack.
        authoring::checkLayout(*pack, scenes, errors);
        std::vector<std::string> lines;
        for (auto& e : errors) lines.push_back(e.text());
        EXPECT_TRUE(lines.empty()) << entry.path().filename() << ":\n" << joined(lines);
    }
    // Without this the test would pass with nothing checked if content held no packs.
    EXPECT_GT(packs, 0);
}

} // namespace
