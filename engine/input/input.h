#pragma once
// The touch list for game code, the platform's way in for raw events, and the
// hooks through which physics and the UI answer the input service's questions.
//
// Frame step 1: the input service takes the events queued since the previous
// frame, builds the frame's touch list (rules in touch_tracker.h), and sends
// pointer notifications (pointer.h). The UI then handles its buttons.
#include <functional>
#include <vector>

#include "engine/core/types.h"
#include "engine/input/raw_pointer_event.h"
#include "engine/input/touch.h"
#include "engine/input/touch_script.h"

namespace engine {

class Collider;
class GameObject;

/// What a point query found under a finger: the first hit, as the player sees it on top.
struct PointerPick {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
};

class Input {
public:
    // ---- For game code: this frame's touches, ordered by finger id ----
    static const std::vector<Touch>& touches();
    static int touchCount();
    /// The touch at `index` of the list (a default Touch when out of range).
    static Touch getTouch(int index);
    /// True when the screen point lies on an interactive UI element.
    static bool isOverUI(Vec2 screenPosition);
    /// The object a finger's pointer notifications go to; null when none.
    static GameObject* pointerTarget(int fingerId);

    // ---- For the platform layer and the script runner ----
    /// Queues an event for the next frame's touch list.
    static void pushEvent(const RawPointerEvent& event);
    /// Queues a cancel for every finger that is down (focus lost).
    static void cancelAll();
    /// True while events wait for a later frame (see touch_tracker.h).
    static bool hasPendingEvents();
    /// Starts writing every frame into a touch script (replaces an earlier recording).
    static void startRecording();
    static bool isRecording();
    /// The recording so far; an empty script when not recording.
    static TouchScript recording();

    // ---- Hooks other engine areas install once, at start-up ----
    /// The point query pointer notifications use (world point -> first hit).
    /// Installed by the physics area; without it pointers pick nothing.
    using Picker = std::function<PointerPick(Vec2 worldPoint)>;
    static void setPicker(Picker picker);
    static const Picker& picker();
    /// "Is this screen point on an interactive UI element", installed by the UI area.
    using UIHitTest = std::function<bool(Vec2 screenPosition)>;
    static void setUIHitTest(UIHitTest hitTest);
};

} // namespace engine
