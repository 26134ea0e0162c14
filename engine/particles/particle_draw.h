#pragma once
// Hands live particles to the scene drawer, sorted among the sprites.
namespace engine {

class ParticleSystem;

/// Makes the system's particles drawn while it is enabled on an active object.
void registerForDrawing(ParticleSystem& system);

} // namespace engine
