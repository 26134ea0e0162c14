#pragma once
// PERSIST_PROPS: the run-long list of every prop of the game and the
// templates a few fixtures create props from. Its scene object is the parent
// of loose props (the prop core puts them there), so they persist with it.
//
// After levels 1 to 7 load it runs every prop's scene-load rules
// (Prop_Controller::SAMURAIkitty) in list order: shown in its own level,
// hidden in place in the others.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/type_info.h"

#include <vector>

class PERSIST_PROPS : public engine::Component {
    DH_COMPONENT(PERSIST_PROPS, engine::Component)
public:
    static inline engine::RunRef<PERSIST_PROPS> instance;

    /// Every prop: those of the first scene (scene data) plus every prop the
    /// game creates later (cabinets, dispensers, parcels and generators append theirs).
    std::vector<engine::Ref<engine::GameObject>> allProps;
    /// The props a present can contain.
    std::vector<engine::TemplateRef> PresentProps;
    /// Delivery parcels created at the school front door.
    engine::TemplateRef iceCreamBag, pizzaBox, burgerBag;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The scene-loaded handler.
    void OnLevelFinishedLoading();

    static void describe(engine::Describe<PERSIST_PROPS>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};
