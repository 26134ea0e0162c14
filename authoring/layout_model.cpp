/*
 * Builds a pack's scenes into object trees and answers the geometric questions the layout checks
 * ask about them. buildScenes makes the trees, then checkLayout wraps them in a LayoutContext,
 * whose constructor looks up the camera controller of scene 0, and passes that context to one
 * check after another. The queries walk the trees afresh on each call and return world boxes,
 * limits and pointers to objects. Those pointers lead into the built scenes and the pack's
 * templates, so both must outlive the results.
 */
#include "authoring/layout_model.h"

#include "characters/doll_controller.h"
#include "characters/doll_foot.h"
#include "engine/physics/collider.h"
#include "input/camera_controller.h"
#include "input/input_controller.h"
#include "props/prop_controller.h"
#include "props/prop_foot.h"
#include "state/ui_scene_change.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace authoring {

namespace {
constexpr int kLayerPropFloor = 9;
constexpr int kLayerFloor = 10;
constexpr int kLayerPanSurface = 21;
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 7;

// Transforms all four corners and takes their extremes, because under rotation or a mirrored scale
// any corner can become the outermost. Half extents 2 by 1 turned by 90 degrees give a box 1 to
// each side and 2 up and down. The inverted infinite start lets the first corner set every edge.
Box boxAround(const engine::GameObject& o, engine::Vec2 centre, engine::Vec2 half) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            engine::Vec3 p = o.transformPoint(engine::Vec3(centre.x + sx * half.x, centre.y + sy * half.y, 0.0f));
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}
} // namespace

std::optional<Box> worldBox(const engine::Collider& collider) {
    const engine::GameObject& o = collider.gameObject();
    engine::ColliderShape shape = collider.localShape();
    switch (shape.type) {
    // A capsule is measured as its full bounding rectangle, so its rounded ends count as square
    // corners.
    case engine::ShapeType::Box:
    case engine::ShapeType::Capsule:
        return boxAround(o, shape.offset, shape.size * 0.5f);
    case engine::ShapeType::Circle: {
        engine::Vec3 s = o.lossyScale();
        // The larger axis scale sets the radius and fabs keeps a mirrored object's radius
        // positive: radius 0.5 under scale (2, -3) becomes 1.5.
        float r = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        engine::Vec3 c = o.transformPoint(engine::Vec3(shape.offset.x, shape.offset.y, 0.0f));
        return Box{c.x - r, c.y - r, c.x + r, c.y + r};
    }
    }
    return std::nullopt;
}

std::optional<Box> ownBox(const engine::GameObject& object) {
    if (auto* c = object.getComponent<engine::Collider>()) return worldBox(*c);
    return std::nullopt;
}

namespace {
// Finds the foot by a depth-first search below the owner and returns its bottom and top as offsets
// from the owner's pivot, converted to the scale the owner has at rest.
template <class FootComponent> std::optional<Foot> footOf(const engine::GameObject& owner, float restScale) {
    // The owner's own foot: a prop or character carried inside it (a portion on its dish) has its own.
    const engine::GameObject* footObject = nullptr;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(const engine::GameObject&)> look = [&](const engine::GameObject& o) {
        if (footObject) return;
        // The owner carries one of these controllers itself, so without the first test the search
        // would end at its root.
        if (&o != &owner && (o.getComponent<Prop_Controller>() || o.getComponent<Doll_Controller>())) return;
        // A foot component without a collider has no box to measure, so the search goes on into
        // its children.
        if (o.getComponent<FootComponent>() && o.getComponent<engine::Collider>()) {
            footObject = &o;
            return;
        }
        for (const engine::GameObject* c : o.children()) look(*c);
    };
    look(owner);
    if (!footObject) return std::nullopt;
    auto box = ownBox(*footObject);
    const float builtScale = owner.lossyScale().y;
    if (!box || builtScale == 0.0f) return std::nullopt;
    // Dividing by the built scale and multiplying by the rest scale restates the offsets: a foot
    // bottom 0.4 below the pivot at scale 0.5 lies 0.8 below it at rest scale 1. A built scale of
    // zero has been turned away above, as it cannot be divided out.
    const float pivotY = owner.position().y, k = restScale / builtScale;
    return Foot{footObject, (box->minY - pivotY) * k, (box->maxY - pivotY) * k};
}
} // namespace

std::optional<Foot> propFoot(const engine::GameObject& prop) {
    auto* p = prop.getComponent<Prop_Controller>();
    return p ? footOf<Prop_Foot>(prop, p->scaleFrom) : std::nullopt;
}

std::optional<Foot> characterFeet(const engine::GameObject& character) {
    auto* d = character.getComponent<Doll_Controller>();
    return d ? footOf<Doll_Foot>(character, d->OriginalScale.y) : std::nullopt;
}

