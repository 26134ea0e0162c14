// Every place of the shipped packs as a run opens it: whatever a child can see and touch
// takes a finger at its middle. A prop or character standing in front of another one, or
// of a fixture to tap, takes the touches meant for what it hides (a glass of milk hidden
// behind the bar's radio took the radio's taps).
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "input/tap_controller.h"
#include "props/prop_controller.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace state_tests {
namespace {

using engine::GameObject;
using engine::Vec2;

struct Place {
    const char* pack;
    int level;
};

class ShippedReach : public testing_support::ShippedGame, public ::testing::WithParamInterface<Place> {
protected:
    const char* packName() const override { return GetParam().pack; }
    int startLevel() const override { return GetParam().level; }

    /// The middle of the object's own collider, when it has one that takes touches now.
    static bool middleOf(const GameObject& o, Vec2& out) {
        const auto* box = o.getComponent<engine::BoxCollider2D>();
        if (!box || !box->enabled() || !o.activeInHierarchy() || o.localScale().x == 0.0f) return false;
        out = Vec2(o.position()) + box->offset.get() * Vec2(o.lossyScale());
        return true;
    }
    static bool within(const GameObject* hit, const GameObject& o) {
        for (; hit; hit = hit->parent())
            if (hit == &o) return true;
        return false;
    }
    /// What a finger at the object's middle would take first, when that is not the object.
    static std::string takenInstead(const GameObject& o, Vec2 middle) {
        const auto hits = engine::Physics::pointQuery(middle);
        if (hits.empty()) return "nothing";
        return within(hits.front().object, o) ? "" : hits.front().object->path();
    }
    /// In the view's height: stock kept out of sight below the level does not count.
    static bool inSight(Vec2 p) { return std::abs(p.y) < 6.75f; }
};

TEST_P(ShippedReach, EachPropCharacterAndFixtureTakesAFingerAtItsMiddle) {
    const int level = GetParam().level;
    for (Prop_Controller* p : game.findAll<Prop_Controller>()) {
        const GameObject& o = p->gameObject();
        if (o.isPersistent() && p->propIsOnLevel != level) continue;
        if (p->inContainer || p->onPlate || p->isChildedToDoll || p->inMachine) continue; // carried by another
        Vec2 middle;
        if (!middleOf(o, middle) || !inSight(middle)) continue;
        const std::string other = takenInstead(o, middle);
        EXPECT_EQ(other, "") << o.path() << ": a finger at its middle takes " << other;
    }
    for (Doll_Controller* d : game.findAll<Doll_Controller>()) {
        const GameObject& o = d->gameObject();
        Vec2 middle;
        if (d->currentLevel != level || o.parent() || !middleOf(o, middle)) continue;
        const std::string other = takenInstead(o, middle);
        EXPECT_EQ(other, "") << o.path() << ": a finger at its middle takes " << other;
    }
    // A fixture may hang in front of another (a curtain over its window); a prop or character
    // in front of one hides it.
    for (Tap_Controller* t : game.findAll<Tap_Controller>()) {
        const GameObject& o = t->gameObject();
        Vec2 middle;
        if (o.isPersistent() || !middleOf(o, middle) || !inSight(middle)) continue;
        const auto hits = engine::Physics::pointQuery(middle);
        if (hits.empty() || within(hits.front().object, o)) continue;
        const GameObject* hit = hits.front().object;
        const bool hides = hit->getComponentInParent<Prop_Controller>() || hit->getComponentInParent<Doll_Controller>();
        EXPECT_FALSE(hides) << o.path() << ": a tap at its middle takes " << hit->path();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, ShippedReach,
                         ::testing::Values(Place{"town", 1}, Place{"town", 2}, Place{"town", 3}, Place{"town", 4},
                                           Place{"town", 5}, Place{"sampler", 1}, Place{"sampler", 2},
                                           Place{"sampler", 3}, Place{"sampler", 4}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             return std::string(info.param.pack) + std::to_string(info.param.level);
                         });

} // namespace
} // namespace state_tests
