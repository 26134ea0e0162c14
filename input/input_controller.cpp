#include "input/input_controller.h"

#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "input/camera_controller.h"
#include "input/tap_controller.h"
#include "props/prop_controller.h"
#include "props/prop_costume.h"
#include "props/prop_food.h"

#include <algorithm>

float displayAspectRatio() {
    glm::ivec2 r = engine::Display::resolution();
    return static_cast<float>(r.x) / static_cast<float>(r.y);
}

void narrowLimitsForAspect(float a, float left4x3, float right4x3, float& left, float& right) {
    float by;
    if (a <= 1.4f) by = 0.0f;
    else if (a > 1.4f && a <= 1.6f) by = 2.0f;
    else if (a > 1.6f && a <= 1.8f) by = 3.0f;
    else if (a > 1.8f) by = 5.0f;
    else return; // NaN compares with nothing
    left = left4x3 + by;
    right = right4x3 - by;
}

void Input_Controller::onCreate() {
    if (Camera_Controller* camera = Camera_Controller::instance.get()) camera->UIManager = this;
    else
        engine::log("Input_Controller on " + gameObject().path() +
                    ": no Camera_Controller exists yet, so the drawer state will not reach it");
    // The finger tables are fixed arrays, allocated with the component.
    CalculateEdgeBoundaries();
}

void Input_Controller::CalculateEdgeBoundaries() {
    ScreenAspectRatio = displayAspectRatio();
    narrowLimitsForAspect(ScreenAspectRatio, LeftEdgeBoundary4x3, RightEdgeBoundary4x3, LeftEdgeBoundary,
                          RightEdgeBoundary);
}

engine::Vec3 Input_Controller::TouchPos(const engine::Touch& touch) const {
    engine::Vec3 screen(touch.position.x, touch.position.y, 0.0f);
    if (engine::Camera* cam = engine::Camera::main()) return cam->screenToWorld(screen);
    return engine::Camera::defaultView().screenToWorld(screen);
}

void Input_Controller::onUpdate() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    bool stopped = false;
    for (const engine::Touch& touch : touches) {
        int finger = touch.fingerId;
        if (finger < 0 || finger >= kFingers) continue;
        if (stopped) {
            // A touch that began on the screen's interface holds the rest of the
            // list back until the next frame. A lift has no next frame, so it is
            // still handled: otherwise its object would stay held for good.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled)
                ended(finger, touch.phase == engine::TouchPhase::Cancelled);
            continue;
        }
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (engine::Input::isOverUI(touch.position)) {
                stopped = true;
                break;
            }
            began(touch, finger);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            dragged(touch, finger);
            break;
        case engine::TouchPhase::Ended:
            ended(finger, false);
            break;
        case engine::TouchPhase::Cancelled:
            ended(finger, true);
            break;
        }
    }
}

Doll_Controller* Input_Controller::dollOf(int finger, engine::GameObject& held) {
    if (!dolls_[finger]) dolls_[finger] = held.getComponent<Doll_Controller>();
    return dolls_[finger].get();
}

Prop_Controller* Input_Controller::propOf(int finger, engine::GameObject& held) {
    if (!props_[finger]) props_[finger] = held.getComponent<Prop_Controller>();
    return props_[finger].get();
}

void Input_Controller::began(const engine::Touch& touch, int finger) {
    engine::Vec3 world = TouchPos(touch);
    // The side-on camera's ray has no x-y direction: the ray query is a point query.
    std::vector<engine::PhysicsHit> hits = engine::Physics::pointQuery(engine::Vec2(world));
    if (hits.empty() || !hits.front().object) return;
    engine::GameObject* hit = hits.front().object;
    int layer = hit->layer();
    if (layer != LayerProp && layer != LayerDoll && layer != LayerPanSurface && layer != LayerTappable) return;

    // A new pick replaces the slot's object without releasing the old one.
    bindings[finger] = hit;
    dolls_[finger] = nullptr;
    props_[finger] = nullptr;

    if (layer == LayerDoll) {
        Doll_Controller* doll = dollOf(finger, *hit);
        yScreenMin = doll && doll->isPushingTrolley ? kLowestPusherY : kLowestHeldY;
        if (doll) doll->OnTouchBegan();
        TouchOffset[finger] = world - hit->position();
    } else if (layer == LayerProp) {
        Prop_Controller* prop = propOf(finger, *hit);
        if (prop) prop->OnTouchBegan();
        if (hit->compareTag("Costume"))
            if (auto* costume = hit->getComponentInChildren<Prop_Costume>()) costume->OnTouchBegan();
        TouchOffset[finger] = prop ? prop->moveUpByVector : engine::Vec3(0.0f, -1.0f, 0.0f);
    } else if (layer == LayerPanSurface) {
        Origin = engine::Vec3(world.x, 0.0f, world.z);
    }
}

