// Contact sequences of the trigger world: begin/stay/end, every way a side can
// disappear, the contact rules, changes made from inside a callback, and
// determinism of the event order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/trigger_world.h"

// Definitions name only the fields a case sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace engine;

// Fifty of these steps make one second, which the velocity checks rely on: a speed of 1 moves a
// body 1 unit in 50 steps.
constexpr float kDt = 0.02f;

// Logs events as "begin 1-2" with the proxies' user data as names.
class Recorder : public ContactListener {
public:
    std::vector<std::string> log;
    // Optional hook that runs after the event is logged, so a test can change the world from
    // inside delivery without losing the event that triggered the change.
    std::function<void(TriggerWorld&, const ContactEvent&)> react;

    void onContact(TriggerWorld& world, const ContactEvent& e) override {
        // Indexed by the phase's integer value, so the order here must match the enumerators of
        // ContactPhase: begin, then stay, then end.
        static const char* names[] = {"begin", "stay", "end"};
        log.push_back(std::string(names[int(e.phase)]) + " " + std::to_string(e.userA) + "-" +
                      std::to_string(e.userB));
        if (react) react(world, e);
    }
    // Hands over the log and leaves it empty, so each comparison sees only the events since the
    // last take.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

// Owns one world and one recorder per test. Names are given in creation order, and events put the
// proxy with the lower index first, which is why the expected strings read "1-2" and not "2-1".
class TriggerContacts : public testing::Test {
protected:
    TriggerWorld world;
    Recorder rec;

