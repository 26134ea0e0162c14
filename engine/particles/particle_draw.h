#pragma once
// Hands live particles to the scene drawer, sorted among the sprites.
//
// Each Game keeps its own list of the particle systems that are enabled on
// active objects: a system joins it in onEnable and leaves it in onDisable
// (which every destruction goes through), so the list holds exactly the
// systems that may draw, and several Games in one process never see each
// other's effects.
#include <cstddef>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Game;
class ParticleSystem;

class ParticleRegistry : public Service {
public:
    explicit ParticleRegistry(Game&) {}
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    /// In the order they were enabled.
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    std::vector<ParticleSystem*> systems_;
};

} // namespace engine
