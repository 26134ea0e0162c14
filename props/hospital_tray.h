#pragma once
// HOSPITAL_Tray: a meal tray prop with an XMAS_Plate among its children and up
// to three food props lying on it (a tray template comes with its food on the
// plate). The cabinets persist that food when they release a tray; the
// scene-load rules put it back in place when the tray is shown again. A slot
// the plate leaves empty adds nothing to the persistent prop list.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HOSPITAL_Tray : public engine::Component {
    DH_COMPONENT(HOSPITAL_Tray, engine::Component)
public:
    engine::Ref<engine::GameObject> foodProp01, foodProp02, foodProp03; ///< scene

    /// Persists the food props lying on a tray a cabinet has just created.
    void AddContentsOfTrayToPersistence();
    /// Puts the food back in place on the tray after the tray is shown again.
    void RepositionFoodProps();

    static void describe(engine::Describe<HOSPITAL_Tray>& d) {
        d.field("foodProp01", &HOSPITAL_Tray::foodProp01);
        d.field("foodProp02", &HOSPITAL_Tray::foodProp02);
        d.field("foodProp03", &HOSPITAL_Tray::foodProp03);
        d.op("AddContentsOfTrayToPersistence", &HOSPITAL_Tray::AddContentsOfTrayToPersistence);
        d.op("RepositionFoodProps", &HOSPITAL_Tray::RepositionFoodProps);
    }
};
