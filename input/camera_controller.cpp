/*
 * Turns scene loads, edge presses and drawer toggles into positions for the camera object. A load
 * picks the level's 4:3 limits and entry point, and CalculateEdgeBoundaries derives from them the
 * screen limits that the edge steps and the car placement obey. A drawer toggle only records a
 * start, an end and a start time; the fixed step then moves the camera between them until the time
 * is up. Handlers are attached while the component is enabled, and their ids are kept so that
 * disabling can detach them.
 */
#include "input/camera_controller.h"

#include "characters/doll_controller.h"
#include "characters/env_car.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "input/character_drawer.h"
#include "input/input_controller.h"
#include "props/prop_controller.h"
#include "state/singleton.h"

#include <algorithm>

namespace {

/// The car of that colour standing in the level just loaded, if there is one.
const engine::GameObject* parkedCar(paintColour colour) {
    // Cars that are inactive, themselves or through a parent, are passed over; with several
    // matches the first one found wins.
    for (const ENV_Car* car : engine::game().findAll<ENV_Car>())
        if (car->currentCar == colour && car->gameObject().activeInHierarchy()) return &car->gameObject();
    return nullptr;
}

} // namespace

void Camera_Controller::onCreate() {
    myCD = gameObject().getComponentInChildren<Character_Drawer>(true);
    // A copy that loses the claim stops here and leaves its limits uncomputed;
    // OnLevelFinishedLoading turns it away by the same instance test.
    if (!dollhouse::claimSingleton(*this, instance)) return;
    CalculateEdgeBoundaries();
}

void Camera_Controller::onEnable() {
    // Handlers hold a weak reference: a raise after this component is gone does nothing.
    engine::Ref<Camera_Controller> self(this);
    // Dolls and props raise separate events but share one handler per direction, so either kind
    // pressed against an edge moves the camera alike.
    auto left = [self] {
        if (Camera_Controller* c = self.get()) c->MoveCameraLeftMethod();
    };
    auto right = [self] {
        if (Camera_Controller* c = self.get()) c->MoveCameraRightMethod();
    };
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (Camera_Controller* c = self.get()) c->OnLevelFinishedLoading();
    });
    dollLeft_ = Doll_Controller::MoveCameraLeft.subscribe(left);
    propLeft_ = Prop_Controller::MoveCameraLeft.subscribe(left);
    dollRight_ = Doll_Controller::MoveCameraRight.subscribe(right);
    propRight_ = Prop_Controller::MoveCameraRight.subscribe(right);
}

void Camera_Controller::onDisable() {
    // The game object may already be gone at shutdown, hence the check; the four movement events
    // are static and need none.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    Doll_Controller::MoveCameraLeft.unsubscribe(dollLeft_);
    Prop_Controller::MoveCameraLeft.unsubscribe(propLeft_);
    Doll_Controller::MoveCameraRight.unsubscribe(dollRight_);
    Prop_Controller::MoveCameraRight.unsubscribe(propRight_);
    // Clearing the ids keeps a later disable from using one whose subscription has ended.
    sceneLoaded_ = dollLeft_ = propLeft_ = dollRight_ = propRight_ = 0;
}

// Reads the 4:3 pair and writes only the screen pair, so it can run again at any time without
// narrowing limits that are already narrowed. Call it after any change to the 4:3 pair.
void Camera_Controller::CalculateEdgeBoundaries() {
    ScreenAspectRatio = displayAspectRatio();
    narrowLimitsForAspect(ScreenAspectRatio, LeftEdgeBoundary4x3, RightEdgeBoundary4x3, leftScreenLimit,
                          rightScreenLimit);
}