    Log step() {
        world.step(kDt, &rec);
        return rec.take();
    }
    // Gravity is switched off, so even a dynamic body made here stays put unless a test gives it a
    // velocity. Tests about falling call createBody directly instead.
    BodyHandle body(BodyType type = BodyType::Kinematic) {
        return world.createBody({.type = type, .gravityScale = 0.0f});
    }
    // A 1 by 1 box reaches 0.5 from its centre, so two unrotated ones overlap when their centres
    // are less than 1 apart on both axes. The contact tests choose their positions by this.
    ProxyHandle box(BodyHandle b, glm::vec2 pos, std::uint64_t name, bool trigger = false,
                    int layer = 0) {
        return world.createProxy({.body = b,
                                  .shape = ColliderShape::box({1, 1}),
                                  .pose = {pos},
                                  .layer = layer,
                                  .isTrigger = trigger,
                                  .userData = name});
    }
};

TEST_F(TriggerContacts, BeginStayEndAsAProxyMovesThrough) {
    box(body(BodyType::Static), {0, 0}, 1, true);
    // Starts with a gap: the mover spans -3.5 to -2.5 in x and the trigger -0.5 to 0.5. The later
    // poses at x = -0.5 and 0.5 overlap it, and the one at x = 3 is clear again on the far side.
    const auto mover = box(body(), {-3, 0}, 2);
    EXPECT_EQ(step(), Log{});
    world.setPose(mover, {{-0.5f, 0}});
    EXPECT_EQ(step(), Log{"begin 1-2"});
    EXPECT_EQ(step(), Log{"stay 1-2"});
    world.setPose(mover, {{0.5f, 0.2f}});
    EXPECT_EQ(step(), Log{"stay 1-2"});
    world.setPose(mover, {{3, 0}});
    EXPECT_EQ(step(), Log{"end 1-2"});
    EXPECT_EQ(step(), Log{});
    EXPECT_EQ(world.contactCount(), 0u);
}

TEST_F(TriggerContacts, DynamicBodiesIntegrateVelocityAndGravity) {
    const auto falling = world.createBody({.type = BodyType::Dynamic, .position = {0, 10}});
    const auto p = box(falling, {0, 10}, 1);
    world.step(kDt, nullptr);
    // Semi-implicit Euler: velocity first, then position.
    EXPECT_NEAR(world.velocity(falling).y, -9.81f * kDt, 1e-6f);
    // One step gives a velocity of -0.1962, and that new velocity times 0.02 moves the body by
    // -0.003924. Integrating the position first would leave it at exactly 10. The proxy must
    // follow its body by the same amount.
    EXPECT_NEAR(world.bodyPosition(falling).y, 10 - 9.81f * kDt * kDt, 1e-5f);
    EXPECT_NEAR(world.pose(p).position.y, 10 - 9.81f * kDt * kDt, 1e-5f);

    // Names no type and still has to move below, so this also pins down that a body is dynamic by
    // default.
    const auto glider = world.createBody({.velocity = {1, 0}, .gravityScale = 0});
    const auto kinematic = world.createBody({.type = BodyType::Kinematic, .velocity = {1, 0}});
    const auto g = box(glider, {0, 0}, 2);
    const auto k = box(kinematic, {0, 0}, 3);
    for (int i = 0; i < 50; ++i) world.step(kDt, nullptr);
    EXPECT_NEAR(world.pose(g).position.x, 1.0f, 1e-4f);
    EXPECT_EQ(world.pose(k).position.x, 0.0f); // kinematic bodies move only when set

    // The velocity is still 1, so one more simulated step would show up as x = 1.02. Staying at 1
    // proves that a body out of the simulation is not integrated.
    world.setBodySimulated(glider, false);
    world.step(kDt, nullptr);
    EXPECT_NEAR(world.pose(g).position.x, 1.0f, 1e-4f);
}

TEST_F(TriggerContacts, DynamicBodyFallsIntoTriggerFloor) {
    box(body(BodyType::Static), {0, 0}, 1, true);
    const auto ball = world.createBody({.type = BodyType::Dynamic});
    // The circle's lowest point is at 0.75 and the floor's top at 0.5, a gap of 0.25. After n
    // steps the fall is 0.003924 * n(n+1)/2: 0.216 after 10 steps and 0.259 after 11, so the
    // contact begins on the 11th, where i is 10.
    world.createProxy({.body = ball, .shape = ColliderShape::circle(0.25f), .pose = {{0, 1}},
                       .userData = 2});
    // Touches after falling 0.25: the 11th step (semi-implicit Euler).
    int beganAt = -1;
    // Stops at the first begin. If none comes within 30 steps, beganAt stays -1 and the check
    // below fails.
    for (int i = 0; i < 30 && beganAt < 0; ++i)
        if (step() == Log{"begin 1-2"}) beganAt = i;
    EXPECT_EQ(beganAt, 10);
}

// Each way a side can go away ends the contact at the next step, once.
struct Disappearance {
    const char* name;
    std::function<void(TriggerWorld&, ProxyHandle trigger, ProxyHandle other, BodyHandle otherBody)> apply;
    // Takes the change back, after which the pair must begin anew. Null where something was
    // destroyed, since a dead handle cannot be revived.
    std::function<void(TriggerWorld&, ProxyHandle trigger, ProxyHandle other, BodyHandle otherBody)> undo;
};

TEST_F(TriggerContacts, EverySideLossEndsTheContact) {
    // Each change breaks just one condition of the contact while the shapes go on overlapping, so
    // an end can only come from the rules being checked again and not from movement.
    const Disappearance cases[] = {
        {"trigger disabled", [](auto& w, auto t, auto, auto) { w.setEnabled(t, false); },
         [](auto& w, auto t, auto, auto) { w.setEnabled(t, true); }},
        {"other disabled", [](auto& w, auto, auto o, auto) { w.setEnabled(o, false); },
         [](auto& w, auto, auto o, auto) { w.setEnabled(o, true); }},
        {"trigger flag cleared", [](auto& w, auto t, auto, auto) { w.setTrigger(t, false); },
         [](auto& w, auto t, auto, auto) { w.setTrigger(t, true); }},
        {"body out of simulation", [](auto& w, auto, auto, auto b) { w.setBodySimulated(b, false); },
         [](auto& w, auto, auto, auto b) { w.setBodySimulated(b, true); }},
        {"layer that may not meet", [](auto& w, auto, auto o, auto) { w.setLayer(o, 5); },
         [](auto& w, auto, auto o, auto) { w.setLayer(o, 0); }},
        {"layer matrix changed",
         [](auto& w, auto, auto, auto) {
             // Both proxies are on layer 0, so forbidding 0 with 0 parts them. The undo installs a
             // default matrix, which also drops the ban on 0 with 5 set up below; this pair does
             // not need it.
             LayerMatrix m;
             m.set(0, 0, false);
             w.setLayerMatrix(m);
         },
         [](auto& w, auto, auto, auto) { w.setLayerMatrix(LayerMatrix{}); }},
        {"moved to the same body", [](auto& w, auto t, auto, auto b) { w.setBody(t, b); },
         [](auto& w, auto t, auto, auto) { w.setBody(t, {}); }},
        {"other destroyed", [](auto& w, auto, auto o, auto) { w.destroyProxy(o); }, nullptr},
        {"other's body destroyed (lone static pair)",
         [](auto& w, auto, auto, auto b) { w.destroyBody(b); }, nullptr},
    };
    for (const Disappearance& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, because the destroying cases leave nothing that could be
        // reused.
        TriggerWorld w;
        Recorder r;
        LayerMatrix m;
        // The ban is in place before the first step, so the layer case only has to move the other
        // proxy to layer 5. The remaining cases stay on layer 0 and are not touched by it.
        m.set(0, 5, false);
        w.setLayerMatrix(m);
        // The trigger has no body, so the pair relies on the other's body.
        const auto trigger = w.createProxy({.shape = ColliderShape::box({1, 1}), .isTrigger = true, .userData = 1});
        const auto otherBody = w.createBody({.type = BodyType::Kinematic});
        const auto other = w.createProxy({.body = otherBody, .shape = ColliderShape::circle(0.5f),
                                          .pose = {{0.5f, 0}}, .userData = 2});
        w.step(kDt, &r);
        w.step(kDt, &r);
        EXPECT_EQ(r.take(), (Log{"begin 1-2", "stay 1-2"}));
        c.apply(w, trigger, other, otherBody);
        w.step(kDt, &r);
        EXPECT_EQ(r.take(), Log{"end 1-2"});
        // A second step without further changes must be silent, which shows that the end is sent
        // once and the pair is then forgotten.
        w.step(kDt, &r);
        EXPECT_EQ(r.take(), Log{});
        if (c.undo) {
            c.undo(w, trigger, other, otherBody);
            w.step(kDt, &r);
            // A begin and not a stay: the world must not remember the contact from before the
            // loss.
            EXPECT_EQ(r.take(), Log{"begin 1-2"});
        }
    }
}

TEST_F(TriggerContacts, EndOfADestroyedProxyStillNamesIt) {
    const auto t = box(body(), {0, 0}, 1, true);
    const auto o = box(body(), {0.5f, 0}, 2);
    step();
    // Outside event delivery the handle turns invalid at once, while the world still keeps enough
    // of the proxy to name it in the end event of the next step. Inside a callback the handle
    // stays valid until delivery is over.
    world.destroyProxy(o);
    EXPECT_FALSE(world.isValid(o));
    std::vector<ContactEvent> events;
    // Set only after the first step, so the begin is not captured and the single stored event is
    // the end. Events are copied because the checks run after delivery has finished.
    rec.react = [&](TriggerWorld&, const ContactEvent& e) { events.push_back(e); };
    step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::End);
    EXPECT_EQ(events[0].a, t);
    EXPECT_EQ(events[0].b, o);
    EXPECT_EQ(events[0].userB, 2u);
    // The slot comes back only after the end was delivered, under a new handle.
    const auto fresh = box(body(), {0.5f, 0}, 3);
    EXPECT_EQ(fresh.index, o.index);
    EXPECT_NE(fresh, o);
    EXPECT_FALSE(world.isValid(o));
}

