#pragma once
// PERSIST_DOLLS: the run-long list of every character of the game, whose
// index is the character's dollID, and the levels before and after the most
// recent scene load.
//
// After every scene load it records the levels and runs each character's
// scene-load rules (Doll_Persistence::NINJAkitty) in list order.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine {
class BoxCollider2D;
}

class PERSIST_DOLLS : public engine::Component {
    DH_COMPONENT(PERSIST_DOLLS, engine::Component)
public:
    static inline engine::RunRef<PERSIST_DOLLS> instance;

    /// Every character of the game (scene data).
    std::vector<engine::Ref<engine::GameObject>> allDolls;
    int lastScene = 0;
    int thisScene = 0;

    /// Hands the current scene's camera collider to every character of `allDolls`
    /// (their `CameraCollider` field); called by the scene's CameraCollider after each load.
    void UpdateCameraCollider(engine::BoxCollider2D* collider);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The scene-loaded handler: levels recorded, then every character's rules.
    void OnLevelFinishedLoading();

    static void describe(engine::Describe<PERSIST_DOLLS>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};
