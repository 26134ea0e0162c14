#pragma once
// The town's own pack played by finger, level by level: what the tours of the
// map and the levels share on top of TownGame.
#include "engine/core/game_object.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_element.h"
#include "props/prop_controller.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "tests/support/shipped_game.h"

#include <cmath>
#include <string>
#include <vector>

namespace town_tour {

class TownTour : public testing_support::TownGame {
protected:
    /// Pans by finger, a screen at a time, until `x` is in the middle of the screen (or the
    /// camera stands at its limit).
    void goTo(float x) {
        for (int i = 0; i < 12; ++i) {
            const float camera = engine::Camera::main()->gameObject().position().x;
            if (std::abs(camera - x) < 0.5f) return;
            const float step = std::clamp(x - camera, -8.0f, 8.0f);
            lookAt({camera + step, 0.0f});
            if (std::abs(engine::Camera::main()->gameObject().position().x - camera) < 0.05f) return;
        }
    }
    /// Pans to an object, then a finger taps it where it is drawn.
    void tapObject(const char* path) {
        engine::GameObject& o = find(path);
        goTo(o.position().x);
        tap(at(&o));
    }
    /// A finger taps the middle of an on-screen button (the UI element on the object at `path`).
    void tapScreen(const char* path) {
        engine::UIElement* e = find<engine::UIElement>(path);
        ASSERT_NE(e, nullptr) << path;
        const engine::Vec2 middle = e->rect().center();
        const engine::PointerKey key = engine::PointerKey::touch(kFinger);
        engine::Input::pushEvent({engine::PointerAction::Down, key, middle});
        run(0.05);
        engine::Input::pushEvent({engine::PointerAction::Up, key, middle});
        run(0.05);
    }
    /// The persistent props added since `before` (an earlier size of allProps).
    static std::vector<engine::GameObject*> propsSince(size_t before) {
        std::vector<engine::GameObject*> made;
        const auto& all = PERSIST_PROPS::instance->allProps;
        for (size_t i = before; i < all.size(); ++i) made.push_back(all[i].get());
        return made;
    }
    static size_t propCount() { return PERSIST_PROPS::instance->allProps.size(); }
    /// Whether a prop rests on a floor: kinematic at its floor line plus its offset, or on the
    /// floor the scene data named, after a second of game time.
    static bool resting(engine::GameObject* o) {
        Prop_Controller* p = o ? o->getComponent<Prop_Controller>() : nullptr;
        return p && p->FloorLayer != 30 && std::abs(o->position().y - (p->floorVector.y + p->floorOffset)) < 0.05f;
    }
    /// "name at (x, y) on floor N", for failure messages.
    static std::string where(engine::GameObject* o) {
        Prop_Controller* p = o->getComponent<Prop_Controller>();
        return o->name() + " at (" + std::to_string(o->position().x) + ", " + std::to_string(o->position().y) +
               ") on floor " + (p ? std::to_string(p->FloorLayer) : "?");
    }
    static std::vector<engine::Ref<engine::GameObject>>& allProps() { return PERSIST_PROPS::instance->allProps; }
    static std::vector<engine::Ref<engine::GameObject>>& dolls() { return PERSIST_DOLLS::instance->allDolls; }
    /// Whether the object at `path` exists and is shown.
    bool shown(const std::string& path) const {
        engine::GameObject* o = obj(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    /// Brings the object at `path` into view and taps it where it is drawn.
    void press(const std::string& path) {
        lookAt(at(&find(path.c_str())));
        tap(at(&find(path.c_str())));
    }
    /// A finger presses the nursery's baby button; the newborn character it brings, a second and a
    /// half later (null, with a failure, when no one came).
    engine::GameObject* pressForNewborn() {
        const size_t before = dolls().size();
        press("Nursery/BabyButton/Face");
        run(1.5);
        EXPECT_EQ(dolls().size(), before + 1) << "one newborn";
        return dolls().size() == before + 1 ? dolls().back().get() : nullptr;
    }
    /// Loads a level straight away, as the map's buttons do, and lets it settle.
    void go(int level) {
        ASSERT_TRUE(game.loadSceneNow(level));
        run(0.5);
    }
    void revisit(int level) {
        ASSERT_TRUE(game.loadSceneNow(0));
        run(0.3);
        ASSERT_TRUE(game.loadSceneNow(level));
        run(0.5);
    }
};

} // namespace town_tour
