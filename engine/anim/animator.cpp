/*
 * Drives a controller's state machine from the frame update and copies what it yields onto scene
 * objects. Each public call goes through machine(), which builds or rebuilds the state machine
 * when the controller field has changed, so calls work before the first update. onUpdate then
 * steps the machine, has apply() write the sampled values, and lastly runs the events that were
 * passed. apply() finds its objects through target(), which caches them in one flat table covering
 * the tracks of every clip. The loader registered at startup turns pack files into controllers.
 */
#include "engine/anim/animator.h"

#include <filesystem>

#include "engine/anim/anim_state_machine.h"
#include "engine/anim/sprite_target.h"
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/pack.h"

namespace engine {
namespace {

const bool kControllerLoaderRegistered = [] {
    registerAssetLoader<AnimController>(
        "animation controller", [](const Pack& pack, const std::string& path, std::string& error) {
            std::string name = std::filesystem::path(path).lexically_relative(pack.root()).generic_string();
            // The relative path is worked out from the text alone. With root "/p",
            // "/p/anim/a.json" becomes "anim/a.json" and is then qualified; "/q/a.json" would give
            // "../q/a.json", so the full path is kept as the name.
            name = name.empty() || name.starts_with("..") ? path : pack.qualified(name);
            auto controller = loadAnimController(path, name, error);
            // Sprites a library's controller names are the library's own files.
            if (controller && !pack.prefix().empty()) {
                // This pointer shares the object that is returned below, so the renamed sprite
                // keys reach the caller.
                auto own = std::const_pointer_cast<AnimController>(controller);
                for (AnimClip& clip : own->clips)
                    for (AnimTrack& track : clip.tracks)
                        for (AnimKey& key : track.keys)
                            if (!key.sprite.empty()) key.sprite = pack.qualified(key.sprite);
            }
            return controller;
        });
    return true;
}();

} // namespace

struct Animator::Binding {
    Ref<GameObject> target;
    bool reported = false; // a missing target is logged once, not every frame
};

// Both are defined here because bindings_ holds Binding by value, and that type is complete only
// in this file.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Describe<Animator>& d) {
    d.field("controller", &Animator::controller);
    d.op("setTrigger", &Animator::setTrigger);
    d.op("resetTrigger", &Animator::resetTrigger);
    d.op("play", &Animator::play);
}

std::string Animator::where() const {
    return "Animator on " + gameObject().path() + (controller ? " (" + controller.path() + ")" : "");
}

AnimStateMachine* Animator::machine() {
    if (!controller) {
        machine_.reset();
        controllerCopy_.reset();
        builtFor_ = nullptr;
        return nullptr;
    }
    // The controller field may be swapped at run time; start over on the new one.
    if (builtFor_ != controller.get()) {
        const AnimController& c = *controller;
        // A copy of its own (controllers are small) keeps it valid whatever happens to the asset.
        controllerCopy_ = std::make_shared<const AnimController>(c);
        machine_ = std::make_unique<AnimStateMachine>(controllerCopy_);
        // Only the address is remembered, to notice a swap; the machine itself runs on the copy.
        // Assigning another controller therefore restarts in its default state, with parameters
        // back at their defaults.
        builtFor_ = controller.get();
        bindings_.clear();
        clipFirstBinding_.clear();
        for (const AnimClip& clip : c.clips) {
            // Records where each clip's tracks begin in bindings_. Clips with 2, 0 and 3 tracks
            // give starts 0, 2, 2 and five bindings.
            clipFirstBinding_.push_back(bindings_.size());
            bindings_.resize(bindings_.size() + clip.tracks.size());
        }
    }
    return machine_.get();
}

void Animator::setTrigger(std::string_view name) {
    AnimStateMachine* m = machine();
    if (!m)
        log(where() + ": no controller, trigger '" + std::string(name) + "' ignored");
    else if (!m->setTrigger(name))
        log(where() + ": unknown trigger '" + std::string(name) + "'");
}

void Animator::resetTrigger(std::string_view name) {
    AnimStateMachine* m = machine();
    if (!m)
        log(where() + ": no controller, trigger '" + std::string(name) + "' ignored");
    else if (!m->resetTrigger(name))
        log(where() + ": unknown trigger '" + std::string(name) + "'");
}

void Animator::setBool(std::string_view name, bool value) {
    AnimStateMachine* m = machine();
    if (!m)
        log(where() + ": no controller, bool '" + std::string(name) + "' ignored");
    else if (!m->setBool(name, value))
        log(where() + ": unknown bool '" + std::string(name) + "'");
}

