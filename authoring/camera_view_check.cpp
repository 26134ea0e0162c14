// What the camera shows in each level.
//
// Limits. The camera controller of scene 0 keeps each level's 4:3 camera x
// limits (LeftEdgeBoundarySceneN, RightEdgeBoundarySceneN); they stop a held
// character or prop pushing the camera along at the screen's edge. The
// level's drag controller keeps its own 4:3 limits for a pan of the
// background. Both narrow on wider screens. They must agree, or a toy held at
// the edge takes the camera where no pan goes (and a pan then snaps it back);
// and at every checked screen shape the view at either limit must stay on the
// level's pan surface, or the player sees past the background and a finger
// there finds nothing to pan.
//
// Entry views. On arrival the camera stands at the entry position for the
// level the player came from. Arriving in the family level (1) from level N,
// the view should show the way back to N when level 1 has one; arriving in
// levels 2 to 5, which have one entry position each, the view should show at
// least one of the level's ways to other levels, since that is where the
// player walked in. The view judged is the narrowest, a 4:3 screen's. An entry
// position outside the level's 4:3 limits makes the view jump at the first pan.
#include "authoring/layout_model.h"
#include "input/camera_controller.h"
#include "input/input_controller.h"

#include <algorithm>
#include <cmath>

namespace authoring {

namespace {
constexpr float kSlack = 0.01f;

std::string levelField(const char* side, int level) { return std::string(side) + "EdgeBoundaryScene" + std::to_string(level); }

/// The first screen on which the view at a limit leaves the surface, with how far it reaches.
struct Overrun {
    const Screen* screen = nullptr;
    float limit = 0, reach = 0;
};

Overrun leftOverrun(const LayoutContext& layout, float left4x3, float right4x3, const Box& surface) {
    for (const Screen& s : checkedScreens()) {
        float l = left4x3, r = right4x3;
        narrowLimitsForAspect(s.aspect(), left4x3, right4x3, l, r);
        float reach = l - layout.halfHeight() * s.aspect();
        if (reach < surface.minX - kSlack) return {&s, l, reach};
    }
    return {};
}

Overrun rightOverrun(const LayoutContext& layout, float left4x3, float right4x3, const Box& surface) {
    for (const Screen& s : checkedScreens()) {
        float l = left4x3, r = right4x3;
        narrowLimitsForAspect(s.aspect(), left4x3, right4x3, l, r);
        float reach = r + layout.halfHeight() * s.aspect();
        if (reach > surface.maxX + kSlack) return {&s, r, reach};
    }
    return {};
}

void checkAgainstSurface(const LayoutContext& layout, engine::ContentErrors& problems, const std::string& file,
                         const engine::GameObject* object, const char* component, const std::string& leftField,
                         const std::string& rightField, float left, float right, const Box& surface,
                         const std::string& what) {
    if (Overrun o = leftOverrun(layout, left, right, surface); o.screen)
        layout.report(problems, file, object, component, leftField,
                      "on a " + std::string(o.screen->name) + " screen the " + what + " left limit " + num(o.limit) +
                          " shows the scene from x " + num(o.reach) + ", past the left end of the pan surface (x " +
                          num(surface.minX) + ")");
    if (Overrun o = rightOverrun(layout, left, right, surface); o.screen)
        layout.report(problems, file, object, component, rightField,
                      "on a " + std::string(o.screen->name) + " screen the " + what + " right limit " +
                          num(o.limit) + " shows the scene up to x " + num(o.reach) +
                          ", past the right end of the pan surface (x " + num(surface.maxX) + ")");
}
} // namespace

void checkCameraLimits(const LayoutContext& layout, engine::ContentErrors& problems) {
    for (const BuiltScene* level : layout.levels()) {
        const int n = level->index;
        float left = 0, right = 0;
        layout.cameraLimits(n, left, right);
        const engine::GameObject* inputObject = nullptr;
        const Input_Controller* input = layout.inputController(*level, &inputObject);
        const std::optional<Box> surface = layout.panSurface(*level);
        if (input) {
            const float panLeft = input->LeftEdgeBoundary4x3, panRight = input->RightEdgeBoundary4x3;
            if (std::fabs(left - panLeft) > kSlack || std::fabs(right - panRight) > kSlack)
                layout.report(problems, layout.cameraFile, layout.cameraObject, "Camera_Controller",
                              levelField(std::fabs(left - panLeft) > kSlack ? "Left" : "Right", n),
                              "level " + std::to_string(n) + "'s camera limits " + num(left) + " to " + num(right) +
                                  " differ from the pan limits " + num(panLeft) + " to " + num(panRight) +
                                  " of the Input_Controller in " + level->file +
                                  ": a toy held at the screen's edge takes the camera where a pan cannot");
            if (surface)
                checkAgainstSurface(layout, problems, level->file, inputObject, "Input_Controller",
                                    "LeftEdgeBoundary4x3", "RightEdgeBoundary4x3", panLeft, panRight, *surface,
                                    "pan");
        } else if (surface) {
            checkAgainstSurface(layout, problems, layout.cameraFile, layout.cameraObject, "Camera_Controller",
                                levelField("Left", n), levelField("Right", n), left, right, *surface, "camera's");
        }
    }
}

void checkEntryViews(const LayoutContext& layout, engine::ContentErrors& problems) {
    struct Entry {
        int level;
        const char* field;
        engine::Vec3 Camera_Controller::*position;
        int from; ///< the level the player comes from; 0 for the map, -1 for anywhere
    };
    static const Entry kEntries[] = {
        {1, "cameraPosScene01_Splash", &Camera_Controller::cameraPosScene01_Splash, 0},
        {1, "cameraPosScene01_Barn", &Camera_Controller::cameraPosScene01_Barn, 2},
        {1, "cameraPosScene01_House01", &Camera_Controller::cameraPosScene01_House01, 3},
        {1, "cameraPosScene01_House02", &Camera_Controller::cameraPosScene01_House02, 4},
        {2, "cameraPosScene02_Barn", &Camera_Controller::cameraPosScene02_Barn, -1},
        {3, "cameraPosScene03_House01", &Camera_Controller::cameraPosScene03_House01, -1},
        {4, "cameraPosScene04_House02", &Camera_Controller::cameraPosScene04_House02, -1},
        {5, "cameraPosScene05_Bonus", &Camera_Controller::cameraPosScene05_Bonus, -1},
    };
    const Screen& narrowest = checkedScreens().front();
    const float halfWidth = layout.halfHeight() * narrowest.aspect();
    for (const Entry& e : kEntries) {
        const BuiltScene* level = layout.scene(e.level);
        if (!level) continue;
        const engine::Vec3 at = layout.camera->*e.position;
        float left = 0, right = 0;
        layout.cameraLimits(e.level, left, right);
        if (at.x < left - kSlack || at.x > right + kSlack) {
            layout.report(problems, layout.cameraFile, layout.cameraObject, "Camera_Controller", e.field,
                          "the entry position x " + num(at.x) + " lies outside level " + std::to_string(e.level) +
                              "'s camera limits " + num(left) + " to " + num(right) +
                              ": the view jumps at the player's first pan");
            continue;
        }
        if (e.from == 0) continue;
        const Box view{at.x - halfWidth, at.y - layout.halfHeight(), at.x + halfWidth, at.y + layout.halfHeight()};
        std::vector<const Way*> wanted;
        const std::vector<Way> ways = layout.ways(*level);
        for (const Way& w : ways)
            if (e.from > 0 ? (w.target == e.from || w.target == -1) : w.target != e.level) wanted.push_back(&w);
        if (wanted.empty()) continue;
        if (std::any_of(wanted.begin(), wanted.end(), [&](const Way* w) { return view.overlaps(w->box); })) continue;
        const Way& nearest = **std::min_element(wanted.begin(), wanted.end(), [&](const Way* a, const Way* b) {
            return std::fabs(a->box.minX - at.x) < std::fabs(b->box.minX - at.x);
        });
        const std::string where = "'" + nearest.object->path() + "' (" + level->file + ", x " +
                                  num(nearest.box.minX) + " to " + num(nearest.box.maxX) + ")";
        const std::string seen = " (x " + num(view.minX) + " to " + num(view.maxX) + " on a 4:3 screen) ";
        const std::string text =
            e.from > 0 ? "arriving from level " + std::to_string(e.from) + ", the view" + seen +
                             "does not show the way back to level " + std::to_string(e.from) + ", " + where
                       : "arriving in level " + std::to_string(e.level) + ", the view" + seen +
                             "shows none of the level's ways to other levels; the nearest is " + where;
        layout.report(problems, layout.cameraFile, layout.cameraObject, "Camera_Controller", e.field,
                      text + ": put the entry position where the player walks in");
    }
}

} // namespace authoring
