/*
 * Passes the tray's calls on to the XMAS_Plate found among its children; on a tray without a plate
 * both calls do nothing.
 */
#include "props/hospital_tray.h"

#include "engine/core/game_object.h"
#include "props/parcel_release.h"
#include "props/xmas_props.h"

void HOSPITAL_Tray::AddContentsOfTrayToPersistence() {
    XMAS_Plate* plate = gameObject().getComponentInChildren<XMAS_Plate>(true);
    if (!plate) return;
    // The plate's slots replace whatever the tray's own fields held before.
    foodProp01 = plate->firstProp;
    foodProp02 = plate->secondProp;
    foodProp03 = plate->thirdProp;
    for (engine::Ref<engine::GameObject>* food : {&foodProp01, &foodProp02, &foodProp03})
        parcels::listProp(food->get());
}

void HOSPITAL_Tray::RepositionFoodProps() {
    if (XMAS_Plate* plate = gameObject().getComponentInChildren<XMAS_Plate>(true)) plate->PositionFoodPropsOnTray();
}
