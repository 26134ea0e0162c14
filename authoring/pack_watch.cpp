/*
 * Compares snapshots of a pack's files and swaps a changed pack into the running game.
 * PackWatch::poll asks PackFiles whether anything differs, loads and checks a second pack, then
 * either keeps the running one and shows the problems or rebuilds the run on the new one. The
 * checks have to come before the first object is destroyed, because nothing brings the old run
 * back after that.
 */
#include "authoring/pack_watch.h"

#include "authoring/layout_checks.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/ui/ui_text.h"

#include <system_error>

namespace authoring {

namespace fs = std::filesystem;

// The first snapshot is taken here, so only differences from this moment on count as changes.
PackFiles::PackFiles(std::vector<fs::path> roots) : roots_(std::move(roots)) { seen_ = look(); }

std::vector<fs::path> PackFiles::foldersOf(const engine::Pack& pack) {
    std::vector<fs::path> out{pack.root()};
    for (const engine::Pack* library : pack.libraries()) out.push_back(library->root());
    return out;
}

// Errors land in ec instead of being thrown: a file whose size can't be read is left out, and a
// failed step through the folders ends the walk of that root only.
std::map<std::string, PackFiles::Seen> PackFiles::look() const {
    std::map<std::string, Seen> out;
    std::error_code ec;
    for (const fs::path& root : roots_) {
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            Seen s{it->last_write_time(ec), it->file_size(ec)};
            if (!ec) out[it->path().string()] = s;
        }
        ec.clear();
    }
    return out;
}

// Asking uses the change up: the new snapshot replaces the old one, so a pack left broken is not
// validated again until its files differ once more.
bool PackFiles::changed() {
    auto now = look();
    if (now == seen_) return false;
    seen_ = std::move(now);
    return true;
}

PackWatch::PackWatch(engine::Game& game, std::string packPathOrName, double interval)
    : game_(game), pack_(std::move(packPathOrName)), files_(PackFiles::foldersOf(game.pack())),
      interval_(interval), lastLook_(std::chrono::steady_clock::now()) {}

PackWatch::Outcome PackWatch::poll(bool now) {
    const auto clock = std::chrono::steady_clock::now();
    // `now` skips only the wait; with no change in the files the result is still Unchanged.
    if (!now && clock - lastLook_ < interval_) return Outcome::Unchanged;
    lastLook_ = clock;
    if (!files_.changed()) return Outcome::Unchanged;

    // Validate first, on a pack of its own: the running game is touched only when it is clean.
    engine::ContentErrors errors;
    std::unique_ptr<engine::Pack> fresh = engine::Pack::load(pack_, errors);
    if (fresh) {
        auto scenes = buildScenes(*fresh, errors);
        // The layout checks read the built scenes, so they run only when loading and building
        // reported nothing.
        if (errors.empty()) checkLayout(*fresh, scenes, errors);
    }
    if (!fresh || !errors.empty()) {
        problems_ = std::move(errors);
        engine::log("watch: the pack has " + std::to_string(problems_.size()) + " problem" +
                    (problems_.size() == 1 ? "" : "s") + "; the game goes on as it was");
        showProblems();
        return Outcome::Problems;
    }
    problems_.clear();

    // Start the run again on the new pack, in the level that was shown, with the camera kept.
    const int level = game_.activeSceneIndex();
    engine::Camera* camera = engine::Camera::main();
    const bool hadCamera = camera != nullptr;
    // Copied by value, since the camera's object may go with the roots destroyed below.
    const engine::Vec3 cameraAt = hadCamera ? camera->gameObject().position() : engine::Vec3(0.0f);
    const std::vector<engine::GameObject*> roots = game_.roots();
    for (engine::GameObject* root : roots) game_.destroy(root);
    game_.frame(0.0); // the old objects go at the end of this frame, before their pack does
    game_.usePack(std::move(fresh));
    engine::ContentErrors loadErrors;
    // Scene 0 is loaded first and gets one frame before the level follows; if scene 0 was the one
    // shown, this load is enough.
    bool ok = game_.loadSceneNow(0, &loadErrors);
    if (ok && level > 0) {
        game_.frame(1.0 / 60.0);
        ok = game_.loadSceneNow(level, &loadErrors);
    }
    if (!ok) {
        problems_ = std::move(loadErrors);
        showProblems();
        return Outcome::Problems;
    }
    if (hadCamera)
        if (engine::Camera* again = engine::Camera::main()) again->gameObject().setPosition(cameraAt);
    engine::log("watch: reloaded level " + std::to_string(level) + " of " + game_.pack().settings().name);
    files_ = PackFiles(PackFiles::foldersOf(game_.pack())); // the libraries it uses may have changed
    hideProblems();
    return Outcome::Reloaded;
}

void PackWatch::showProblems() {
    engine::GameObject* shown = game_.find(kProblemsObject);
    if (!shown) {
        shown = game_.createObject(kProblemsObject);
        game_.markPersistent(*shown);
        auto* text = shown->addComponent<engine::UIText>();
        text->anchor = engine::UIAnchor::Stretch;
        text->alignment = engine::UITextAlign::Left;
        text->fontSize = 14.0f;
        text->color = engine::Color::rgba(0.75f, 0.0f, 0.0f, 1.0f);
    }
    std::string lines = "The pack has problems; the game goes on as it was:\n";
    size_t shownCount = 0;
    for (const engine::ContentError& e : problems_) {
        // With 15 problems, twelve are listed, then the thirteenth pass writes "... and 3 more"
        // and stops.
        if (++shownCount > 12) {
            lines += "... and " + std::to_string(problems_.size() - 12) + " more (dollhouse validate lists them all)\n";
            break;
        }
        lines += e.text() + "\n";
    }
    if (auto* text = shown->getComponent<engine::UIText>()) text->text = lines;
}

void PackWatch::hideProblems() {
    if (engine::GameObject* shown = game_.find(kProblemsObject)) game_.destroy(shown);
}

} // namespace authoring
