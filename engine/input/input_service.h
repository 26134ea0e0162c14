/*
 * Declares the service that queues raw events, tracks touches and remembers which object each
 * finger went down on.
 */
#pragma once
// The engine service behind Input: one per Game.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/input/touch_recorder.h"
#include "engine/input/touch_tracker.h"

namespace engine {

class Game;

class InputService : public Service {
public:
    explicit InputService(Game& game);
    void beginFrame() override;

    void push(const RawPointerEvent& e) { queue_.push_back(e); }
    void cancelAll();
    bool hasPendingEvents() const { return !queue_.empty() || tracker_.hasCarriedEvents(); }
    const std::vector<Touch>& touches() const { return tracker_.touches(); }
    GameObject* pointerTarget(int fingerId) const;
    void startRecording();
    // Null until startRecording is called, which is how Input::isRecording tells.
    const TouchRecorder* recorder() const { return recorder_.get(); }

private:
    void dispatchPointers();

    Game& game_;
    std::vector<RawPointerEvent> queue_;
    TouchTracker tracker_;
    std::unique_ptr<TouchRecorder> recorder_;
    // Unscaled time at the last beginFrame; the difference to the current one is the recorded
    // frame length.
    double lastUnscaledTime_ = 0.0;
    // Holds entries only for fingers whose touch began on a picked object.
    std::map<int, Ref<GameObject>> bound_; // by finger id
};

} // namespace engine
