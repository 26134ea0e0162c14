/*
 * Carries one object through press, drag and release, with the callbacks passing state along in
 * fields. The press stores the grip offset and screen depth, each drag places the object from
 * them, and the release clamps it to bounds computed at that moment. Contact callbacks keep the
 * chair state on the side; the release reads it last, so a chair's position replaces the clamped
 * one.
 */
#include "input/single_pointer_drag.h"

#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

void Selectable::onCreate() {
    findScreenCorners();
}

// Runs at creation and again at each release, so the bounds follow a camera that has moved in
// between. Pixel (0, 0) gives the lower-left corner and (width, height) the upper-right.
void Selectable::findScreenCorners() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    glm::ivec2 screen = engine::Display::resolution();
    leftmost = cam->screenToWorld(engine::Vec2(0.0f, 0.0f));
    rightmost = cam->screenToWorld(engine::Vec2(static_cast<float>(screen.x), static_cast<float>(screen.y)));
}

void Selectable::applyScale(engine::Vec3 scale) {
    engine::GameObject& self = gameObject();
    self.setLocalScale({scale.x, scale.y, self.localScale().z});
}

void Selectable::onPointerDown(const engine::PointerEvent& e) {
    engine::GameObject& self = gameObject();
    if (auto* body = self.getComponent<engine::Rigidbody2D>()) body->gravityScale = 1.0f;
    applyScale(newScale);
    engine::Vec3 p = self.position();
    // Must come before the worldToScreen call below: the depth stored there is that of the held
    // plane at z = -1, and every drag step reuses it.
    self.setPosition({p.x, p.y, -1.0f});
    if (auto* picture = mySpriteRenderer.get()) picture->sortingLayerName = "Selected";
    if (engine::Camera* cam = engine::Camera::main()) {
        doll_Position_ScreenSpace = cam->worldToScreen(self.position());
        // A pointer at x = 420 on an object at 400 stores 20; dragging to 500 then puts the object
        // at 480, so it does not jump to the pointer.
        doll_Position_X = e.screenPosition.x - doll_Position_ScreenSpace.x;
        doll_Position_Y = e.screenPosition.y - doll_Position_ScreenSpace.y;
    }
}

void Selectable::onPointerDrag(const engine::PointerEvent& e) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    gameObject().setPosition(
        cam->screenToWorld(engine::Vec3(e.screenPosition.x - doll_Position_X,
                                        e.screenPosition.y - doll_Position_Y, doll_Position_ScreenSpace.z)));
}

void Selectable::onPointerUp(const engine::PointerEvent&) {
    findScreenCorners();
    // Corners at x = -9 and 9 with padding 1 give bounds of -8 and 8, so an object let go at 10
    // lands at 8. The bottom bound takes no padding.
    xmin = leftmost.x + padding;
    xmax = rightmost.x - padding;
    ymin = leftmost.y;
    applyScale(oldScale);
    engine::GameObject& self = gameObject();
    engine::Vec3 p = self.position();
    // Not std::clamp: a padding wider than half the screen gives xmin > xmax; the upper bound then wins.
    self.setPosition({std::min(std::max(p.x, xmin), xmax), std::min(std::max(p.y, ymin), ymax), 0.0f});
    if (auto* picture = mySpriteRenderer.get()) picture->sortingLayerName = "Default";
    // Takes the chair's whole position, including its z in place of the 0 set above.
    if (OnChair)
        if (engine::GameObject* chair = ChairTransform.get()) self.setPosition(chair->position());
}

void Selectable::onContactBegin(engine::Collider& other) {
    if (!other.gameObject().compareTag("Chair")) return;
    OnChair = true;
    ChairTransform = &other.gameObject();
}

void Selectable::onContactEnd(engine::Collider& other) {
    // ChairTransform keeps its last chair; OnChair alone decides whether a release snaps to it.
    if (other.gameObject().compareTag("Chair")) OnChair = false;
}

void Selectable::describe(engine::Describe<Selectable>& d) {
    d.field("newScale", &Selectable::newScale);
    d.field("oldScale", &Selectable::oldScale);
    d.field("padding", &Selectable::padding);
    d.field("ymax", &Selectable::ymax);
    d.field("leftmost", &Selectable::leftmost);
    d.field("rightmost", &Selectable::rightmost);
    d.field("xmin", &Selectable::xmin);
    d.field("xmax", &Selectable::xmax);
    d.field("ymin", &Selectable::ymin);
    d.field("doll_Position_ScreenSpace", &Selectable::doll_Position_ScreenSpace);
    d.field("doll_Position_X", &Selectable::doll_Position_X);
    d.field("doll_Position_Y", &Selectable::doll_Position_Y);
    d.field("OnChair", &Selectable::OnChair);
    d.field("ChairTransform", &Selectable::ChairTransform);
    d.field("mySpriteRenderer", &Selectable::mySpriteRenderer);
}
