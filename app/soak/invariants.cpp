#include "app/soak/invariants.h"

#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_controller.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace soak {

namespace {

// Anything dropped lands within a couple of seconds; longer outside the level means lost.
constexpr double kOutsideLimit = 5.0;

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(engine::Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

std::optional<std::string> checkTree(const engine::GameObject& o) {
    if (!finite(o.localPosition()) || !finite(o.localRotation()) || !finite(o.localScale()) || !finite(o.position()))
        return "'" + o.path() + "' has a transform that is not a finite number";
    if (auto* body = o.getComponent<engine::Rigidbody2D>())
        if (!std::isfinite(body->velocity->x) || !std::isfinite(body->velocity->y))
            return "'" + o.path() + "' has a velocity that is not a finite number";
    for (engine::GameObject* c : o.children())
        if (auto bad = checkTree(*c)) return bad;
    return std::nullopt;
}

// Put away by a game rule rather than lost: a character in the character
// drawer, a prop the scene-load rules hid in its own level (scaled to nothing,
// out of the simulation), or anything carried by a character that is put away.
bool putAway(const engine::GameObject& o) {
    // In the drawer means stored or gliding home (held still), not falling past it.
    if (auto* doll = o.getComponent<Doll_Controller>(); doll && (doll->isInCD || doll->overCharacterDrawer)) {
        auto* body = o.getComponent<engine::Rigidbody2D>();
        if (!body || body->bodyType != engine::BodyType::Dynamic) return true;
    }
    if (auto* prop = o.getComponent<Prop_Controller>()) {
        const engine::Vec3 s = o.localScale();
        if (s.x == 0.0f && s.y == 0.0f && prop->myRigidbody2D && !prop->myRigidbody2D->simulated) return true;
    }
    for (const engine::GameObject* up = o.parent(); up; up = up->parent())
        if (auto* holder = up->getComponent<Doll_Controller>())
            return holder->isSelected || holder->isInCD || holder->overCharacterDrawer;
    return false;
}

// Settled: not held, and its body neither falls nor is simulated as a faller.
bool settled(const engine::GameObject& o) {
    if (auto* doll = o.getComponent<Doll_Controller>(); doll && doll->isSelected) return false;
    if (auto* prop = o.getComponent<Prop_Controller>(); prop && prop->isSelected) return false;
    auto* body = o.getComponent<engine::Rigidbody2D>();
    if (!body) return false;
    return body->bodyType != engine::BodyType::Dynamic && body->velocity == engine::Vec2(0);
}

} // namespace

size_t residentKb() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

void Invariants::begin(engine::Game& game) {
    tracked_.clear();
    checks_ = 0;
    // Characters and the props of the levels are persistent: those must never be lost. A prop
    // that belongs to one scene only (a machine's stock) goes with its scene, as it should.
    for (auto* d : game.findAll<Doll_Controller>())
        if (d->gameObject().isPersistent()) tracked_.push_back({&d->gameObject(), d->gameObject().path(), true});
    for (auto* p : game.findAll<Prop_Controller>())
        if (p->gameObject().isPersistent()) tracked_.push_back({&p->gameObject(), p->gameObject().path(), false});
    startObjects_ = game.objectCount();
    startMemoryKb_ = residentKb();
    sceneLoaded(game);
}

void Invariants::sceneLoaded(engine::Game& game) {
    // The level's bounds: everything floors and the pan surface cover, with room to spare.
    bool any = false;
    engine::Vec2 lo(1e9f), hi(-1e9f);
    for (auto* c : game.findAll<engine::Collider>()) {
        const engine::GameObject& o = c->gameObject();
        int layer = o.layer();
        if (!o.activeInHierarchy() || (layer != 9 && layer != 10 && layer != 21)) continue;
        engine::Vec3 p = o.position();
        engine::Vec3 s = glm::abs(o.lossyScale());
        float reach = 2.0f + 30.0f * std::max(s.x, s.y);
        lo = glm::min(lo, engine::Vec2(p.x, p.y) - reach);
        hi = glm::max(hi, engine::Vec2(p.x, p.y) + reach);
        any = true;
    }
    boundsMin_ = any ? lo : engine::Vec2(-1e9f);
    boundsMax_ = any ? hi : engine::Vec2(1e9f);
}

std::optional<std::string> Invariants::check(engine::Game& game) {
    if (checks_++ % kTreeCheckEvery == 0)
        for (engine::GameObject* r : game.roots())
            if (auto bad = checkTree(*r)) return bad;

    for (Tracked& t : tracked_) {
        engine::GameObject* o = t.object.get();
        if (!o)
            return std::string(t.character ? "character" : "prop") + " '" + t.name +
                   "' was destroyed, and no game rule consumed it";
        bool selected = false;
        if (auto* doll = o->getComponent<Doll_Controller>()) selected = doll->isSelected;
        if (auto* prop = o->getComponent<Prop_Controller>()) selected = prop->isSelected;
        if (selected && !t.wasSelected) ++(t.character ? characterPickups_ : propPickups_);
        t.wasSelected = selected;
        engine::Vec3 p = o->position();
        const bool outside = p.x < boundsMin_.x || p.y < boundsMin_.y || p.x > boundsMax_.x || p.y > boundsMax_.y;
        const std::string where = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        // What a game rule put away is accounted for wherever it is drawn.
        const bool away = putAway(*o);
        if (o->activeInHierarchy() && !away && settled(*o) && outside)
            return "'" + o->path() + "' settled outside the level at " + where;
        if (!o->activeInHierarchy() || selected || away || !outside) {
            t.outsideSince = -1;
        } else if (t.outsideSince < 0) {
            t.outsideSince = game.time().time;
        } else if (game.time().time - t.outsideSince > kOutsideLimit) {
            return "'" + o->path() + "' has been outside the level for " + std::to_string(kOutsideLimit) +
                   " s, now at " + where;
        }
    }

    for (const engine::Touch& touch : engine::Input::touches()) {
        engine::GameObject* bound = engine::Input::pointerTarget(touch.fingerId);
        if (bound && !bound->activeInHierarchy() && !bound->game())
            return "finger " + std::to_string(touch.fingerId) + " binds an object that is gone";
    }
    if (size_t orphans = game.orphanSequenceCount())
        return std::to_string(orphans) + " timed sequence(s) still run for objects that are no longer active";

    const size_t objects = game.objectCount();
    if (objects > startObjects_ * 2 + 2000)
        return "live objects grew from " + std::to_string(startObjects_) + " to " + std::to_string(objects);
    const size_t memory = residentKb();
    if (startMemoryKb_ && memory > startMemoryKb_ + 1024 * 1024)
        return "memory grew from " + std::to_string(startMemoryKb_ / 1024) + " MiB to " + std::to_string(memory / 1024) +
               " MiB";
    return std::nullopt;
}

} // namespace soak
