#pragma once
// PERSIST_DOLLS: the run-long list of every character of the game, whose
// index is the character's dollID, and the levels before and after the most
// recent scene load.
//
// Only the list and the singleton live here for now; parking, restoring and
// seating the characters after a scene load is added with the cross-scene
// persistence work, which also maintains lastScene and thisScene.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine {
class BoxCollider2D;
}

class PERSIST_DOLLS : public engine::Component {
    DH_COMPONENT(PERSIST_DOLLS, engine::Component)
public:
    static inline engine::Ref<PERSIST_DOLLS> instance;

    /// Every character of the game (scene data).
    std::vector<engine::Ref<engine::GameObject>> allDolls;
    int lastScene = 0;
    int thisScene = 0;

    /// Hands the current scene's camera collider to every character of `allDolls`
    /// (their `CameraCollider` field); called by the scene's CameraCollider after each load.
    void UpdateCameraCollider(engine::BoxCollider2D* collider);

    void onCreate() override;

    static void describe(engine::Describe<PERSIST_DOLLS>& d);
};