// Visits a parent before its children. The visitor cannot stop the walk, so callers that want the
// first match test what they have already found and return early.
void eachObject(const engine::GameObject& root, const std::function<void(const engine::GameObject&)>& visit) {
    visit(root);
    for (const engine::GameObject* child : root.children()) eachObject(*child, visit);
}

// Two decimals with trailing zeros cut: 1.50 gives "1.5" and 10.00 gives "10", since the decimal
// point stops the stripping before the whole digits. A tiny negative such as -0.001 prints as
// "-0.00", shrinks to "-0" and is returned as "0".
std::string num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Keep these from narrowest to widest: checkEntryViews takes the front one as the narrowest view,
// and the overrun checks report the first screen that fails. The list is static because those
// checks keep pointers to its entries.
const std::vector<Screen>& checkedScreens() {
    static const std::vector<Screen> screens = {
        {"4:3", 960, 720}, {"16:10", 1152, 720}, {"16:9", 1280, 720}, {"19.5:9", 1560, 720}};
    return screens;
}

LayoutContext::LayoutContext(const engine::Pack& pack_, const std::vector<BuiltScene>& scenes_)
    : pack(pack_), scenes(scenes_) {
    // Without a scene 0, or without a Camera_Controller in it, camera keeps the value it had
    // before this search.
    if (const BuiltScene* first = scene(0))
        for (const auto& root : first->roots)
            eachObject(*root, [&](const engine::GameObject& o) {
                if (camera) return;
                if (auto* c = o.getComponent<Camera_Controller>()) {
                    camera = c;
                    cameraObject = &o;
                    cameraFile = first->file;
                }
            });
}

// Searches by the stored index instead of by position, because buildScenes leaves out scenes with
// errors and later ones move up. Callers must expect null for a scene that was dropped.
const BuiltScene* LayoutContext::scene(int index) const {
    for (const BuiltScene& s : scenes)
        if (s.index == index) return &s;
    return nullptr;
}

std::vector<const BuiltScene*> LayoutContext::levels() const {
    std::vector<const BuiltScene*> out;
    for (const BuiltScene& s : scenes)
        if (s.index >= kFirstLevel && s.index <= kLastLevel) out.push_back(&s);
    return out;
}

// An object counts as a floor only with one of the two floor layers, a floor component and a
// measurable collider. Its line is the object's own y, which need not be the middle or top of the
// box.
std::vector<Floor> LayoutContext::floors(const BuiltScene& s) const {
    std::vector<Floor> out;
    for (const auto& root : s.roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            if (o.layer() != kLayerFloor && o.layer() != kLayerPropFloor) return;
            auto* marker = o.getComponent<ENV_FloorCollider>();
            auto box = ownBox(o);
            if (!marker || !box) return;
            out.push_back({&o, &s, *box, o.position().y, marker->floorColliderLevel, marker->collidesWith});
        });
    return out;
}

namespace {
// Gathers from the pack's templates, then its libraries' templates, then the built scenes, so the
// same kind of prop can turn up several times; checkFloorLandings merges such repeats by foot and
// floor. Library files get the library's prefix so a report names the right one.
template <class T> std::vector<Placed> placedWith(const LayoutContext& layout) {
    std::vector<Placed> out;
    auto collect = [&](const engine::GameObject& root, const std::string& file) {
        eachObject(root, [&](const engine::GameObject& o) {
            if (o.getComponent<T>()) out.push_back({&o, file});
        });
    };
    for (const engine::Template* t : layout.pack.templates())
        if (t->rootPtr()) collect(t->root(), t->file());
    // Templates of the library packs this pack builds on land on its floors too.
    for (const engine::Pack* library : layout.pack.libraries())
        for (const engine::Template* t : library->templates())
            if (t->rootPtr()) collect(t->root(), library->prefix() + t->file());
    for (const BuiltScene& s : layout.scenes)
        for (const auto& root : s.roots) collect(*root, s.file);
    return out;
}
} // namespace

std::vector<Placed> LayoutContext::props() const { return placedWith<Prop_Controller>(*this); }
std::vector<Placed> LayoutContext::characters() const { return placedWith<Doll_Controller>(*this); }

// Looks in scene 0 for the props and characters whose own level field names the given level, since
// these are not part of that level's scene.
std::vector<const engine::GameObject*> LayoutContext::persistentObjectsOf(int level) const {
    std::vector<const engine::GameObject*> out;
    const BuiltScene* first = scene(0);
    if (!first) return out;
    for (const auto& root : first->roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            if (!o.activeSelf()) return;
            if (auto* p = o.getComponent<Prop_Controller>(); p && p->propIsOnLevel == level) out.push_back(&o);
            if (auto* d = o.getComponent<Doll_Controller>(); d && d->currentLevel == level) out.push_back(&o);
        });
    return out;
}

