// The trigger world's step against Box2D's own world doing the same sensor
// work, on one scene: bodies of mixed sizes and shapes, a tenth of them moving
// each step, floors and masks as static triggers.
//
// Box2D's world reports sensor contacts only where one side is dynamic, so its
// movers are dynamic sensor bodies with no gravity and everything else is
// static; its "stay" work is a walk over its touching contacts. The trigger
// world also reports resting bodies standing in floors and masks, which Box2D's
// world never pairs, so it does at least the same work.
//
// Each of the trigger world's and the service's runs also times Box2D's world
// on the same scene and gives the ratio (counter "vs_box2d", below 1 = faster),
// and the cases with a goal carry it in their label and counter "goal_us".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_world.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kReverseEvery = 50; // movers turn round so the scene keeps its density

enum class Kind { Box, Circle, Capsule };

struct Item {
    Kind kind;
    glm::vec2 pos, size, velocity;
    float angle;
    bool moving, trigger;
    int layer;
};

// Movers on layer 0, floors and masks on 2, resting bodies on 0 (they stand in
// floors and masks, so contacts at rest) or on 1, which does not meet 2.
constexpr int kRestApartLayer = 1;
constexpr int kZoneLayer = 2;

// Deterministic scene: `count` bodies, `movers` of them moving.
std::vector<Item> makeScene(int count, int movers, bool restTouches) {
    std::mt19937 rng(1234);
    const float side = std::sqrt(float(count) * 4.0f);
    std::uniform_real_distribution<float> pos(0.0f, side), small(0.3f, 2.0f), speed(-1.5f, 1.5f),
        angle(-0.5f, 0.5f), unit(0.0f, 1.0f);
    std::vector<Item> items;
    const int floors = std::max(2, count / 250);
    const int masks = count / 20;
    for (int i = 0; i < floors; ++i)
        items.push_back({Kind::Box, {side * 0.5f, side * (i + 0.5f) / floors}, {side, 0.6f}, {}, 0, false, true, kZoneLayer});
    for (int i = 0; i < masks; ++i)
        items.push_back({Kind::Box, {pos(rng), pos(rng)}, {2.5f + small(rng), 2.5f + small(rng)}, {}, angle(rng), false, true, kZoneLayer});
    for (int i = int(items.size()); i < count; ++i) {
        const bool moving = int(items.size()) - floors - masks < movers;
        Item it{Kind(i % 3), {pos(rng), pos(rng)}, {small(rng), small(rng)}, {}, angle(rng), moving, moving,
                moving || restTouches ? 0 : kRestApartLayer};
        if (unit(rng) < 0.05f) it.size *= 2.5f; // the odd large prop
        if (moving) it.velocity = {speed(rng), speed(rng)};
        items.push_back(it);
    }
    return items;
}

using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The goals for an idle scene and a busy one at 5,000 bodies (a tenth moving).
constexpr double kRestingServiceGoalUs = 40.0;
constexpr double kMovingWorldGoalUs = 150.0;

void setGoal(benchmark::State& state, double goalUs) {
    state.counters["goal_us"] = goalUs;
    state.SetLabel("goal_us=" + std::to_string(int(goalUs)));
}

double box2dStepMicros(int count, int movers, bool restTouches);

