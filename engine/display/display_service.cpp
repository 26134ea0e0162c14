#include "engine/core/game.h"
#include "engine/core/service.h"
#include "engine/display/display.h"

namespace engine {

namespace {
// A headless game's display is the size its options give; a windowed one's is
// set by the platform from the window.
class DisplayService : public Service {
public:
    explicit DisplayService(Game& game) {
        if (game.options().headless) Display::setResolution({game.options().displayWidth, game.options().displayHeight});
    }
};
} // namespace

DH_REGISTER_SERVICE(DisplayService, 5);

} // namespace engine