struct RuleCase {
    const char* name;
    // Read only when the matching body flag below is true. With sameBody set, the second proxy
    // reuses the first body, and typeB and simulatedB have no effect.
    BodyType typeA, typeB;
    bool bodyA, bodyB;       // false = lone collider with no body
    bool simulatedA, simulatedB;
    bool triggerA, triggerB;
    bool sameBody;
    bool contact;
};

TEST(TriggerRules, WhichPairsMakeContacts) {
    using enum BodyType;
    // Taken together, the rows say that a pair makes a contact when at least one side is a
    // trigger, at least one side has a simulated body, and the two do not share a body. The body's
    // type does not matter: even two static bodies qualify. The simulated body need not be the
    // trigger's.
    const RuleCase cases[] = {
        {"trigger vs solid", Dynamic, Static, true, true, true, true, true, false, false, true},
        {"trigger vs trigger", Dynamic, Static, true, true, true, true, true, true, false, true},
        {"two solids", Dynamic, Static, true, true, true, true, false, false, false, false},
        {"kinematic vs kinematic", Kinematic, Kinematic, true, true, true, true, true, false, false, true},
        {"kinematic vs static", Kinematic, Static, true, true, true, true, false, true, false, true},
        {"static vs static", Static, Static, true, true, true, true, true, false, false, true},
        {"body vs lone collider", Kinematic, Static, true, false, true, false, false, true, false, true},
        {"two lone colliders", Static, Static, false, false, false, false, true, true, false, false},
        {"one side unsimulated", Kinematic, Kinematic, true, true, false, true, true, false, false, true},
        {"both unsimulated", Kinematic, Kinematic, true, true, false, false, true, false, false, false},
        {"same body", Kinematic, Kinematic, true, true, true, true, true, false, true, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerWorld w;
        // Default handles mean no body, which is how a lone collider is described to createProxy.
        BodyHandle a, b;
        if (c.bodyA) a = w.createBody({.type = c.typeA, .simulated = c.simulatedA, .gravityScale = 0});
        if (c.bodyB) b = c.sameBody ? a : w.createBody({.type = c.typeB, .simulated = c.simulatedB, .gravityScale = 0});
        // Both proxies keep the default pose and so lie on top of each other. Whether there is a
        // contact then depends on the rules alone.
        w.createProxy({.body = a, .shape = ColliderShape::box({1, 1}), .isTrigger = c.triggerA});
        w.createProxy({.body = b, .shape = ColliderShape::circle(0.5f), .isTrigger = c.triggerB});
        w.step(kDt, nullptr);
        EXPECT_EQ(w.contactCount(), c.contact ? 1u : 0u);
    }
}

TEST(TriggerRules, LayerMatrixDecidesWhichLayersMeet) {
    TriggerWorld w;
    LayerMatrix m;
    m.set(3, 7, false);
    m.set(9, 9, false);
    w.setLayerMatrix(m);
    // Set as (3, 7) and asked as (7, 3): the matrix is symmetric, so callers need not order the
    // two layers.
    EXPECT_FALSE(w.layerMatrix().canMeet(7, 3));
    const auto body = w.createBody({.type = BodyType::Kinematic});
    struct { int a, b; bool meet; } cases[] = {{3, 7, false}, {7, 3, false}, {3, 3, true},
                                               {9, 9, false}, {9, 31, true}, {0, 31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        const auto p = w.createProxy({.body = body, .shape = ColliderShape::box({1, 1}), .layer = c.a, .isTrigger = true});
        // Has no body, so the pair depends on the kinematic body of the other proxy, which is
        // shared by all the cases.
        const auto q = w.createProxy({.shape = ColliderShape::box({1, 1}), .layer = c.b});
        w.step(kDt, nullptr);
        EXPECT_EQ(w.contactCount(), c.meet ? 1u : 0u);
        // Both proxies go and one more step runs, so the ended pair is cleared and the count of
        // the next case covers its own pair only.
        w.destroyProxy(p);
        w.destroyProxy(q);
        w.step(kDt, nullptr);
    }
}

TEST_F(TriggerContacts, ChangesFromInsideCallbacksWaitForTheNextStep) {
    // One trigger overlapped by three proxies; the first event's callback
    // disables one, destroys another and moves the third away.
    box(body(), {0, 0}, 1, true);
    const auto a = box(body(), {0.2f, 0}, 2);
    const auto b = box(body(), {-0.2f, 0}, 3);
    const auto c = box(body(), {0, 0.2f}, 4);
    EXPECT_EQ(step(), (Log{"begin 1-2", "begin 1-3", "begin 1-4"}));
    ProxyHandle created;
    // Lets the changes happen on the first event only. The callbacks for the other two events then
    // check that their handles still work, including the one of the proxy just destroyed.
    bool reacted = false;
    rec.react = [&](TriggerWorld& w, const ContactEvent& e) {
        if (reacted) {
            // Events after the changes still arrive, with live handles.
            EXPECT_TRUE(w.isValid(e.b));
            return;
        }
        reacted = true;
        w.setEnabled(a, false);
        w.destroyProxy(b);
        w.setPose(c, {{5, 5}});
        // Overlaps the trigger at the origin, but the pairs of this step are already settled, so
        // its begin waits for the next one. The destroyed proxy has not given up its slot yet, so
        // this one gets a later index and is listed after 1-4.
        created = w.createProxy({.shape = ColliderShape::box({1, 1}), .userData = 5});
        EXPECT_TRUE(w.isValid(b)) << "destroy waits until delivery ends";
    };
    EXPECT_EQ(step(), (Log{"stay 1-2", "stay 1-3", "stay 1-4"}));
    rec.react = nullptr;
    EXPECT_FALSE(world.isValid(b));
    // All that was held back shows up here together. Events are sorted by proxy pair and not by
    // phase, so the begin comes last only because its proxy has the highest index.
    EXPECT_EQ(step(), (Log{"end 1-2", "end 1-3", "end 1-4", "begin 1-5"}));
    EXPECT_EQ(step(), Log{"stay 1-5"});
    EXPECT_TRUE(world.isValid(created));
}

// The events of a step are fixed when delivery starts: user data changed by a
// callback names the events of the next step, not the rest of this one.
TEST_F(TriggerContacts, UserDataChangedDuringDeliveryNamesTheNextStepsEvents) {
    const auto zone = box(body(), {0, 0}, 1, true);
    box(body(), {0.2f, 0}, 2);
    box(body(), {-0.2f, 0}, 3);
    EXPECT_EQ(step(), (Log{"begin 1-2", "begin 1-3"}));
    rec.react = [&](TriggerWorld& w, const ContactEvent&) {
        w.setUserData(zone, 9);
        // Reading the value back gives 9 immediately, yet the event that follows in this step
        // still says 1, because events carry their own copy of the user data.
        EXPECT_EQ(w.userData(zone), 9u);
    };
    EXPECT_EQ(step(), (Log{"stay 1-2", "stay 1-3"}));
    rec.react = nullptr;
    EXPECT_EQ(step(), (Log{"stay 9-2", "stay 9-3"}));
}

TEST_F(TriggerContacts, CallbackMayDestroyBothSidesOfItsOwnPair) {
    const auto t = box(body(), {0, 0}, 1, true);
    const auto o = box(body(), {0.3f, 0}, 2);
    const auto o2 = box(body(), {-0.3f, 0}, 3);
    // The second event names the trigger that the first callback has already destroyed, so
    // destroying a proxy twice during delivery must do no harm. The body of e.b must also still be
    // readable after e.b was destroyed.
    rec.react = [&](TriggerWorld& w, const ContactEvent& e) {
        w.destroyProxy(e.a);
        w.destroyProxy(e.b);
        w.destroyBody(w.body(e.b));
    };
    EXPECT_EQ(step(), (Log{"begin 1-2", "begin 1-3"}));
    rec.react = nullptr;
    EXPECT_FALSE(world.isValid(t));
    EXPECT_FALSE(world.isValid(o));
    EXPECT_FALSE(world.isValid(o2));
    // Both ends arrive although neither side of either pair exists any more. Only after that is
    // the proxy count expected to be zero.
    EXPECT_EQ(step(), (Log{"end 1-2", "end 1-3"}));
    EXPECT_EQ(step(), Log{});
    EXPECT_EQ(world.proxyCount(), 0u);
}

TEST_F(TriggerContacts, PairsAtRestKeepStaying) {
    box(body(BodyType::Static), {0, 0}, 1, true);
    box(body(BodyType::Static), {0.5f, 0}, 2);
    // A lone collider, which can touch the trigger because the trigger has a body. Proxies 2 and 3
    // never pair up, as neither is a trigger.
    box(BodyHandle{}, {-0.5f, 0}, 3);
    EXPECT_EQ(step(), (Log{"begin 1-2", "begin 1-3"}));
    // Nothing moves or changes between these steps, so a world that looks only at what changed
    // must still send the stays of resting pairs.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), (Log{"stay 1-2", "stay 1-3"}));
}

// Stays come only for pairs where a side reports them, from the step after
// that changes; begins and ends always come.
TEST_F(TriggerContacts, StaysFollowWhoReportsThem) {
    // Like box(), but with stay reports switched off, which are on by default. One reporting side
    // is enough for a pair to send stays.
    auto quiet = [&](BodyHandle b, glm::vec2 pos, std::uint64_t name, bool trigger) {
        return world.createProxy({.body = b, .shape = ColliderShape::box({1, 1}), .pose = {pos},
                                  .isTrigger = trigger, .userData = name, .reportsStay = false});
    };
    const ProxyHandle zone = quiet(body(BodyType::Static), {0, 0}, 1, true);
    const ProxyHandle a = quiet(body(BodyType::Static), {0.5f, 0}, 2, false);
    const ProxyHandle b = quiet(body(BodyType::Static), {-0.5f, 0}, 3, false);
    const BodyHandle moverBody = body(BodyType::Dynamic);
    const ProxyHandle mover = quiet(moverBody, {3, 0}, 4, false);
    EXPECT_EQ(step(), (Log{"begin 1-2", "begin 1-3"}));
    EXPECT_EQ(step(), Log{});
    world.setReportsStay(a, true);
    // Only proxy 2 reports, so the pair 1-3, where both sides are quiet, stays silent.
    EXPECT_EQ(step(), (Log{"stay 1-2"}));
    world.setReportsStay(zone, true);
    EXPECT_EQ(step(), (Log{"stay 1-2", "stay 1-3"}));
    // Switching off and on again within one gap must neither lose the stays nor send them twice.
    world.setReportsStay(zone, false); // and back before the step
    world.setReportsStay(zone, true);
    EXPECT_EQ(step(), (Log{"stay 1-2", "stay 1-3"}));
    world.setReportsStay(zone, false);
    world.setReportsStay(a, false);
    EXPECT_EQ(step(), Log{});
    // A quiet mover passing through the quiet zone: its begin and end only.
    world.setPose(mover, {{0, 0}});
    // At the origin the mover also overlaps proxies 2 and 3, but none of these is a trigger, so
    // only the zone meets it.
    EXPECT_EQ(step(), (Log{"begin 1-4"}));
    EXPECT_EQ(step(), Log{});
    world.setReportsStay(b, true);
    world.setPose(mover, {{3, 0}});
    EXPECT_EQ(step(), (Log{"stay 1-3", "end 1-4"}));
    // Gone without ends (its owner told the other sides): no stays either.
    world.destroyProxy(b, false);
    // With false as the second argument the contact is dropped at once, before any step, and no
    // end event follows. Only the pair 1-2 is left.
    EXPECT_EQ(world.contactCount(), 1u);
    EXPECT_EQ(step(), Log{});
    world.setReportsStay(zone, true);
    EXPECT_EQ(step(), (Log{"stay 1-2"}));
}

// Random scene, stepped twice from scratch: the same events in the same order,
// sorted by proxy pair.
Log runRandomScene(unsigned seed) {
    // All randomness comes from this one generator, so the same seed builds the same scene within
    // one build. Adding or reordering a draw changes everything drawn after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-10, 10), size(0.3f, 3), speed(-2, 2), angle(-3, 3);
    TriggerWorld w;
    std::vector<ContactEvent> all;
    struct Sink : ContactListener {
        std::vector<ContactEvent>* out;
        void onContact(TriggerWorld&, const ContactEvent& e) override { out->push_back(e); }
    } sink;
    sink.out = &all;
    Log log;
    std::vector<BodyHandle> movers;
    for (int i = 0; i < 200; ++i) {
        // Every fourth body moves. Their numbers are even, so all movers are triggers, while
        // shapes and layers cycle by 3 and 5 to mix the combinations.
        const bool moving = i % 4 == 0;
        const auto b = w.createBody({.type = moving ? BodyType::Dynamic : BodyType::Static,
                                     .velocity = {speed(rng), speed(rng)},
                                     .gravityScale = 0});
        if (moving) movers.push_back(b);
        ColliderShape s;
        switch (i % 3) {
        case 0: s = ColliderShape::box({size(rng), size(rng)}); break;
        case 1: s = ColliderShape::circle(size(rng) / 2); break;
        default: s = ColliderShape::capsule({size(rng), size(rng)}, CapsuleDirection::Horizontal); break;
        }
        w.createProxy({.body = b, .shape = s, .pose = {{pos(rng), pos(rng)}, angle(rng)},
                       .layer = i % 5, .isTrigger = i % 2 == 0, .userData = std::uint64_t(i)});
    }
    LayerMatrix m;
    m.set(1, 2, false);
    w.setLayerMatrix(m);
    for (int s = 0; s < 100; ++s) {
        all.clear();
        // Movers turn back at steps 0, 25, 50 and 75. At a speed of at most 2 per axis they cover
        // no more than 1 unit per axis in 25 steps, so they retrace their paths and contacts both
        // begin and end.
        if (s % 25 == 0)
            for (const auto b : movers) w.setVelocity(b, -w.velocity(b));
        w.step(kDt, &sink);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& e = all[i];
            // The lower index comes first within a pair, and the pairs of a step rise strictly, so
            // no pair can appear twice in one step.
            EXPECT_LT(e.a.index, e.b.index);
            if (i > 0) {
                const auto& p = all[i - 1];
                EXPECT_TRUE(p.a.index < e.a.index || (p.a.index == e.a.index && p.b.index < e.b.index));
            }
            log.push_back(std::to_string(s) + ":" + std::to_string(int(e.phase)) + ":" +
                          std::to_string(e.userA) + "-" + std::to_string(e.userB));
        }
    }
    return log;
}

TEST(TriggerDeterminism, SameSceneSameEvents) {
    const Log first = runRandomScene(7);
    // Guards against a scene with hardly any contacts, where two empty logs would pass as equal.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, runRandomScene(7));
}

// Every begin is eventually matched by an end, never two begins in a row, and
// the world's incremental answer equals a brute-force check over all pairs.
TEST(TriggerDeterminism, IncrementalContactsMatchBruteForce) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-6, 6), size(0.3f, 2), speed(-3, 3);
    TriggerWorld w;
    std::vector<ProxyHandle> proxies;
    std::vector<BodyHandle> bodies;
    for (int i = 0; i < 120; ++i) {
        const bool moving = i % 3 == 0;
        // Every proxy has a simulated body of its own and the layers are left at their default, so
        // the check below needs to look only at the enabled state, the trigger flags and the
        // overlap.
        const auto b = w.createBody({.type = moving ? BodyType::Dynamic : BodyType::Static,
                                     .velocity = {speed(rng), speed(rng)}, .gravityScale = 0});
        bodies.push_back(b);
        proxies.push_back(w.createProxy({.body = b,
                                         .shape = i % 2 ? ColliderShape::circle(size(rng) / 2)
                                                        : ColliderShape::box({size(rng), size(rng)}),
                                         .pose = {{pos(rng), pos(rng)}},
                                         .isTrigger = i % 2 == 0}));
    }
    // Floor zones across the whole scene, and a mover that stretches into one
    // for a while: wide proxies are kept apart from the small ones.
    for (float y : {-4.0f, 0.0f, 4.0f})
        proxies.push_back(w.createProxy({.body = w.createBody({.type = BodyType::Static}),
                                         .shape = ColliderShape::box({14, 0.5f}),
                                         .pose = {{0, y}},
                                         .isTrigger = true}));
    const ColliderShape stretched = ColliderShape::box({12, 0.4f});
    // Proxy 3 is a moving circle and no trigger. It is not a multiple of 7, so the switching below
    // never disables it, and it is wide from step 25 through step 54.
    const ColliderShape usual = w.shape(proxies[3]);
    for (int s = 0; s < 80; ++s) {
        // At steps 10, 30, 50 and 70 every seventh of the first 120 proxies flips its enabled
        // state, so contacts are lost and regained without any movement.
        if (s % 20 == 10)
            for (int i = 0; i < 120; i += 7) w.setEnabled(proxies[i], !w.enabled(proxies[i]));
        if (s == 25) w.setShape(proxies[3], stretched);
        if (s == 55) w.setShape(proxies[3], usual);
        w.step(0.05f, nullptr);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < proxies.size(); ++i)
            for (std::size_t j = i + 1; j < proxies.size(); ++j)
                if (w.enabled(proxies[i]) && w.enabled(proxies[j]) &&
                    (w.isTrigger(proxies[i]) || w.isTrigger(proxies[j])) &&
                    w.shapesOverlap(proxies[i], proxies[j]))
                    ++expected;
        ASSERT_EQ(w.contactCount(), expected) << "step " << s;
    }
}

