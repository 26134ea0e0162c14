/*
 * Turns a seeded random stream into touch gestures and queues them as pointer events. Each call of
 * play advances every finger by one frame: an idle one may pick a target and go down, a pressed
 * one moves, waits or lifts. Events pass through send, which also counts them and keeps a short
 * readable history. The fingers share one random generator, so the order of the draws is part of
 * what a seed reproduces.
 */
#include "app/soak/random_player.h"

#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "props/prop_controller.h"

#include <algorithm>
#include <cstdio>

namespace soak {

namespace {
constexpr size_t kRecent = 40;
// Chance per frame that an idle finger starts a gesture.
constexpr float kStartChance = 0.06f;

// Active objects with a T whose position is on screen and not under the UI (the map covers the
// whole screen): a child cannot touch what it cannot see.
template <class T> std::vector<engine::GameObject*> visibleObjectsWith(engine::Game& game) {
    std::vector<engine::GameObject*> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    const engine::Vec2 screen(engine::Display::width(), engine::Display::height());
    // The list gets one entry per component, so an object carrying several matching ones is
    // proportionally more likely to be picked.
    for (T* c : game.findAll<T>()) {
        engine::GameObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        engine::Vec3 p = o.position();
        engine::Vec2 s = camera->worldToScreen(engine::Vec2(p.x, p.y));
        if (s.x >= 0 && s.y >= 0 && s.x < screen.x && s.y < screen.y && !engine::Input::isOverUI(s)) out.push_back(&o);
    }
    return out;
}
} // namespace

// A count of zero or less still gives one finger.
RandomPlayer::RandomPlayer(uint64_t seed, int fingers) : random_(seed), fingers_(std::max(1, fingers)) {}

// Returns a point on the screen and fills `what` with a description for the event history. The
// aimed-at counters rise here, when the target is chosen, whether or not the game then reacts to
// the touch.
engine::Vec2 RandomPlayer::pickTarget(engine::Game& game, std::string& what) {
    const engine::Vec2 screen(engine::Display::width(), engine::Display::height());
    engine::Camera* camera = engine::Camera::main();
    // A character is aimed at a little above its pivot, at its body; a prop at its pivot.
    auto toScreen = [&](engine::GameObject* o, float above) {
        engine::Vec3 p = o->position();
        return camera ? camera->worldToScreen(engine::Vec2(p.x, p.y + above)) : engine::Vec2(0);
    };
    // Out of 100 rolls about 30 go to characters, 30 to props, 10 to fixtures, 10 to buttons and
    // 20 to empty space. A band that finds no candidate falls through to empty space, not to the
    // next band. Without a camera the first three bands are skipped, so any roll below 80 tries
    // the buttons.
    int roll = random_.range(0, 100);
    if (roll < 30 && camera) {
        auto dolls = visibleObjectsWith<Doll_Controller>(game);
        if (!dolls.empty()) {
            auto* o = dolls[random_.range(0, static_cast<int>(dolls.size()))];
            what = "character " + o->name();
            ++aimedAtCharacters_;
            return toScreen(o, 0.3f);
        }
    } else if (roll < 60 && camera) {
        auto props = visibleObjectsWith<Prop_Controller>(game);
        if (!props.empty()) {
            auto* o = props[random_.range(0, static_cast<int>(props.size()))];
            what = "prop " + o->name();
            ++aimedAtProps_;
            return toScreen(o, 0.0f);
        }
    } else if (roll < 70 && camera) {
        std::vector<engine::GameObject*> fixtures;
        for (auto* o : visibleObjectsWith<engine::Collider>(game))
            if (o->layer() == 8) fixtures.push_back(o);
        if (!fixtures.empty()) {
            auto* o = fixtures[random_.range(0, static_cast<int>(fixtures.size()))];
            what = "fixture " + o->name();
            engine::Vec3 p = o->position();
            return camera->worldToScreen(engine::Vec2(p.x, p.y));
        }
    } else if (roll < 80) {
        std::vector<engine::UIButton*> buttons;
        for (auto* b : game.registered<engine::UIButton>())
            if (b->gameObject().activeInHierarchy() && b->interactable) buttons.push_back(b);
        if (!buttons.empty()) {
            auto* b = buttons[random_.range(0, static_cast<int>(buttons.size()))];
            what = "button " + b->gameObject().name();
            auto r = b->rect();
            return (r.min + r.max) * 0.5f;
        }
    }
    what = "empty space";
    // A braced list is evaluated left to right, so x is drawn before y with every compiler and a
    // seed keeps its meaning.
    return {random_.rangeFloat(0, screen.x), random_.rangeFloat(0, screen.y)};
}

void RandomPlayer::send(engine::PointerAction action, Finger& f, engine::Vec2 at, const char* what) {
    engine::Input::pushEvent({action, f.key, at});
    ++events_;
    // A long object name is cut to fit the buffer; this affects the history line and not the
    // event, which is already queued.
    char line[160];
    std::snprintf(line, sizeof line, "%s touch %lld at (%.0f, %.0f)", what, static_cast<long long>(f.key.id), at.x,
                  at.y);
    recent_.emplace_back(line);
    // One line is added per call, so dropping one is enough to hold the history at kRecent.
    if (recent_.size() > kRecent) recent_.pop_front();
}

void RandomPlayer::play(engine::Game& game) {
    const engine::Vec2 screen(engine::Display::width(), engine::Display::height());
    for (Finger& f : fingers_) {
        if (!f.down) {
            // At 0.06 per frame an idle finger waits about 17 frames on average, a little over a
            // quarter of a second at 60 frames a second.
            if (random_.value() >= kStartChance) continue;
            std::string what;
            f.from = pickTarget(game, what);
            // Every gesture gets a fresh touch id, so a new touch cannot be mistaken for the end
            // of an earlier one.
            f.key = engine::PointerKey::touch(nextTouchId_++);
            int kind = random_.range(0, 100);
            if (kind < 35) {
                f.kind = Kind::Tap;
                // The upper bound is exclusive: a tap lasts 1 to 3 frames.
                f.frames = random_.range(1, 4);
                f.to = f.from;
            } else if (kind < 70) {
                f.kind = Kind::Drag;
                f.frames = random_.range(6, 120);
                // A quarter of the drags push against a screen edge.
                if (random_.range(0, 4) == 0)
                    f.to = {random_.range(0, 2) ? screen.x - random_.rangeFloat(0, 6) : random_.rangeFloat(0, 6),
                            random_.rangeFloat(0, screen.y)};
                else
                    f.to = {random_.rangeFloat(0, screen.x), random_.rangeFloat(0, screen.y)};
            } else if (kind < 85) {
                f.kind = Kind::Hold;
                f.frames = random_.range(60, 240);
                f.to = f.from;
            } else {
                f.kind = Kind::Flick;
                f.frames = random_.range(2, 7);
                f.to = {random_.rangeFloat(0, screen.x), random_.rangeFloat(0, screen.y)};
            }
            f.frame = 0;
            f.down = true;
            send(engine::PointerAction::Down, f, f.from, ("down on " + what + ":").c_str());
            continue;
        }
        // The Down frame is not counted. A flick of 2 frames sends Down, then one Move at the
        // halfway point, then Up at its end point.
        ++f.frame;
        if (f.frame >= f.frames) {
            send(engine::PointerAction::Up, f, f.to, "up:");
            f.down = false;
            continue;
        }
        if (f.kind == Kind::Drag || f.kind == Kind::Flick) {
            // The lift above has already taken the last frame, so t stays below 1 and the Up event
            // itself delivers the end point.
            float t = static_cast<float>(f.frame) / static_cast<float>(f.frames);
            send(engine::PointerAction::Move, f, f.from + (f.to - f.from) * t, "move:");
        }
    }
}

// Ends the pressed gestures early, at their planned end points. Clearing `down` makes each finger
// idle again, so a later play starts a new gesture instead of lifting the same touch twice.
void RandomPlayer::liftAll(engine::Game& game) {
    for (Finger& f : fingers_)
        if (f.down) {
            send(engine::PointerAction::Up, f, f.to, "up:");
            f.down = false;
        }
}

} // namespace soak