// Our time per step over Box2D's on the same scene.
void setBox2dRatio(benchmark::State& state, double ourMicrosPerStep) {
    const double theirs = box2dStepMicros(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    state.counters["vs_box2d"] = theirs > 0.0 ? ourMicrosPerStep / theirs : 0.0;
}

class CountingListener : public engine::ContactListener {
public:
    std::int64_t events = 0;
    void onContact(engine::TriggerWorld&, const engine::ContactEvent& e) override {
        ++events;
        benchmark::DoNotOptimize(e.userA + e.userB);
    }
};

void BM_TriggerWorldStep(benchmark::State& state) {
    const auto items = makeScene(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    engine::TriggerWorld world;
    engine::LayerMatrix layers;
    layers.set(kRestApartLayer, kZoneLayer, false);
    world.setLayerMatrix(layers);
    std::vector<engine::BodyHandle> movers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        const auto body = world.createBody({.type = it.moving ? engine::BodyType::Dynamic : engine::BodyType::Static,
                                            .position = it.pos,
                                            .velocity = it.velocity,
                                            .gravityScale = 0.0f});
        if (it.moving) movers.push_back(body);
        engine::ColliderShape shape;
        switch (it.kind) {
        case Kind::Box: shape = engine::ColliderShape::box(it.size); break;
        case Kind::Circle: shape = engine::ColliderShape::circle(it.size.x * 0.5f); break;
        case Kind::Capsule: shape = engine::ColliderShape::capsule(it.size, engine::CapsuleDirection::Vertical); break;
        }
        engine::ProxyDef def;
        def.body = body;
        def.shape = shape;
        def.pose = {it.pos, it.angle, {1.0f, 1.0f}};
        def.isTrigger = it.trigger;
        def.layer = it.layer;
        def.userData = i;
        world.createProxy(def);
    }
    CountingListener listener;
    int stepIndex = 0;
    auto stepOnce = [&] {
        if (++stepIndex % kReverseEvery == 0)
            for (const auto b : movers) world.setVelocity(b, -world.velocity(b));
        world.step(kDt, &listener);
    };
    for (int i = 0; i < 10; ++i) stepOnce();
    listener.events = 0;
    std::int64_t contacts = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        stepOnce();
        contacts += std::int64_t(world.contactCount());
    }
    const double perStep = microsSince(start) / double(state.iterations());
    state.counters["contacts"] = benchmark::Counter(double(contacts), benchmark::Counter::kAvgIterations);
    state.counters["events"] = benchmark::Counter(double(listener.events), benchmark::Counter::kAvgIterations);
    state.counters["movers"] = double(movers.size());
    // The goal is for the busy scene with the resting bodies apart from each
    // other's zones; with them standing in the zones every step also carries
    // three times the contacts, and that case is measured without one.
    if (state.range(0) == 5000 && state.range(1) == 500 && state.range(2) == 0) setGoal(state, kMovingWorldGoalUs);
    setBox2dRatio(state, perStep);
}

class B2Listener : public b2ContactListener {
public:
    std::int64_t events = 0;
    void BeginContact(b2Contact* c) override {
        ++events;
        benchmark::DoNotOptimize(c);
    }
    void EndContact(b2Contact* c) override {
        ++events;
        benchmark::DoNotOptimize(c);
    }
};

// Box2D's world on the scene, stepped as the benchmarks step theirs.
class Box2DScene {
public:
    Box2DScene(int count, int movers, bool restTouches) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContinuousPhysics(false); // sensors take no time of impact; spare the peer the pass
        world_.SetContactListener(&listener_);
        for (const Item& it : makeScene(count, movers, restTouches)) {
            b2BodyDef bd;
            bd.type = it.moving ? b2_dynamicBody : b2_staticBody;
            bd.position.Set(it.pos.x, it.pos.y);
            bd.angle = it.angle;
            bd.gravityScale = 0.0f;
            bd.linearVelocity.Set(it.velocity.x, it.velocity.y);
            b2Body* body = world_.CreateBody(&bd);
            if (it.moving) movers_.push_back(body);
            b2FixtureDef fd;
            fd.isSensor = it.trigger;
            fd.density = 1.0f;
            b2PolygonShape poly;
            b2CircleShape circle;
            if (it.kind == Kind::Circle) {
                circle.m_radius = it.size.x * 0.5f;
                fd.shape = &circle;
            } else {
                // Box2D's world has no capsule; its box is the nearest like-for-like.
                poly.SetAsBox(it.size.x * 0.5f, it.size.y * 0.5f);
                fd.shape = &poly;
            }
            body->CreateFixture(&fd);
        }
        for (int i = 0; i < 10; ++i) step();
        listener_.events = 0;
    }

    void step() {
        if (++stepIndex_ % kReverseEvery == 0)
            for (b2Body* b : movers_) b->SetLinearVelocity(-b->GetLinearVelocity());
        world_.Step(kDt, 8, 3);
        std::int64_t n = 0;
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) {
                ++n;
                benchmark::DoNotOptimize(c->GetFixtureA());
            }
        touching_ = n;
    }
    std::int64_t touching() const { return touching_; }
    std::int64_t events() const { return listener_.events; }
    std::size_t movers() const { return movers_.size(); }

private:
    b2World world_;
    B2Listener listener_;
    std::vector<b2Body*> movers_;
    int stepIndex_ = 0;
    std::int64_t touching_ = 0;
};

// Timed once per scene for the ratios: enough steps for a steady figure.
double box2dStepMicros(int count, int movers, bool restTouches) {
    static std::map<std::tuple<int, int, bool>, double> timed;
    const auto key = std::make_tuple(count, movers, restTouches);
    if (auto it = timed.find(key); it != timed.end()) return it->second;
    Box2DScene scene(count, movers, restTouches);
    int steps = 0;
    const Clock::time_point start = Clock::now();
    while (steps < 20 || (microsSince(start) < 200'000.0 && steps < 100'000)) {
        scene.step();
        ++steps;
    }
    return timed[key] = microsSince(start) / steps;
}