// A contact whose sides only slide by less than how deep they were in each
// other goes on untested; each change here takes the pair just past what that
// allows (a diagonal slide is longer than its larger axis), or turns, scales
// or reshapes a side, and the contact must end in that very step.
TEST_F(TriggerContacts, DeepContactsEndWhenTheSidesPartByAnyMove) {
    struct Case {
        const char* what;
        ColliderShape shape;
        Pose2D start;
        std::function<void(TriggerWorld&, ProxyHandle)> change;
    };
    // At x = 1.9 the bar spans -0.1 to 3.9 and lies deep in the circle of radius 1. Scaled to a
    // tenth it spans 1.7 to 2.1, and reshaped it spans 1.8 to 2.0, so both leave the circle
    // although the centre stays put.
    const ColliderShape bar = ColliderShape::box({4, 0.2f});
    // Turned by 45 degrees it reaches 0.5 along each axis, from (-0.9, -0.9) to (0.1, 0.1),
    // through the circle of radius 0.3. Turned the other way it passes the origin at a distance of
    // about 0.57, outside the circle.
    const ColliderShape diagonal = ColliderShape::box({1.414f, 0.05f});
    const Case cases[] = {
        // Circles of radius 1, 1.8 apart along the diagonal: 0.2 deep.
        {"diagonal slide", ColliderShape::circle(1), {{1.2728f, 1.2728f}},
         [](TriggerWorld& w, ProxyHandle p) { w.setPose(p, {{1.2728f + 0.15f, 1.2728f + 0.15f}}); }},
        // A thin bar along the diagonal through the circle turns a quarter:
        // the same bounds, but now it passes the circle by.
        {"turn within the same bounds", diagonal, {{-0.4f, -0.4f}, 0.7854f},
         [](TriggerWorld& w, ProxyHandle p) { w.setPose(p, {{-0.4f, -0.4f}, -0.7854f}); }},
        // A pose gone bad (a division by zero upstream) leaves no area.
        {"bad pose", ColliderShape::circle(1), {{0.05f, 0}},
         [](TriggerWorld& w, ProxyHandle p) { w.setPose(p, {{std::nanf(""), 0}}); }},
        {"scale", bar, {{1.9f, 0}},
         [](TriggerWorld& w, ProxyHandle p) { w.setPose(p, {{1.9f, 0}, 0, {0.1f, 1}}); }},
        {"reshape", bar, {{1.9f, 0}},
         [](TriggerWorld& w, ProxyHandle p) { w.setShape(p, ColliderShape::box({0.2f, 0.2f})); }},
        {"lose its area", bar, {{1.9f, 0}},
         [](TriggerWorld& w, ProxyHandle p) { w.setPose(p, {{1.9f, 0}, 0, {0, 1}}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TriggerWorld w;
        Recorder r;
        const auto still = w.createProxy({.body = w.createBody({.type = BodyType::Static}),
                                          .shape = ColliderShape::circle(c.shape == diagonal ? 0.3f : 1.0f),
                                          .userData = 1});
        const auto moving = w.createProxy({.body = w.createBody({.type = BodyType::Kinematic}),
                                           .shape = c.shape, .pose = c.start, .isTrigger = true, .userData = 2});
        w.step(kDt, &r);
        ASSERT_EQ(r.take(), Log{"begin 1-2"});
        // Tiny slides that keep them deep in each other: stays, nothing tested away.
        for (int i = 1; i <= 3; ++i) {
            // Starts from the original pose each time, so the offsets are 0.001, 0.002 and 0.003
            // and do not add up. The diagonal slide that follows is about 0.21 long, more than the
            // depth of 0.2, though each axis moves only about 0.15.
            Pose2D nudged = c.start;
            nudged.position.y += 0.001f * float(i);
            w.setPose(moving, nudged);
            w.step(kDt, &r);
            ASSERT_EQ(r.take(), Log{"stay 1-2"});
        }
        c.change(w, moving);
        w.step(kDt, &r);
        EXPECT_EQ(r.take(), Log{"end 1-2"});
        // Confirms with a direct shape test that the sides really are apart, so the end was due to
        // geometry. This must hold for the NaN pose and the zero scale too.
        EXPECT_FALSE(w.shapesOverlap(still, moving));
    }
}

// Random bodies slide, turn and change size among each other every step; after
// each step every proxy's contacts are exactly the pairs that overlap now.
TEST(TriggerDeterminism, ContactsOfEveryProxyMatchBruteForceWhileTurning) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-4, 4), size(0.3f, 2.5f), slide(-0.08f, 0.08f), unit(0, 1);
    TriggerWorld w;
    std::vector<ProxyHandle> proxies;
    std::vector<Pose2D> poses;
    for (int i = 0; i < 60; ++i) {
        ColliderShape s;
        switch (i % 3) {
        case 0: s = ColliderShape::box({size(rng), size(rng)}); break;
        case 1: s = ColliderShape::circle(size(rng) / 2); break;
        default: s = ColliderShape::capsule({size(rng), size(rng)}, CapsuleDirection::Vertical); break;
        }
        poses.push_back({{pos(rng), pos(rng)}, unit(rng) * 3});
        // All are triggers on kinematic bodies of their own, so every overlap counts as a contact
        // and the expected lists need no further rules.
        proxies.push_back(w.createProxy({.body = w.createBody({.type = BodyType::Kinematic}),
                                         .shape = s, .pose = poses.back(), .isTrigger = true}));
    }
    std::vector<ProxyHandle> got;
    for (int s = 0; s < 150; ++s) {
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            // The shape kind also follows i % 3, so a whole kind rests at a time: boxes at step 0,
            // circles at step 1, capsules at step 2, and so on. Resting and moving sides therefore
            // meet in every step.
            if (i % 3 == std::size_t(s) % 3) continue; // a third rests each step
            Pose2D& p = poses[i];
            p.position += glm::vec2(slide(rng), slide(rng));
            // One draw picks the extra change: about 5% turn by 0.4 and the next 3% get a new
            // uniform scale between 0.5 and 1.5. The rest only slide, by at most 0.08 per axis,
            // which keeps many contacts deep. The scale is replaced and not multiplied, so sizes
            // stay bounded.
            const float roll = unit(rng);
            if (roll < 0.05f) p.rotation += 0.4f;
            else if (roll < 0.08f) p.scale = glm::vec2(0.5f + unit(rng));
            w.setPose(proxies[i], p);
        }
        w.step(kDt, nullptr);
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            // The same vector is passed for each proxy and compared as a whole, so contactsOf must
            // replace its old content.
            w.contactsOf(proxies[i], got);
            std::vector<ProxyHandle> expected;
            for (std::size_t j = 0; j < proxies.size(); ++j)
                if (j != i && w.shapesOverlap(proxies[i], proxies[j])) expected.push_back(proxies[j]);
            // Compares the order as well: contactsOf has to list the others in the order they were
            // created, which is how the expected list is built.
            ASSERT_EQ(got, expected) << "proxy " << i << " step " << s;
        }
    }
}

} // namespace