std::vector<Way> LayoutContext::ways(const BuiltScene& s) const {
    std::vector<Way> out;
    for (const auto& root : s.roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            // -2 means the object is no way at all, while -1 is a way that checkEntryViews accepts
            // as leading back to whichever level the player came from.
            int target = -2;
            if (auto* change = o.getComponent<UI_SceneChange>())
                target = change->ElevatorTargetFloor > 0 ? change->ElevatorTargetFloor : change->SceneIndex;
            else if (o.getComponent<UI_SceneChange_School>())
                target = -1;
            if (target == -2) return;
            // Signposts carry their own collider; an elevator's button may sit on a child.
            std::optional<Box> box = ownBox(o);
            if (!box)
                for (const engine::GameObject* c : o.children())
                    if ((box = ownBox(*c))) break;
            engine::Vec3 p = o.position();
            // With no collider on the object or its direct children, the way shrinks to a point at
            // its position, so it can still be placed against a view.
            out.push_back({&o, box.value_or(Box{p.x, p.y, p.x, p.y}), target});
        });
    return out;
}

std::optional<Box> LayoutContext::panSurface(const BuiltScene& s) const {
    std::optional<Box> surface;
    for (const auto& root : s.roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            if (o.layer() != kLayerPanSurface) return;
            // Several surfaces merge into one enclosing box: x 0 to 10 and x 10 to 25 count as 0
            // to 25. With none the result stays empty and checkCameraLimits skips its surface
            // test.
            if (auto box = ownBox(o)) surface = surface ? surface->united(*box) : *box;
        });
    return surface;
}

const Input_Controller* LayoutContext::inputController(const BuiltScene& s, const engine::GameObject** at) const {
    const Input_Controller* found = nullptr;
    for (const auto& root : s.roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            if (found) return;
            // The assignment comes first, so the controller is found even when the caller passes
            // no place for its object. *at is written only on a find, which is why callers should
            // set it to null beforehand.
            if ((found = o.getComponent<Input_Controller>()) && at) *at = &o;
        });
    return found;
}

// Needs a camera and a level from 1 to 7, neither of which is tested here; level 1 reads entry 0
// of each table. Widening kLastLevel means adding to both tables as well.
void LayoutContext::cameraLimits(int level, float& left, float& right) const {
    static constexpr float Camera_Controller::*kLeft[] = {
        &Camera_Controller::LeftEdgeBoundaryScene1, &Camera_Controller::LeftEdgeBoundaryScene2,
        &Camera_Controller::LeftEdgeBoundaryScene3, &Camera_Controller::LeftEdgeBoundaryScene4,
        &Camera_Controller::LeftEdgeBoundaryScene5, &Camera_Controller::LeftEdgeBoundaryScene6,
        &Camera_Controller::LeftEdgeBoundaryScene7};
    static constexpr float Camera_Controller::*kRight[] = {
        &Camera_Controller::RightEdgeBoundaryScene1, &Camera_Controller::RightEdgeBoundaryScene2,
        &Camera_Controller::RightEdgeBoundaryScene3, &Camera_Controller::RightEdgeBoundaryScene4,
        &Camera_Controller::RightEdgeBoundaryScene5, &Camera_Controller::RightEdgeBoundaryScene6,
        &Camera_Controller::RightEdgeBoundaryScene7};
    left = camera->*kLeft[level - 1];
    right = camera->*kRight[level - 1];
}

float LayoutContext::halfHeight() const { return pack.settings().cameraHalfHeight; }

void LayoutContext::report(engine::ContentErrors& problems, const std::string& file, const engine::GameObject* object,
                           const std::string& component, const std::string& field,
                           const std::string& message) const {
    problems.push_back({file, object ? object->path() : std::string(), component, field, message});
}

// ---------------------------------------------------------------- entry points

std::vector<BuiltScene> buildScenes(const engine::Pack& pack, engine::ContentErrors& errors) {
    std::vector<BuiltScene> out;
    for (int i = 0; i < pack.sceneCount(); ++i) {
        // errors gathers over all scenes, so a scene is judged by whether the count grew while it
        // was built. If scene 2 fails, scenes 0, 1 and 3 are kept with their own indices.
        size_t before = errors.size();
        auto roots = pack.buildScene(i, errors);
        if (errors.size() != before) continue;
        out.push_back({i, pack.settings().scenes[static_cast<size_t>(i)], std::move(roots)});
    }
    return out;
}

void checkLayout(const engine::Pack& pack, const std::vector<BuiltScene>& scenes, engine::ContentErrors& problems) {
    LayoutContext layout(pack, scenes);
    checkFloorLandings(layout, problems);
    checkStaircases(layout, problems);
    // The camera limit and entry view checks dereference layout.camera, so they must stay behind
    // this test; the checks outside it run for a pack without a camera controller too.
    if (layout.camera) {
        checkCameraLimits(layout, problems);
        checkEntryViews(layout, problems);
        checkScreenButtons(layout, problems);
    }
    checkButtonsOnScreen(layout, problems);
    checkOutputSpots(layout, problems);
}

} // namespace authoring
