/*
 * Gives both map buttons one path that checks the level, closes an open drawer and requests the
 * load.
 */
#include "state/ui_map.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "input/camera_controller.h"

#include <string>

namespace {

void closeDrawerAndLoad(int level) {
    engine::Game& game = engine::game();
    // Tested before the drawer is touched, so a bad level changes nothing but the log.
    if (level < 0 || level >= game.pack().sceneCount()) {
        engine::log("UI_Map: there is no level " + std::to_string(level));
        return;
    }
    Camera_Controller* camera = Camera_Controller::instance.get();
    if (camera && camera->drawerIsOpen) camera->CloseCDInOneFrame();
    game.loadScene(level);
}

} // namespace

void UI_Map::LoadScene(int level) { closeDrawerAndLoad(level); }

void UI_Button_Map::LoadMap() { closeDrawerAndLoad(0); }
