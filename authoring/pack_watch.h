#pragma once
// Authoring at speed: a game that watches its pack. When a file of the pack
// folder, or of a library pack it uses, is added, removed or written, the pack
// is loaded and validated anew (every scene built, every layout check run).
// Clean, it replaces the running pack: the run starts again from scene 0, the
// level that was shown is loaded again and the camera goes back where it was.
// With problems, the running game goes on as it was and the problems are shown
// on the screen (a UI text across the top) until a change fixes them.
//
// The files are looked at by their write times and sizes, at most every
// `interval` seconds of wall-clock time, so that a frame costs nothing extra.
#include "engine/core/content_error.h"
#include "engine/core/game.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace authoring {

/// The files under some folders, as last seen.
class PackFiles {
public:
    explicit PackFiles(std::vector<std::filesystem::path> roots);
    /// The pack's own folder and the folders of the library packs it builds on.
    static std::vector<std::filesystem::path> foldersOf(const engine::Pack& pack);
    /// True when a file was added, removed or written since the last call (or since creation).
    bool changed();

private:
    struct Seen {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Seen&) const = default;
    };
    std::map<std::string, Seen> look() const;
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Seen> seen_;
};

class PackWatch {
public:
    enum class Outcome { Unchanged, Reloaded, Problems };

    /// Watches the pack `game` runs, given by the path or name it was loaded from.
    PackWatch(engine::Game& game, std::string packPathOrName, double interval = 0.3);

    /// Looks at the files when the interval has passed (or at once with `now`), and reloads.
    Outcome poll(bool now = false);
    /// The problems of the last change that could not be loaded; empty after a clean one.
    const engine::ContentErrors& problems() const { return problems_; }

    /// The name of the top-level object that shows the problems.
    static constexpr const char* kProblemsObject = "Pack problems";

private:
    void showProblems();
    void hideProblems();

    engine::Game& game_;
    std::string pack_;
    PackFiles files_;
    std::chrono::duration<double> interval_;
    std::chrono::steady_clock::time_point lastLook_;
    engine::ContentErrors problems_;
};

} // namespace authoring