void Camera_Controller::OnLevelFinishedLoading() {
    // A copy brought by a reload of the first scene hears this load before it goes.
    if (instance.get() != this) return;
    int level = engine::activeSceneIndex();
    // Read and cleared before anything else is decided, so the mark covers this load only, even if
    // no matching car is found.
    const bool byCar = arrivingByCar;
    arrivingByCar = false;
    // The old current level moves to lastScene before being overwritten. Going from level 2 to
    // level 1 gives lastScene 2 and thisScene 1, which selects cameraPosScene01_Barn below.
    lastScene = thisScene;
    thisScene = level;

    // Stays null when no entry position applies, and the camera is then not moved to one.
    const engine::Vec3* entry = nullptr;
    auto limits = [this](float left, float right) {
        LeftEdgeBoundary4x3 = left;
        RightEdgeBoundary4x3 = right;
    };
    switch (level) {
    case 1:
        limits(LeftEdgeBoundaryScene1, RightEdgeBoundaryScene1);
        switch (lastScene) {
        case 0:
        case 5: entry = &cameraPosScene01_Splash; break;
        case 2: entry = &cameraPosScene01_Barn; break;
        case 3: entry = &cameraPosScene01_House01; break;
        case 4: entry = &cameraPosScene01_House02; break;
        default: break; // from level 1 itself, or elsewhere: the camera stays
        }
        break;
    case 2: limits(LeftEdgeBoundaryScene2, RightEdgeBoundaryScene2); entry = &cameraPosScene02_Barn; break;
    case 3: limits(LeftEdgeBoundaryScene3, RightEdgeBoundaryScene3); entry = &cameraPosScene03_House01; break;
    case 4: limits(LeftEdgeBoundaryScene4, RightEdgeBoundaryScene4); entry = &cameraPosScene04_House02; break;
    case 5: limits(LeftEdgeBoundaryScene5, RightEdgeBoundaryScene5); entry = &cameraPosScene05_Bonus; break;
    default: break;
    }
    // The z of the scene data is ignored, so an entry position cannot move the camera off its
    // fixed depth.
    if (entry) gameObject().setPosition(engine::Vec3(entry->x, entry->y, kCameraZ));
    // Must follow the switch, which sets the 4:3 pair, and precede the car placement, which reads
    // the screen pair.
    CalculateEdgeBoundaries();
    // Runs last so that y is already the entry's. With limits -10 and 60, a car at 70 puts the
    // camera at 60. With crossed limits 5 and 3, min gives 3 and max then gives 5; std::clamp
    // would be undefined there.
    if (const engine::GameObject* car = byCar ? parkedCar(CarColour) : nullptr) {
        // Limits narrower than the screen cross over: then the left one wins.
        const float x = std::max(leftScreenLimit, std::min(car->position().x, rightScreenLimit));
        gameObject().setPosition(engine::Vec3(x, gameObject().position().y, kCameraZ));
    }
}

void Camera_Controller::MoveCameraLeftMethod() {
    engine::GameObject& cam = gameObject();
    engine::Vec3 p = cam.position();
    // The test looks at the position before the step. With a limit of -15.4 and a step of 0.1, a
    // camera at -15.35 still moves to -15.45, and the next raise does nothing.
    if (p.x > leftScreenLimit) cam.setPosition(engine::Vec3(p.x - cameraPanSpeed, p.y, p.z));
}

void Camera_Controller::MoveCameraRightMethod() {
    engine::GameObject& cam = gameObject();
    engine::Vec3 p = cam.position();
    if (p.x < rightScreenLimit) cam.setPosition(engine::Vec3(p.x + cameraPanSpeed, p.y, p.z));
}

// Keeps the drawer flag, the drag controller's copy of it and the edge colliders in step; change
// the state through here rather than by writing drawerIsOpen.
void Camera_Controller::setDrawerOpen(bool open) {
    drawerIsOpen = open;
    if (Input_Controller* input = UIManager.get()) input->drawerOpen = open;
    MoveScreenCollidersUp(open);
}

