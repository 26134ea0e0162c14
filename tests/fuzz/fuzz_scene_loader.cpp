// Fuzz target for the scene loader: the input is the text of a scene file,
// read against a small pack with one template. Nothing may crash, leak or hang.
#include "engine/core/game.h"
#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

engine::Pack& fuzzPack() {
    static std::unique_ptr<engine::Pack> pack = [] {
        engine::PackSettings s;
        s.name = "fuzz";
        s.tags = {"Chair", "Bed"};
        s.drawLayers = {"Floor01", "Selected"};
        s.physicsLayers[8] = "LayerTappable";
        s.physicsLayers[12] = "LayerDoll";
        auto p = engine::Pack::fromSettings(s);
        auto root = std::make_unique<engine::GameObject>("Cup");
        root->setParent(nullptr);
        auto handle = std::make_unique<engine::GameObject>("Handle");
        handle.release()->setParent(root.get(), false);
        p->addTemplate("props/cup", std::move(root));
        return p;
    }();
    return *pack;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::setEcho(false);
        return true;
    }();
    (void)quiet;
    engine::ContentErrors errors;
    auto objects = fuzzPack().buildSceneText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                             errors);
    // What loads must also copy and go into a game and out again.
    if (!objects.empty()) {
        engine::Game game;
        game.usePack(engine::Pack::fromSettings(fuzzPack().settings()));
        auto added = game.addObjects(std::move(objects));
        for (auto* o : added) game.instantiate(*o);
        game.frame(0.02);
    }
    engine::Log::clear();
    return 0;
}