void Input_Controller::dragged(const engine::Touch& touch, int finger) {
    engine::GameObject* held = bindings[finger].get();
    if (!held) return;
    int layer = held->layer();
    if (layer == LayerDoll || layer == LayerProp) {
        engine::Vec3 p = TouchPos(touch) - TouchOffset[finger];
        float x = std::clamp(p.x, xScreenMin, xScreenMax);
        if (layer == LayerDoll) {
            Doll_Controller* doll = dollOf(finger, *held);
            yScreenMin = doll && doll->isPushingTrolley ? kLowestPusherY : kLowestHeldY;
        } else {
            yScreenMin = kLowestHeldY;
        }
        float lower = drawerOpen ? yScreenMin - kDrawerDrop : yScreenMin;
        // Not std::clamp: a content author may set yScreenMax below the lower bound,
        // and the upper bound then wins instead of the result being undefined.
        float y = std::min(std::max(p.y, lower), yScreenMax);
        held->setPosition(engine::Vec3(x, y, kHeldZ));
    } else if (layer == LayerPanSurface) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        engine::GameObject& camObj = cam->gameObject();
        engine::Vec3 d = TouchPos(touch) - camObj.position();
        float x = std::min(std::max(Origin.x - d.x, LeftEdgeBoundary), RightEdgeBoundary);
        float y = drawerOpen ? -kDrawerDrop : 0.0f;
        camObj.setPosition(engine::Vec3(x, y, kCameraZ));
    }
}

void Input_Controller::ended(int finger, bool cancelled) {
    engine::GameObject* held = bindings[finger].get();
    bindings[finger].reset();
    if (!held) return;
    switch (held->layer()) {
    case LayerDoll:
        if (Doll_Controller* doll = dollOf(finger, *held)) {
            // The open drawer lowers the bound only so a character can reach it. One let go
            // below the shut-drawer bound but not over the drawer would have its feet under
            // every floor (a trolley pusher's stand 2.6 below it) and fall out of the house:
            // it drops from that bound instead.
            const float lowest = doll->isPushingTrolley ? kLowestPusherY : kLowestHeldY;
            const engine::Vec3 at = held->position();
            if (drawerOpen && !doll->overCharacterDrawer && at.y < lowest)
                held->setPosition(engine::Vec3(at.x, lowest, at.z));
            doll->OnTouchEnded();
        }
        break;
    case LayerProp:
        if (Prop_Controller* prop = propOf(finger, *held)) prop->OnTouchEnded();
        if (held->compareTag("Costume"))
            if (auto* costume = held->getComponentInChildren<Prop_Costume>()) costume->OnTouchEnded();
        if (held->compareTag("Food"))
            if (auto* food = held->getComponentInChildren<Prop_Food>()) food->OnTouchEnded();
        break;
    case LayerTappable:
        if (cancelled) break; // the player did not lift the finger: no tap
        if (auto* tap = held->getComponent<Tap_Controller>()) tap->OnTap();
        break;
    default:
        break;
    }
}

void Input_Controller::describe(engine::Describe<Input_Controller>& d) {
    d.field("drawerOpen", &Input_Controller::drawerOpen);
    d.field("xScreenMin", &Input_Controller::xScreenMin);
    d.field("xScreenMax", &Input_Controller::xScreenMax);
    d.field("yScreenMax", &Input_Controller::yScreenMax);
    d.field("yScreenMin", &Input_Controller::yScreenMin);
    d.field("LeftEdgeBoundary4x3", &Input_Controller::LeftEdgeBoundary4x3);
    d.field("RightEdgeBoundary4x3", &Input_Controller::RightEdgeBoundary4x3);
    d.field("ScreenAspectRatio", &Input_Controller::ScreenAspectRatio);
    d.field("LeftEdgeBoundary", &Input_Controller::LeftEdgeBoundary);
    d.field("RightEdgeBoundary", &Input_Controller::RightEdgeBoundary);
    d.field("Origin", &Input_Controller::Origin);
}
