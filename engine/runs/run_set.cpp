/*
 * Holds one Game per pack and moves the drawing, the sound and the fingers between them, so that
 * one run plays while the others stand still. A switch asked for during a frame is only stored in
 * pending_; frame() then acts on it through enterRequested(), which consults the gate and calls
 * show(). The static requests find their set through active_, which the constructor and destructor
 * keep as a chain of nested sets.
 */
#include "engine/runs/run_set.h"

#include "engine/audio/audio.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/input_service.h"
#include "engine/render/render_service.h"

namespace engine {

// outer_ is a bare pointer, so nested sets must be destroyed in the reverse order of their making.
RunSet::RunSet(MakeRun make, std::string homePack)
    : make_(std::move(make)), homePack_(std::move(homePack)), outer_(active_) {
    active_ = this;
}

RunSet::~RunSet() {
    if (active_ == this) active_ = outer_;
    // Runs go last made first; each makes itself current while it goes.
    while (!order_.empty()) {
        runs_.erase(order_.back());
        order_.pop_back();
    }
}

bool RunSet::show(const std::string& pack) {
    auto it = runs_.find(pack);
    if (it != runs_.end() && it->second.get() == shown_) return true;
    // Done before make_, so the old run has given up its fingers, sound and drawing while a new
    // one is set up; if that fails, bringBack() restores it.
    if (shown_) setAside(*shown_);
    Game* target = nullptr;
    if (it != runs_.end()) {
        target = it->second.get();
    } else if (auto made = make_(pack)) {
        target = made.get();
        // Stored only on success, so a pack that could not be made is tried afresh when next asked
        // for.
        runs_[pack] = std::move(made);
        order_.push_back(pack);
        log("runs: a new run of '" + pack + "'");
    }
    if (!target) {
        log("runs: cannot enter '" + pack + "'");
        if (shown_) bringBack(*shown_);
        return false;
    }
    shown_ = target;
    shownPack_ = pack;
    bringBack(*shown_);
    return true;
}

void RunSet::setAside(Game& game) {
    game.makeCurrent();
    // Fingers of the run set aside lift there (a held character lands as if let go).
    if (auto* input = game.service<InputService>()) input->cancelAll();
    if (auto* audio = game.service<AudioService>()) audio->setAside(true);
    if (auto* render = game.service<RenderService>()) render->setBackend(nullptr);
}

void RunSet::bringBack(Game& game) {
    game.makeCurrent();
    if (auto* input = game.service<InputService>()) input->cancelAll();
    if (auto* audio = game.service<AudioService>()) audio->setAside(false);
    // backend_ may have changed while this run was aside, since setDrawBackend() reaches only the
    // shown one.
    if (auto* render = game.service<RenderService>()) render->setBackend(backend_);
}

void RunSet::frame(double dt) {
    if (!shown_) return;
    shown_->frame(dt);
    enterRequested();
}

bool RunSet::enterRequested() {
    if (pending_.empty()) return false;
    if (gate_ && runs_.find(pending_) == runs_.end()) {
        switch (gate_(pending_)) {
        case Entry::Waiting: return false; // asked again after the next frame
        case Entry::Unavailable:
            log("runs: cannot enter '" + pending_ + "': its files are not to be had");
            pending_.clear();
            return false;
        case Entry::Ready: break;
        }
    }
    // Taken out before show(), so a request made while the new run is set up is kept, not cleared.
    std::string pack = std::move(pending_);
    pending_.clear();
    Game* before = shown_;
    return show(pack) && shown_ != before;
}

void RunSet::runFor(double seconds, double frameTime) {
    if (frameTime <= 0 || !shown_) return;
    // Each run keeps its own clock, so count the time played here.
    double played = 0;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, and without it an
    // eleventh frame would run.
    while (played < seconds - 1e-9) {
        frame(frameTime);
        played += frameTime;
    }
}

void RunSet::setDrawBackend(DrawBackend* backend) {
    backend_ = backend;
    if (shown_)
        if (auto* render = shown_->service<RenderService>()) render->setBackend(backend);
}

Game* RunSet::run(const std::string& pack) const {
    auto it = runs_.find(pack);
    return it == runs_.end() ? nullptr : it->second.get();
}

bool RunSet::homeAvailable() { return active_ && !active_->homePack_.empty(); }

void RunSet::requestHome() {
    if (!homeAvailable()) {
        log("runs: there is no home screen in this launch");
        return;
    }
    active_->pending_ = active_->homePack_;
}

void RunSet::requestEnter(const std::string& pack) {
    if (!active_) {
        log("runs: cannot enter '" + pack + "' from a launch of one location");
        return;
    }
    active_->pending_ = pack;
}

} // namespace engine
