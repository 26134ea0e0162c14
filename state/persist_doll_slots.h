#pragma once
// PERSIST_Doll_01 ... PERSIST_Doll_06: per-character persistence for
// locations made of only levels 1 and 2. Each is a singleton of its own on
// one character's persistent object; a second copy (brought by a reload of
// the first scene) removes its object. On every scene load, with V the
// character's level:
// - in the drawer: restored to lastPosition in its own level unless the
//   player put it there (isInCD); parked again when it belongs to the other;
// - on a staircase: carried along by the floor it stands on (56, 55, 54);
// - otherwise: put back at lastPosition in its own level, parked in the other.
// Levels other than 1 and 2 leave the character where it is.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

class Doll_Controller;

/// What the six slot classes share; only the six can be named in scene data.
class PERSIST_Doll : public engine::Component {
    DH_COMPONENT(PERSIST_Doll, engine::Component)
public:
    int dollIsOnLevel = 0;
    engine::Vec3 lastPosition{0.0f, 0.0f, 0.0f}; ///< recorded from the object's position when created
    engine::Ref<Doll_Controller> MyDoll;         ///< scene

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The scene-load rules above for the level now active.
    void OnLevelFinishedLoading();

    static void describe(engine::Describe<PERSIST_Doll>& d);

protected:
    /// Applies the singleton rule of the concrete slot; false for a copy.
    virtual bool claimInstance() = 0;
    /// Whether this component is its slot's singleton.
    virtual bool isInstance() const = 0;

private:
    void park();
    engine::Event::Id sceneLoaded_ = 0;
};

#define DH_PERSIST_DOLL_SLOT(Name)                                                                   \
    class Name : public PERSIST_Doll {                                                               \
        DH_COMPONENT(Name, PERSIST_Doll)                                                             \
    public:                                                                                          \
        static inline engine::RunRef<Name> instance;                                                      \
                                                                                                     \
    protected:                                                                                       \
        bool claimInstance() override;                                                               \
        bool isInstance() const override { return instance.get() == this; }                         \
    };

DH_PERSIST_DOLL_SLOT(PERSIST_Doll_01)
DH_PERSIST_DOLL_SLOT(PERSIST_Doll_02)
DH_PERSIST_DOLL_SLOT(PERSIST_Doll_03)
DH_PERSIST_DOLL_SLOT(PERSIST_Doll_04)
DH_PERSIST_DOLL_SLOT(PERSIST_Doll_05)
DH_PERSIST_DOLL_SLOT(PERSIST_Doll_06)

#undef DH_PERSIST_DOLL_SLOT
