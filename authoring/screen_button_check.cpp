// Screen buttons over the scene. The buttons of the screen's interface (the
// character drawer button, the map button, a level's own screen buttons) stay
// fixed on the screen while the scene pans beneath them, and a touch that
// begins on one goes to the button. In the view a player arrives in, no
// button may lie over something the player taps or drops things on: a
// fixture, a character, a prop shown in the level, a gift place, a floor,
// shelf or table top, or a seat, bed, plate, container, machine, bin or toilet.
// Checked on every checked screen shape, in every entry view of the level. A
// button covers a target when it lies over the target's middle or over half of
// it or more (its middle counts for things no larger than the button); an edge
// of a wide floor or table that reaches under a button is still easy to reach.
//
// Screen buttons on the screen. Every button of every scene (the map's place
// buttons, the home button, a level's generator buttons) must lie wholly on
// the screen on every checked screen shape: buttons anchored to the middle keep
// their distance from it in reference pixels, so one placed near the side of a
// wide screen runs off a squarer one, cut in half and hard to find.
#include "authoring/layout_model.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"
#include "input/camera_controller.h"
#include "state/fsm.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <algorithm>
#include <set>

namespace authoring {

namespace {
constexpr int kTappableLayers[] = {8, 12, 17};
constexpr int kFloorLayers[] = {9, 10};
const std::set<std::string> kDropTags = {"Chair", "Bed",   "Plate",  "Container", "Machine",
                                         "Bin",   "Toilet", "Hob"};

bool activeAll(const engine::GameObject& o) {
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

struct ScreenButton {
    const engine::GameObject* object;
    const engine::UIElement* element;
    std::string file;
};

void collectButtons(const engine::GameObject& root, const std::string& file, std::vector<ScreenButton>& out) {
    eachObject(root, [&](const engine::GameObject& o) {
        if (!o.getComponent<engine::UIButton>() || !activeAll(o)) return;
        auto* element = o.getComponent<engine::UIElement>();
        if (element && element->raycastTarget) out.push_back({&o, element, file});
    });
}

/// Scene 0's objects that live for the whole run carry one of the run-long singletons at their top.
bool livesForTheRun(const engine::GameObject& root) {
    return root.getComponent<Camera_Controller>() || root.getComponent<PERSISTENCE>() || root.getComponent<FSM>() ||
           root.getComponent<PERSIST_PROPS>() || root.getComponent<PERSIST_DOLLS>();
}

bool covers(const Box& button, const Box& target) {
    if (!button.overlaps(target, 0.001f)) return false;
    const float cx = (target.minX + target.maxX) * 0.5f, cy = (target.minY + target.maxY) * 0.5f;
    const bool small = target.maxX - target.minX <= button.maxX - button.minX &&
                       target.maxY - target.minY <= button.maxY - button.minY;
    if (small && cx > button.minX && cx < button.maxX && cy > button.minY && cy < button.maxY) return true;
    const float w = std::min(button.maxX, target.maxX) - std::max(button.minX, target.minX);
    const float h = std::min(button.maxY, target.maxY) - std::max(button.minY, target.minY);
    const float area = (target.maxX - target.minX) * (target.maxY - target.minY);
    return area > 0.0f && w * h >= 0.5f * area;
}

struct Target {
    const engine::GameObject* object;
    Box box;
    std::string file;
};

void addTargets(const engine::GameObject& o, const std::string& file, std::vector<Target>& out) {
    if (!activeAll(o)) return;
    bool counts = false;
    for (int layer : kTappableLayers) counts = counts || o.layer() == layer;
    for (int layer : kFloorLayers) counts = counts || o.layer() == layer;
    counts = counts || kDropTags.count(o.tag()) > 0;
    if (!counts) return;
    if (auto box = ownBox(o)) out.push_back({&o, *box, file});
}
} // namespace

void checkScreenButtons(const LayoutContext& layout, engine::ContentErrors& problems) {
    std::vector<ScreenButton> runLong;
    if (const BuiltScene* first = layout.scene(0))
        for (const auto& root : first->roots)
            if (livesForTheRun(*root)) collectButtons(*root, first->file, runLong);

    struct EntryView {
        const char* field;
        engine::Vec3 Camera_Controller::*position;
        int level;
    };
    static const EntryView kViews[] = {
        {"cameraPosScene01_Splash", &Camera_Controller::cameraPosScene01_Splash, 1},
        {"cameraPosScene01_Barn", &Camera_Controller::cameraPosScene01_Barn, 1},
        {"cameraPosScene01_House01", &Camera_Controller::cameraPosScene01_House01, 1},
        {"cameraPosScene01_House02", &Camera_Controller::cameraPosScene01_House02, 1},
        {"cameraPosScene02_Barn", &Camera_Controller::cameraPosScene02_Barn, 2},
        {"cameraPosScene03_House01", &Camera_Controller::cameraPosScene03_House01, 3},
        {"cameraPosScene04_House02", &Camera_Controller::cameraPosScene04_House02, 4},
        {"cameraPosScene05_Bonus", &Camera_Controller::cameraPosScene05_Bonus, 5},
    };

    for (const BuiltScene* level : layout.levels()) {
        std::vector<ScreenButton> buttons = runLong;
        for (const auto& root : level->roots) collectButtons(*root, level->file, buttons);
        if (buttons.empty()) continue;
        std::vector<Target> targets;
        for (const auto& root : level->roots)
            eachObject(*root, [&](const engine::GameObject& o) { addTargets(o, level->file, targets); });
        for (const engine::GameObject* o : layout.persistentObjectsOf(level->index))
            if (auto box = ownBox(*o)) targets.push_back({o, *box, layout.scene(0)->file});

        std::set<const engine::GameObject*> told;
        for (const EntryView& v : kViews) {
            if (v.level != level->index) continue;
            const engine::Vec3 at = layout.camera->*v.position;
            for (const Screen& screen : checkedScreens()) {
                const float unitsPerPixel = 2.0f * layout.halfHeight() / static_cast<float>(screen.height);
                for (const ScreenButton& b : buttons) {
                    engine::UIRect r = b.element->rectFor({screen.width, screen.height});
                    Box onScene{at.x + (r.min.x - screen.width * 0.5f) * unitsPerPixel,
                                at.y + (r.min.y - screen.height * 0.5f) * unitsPerPixel,
                                at.x + (r.max.x - screen.width * 0.5f) * unitsPerPixel,
                                at.y + (r.max.y - screen.height * 0.5f) * unitsPerPixel};
                    for (const Target& t : targets) {
                        if (told.count(t.object) || !covers(onScene, t.box)) continue;
                        told.insert(t.object);
                        layout.report(problems, t.file, t.object, "", "position",
                                      "on a " + std::string(screen.name) + " screen, in the view on arrival (" +
                                          v.field + ", camera x " + num(at.x) +
                                          "), the screen button '" + b.object->path() + "' (" + b.file +
                                          ") lies over this object (x " + num(t.box.minX) + " to " +
                                          num(t.box.maxX) + ", y " + num(t.box.minY) + " to " + num(t.box.maxY) +
                                          "): a touch there presses the button; move the object or the entry "
                                          "position");
                    }
                }
            }
        }
    }
}

void checkButtonsOnScreen(const LayoutContext& layout, engine::ContentErrors& problems) {
    for (const BuiltScene& scene : layout.scenes) {
        std::vector<ScreenButton> buttons;
        for (const auto& root : scene.roots) collectButtons(*root, scene.file, buttons);
        for (const ScreenButton& b : buttons) {
            for (const Screen& screen : checkedScreens()) {
                const engine::UIRect r = b.element->rectFor({screen.width, screen.height});
                const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
                const float past = std::max({-r.min.x, r.max.x - w, -r.min.y, r.max.y - h});
                if (past <= 0.5f) continue;
                const char* edge = -r.min.x == past ? "left" : r.max.x - w == past ? "right"
                                   : -r.min.y == past ? "bottom" : "top";
                layout.report(problems, b.file, b.object, b.element->typeInfo().name, "offset",
                              "on a " + std::string(screen.name) + " screen the button runs " + num(past) +
                                  " pixels past the screen's " + edge + " edge (x " + num(r.min.x) + " to " +
                                  num(r.max.x) + " of " + num(w) + ", y " + num(r.min.y) + " to " + num(r.max.y) +
                                  " of " + num(h) + "): bring it in or anchor it to that edge");
                break; // one report per button: the narrowest screen that cuts it
            }
        }
    }
}

} // namespace authoring
