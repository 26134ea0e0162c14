#pragma once
// Doll_Mouth: the mouth below a character's head: eating, medication and the
// sick or healthy face. Its sprite renderer is the one on its own object.
// Food and drink released over the mouth call EatSomething / EatMedication /
// GetSick. A "Food" collider entering or leaving the mouth, and a "Drink"
// collider entering it, are told through their OverMouth.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

class Doll_Mouth : public engine::Component {
    DH_COMPONENT(Doll_Mouth, engine::Component)
public:
    engine::Ref<engine::ParticleSystem> myParticleSystem; ///< scene: played when eating
    engine::Ref<engine::Collider> myCollider;             ///< scene: the mouth's trigger
    engine::Ref<engine::AudioSource> myAudioSource;       ///< scene: played when eating
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< taken from this object on the first frame
    engine::Asset<engine::Sprite> healthyFace, sickFace;  ///< scene

    void EatSomething();
    /// Eats, shows the healthy face and gives the character its own face colour back.
    void EatMedication();
    void GetSick();

    void onFirstFrame() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Doll_Mouth>& d);
};