// Opens or closes depending on drawerIsOpen. The flag flips as the glide starts, not when it ends,
// so a second call during a glide heads back the other way.
void Camera_Controller::OpenCharacterDrawer() {
    if (engine::AudioSource* sound = myAudioSource.get()) sound->play();
    float x = gameObject().position().x;
    // The glide starts from the old state's fixed height, not the camera's
    // current one: toggling during a glide jumps to that start.
    if (drawerIsOpen) {
        _startPosition = engine::Vec3(x, kDrawerOpenY, kCameraZ);
        _endPosition = engine::Vec3(x, 0.0f, kCameraZ);
        setDrawerOpen(false);
    } else {
        _startPosition = engine::Vec3(x, 0.0f, kCameraZ);
        _endPosition = engine::Vec3(x, kDrawerOpenY, kCameraZ);
        setDrawerOpen(true);
    }
    // Both ends take the camera's x at the moment of the toggle, which places the drawer under the
    // camera wherever it has panned to.
    CD_startPosition = engine::Vec3(x, 0.0f, 0.0f);
    characterDrawerEND = engine::Vec3(x, 0.0f, 0.0f);
    _isLerping = true;
    _timeStartedLerping = static_cast<float>(engine::time().time);
}

void Camera_Controller::onFixedStep() {
    if (!_isLerping) return;
    // Progress comes from elapsed time, not from counting steps. With the default 0.5 seconds,
    // 0.125 seconds into opening t is 0.25 and the camera's y is -1.3.
    float t = (static_cast<float>(engine::time().time) - _timeStartedLerping) / timeTakenDuringLerp;
    float s = std::clamp(t, 0.0f, 1.0f);
    // Zero elapsed over zero duration is NaN, which clamp passes through and which is the one
    // value unequal to itself. A positive time over zero is infinity, already clamped to 1.
    if (!(s == s)) s = 1.0f; // a zero glide time: arrive at once
    gameObject().setPosition(_startPosition + (_endPosition - _startPosition) * s);
    // Start and end are one point: the drawer holds still in the world while
    // the camera slides past it, so it comes into view as the camera goes down.
    characterDrawerEND = engine::Vec3(_startPosition.x, 0.0f, 0.0f);
    if (engine::GameObject* drawer = CharacterDrawer.get())
        drawer->setPosition(CD_startPosition + (characterDrawerEND - CD_startPosition) * s);
    // Written as a negation so that NaN also ends the glide. It comes after the positions are set,
    // so the last step still brings the camera to its end point.
    if (!(t < 1.0f)) _isLerping = false;
}

// Meant for an open drawer: it does not test drawerIsOpen, and the tab call is a toggle.
void Camera_Controller::CloseCDInOneFrame() {
    // Toggling the open drawer's tabs hides them and their colliders.
    if (Character_Drawer* cd = myCD.get()) cd->ActivateCharacterDrawer();
    float x = gameObject().position().x;
    gameObject().setPosition(engine::Vec3(x, 0.0f, kCameraZ));
    // The drawer goes to the world origin, not to the camera's x; the next glide brings it back
    // under the camera.
    if (engine::GameObject* drawer = CharacterDrawer.get()) drawer->setPosition(engine::Vec3(0.0f));
    setDrawerOpen(false);
}

// The offset is assigned, not added, so repeated calls do not pile up. It also replaces any offset
// the colliders had before, in x as well as y.
void Camera_Controller::MoveScreenCollidersUp(bool moveUp) {
    engine::Vec2 offset(0.0f, moveUp ? kEdgeColliderLift : 0.0f);
    if (engine::BoxCollider2D* right = rightScreenCollider.get()) right->offset = offset;
    if (engine::BoxCollider2D* left = leftScreenCollider.get()) left->offset = offset;
}

void Camera_Controller::ResetCameraPosition() { gameObject().setPosition(engine::Vec3(0.0f, 0.0f, kCameraZ)); }

