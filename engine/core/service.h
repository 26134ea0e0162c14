#pragma once
// Engine services: the parts of the engine outside the core (input, physics,
// audio, drawing) that the frame loop calls at fixed points. Each area
// registers a factory once; every Game makes one of each, in priority order
// (lower first), and calls them in that order at each point.
#include <functional>
#include <memory>
#include <typeindex>

namespace engine {

class Game;

class Service {
public:
    virtual ~Service() = default;
    /// Frame step 1: take this frame's input.
    virtual void beginFrame() {}
    /// Inside each fixed step, after the fixed-step callbacks.
    virtual void physicsStep(float dt) {}
    /// After pending destructions took effect: draw, play, present.
    virtual void endFrame() {}
    /// After a scene load, before the scene-loaded notification.
    virtual void sceneLoaded() {}
};

using ServiceFactory = std::function<std::unique_ptr<Service>(Game&)>;

/// Registers a service made for every Game; returns true so it can initialise a static.
bool registerService(std::type_index type, int priority, ServiceFactory factory);

/// In one .cpp of an area: DH_REGISTER_SERVICE(PhysicsService, 20). The type
/// needs a constructor taking Game&.
#define DH_REGISTER_SERVICE(Type, priority)                                                         \
    static const bool dhServiceRegistered_##Type = ::engine::registerService(                       \
        typeid(Type), priority, [](::engine::Game& g) { return std::unique_ptr<::engine::Service>(new Type(g)); })

} // namespace engine
