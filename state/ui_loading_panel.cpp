/*
 * Deactivates its own scene object during creation; nothing here reactivates it.
 */
#include "state/ui_loading_panel.h"

#include "engine/core/game_object.h"

void UI_LoadingPanel::onCreate() { gameObject().setActive(false); }
