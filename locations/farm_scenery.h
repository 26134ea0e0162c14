#pragma once
// The farm's moving scenery: blinking pony faces, pony manes a hair-dye
// bottle recolours, a windmill's turning sails and clouds drifting across the
// sky. None of it outlives the level: it restarts with each load. (The farm
// animals' sleeping faces are props/farm_animal_face.h.)
//
// - FARM_Animal_PonyFace: each time it becomes active it fires "Blink" on
//   myAnimator, draws timeStep, a whole number of seconds from minimumDelay up
//   to but not including maximumDelay, waits that long and blinks again, for
//   as long as it stays active. A range that is empty or starts below one
//   second is a content error: it is logged and the pause becomes
//   minimumDelay, never less than one second, so the face never blinks every
//   frame.
// - FARM_Pony_Hair (on the pony's root, beside its collider): a contact that
//   begins with a collider tagged "Bottle" whose Prop_Bottle (on it or a
//   parent) is a hair dye, while the pony is not held (its draw group is not
//   on "Selected"), plays myAudioSource and myParticleSystem and tints the
//   mane, mySpriteRenderer, with the bottle's liquidColor. Any other bottle,
//   or a held pony, changes nothing.
// - FARM_Windmill: on its first frame m_Speed becomes 20 and m_WorldSpace
//   true, and the sails turn by 60 degrees; every frame they turn about z by
//   m_Speed x frame time degrees, about the world's z while m_WorldSpace is
//   set and about their own otherwise (the same turn for sails that stand
//   upright in the picture). The game takes no keyboard input, only fingers,
//   so there is no key that toggles m_WorldSpace; it stays a scene-data field.
// - FARM_Clouds: every frame each cloud whose x is below rightBorder moves
//   m_Speed world units along its own x axis (a step per frame, not per
//   second); one at or past rightBorder is put back at (leftBorder, its y, 0).
//   A cloud left unset in the list is passed over (and named in the log once).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

class FARM_Animal_PonyFace : public engine::Component {
    DH_COMPONENT(FARM_Animal_PonyFace, engine::Component)
public:
    engine::Ref<engine::Animator> myAnimator;
    int minimumDelay = 3;
    int maximumDelay = 7;
    int timeStep = 0; ///< the pause before the next blink, in seconds

    void onEnable() override;
    void onDisable() override;
    /// Fires "Blink" and draws the next pause.
    void Blink();
    static void describe(engine::Describe<FARM_Animal_PonyFace>& d);

private:
    engine::Sequence BlinkAgain();
    engine::SequenceHandle loop_;
};

class FARM_Pony_Hair : public engine::Component {
    DH_COMPONENT(FARM_Pony_Hair, engine::Component)
public:
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< the mane
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::ParticleSystem> myParticleSystem;
    engine::Ref<engine::SortingGroup> mySortingGroup; ///< the pony's draw group

    void onContactBegin(engine::Collider& other) override;
    static void describe(engine::Describe<FARM_Pony_Hair>& d);
};

class FARM_Windmill : public engine::Component {
    DH_COMPONENT(FARM_Windmill, engine::Component)
public:
    engine::Ref<engine::GameObject> Sails;
    float m_Speed = 20.0f; ///< degrees per second
    bool m_WorldSpace = true;

    void onFirstFrame() override;
    void onUpdate() override;
    static void describe(engine::Describe<FARM_Windmill>& d);

private:
    void turn(float degrees);
    bool warned_ = false;
};

class FARM_Clouds : public engine::Component {
    DH_COMPONENT(FARM_Clouds, engine::Component)
public:
    std::vector<engine::Ref<engine::GameObject>> clouds;
    float leftBorder = -25.0f;  ///< world x
    float rightBorder = 25.0f;  ///< world x
    float m_Speed = 0.005f;     ///< world units per frame

    void onUpdate() override;
    static void describe(engine::Describe<FARM_Clouds>& d);

private:
    bool warned_ = false;
};
