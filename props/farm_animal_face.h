#pragma once
// FARM_Animal_Face: a farm animal's face, with open and closed eyes and a
// sleep effect (drifting "z"s). Prop_Controller calls Sleep for animals of
// type barn: Sleep(true) when one lands on a barn's straw (floor -2, tagged
// "SleepArea"), Sleep(false) when a finger picks it up and when its level
// loads again.
//
// Sleep(true) plays FarmAnimalPE, hides the open eyes and shows the closed
// ones; Sleep(false) stops the effect and shows the open eyes again. An eye
// left unset in the scene data is named in the log once per call and the
// other eyes still change.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/type_info.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

class FARM_Animal_Face : public engine::Component {
    DH_COMPONENT(FARM_Animal_Face, engine::Component)
public:
    engine::Ref<engine::GameObject> leftOpen, rightOpen, leftClosed, rightClosed;
    engine::Ref<engine::ParticleSystem> FarmAnimalPE;

    /// Closes the eyes (true) or opens them (false).
    void Sleep(bool state);
    static void describe(engine::Describe<FARM_Animal_Face>& d);

private:
    void show(engine::Ref<engine::GameObject>& eye, const char* field, bool visible, std::string& missing);
};
