/*
 * Buffers raw pointer events and, once per frame, turns them into touches and pointer callbacks.
 * beginFrame takes the queued batch, records it if a recording runs, updates the tracker and then
 * dispatches each touch to the object its finger is bound to. A binding is made only when a touch
 * begins and lasts until it ends or is cancelled. The static Input functions forward to the
 * current game's service, while the picker and UI hooks are process-wide and shared between games.
 */
#include "engine/input/input_service.h"

#include "engine/core/component.h"
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/pointer_event.h"

namespace engine {

DH_REGISTER_SERVICE(InputService, 10);

namespace {

struct Hooks {
    Input::Picker picker;
    Input::UIHitTest uiHitTest;
};
// Built on first use, so a hook can be installed before any game or service exists.
Hooks& hooks() {
    static Hooks h;
    return h;
}

// Null when no game is current; the Input functions then return empty results or do nothing.
InputService* service() {
    Game* g = Game::current();
    return g ? g->service<InputService>() : nullptr;
}

// Every live component of the object, taken before any callback can add more.
template <class Fn> void notify(GameObject& object, Fn fn) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    // Weak references let a callback destroy or disable a later component, which is then skipped.
    for (const Ref<Component>& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*c);
}

} // namespace

InputService::InputService(Game& game) : game_(game) {}

void InputService::cancelAll() {
    // The cancels go behind events already queued and take effect at the next beginFrame.
    for (const RawPointerEvent& e : tracker_.cancelEvents()) queue_.push_back(e);
}

void InputService::startRecording() {
    recorder_ = std::make_unique<TouchRecorder>();
}

GameObject* InputService::pointerTarget(int fingerId) const {
    auto it = bound_.find(fingerId);
    return it == bound_.end() ? nullptr : it->second.get();
}

void InputService::beginFrame() {
    std::vector<RawPointerEvent> batch = std::move(queue_);
    // Leaves the queue definitely empty after the move; events pushed by callbacks during this
    // frame wait here for the next one.
    queue_.clear();
    // Must come before the tracker's update, because the recorder asks which pointers the tracker
    // still knows from earlier frames.
    if (recorder_) recorder_->recordFrame(game_.time().unscaledTime - lastUnscaledTime_, Display::resolution(), batch, tracker_);
    lastUnscaledTime_ = game_.time().unscaledTime;
    tracker_.update(batch);
    dispatchPointers();
}

void InputService::dispatchPointers() {
    const std::vector<Touch> list = tracker_.touches(); // callbacks may not touch it, but stay safe
    Camera* camera = Camera::main();
    OrthoView view = camera ? camera->view() : Camera::defaultView();
    for (const Touch& t : list) {
        PointerEvent e;
        e.fingerId = t.fingerId;
        e.screenPosition = t.position;
        e.worldPosition = view.screenToWorld(Vec3(t.position, 0.0f));
        e.delta = t.deltaPosition;
        switch (t.phase) {
        case TouchPhase::Began: {
            // Finger ids are reused, so a binding left under this id must not carry over to the
            // new finger.
            bound_.erase(t.fingerId);
            // A finger that starts over the UI, or with no picker installed, stays unbound until
            // it lifts, even if it slides onto an object.
            if (Input::isOverUI(t.position) || !hooks().picker) break;
            PointerPick pick = hooks().picker(Vec2(e.worldPosition));
            if (!pick.object) break;
            bound_[t.fingerId] = pick.object;
            e.target = pick.object;
            e.collider = pick.collider;
            notify(*pick.object, [&](Component& c) { c.onPointerDown(e); });
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Null for an unbound finger and also once the bound object has been destroyed, so
            // drags then stop.
            if (GameObject* o = pointerTarget(t.fingerId)) {
                e.target = o;
                notify(*o, [&](Component& c) { c.onPointerDrag(e); });
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            GameObject* o = pointerTarget(t.fingerId);
            // Unbinding before the callbacks means Input::pointerTarget already gives null for
            // this finger inside onPointerUp.
            bound_.erase(t.fingerId);
            if (!o) break;
            e.target = o;
            e.cancelled = t.phase == TouchPhase::Cancelled;
            notify(*o, [&](Component& c) { c.onPointerUp(e); });
            break;
        }
        }
    }
}

// ---- Input ----

const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    InputService* s = service();
    return s ? s->touches() : none;
}

int Input::touchCount() { return int(touches().size()); }

Touch Input::getTouch(int index) {
    const auto& list = touches();
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : Touch{};
}

bool Input::isOverUI(Vec2 p) { return hooks().uiHitTest && hooks().uiHitTest(p); }

GameObject* Input::pointerTarget(int fingerId) {
    InputService* s = service();
    return s ? s->pointerTarget(fingerId) : nullptr;
}

void Input::pushEvent(const RawPointerEvent& e) {
    if (InputService* s = service()) s->push(e);
}

void Input::cancelAll() {
    if (InputService* s = service()) s->cancelAll();
}

bool Input::hasPendingEvents() {
    InputService* s = service();
    return s && s->hasPendingEvents();
}

void Input::startRecording() {
    if (InputService* s = service()) s->startRecording();
}

bool Input::isRecording() {
    InputService* s = service();
    return s && s->recorder();
}

TouchScript Input::recording() {
    InputService* s = service();
    return s && s->recorder() ? s->recorder()->script() : TouchScript{};
}

void Input::setPicker(Picker picker) { hooks().picker = std::move(picker); }
const Input::Picker& Input::picker() { return hooks().picker; }
void Input::setUIHitTest(UIHitTest hitTest) { hooks().uiHitTest = std::move(hitTest); }

} // namespace engine
