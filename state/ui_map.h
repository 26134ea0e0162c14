#pragma once
// The small map UI: the town map's location buttons call UI_Map.LoadScene with
// their level, and the map button shown in every level calls
// UI_Button_Map.LoadMap. Both load at once, without the loading curtain.
//
// An open character drawer is closed at once first: the camera would
// otherwise arrive in the next scene lowered by the drawer while the
// controller's drawer state stayed open.
#include "engine/core/component.h"

class UI_Map : public engine::Component {
    DH_COMPONENT(UI_Map, engine::Component)
public:
    /// Loads the given level (at the end of this frame).
    void LoadScene(int level);

    static void describe(engine::Describe<UI_Map>& d) { d.op("LoadScene", &UI_Map::LoadScene); }
};

class UI_Button_Map : public engine::Component {
    DH_COMPONENT(UI_Button_Map, engine::Component)
public:
    /// Loads level 0, the map (at the end of this frame).
    void LoadMap();

    static void describe(engine::Describe<UI_Button_Map>& d) { d.op("LoadMap", &UI_Button_Map::LoadMap); }
};
