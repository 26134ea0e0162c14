#pragma once
// UI_ServingButton: an in-scene serving button of the hotel and the tower
// (tea tables, pool terrace, restaurant, coffee shop, the shops' costume
// racks). A press plays the press sound, calls `operation` on `target` (a
// serving controller's ServeRamen, ServeCoffees, GenerateCostumes01 ...),
// then the face hides behind its waiting picture for 100 / `speed` seconds,
// like the town's generator buttons: one press lays one set, so a child
// tapping away does not bury the counter in copies.
//
// Scene data: the face (UnclickedButton01) carries the collider and a
// UI_CabinetUnlockButton calling ButtonPressed on this object, so the hidden
// face is what keeps a cooling button from being pressed; RadialTimer01 is
// the waiting picture, LoadingBar01 (optional) an image whose fill shows the
// wait.
//
// Bad content: no target or an operation the target does not have logs
// "Problem inside UI_ServingButton > ButtonPressed: ..." naming the object;
// the sound and the wait still run, as on a level a generator does not serve.
#include "locations/generator_buttons.h"

#include <string>

class UI_ServingButton : public CooldownButton {
    DH_COMPONENT(UI_ServingButton, CooldownButton)
  public:
    engine::Ref<engine::GameObject> target; ///< the serving controller's object (scene data)
    std::string operation;                  ///< its serving operation (scene data)

    void ButtonPressed();
    static void describe(engine::Describe<UI_ServingButton>& d);
};
