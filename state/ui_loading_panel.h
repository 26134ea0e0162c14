#pragma once
// UI_LoadingPanel: a loading panel left in a level's scene data; it hides its
// own object as soon as it is created, so the player never sees it there.
#include "engine/core/component.h"

class UI_LoadingPanel : public engine::Component {
    DH_COMPONENT(UI_LoadingPanel, engine::Component)
  public:
    void onCreate() override;

    static void describe(engine::Describe<UI_LoadingPanel>&) {}
};