bool Animator::getBool(std::string_view name) {
    AnimStateMachine* m = machine();
    // Without a controller this answers false and, unlike the setters, logs nothing.
    if (!m) return false;
    auto v = m->getBool(name);
    if (!v) log(where() + ": unknown bool '" + std::string(name) + "'");
    return v.value_or(false);
}

void Animator::play(std::string_view stateName) {
    AnimStateMachine* m = machine();
    if (!m)
        log(where() + ": no controller, state '" + std::string(stateName) + "' not played");
    else if (!m->play(stateName))
        log(where() + ": unknown state '" + std::string(stateName) + "'");
}

std::string Animator::currentState() {
    AnimStateMachine* m = machine();
    return m ? m->state().name : std::string();
}

float Animator::timeInState() {
    AnimStateMachine* m = machine();
    return m ? m->timeInState() : 0.0f;
}

void Animator::onUpdate() {
    AnimStateMachine* m = machine();
    if (!m) return;
    std::vector<const AnimEvent*> fired; // allocates only on frames with events
    m->step(deltaTime(), fired);
    // An event's operation may swap the controller; the events stay valid meanwhile.
    std::shared_ptr<const AnimController> keep = controllerCopy_;
    // Values go out before the events run, so an operation finds the object in this frame's pose,
    // and a play() it makes shows from the next update.
    apply();
    // From here on m must not be used: an operation that swaps the controller and then calls this
    // animator replaces the machine.
    for (const AnimEvent* e : fired) {
        // An event may deactivate the object or disable this animator; the rest of this frame's are dropped.
        if (!isActiveAndEnabled()) break;
        callOperation(gameObject(), e->operation, e->argument);
    }
}

// The index must belong to the current state's clip, because the track is recovered by subtracting
// that clip's start: index 4 with start 2 is track 2. A cached object is returned without looking
// at the path again.
GameObject* Animator::target(size_t index) {
    Binding& b = bindings_[index];
    if (GameObject* o = b.target.get()) return o;
    int clip = machine_->state().clip;
    const AnimTrack& track = machine_->controller().clips[clip].tracks[index - clipFirstBinding_[clip]];
    // While the target is missing this lookup repeats every frame, so a child added later is
    // picked up. Finding it also rearms the log line for a later loss.
    GameObject* found = gameObject().find(track.path);
    if (found) {
        b.target = Ref<GameObject>(found);
        b.reported = false;
    } else if (!b.reported) {
        b.reported = true;
        log(where() + ": clip '" + machine_->controller().clips[clip].name + "' animates '" + track.path +
            "', which is not a child of this object");
    }
    return found;
}

void Animator::apply() {
    int clip = machine_->state().clip;
    // A state without a clip writes nothing, so objects keep the last values they were given.
    if (clip < 0) return;
    std::vector<AnimSample>& samples = samples_;
    samples.clear();
    machine_->sample(samples);
    for (size_t i = 0; i < samples.size(); ++i) {
        const AnimSample& s = samples[i];
        // Relies on sample i belonging to track i of the clip. A missing target skips only its own
        // track.
        GameObject* o = target(clipFirstBinding_[clip] + i);
        if (!o) continue;
        // Unchanged values are not written, so transforms do not go dirty every frame.
        switch (s.track->property) {
        case AnimProperty::Sprite:
            setAnimatedSprite(*o, *s.sprite, where());
            break;
        case AnimProperty::Tint:
            setAnimatedTint(*o, s.value, where());
            break;
        case AnimProperty::Active:
            if (o->activeSelf() != (s.value.x != 0)) o->setActive(s.value.x != 0);
            break;
        case AnimProperty::LocalPosition: {
            Vec3 p = o->localPosition();
            // A two-number track takes z from the object: (0, 0.2) on an object at z 5 gives (0,
            // 0.2, 5).
            Vec3 v = s.track->components == 3 ? Vec3(s.value) : Vec3(s.value.x, s.value.y, p.z);
            if (v != p) o->setLocalPosition(v);
            break;
        }
        case AnimProperty::LocalScale: {
            Vec3 p = o->localScale();
            Vec3 v = s.track->components == 3 ? Vec3(s.value) : Vec3(s.value.x, s.value.y, p.z);
            if (v != p) o->setLocalScale(v);
            break;
        }
        case AnimProperty::LocalRotationZ: {
            // The rotation is built from the angle alone, so whatever rotation the object had
            // about x or y is replaced.
            Quat q = rotationZ(s.value.x);
            if (q != o->localRotation()) o->setLocalRotation(q);
            break;
        }
        }
    }
}

} // namespace engine
