// The physics components in small scenes: bodies and their colliders, poses
// from transforms, contact delivery to the collider's and the body's objects,
// every way a side goes away, the pack's layer settings and the point query's
// ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace engine;

std::vector<std::string>& contactLog() {
    static std::vector<std::string> log;
    return log;
}

// Logs "Receiver begin Other" for every contact callback on its object.
class ContactProbe : public Component {
    DH_COMPONENT(ContactProbe, Component)
public:
    std::function<void(ContactProbe&, Collider&)> onBegin;
    void onContactBegin(Collider& other) override {
        record("begin", other);
        if (onBegin) onBegin(*this, other);
    }
    void onContactStay(Collider& other) override { record("stay", other); }
    void onContactEnd(Collider& other) override { record("end", other); }

private:
    void record(const char* phase, Collider& other) {
        contactLog().push_back(gameObject().name() + " " + phase + " " + other.gameObject().name());
    }
};

using Log = std::vector<std::string>;

class PhysicsGlue : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        contactLog().clear();
        // One fixed step per frame keeps the logs short.
        game->timeSettings().fixedDeltaTime = float(kFrame);
    }
    void TearDown() override {
        Physics::setDrawRankHook({});
        GameTest::TearDown();
    }

    GameObject* object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        GameObject* o = game->createObject(name, parent);
        o->setPosition({pos.x, pos.y, 0});
        o->addComponent<ContactProbe>();
        return o;
    }
    BoxCollider2D* box(GameObject* o, Vec2 size = {1, 1}, bool trigger = false) {
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    Rigidbody2D* body(GameObject* o, BodyType type = BodyType::Kinematic) {
        auto* b = o->addComponent<Rigidbody2D>();
        b->bodyType = type;
        return b;
    }
    /// A new game of its own for one case of a table: one fixed step per frame, and every
    /// layer meets every other but 12 and 10.
    void freshGameWhereLayers12And10NeverMeet() {
        PackSettings settings = testing_support::smallPackSettings();
        settings.fixedStep = float(kFrame);
        settings.layerMatrix.fill(0xffffffffu);
        settings.layerMatrix[12] &= ~(1u << 10);
        settings.layerMatrix[10] &= ~(1u << 12);
        game = std::make_unique<Game>();
        game->usePack(Pack::fromSettings(settings));
    }
    Log step(int n = 1) {
        frames(n);
        return std::exchange(contactLog(), {});
    }
};

TEST_F(PhysicsGlue, SceneDataNamesTheFields) {
    auto objects = load(R"({"objects": [
        {"name": "Doll", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1, 2], "gravityScale": 0.5, "simulated": false},
            {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, -1], "isTrigger": true},
            {"type": "CapsuleCollider2D", "size": [1, 2], "direction": "Horizontal", "enabled": false},
            {"type": "CircleCollider2D", "radius": 0.25}]}]})");
    ASSERT_EQ(objects.size(), 1u);
    auto* rb = objects[0]->getComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, BodyType::Kinematic);
    EXPECT_EQ(rb->velocity, Vec2(1, 2));
    EXPECT_EQ(rb->gravityScale, 0.5f);
    EXPECT_FALSE(rb->simulated);
    auto* boxC = objects[0]->getComponent<BoxCollider2D>();
    EXPECT_EQ(boxC->size, Vec2(2, 3));
    EXPECT_EQ(boxC->offset, Vec2(0.5f, -1));
    EXPECT_TRUE(boxC->isTrigger);
    EXPECT_EQ(boxC->attachedRigidbody(), rb);
    auto* capsule = objects[0]->getComponent<CapsuleCollider2D>();
    EXPECT_EQ(capsule->direction, CapsuleDirection::Horizontal);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(objects[0]->getComponent<CircleCollider2D>()->radius, 0.25f);

    EXPECT_FALSE(errorsOf(R"({"objects": [{"name": "A", "components": [
        {"type": "Rigidbody2D", "bodyType": "Floating"}]}]})").empty());
    EXPECT_FALSE(errorsOf(R"({"objects": [{"name": "A", "components": [
        {"type": "CircleCollider2D", "radius": -1}]}]})").empty());
}