// Registers fields and operations under text names. The subscription ids stay out, since they mean
// something only while their handlers are attached.
void Camera_Controller::describe(engine::Describe<Camera_Controller>& d) {
    using C = Camera_Controller;
    d.field("UIManager", &C::UIManager);
    d.field("lastScene", &C::lastScene);
    d.field("thisScene", &C::thisScene);
    d.field("cameraPosScene01_Splash", &C::cameraPosScene01_Splash);
    d.field("cameraPosScene01_Barn", &C::cameraPosScene01_Barn);
    d.field("cameraPosScene01_House01", &C::cameraPosScene01_House01);
    d.field("cameraPosScene01_House02", &C::cameraPosScene01_House02);
    d.field("cameraPosScene02_Barn", &C::cameraPosScene02_Barn);
    d.field("cameraPosScene03_House01", &C::cameraPosScene03_House01);
    d.field("cameraPosScene04_House02", &C::cameraPosScene04_House02);
    d.field("cameraPosScene05_Bonus", &C::cameraPosScene05_Bonus);
    d.field("LeftEdgeBoundaryScene1", &C::LeftEdgeBoundaryScene1);
    d.field("LeftEdgeBoundaryScene2", &C::LeftEdgeBoundaryScene2);
    d.field("LeftEdgeBoundaryScene3", &C::LeftEdgeBoundaryScene3);
    d.field("LeftEdgeBoundaryScene4", &C::LeftEdgeBoundaryScene4);
    d.field("LeftEdgeBoundaryScene5", &C::LeftEdgeBoundaryScene5);
    d.field("LeftEdgeBoundaryScene6", &C::LeftEdgeBoundaryScene6);
    d.field("LeftEdgeBoundaryScene7", &C::LeftEdgeBoundaryScene7);
    d.field("RightEdgeBoundaryScene1", &C::RightEdgeBoundaryScene1);
    d.field("RightEdgeBoundaryScene2", &C::RightEdgeBoundaryScene2);
    d.field("RightEdgeBoundaryScene3", &C::RightEdgeBoundaryScene3);
    d.field("RightEdgeBoundaryScene4", &C::RightEdgeBoundaryScene4);
    d.field("RightEdgeBoundaryScene5", &C::RightEdgeBoundaryScene5);
    d.field("RightEdgeBoundaryScene6", &C::RightEdgeBoundaryScene6);
    d.field("RightEdgeBoundaryScene7", &C::RightEdgeBoundaryScene7);
    d.field("LeftEdgeBoundary4x3", &C::LeftEdgeBoundary4x3);
    d.field("RightEdgeBoundary4x3", &C::RightEdgeBoundary4x3);
    d.field("ScreenAspectRatio", &C::ScreenAspectRatio);
    d.field("leftScreenLimit", &C::leftScreenLimit);
    d.field("rightScreenLimit", &C::rightScreenLimit);
    d.field("cameraPanSpeed", &C::cameraPanSpeed);
    d.field("leftScreenCollider", &C::leftScreenCollider);
    d.field("rightScreenCollider", &C::rightScreenCollider);
    d.field("CharacterDrawer", &C::CharacterDrawer);
    d.field("myCD", &C::myCD);
    d.field("drawerIsOpen", &C::drawerIsOpen);
    d.field("myAudioSource", &C::myAudioSource);
    // Zero is an accepted glide time; onFixedStep treats it as arriving at once.
    d.field("timeTakenDuringLerp", &C::timeTakenDuringLerp).range(0, 60);
    d.field("_isLerping", &C::_isLerping);
    d.field("_startPosition", &C::_startPosition);
    d.field("_endPosition", &C::_endPosition);
    d.field("CD_startPosition", &C::CD_startPosition);
    d.field("characterDrawerEND", &C::characterDrawerEND);
    d.field("_timeStartedLerping", &C::_timeStartedLerping);
    d.field("CarColour", &C::CarColour);
    d.field("arrivingByCar", &C::arrivingByCar);
    d.op("OpenCharacterDrawer", &C::OpenCharacterDrawer);
    d.op("CloseCDInOneFrame", &C::CloseCDInOneFrame);
    d.op("MoveScreenCollidersUp", &C::MoveScreenCollidersUp);
    d.op("ResetCameraPosition", &C::ResetCameraPosition);
    d.op("MoveCameraLeftMethod", &C::MoveCameraLeftMethod);
    d.op("MoveCameraRightMethod", &C::MoveCameraRightMethod);
}
