#pragma once
// CameraCollider: names the current scene's camera collider. After every
// scene load it hands that collider to every character of the persistent
// character list, which switches it off while a character glides back into
// the drawer.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class BoxCollider2D;
}

class CameraCollider : public engine::Component {
    DH_COMPONENT(CameraCollider, engine::Component)
public:
    /// The box collider characters use as their camera collider (scene data).
    engine::Ref<engine::BoxCollider2D> myBoxCollider;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::Describe<CameraCollider>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};