TEST_F(PhysicsGlue, DynamicBodyFallsMovesItsObjectAndBothObjectsHear) {
    GameObject* floor = object("Floor", {0, -2});
    box(floor, {10, 1}, true);
    GameObject* doll = object("Doll", {0, 0});
    auto* rb = body(doll, BodyType::Dynamic);
    GameObject* feet = object("Feet", {0, -0.5f}, doll);
    box(feet, {0.5f, 0.2f});
    Log log;
    for (int i = 0; i < 60 && log.empty(); ++i) log = step();
    // The collider's object first, then its body's object.
    EXPECT_EQ(log, (Log{"Floor begin Feet", "Feet begin Floor", "Doll begin Floor"}));
    EXPECT_LT(doll->position().y, -0.8f);
    EXPECT_LT(rb->velocity->y, -1.0f);
    EXPECT_NEAR(feet->position().y, doll->position().y - 0.5f, 1e-5f);
    EXPECT_EQ(feet->getComponent<BoxCollider2D>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsGlue, VelocitySetByCodeMovesAndKinematicStaysPut) {
    GameObject* a = object("A", {0, 0});
    auto* dyn = body(a, BodyType::Dynamic);
    dyn->gravityScale = 0;
    dyn->velocity = {2, 0};
    GameObject* k = object("K", {0, 0});
    body(k, BodyType::Kinematic)->velocity = {2, 0};
    game->runFor(0.5, kFrame);
    EXPECT_NEAR(a->position().x, 1.0f, 0.05f);
    EXPECT_EQ(k->position().x, 0.0f);
    dyn->simulated = false;
    const float x = a->position().x;
    frames(5);
    EXPECT_EQ(a->position().x, x);
}

TEST_F(PhysicsGlue, PosesFollowTransformsRotationAndScale) {
    GameObject* trigger = object("Trigger", {3, 0});
    box(trigger, {1, 1}, true);
    GameObject* stick = object("Stick", {0, 0});
    body(stick);
    box(stick, {1, 0.2f});
    EXPECT_EQ(step(), Log{});
    stick->setLocalScale({5.2f, 1, 1}); // now reaches x = 2.6
    EXPECT_EQ(step(), (Log{"Trigger begin Stick", "Stick begin Trigger"}));
    stick->setLocalRotation(rotationZ(90));
    EXPECT_EQ(step(), (Log{"Trigger end Stick", "Stick end Trigger"}));
    stick->setPosition({3, 1.5f, 0});
    EXPECT_EQ(step(), (Log{"Trigger begin Stick", "Stick begin Trigger"}));
    // Fields set by code count from the next step.
    stick->getComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    EXPECT_EQ(step(), (Log{"Trigger end Stick", "Stick end Trigger"}));
    stick->getComponent<BoxCollider2D>()->offset = {-1.2f, 0}; // in the stick's frame, turned 90: 1.2 down
    stick->setLocalScale({1, 1, 1});
    EXPECT_EQ(step(), (Log{"Trigger begin Stick", "Stick begin Trigger"}));
}

// Turning round (a half turn about y, or a negative x scale) mirrors the
// offset to the other side, in the object's own frame.
TEST_F(PhysicsGlue, MirroredObjectsMirrorTheirOffsets) {
    GameObject* right = object("Right", {1.5f, 0.5f});
    box(right, {1, 1}, true);
    GameObject* left = object("Left", {-1.5f, 0.5f});
    box(left, {1, 1}, true);
    GameObject* doll = object("Doll", {0, 0});
    body(doll);
    box(doll, {0.4f, 0.4f})->offset = {1.5f, 0.5f};
    EXPECT_EQ(step(), (Log{"Right begin Doll", "Doll begin Right"}));
    doll->setLocalRotation(fromEulerDegrees({0, 180, 0}));
    EXPECT_EQ(step(), (Log{"Right end Doll", "Doll end Right", "Left begin Doll", "Doll begin Left"}));
    doll->setLocalRotation(Quat(1, 0, 0, 0));
    doll->setLocalScale({1, -1, 1}); // upside down: the offset goes below, touching neither
    EXPECT_EQ(step(), (Log{"Left end Doll", "Doll end Left"}));
    doll->setLocalScale({-1, 1, 1});
    EXPECT_EQ(step(), (Log{"Left begin Doll", "Doll begin Left"}));
}

TEST_F(PhysicsGlue, BodiesOwnTheirSubtreeDownToTheNextBody) {
    GameObject* root = object("Root", {0, 0});
    auto* rootBody = body(root);
    GameObject* arm = object("Arm", {0, 0}, root);
    auto* armTrigger = box(arm, {1, 1}, true);
    GameObject* held = object("Held", {0, 0}, arm);
    auto* heldBody = body(held);
    auto* heldBox = box(held);
    box(root);
    EXPECT_EQ(armTrigger->attachedRigidbody(), rootBody);
    EXPECT_EQ(heldBox->attachedRigidbody(), heldBody);
    // Root's own box shares a body with the arm trigger; only Held meets it.
    EXPECT_EQ(step(), (Log{"Arm begin Held", "Root begin Held", "Held begin Arm"}));
    // Without Held's body, Held's box joins Root's body: the contact ends.
    heldBody->setEnabled(false);
    EXPECT_EQ(step(), (Log{"Arm end Held", "Root end Held", "Held end Arm", "Root end Arm"}));
    EXPECT_EQ(heldBox->attachedRigidbody(), rootBody);
    // Taken out from under Root, Held's box is a lone collider that Root's body meets.
    held->setParent(nullptr);
    EXPECT_EQ(heldBox->attachedRigidbody(), nullptr);
    EXPECT_EQ(step(), (Log{"Arm begin Held", "Root begin Held", "Held begin Arm"}));
}

// Each way a side goes away ends the contact once; the side that went
// inactive hears nothing, the other side does.
TEST_F(PhysicsGlue, EveryWayASideGoesAwayEndsTheContact) {
    struct Case {
        const char* name;
        std::function<void(GameObject* mover)> apply;
        Log expected;
    };
    const Case cases[] = {
        {"object deactivated", [](GameObject* m) { m->setActive(false); }, {"Zone end Mover"}},
        {"collider disabled", [](GameObject* m) { m->getComponent<BoxCollider2D>()->setEnabled(false); },
         {"Zone end Mover", "Mover end Zone"}},
        {"body out of simulation", [](GameObject* m) { m->getComponent<Rigidbody2D>()->simulated = false; },
         {"Zone end Mover", "Mover end Zone"}},
        {"layer that may not meet", [](GameObject* m) { m->setLayer(12); }, {"Zone end Mover", "Mover end Zone"}},
        {"parent deactivated", [](GameObject* m) { m->parent()->setActive(false); }, {"Zone end Mover"}},
        {"moved away", [](GameObject* m) { m->setPosition({9, 9, 0}); }, {"Zone end Mover", "Mover end Zone"}},
        {"parent moved away", [](GameObject* m) { m->parent()->setPosition({9, 9, 0}); },
         {"Zone end Mover", "Mover end Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGameWhereLayers12And10NeverMeet();
        GameObject* zone = object("Zone", {0, 0});
        zone->setLayer(10);
        box(zone, {2, 2}, true);
        GameObject* holder = game->createObject("Holder");
        GameObject* mover = object("Mover", {0.5f, 0}, holder);
        body(mover);
        box(mover);
        EXPECT_EQ(step(), (Log{"Zone begin Mover", "Mover begin Zone"}));
        c.apply(mover);
        EXPECT_EQ(step(), c.expected);
        EXPECT_EQ(step(), Log{});
    }
}

// Physics hears of changes instead of looking at every collider and body, so
// each way game code changes something between steps must still reach the next
// step: a mover kept apart from (or out of reach of) a zone, then one change.
TEST_F(PhysicsGlue, EveryChangeBetweenStepsReachesTheNextStep) {
    struct Mover {
        GameObject* holder; // two levels up: Holder / Arm / Mover
        GameObject* object;
        Rigidbody2D* body;
        BoxCollider2D* box;
    };
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, Mover& m)> setup, apply;
        Log expected = {"Zone begin Mover", "Mover begin Zone"};
        bool moverHasBody = true;
    };
    auto inside = [](Mover& m) { m.holder->setPosition({0, 0, 0}); };
    const Case cases[] = {
        {"moved by its grandparent after it moved itself", {},
         [](GameObject*, Mover& m) {
             m.object->setLocalPosition({0.2f, 0, 0});
             m.holder->setPosition({0, 0, 0});
         }},
        {"size set", {}, [](GameObject*, Mover& m) { m.box->size = {9, 1}; }},
        {"offset set", {}, [](GameObject*, Mover& m) { m.box->offset = {-5, 0}; }},
        {"size set while switched off, then switched on", [](GameObject*, Mover& m) { m.box->setEnabled(false); },
         [](GameObject*, Mover& m) {
             m.box->size = {9, 1};
             m.box->setEnabled(true);
         }},
        {"trigger flag set", [&](GameObject* zone, Mover& m) { zone->getComponent<BoxCollider2D>()->isTrigger = false, inside(m); },
         [](GameObject*, Mover& m) { m.box->isTrigger = true; }},
        {"back on a layer that meets", [&](GameObject*, Mover& m) { m.object->setLayer(12), inside(m); },
         [](GameObject*, Mover& m) { m.object->setLayer(0); }},
        {"body back in the simulation", [&](GameObject*, Mover& m) { m.body->simulated = false, inside(m); },
         [](GameObject*, Mover& m) { m.body->simulated = true; }},
        {"velocity set", [](GameObject*, Mover& m) { m.body->bodyType = BodyType::Dynamic, m.body->gravityScale = 0; },
         [](GameObject*, Mover& m) { m.body->velocity = {-300, 0}; }}, // five units in one step
        {"a body comes above a lone collider", [&](GameObject*, Mover& m) { inside(m); },
         [this](GameObject*, Mover& m) { body(m.holder); }, {"Zone begin Mover", "Mover begin Zone"}, false},
        {"size set and set back", {},
         [](GameObject*, Mover& m) {
             m.box->size = {9, 1};
             m.box->size = {1, 1};
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGameWhereLayers12And10NeverMeet();
        contactLog().clear(); // the last case's game said its ends as it went
        GameObject* zone = object("Zone", {0, 0});
        zone->setLayer(10);
        box(zone, {2, 2}, true);
        Mover m;
        m.holder = game->createObject("Holder");
        m.holder->setPosition({5, 0, 0});
        GameObject* arm = game->createObject("Arm", m.holder);
        m.object = object("Mover", {5, 0}, arm);
        m.object->setLocalPosition({0, 0, 0});
        m.body = c.moverHasBody ? body(m.object) : nullptr;
        m.box = box(m.object);
        if (c.setup) c.setup(zone, m);
        EXPECT_EQ(step(), Log{});
        c.apply(zone, m);
        EXPECT_EQ(step(), c.expected);
    }
}

// Switched off and on again before a step, a collider keeps its contacts; off
// for a step, it ends them and begins them anew.
TEST_F(PhysicsGlue, SwitchedOffAndOnKeepsOrRenewsContacts) {
    GameObject* zone = game->createObject("Zone");
    box(zone, {2, 2}, true);
    GameObject* prop = object("Prop", {0.5f, 0});
    body(prop);
    auto* c = box(prop);
    EXPECT_EQ(step(), (Log{"Prop begin Zone"}));
    c->setEnabled(false);
    c->setEnabled(true);
    EXPECT_EQ(step(), (Log{"Prop stay Zone"}));
    c->setEnabled(false);
    EXPECT_EQ(step(), (Log{"Prop end Zone"}));
    EXPECT_EQ(step(), Log{});
    c->setEnabled(true);
    EXPECT_EQ(step(), (Log{"Prop begin Zone"}));
}

// Contacts that go on are sent only where a component listens for them: on the
// collider's object or on its body's, from the step after such a listener comes.
TEST_F(PhysicsGlue, StaysReachListenersAsTheyComeAndGo) {
    GameObject* zone = game->createObject("Zone");
    box(zone, {2, 2}, true);
    GameObject* mover = game->createObject("Mover");
    body(mover);
    GameObject* hand = game->createObject("Hand", mover);
    box(hand);
    EXPECT_EQ(step(2), Log{});
    auto* zoneEar = zone->addComponent<ContactProbe>();
    EXPECT_EQ(step(), (Log{"Zone stay Hand"}));
    mover->addComponent<ContactProbe>(); // on the body's object, above the collider
    EXPECT_EQ(step(), (Log{"Zone stay Hand", "Mover stay Zone"}));
    game->destroy(zoneEar); // it still hears the step of the frame its destruction waits for
    step();
    EXPECT_EQ(step(), (Log{"Mover stay Zone"}));
}

TEST_F(PhysicsGlue, DestroyedSideEndsWhenTheDestructionTakesEffect) {
    GameObject* zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    GameObject* prop = object("Prop", {0.5f, 0});
    body(prop);
    box(prop);
    step();
    game->destroy(prop);
    // The end comes with the destruction at the end of this frame, naming the
    // prop while it still exists; the dying prop itself hears nothing.
    EXPECT_EQ(step(), (Log{"Zone stay Prop", "Prop stay Zone", "Zone end Prop"}));
    EXPECT_EQ(step(), Log{});
}

TEST_F(PhysicsGlue, ChangesMadeInCallbacksTakeEffectNextStep) {
    GameObject* zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    GameObject* a = object("A", {0.5f, 0});
    body(a);
    box(a);
    GameObject* b = object("B", {-0.5f, 0});
    body(b);
    box(b);
    // Zone's first begin deactivates A and destroys B; the events of this step
    // still all arrive, except to A's object once it is inactive.
    zone->getComponent<ContactProbe>()->onBegin = [&](ContactProbe&, Collider& other) {
        a->setActive(false);
        game->destroy(b);
    };
    EXPECT_EQ(step(), (Log{"Zone begin A", "Zone begin B", "B begin Zone", "Zone end B"}));
    zone->getComponent<ContactProbe>()->onBegin = nullptr;
    EXPECT_EQ(step(), (Log{"Zone end A"}));
    EXPECT_EQ(step(), Log{});
}

TEST_F(PhysicsGlue, PointQueryRanksWhatIsDrawnOnTop) {
    PackSettings settings = testing_support::smallPackSettings();
    settings.queryIgnoredLayers = 1u << 17;
    game->usePack(Pack::fromSettings(settings));
    struct Spot {
        const char* name;
        float z;
        bool draws;
        std::uint64_t rank;
        int layer;
    };
    const Spot spots[] = {{"Far", 5, false, 0, 0},   {"Near", -5, false, 0, 0}, {"Back", 0, true, 1, 0},
                          {"Held", -3, true, 9, 0},   {"Front", 2, true, 5, 0}, {"Ignored", -9, true, 99, 17}};
    for (const Spot& s : spots) {
        GameObject* o = game->createObject(s.name);
        o->setPosition({0, 0, s.z});
        o->setLayer(s.layer);
        box(o, {2, 2}, true);
    }
    auto names = [&] {
        std::vector<std::string> out;
        for (const PhysicsHit& h : Physics::pointQuery({0.5f, 0.5f})) {
            EXPECT_EQ(&h.collider->gameObject(), h.object);
            out.push_back(h.object->name());
        }
        return out;
    };
    // Without a ranking hook: nearest the camera first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Near", "Held", "Back", "Front", "Far"}));
    Physics::setDrawRankHook([&](const GameObject& o) {
        for (const Spot& s : spots)
            if (o.name() == s.name) return DrawRank{s.draws, s.rank, 0};
        return DrawRank{};
    });
    // Drawn ones frontmost first, whatever their z; then those that draw nothing.
    EXPECT_EQ(names(), (std::vector<std::string>{"Held", "Front", "Back", "Near", "Far"}));
    EXPECT_TRUE(Physics::pointQuery({5, 5}).empty());
}

TEST_F(PhysicsGlue, PointQuerySeesMovesAndIgnoresHiddenProps) {
    GameObject* prop = object("Prop", {0, 0});
    auto* rb = body(prop);
    auto* c = box(prop);
    frames(1);
    prop->setPosition({4, 0, 0}); // moved this frame, before any physics step
    ASSERT_EQ(Physics::pointQuery({4.2f, 0}).size(), 1u);
    EXPECT_EQ(Physics::pointQuery({4.2f, 0})[0].collider, c);
    rb->simulated = false; // hidden as the game hides props
    EXPECT_TRUE(Physics::pointQuery({4.2f, 0}).empty());
    rb->simulated = true;
    c->setEnabled(false);
    EXPECT_TRUE(Physics::pointQuery({4.2f, 0}).empty());
}

} // namespace