void BM_Box2DWorldStep(benchmark::State& state) {
    Box2DScene scene(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    std::int64_t contacts = 0;
    for (auto _ : state) {
        scene.step();
        contacts += scene.touching();
    }
    state.counters["contacts"] = benchmark::Counter(double(contacts), benchmark::Counter::kAvgIterations);
    state.counters["events"] = benchmark::Counter(double(scene.events() + contacts), benchmark::Counter::kAvgIterations);
    state.counters["movers"] = double(scene.movers());
}

// The same scene as game objects: the physics service's whole fixed step, with
// reading fields and changed transforms, moving the dynamic bodies' objects and
// calling the contact callbacks of every component on both sides.
void BM_PhysicsServiceStep(benchmark::State& state) {
    const auto items = makeScene(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    engine::Game game;
    engine::PackSettings settings;
    settings.layerMatrix.fill(~0u);
    settings.layerMatrix[kRestApartLayer] &= ~(1u << kZoneLayer);
    settings.layerMatrix[kZoneLayer] &= ~(1u << kRestApartLayer);
    game.usePack(engine::Pack::fromSettings(settings));
    for (const Item& it : items) {
        engine::GameObject* o = game.createObject("Body");
        o->setLayer(it.layer);
        o->setPosition({it.pos.x, it.pos.y, 0.0f});
        o->setLocalRotation(glm::angleAxis(it.angle, engine::Vec3(0, 0, 1)));
        auto* rb = o->addComponent<engine::Rigidbody2D>();
        rb->bodyType = it.moving ? engine::BodyType::Dynamic : engine::BodyType::Static;
        rb->gravityScale = 0.0f;
        rb->velocity = it.velocity;
        engine::Collider* c = nullptr;
        switch (it.kind) {
        case Kind::Box: {
            auto* b = o->addComponent<engine::BoxCollider2D>();
            b->size = it.size;
            c = b;
            break;
        }
        case Kind::Circle: {
            auto* b = o->addComponent<engine::CircleCollider2D>();
            b->radius = it.size.x * 0.5f;
            c = b;
            break;
        }
        case Kind::Capsule: {
            auto* b = o->addComponent<engine::CapsuleCollider2D>();
            b->size = it.size;
            c = b;
            break;
        }
        }
        c->isTrigger = it.trigger;
    }
    auto* physics = game.service<engine::PhysicsService>();
    std::vector<engine::Rigidbody2D*> movers;
    for (auto* rb : game.findAll<engine::Rigidbody2D>())
        if (rb->bodyType == engine::BodyType::Dynamic) movers.push_back(rb);
    int stepIndex = 0;
    auto stepOnce = [&] {
        if (++stepIndex % kReverseEvery == 0)
            for (auto* rb : movers) rb->velocity = -rb->velocity.get();
        physics->physicsStep(kDt);
    };
    for (int i = 0; i < 10; ++i) stepOnce();
    std::int64_t contacts = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        stepOnce();
        contacts += std::int64_t(physics->world().contactCount());
    }
    const double perStep = microsSince(start) / double(state.iterations());
    state.counters["contacts"] = benchmark::Counter(double(contacts), benchmark::Counter::kAvgIterations);
    state.counters["movers"] = double(movers.size());
    if (state.range(0) == 5000 && state.range(1) == 0) setGoal(state, kRestingServiceGoalUs);
    setBox2dRatio(state, perStep);
}

// {bodies, movers, resting bodies stand in floors and masks}: a tenth moving,
// and none (an idle scene), from 500 to 20,000 bodies.
void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bodies", "movers", "restTouch"});
    for (int n : {500, 5000, 20000}) b->Args({n, n / 10, 1});
    for (int n : {500, 5000, 20000}) b->Args({n, 0, 1});
    b->Unit(benchmark::kMicrosecond);
}
// The cost follows the movers and the contacts, not the bodies at rest:
// resting bodies apart from the zones; four times the bodies at rest around
// the same 500 movers.
void scaling(benchmark::internal::Benchmark* b) {
    b->Args({5000, 500, 0})->Args({20000, 500, 0})->Args({20000, 500, 1});
}

BENCHMARK(BM_TriggerWorldStep)->Apply(sizes)->Apply(scaling);
BENCHMARK(BM_Box2DWorldStep)->Apply(sizes)->Apply(scaling);
BENCHMARK(BM_PhysicsServiceStep)->Apply(sizes)->Apply(scaling);

} // namespace

BENCHMARK_MAIN();
