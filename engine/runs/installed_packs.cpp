/*
 * Lists the packs of a content folder that count as locations, in a fixed order.
 * installedLocationPacks offers each subfolder to readInstalledPack, which turns down those
 * without a readable pack.json object, the home pack and libraries. A missing or unusable picture
 * is no ground for refusal: the pack is still listed, with a warning in place of the picture.
 */
#include "engine/runs/installed_packs.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#ifndef DH_SOURCE_DIR
#define DH_SOURCE_DIR "."
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 12> kLocationOrder = {"town",  "hospital", "mall",   "school",    "tower", "airport",
                                                        "farm",  "island",   "hotel",  "halloween", "xmas",  "village"};

size_t rank(const std::string& name) {
    auto it = std::find(kLocationOrder.begin(), kLocationOrder.end(), name);
    return static_cast<size_t>(it - kLocationOrder.begin()); // others share the last rank
}

// Compares path text only, so both arguments must already be canonical: seen from /c/town,
// /c/mall/a.png becomes ../mall/a.png and is refused.
bool inside(const fs::path& root, const fs::path& file) {
    auto rel = file.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

} // namespace

fs::path contentFolder() {
    fs::path shipped = fs::path(DH_SOURCE_DIR) / "content";
    if (fs::is_directory(shipped)) return shipped;
    return fs::path("content");
}

bool readInstalledPack(const fs::path& packFolder, InstalledPack& out) {
    std::ifstream in(packFolder / "pack.json", std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) return false;
    out = {};
    out.name = packFolder.filename().string();
    if (out.name == kHomePack) return false;
    if (auto lib = j.find("library"); lib != j.end() && lib->is_boolean() && lib->get<bool>()) return false;
    out.folder = fs::weakly_canonical(packFolder);
    auto pic = j.find("picture");
    if (pic == j.end()) {
        out.warning = "pack.json names no \"picture\" for the home screen";
    } else if (!pic->is_string() || pic->get<std::string>().empty()) {
        out.warning = "pack.json: \"picture\" is a sprite file inside the pack";
    } else {
        // Joining with an absolute picture path drops the pack folder, and canonicalising resolves
        // links and .. parts, so the inside test sees where the file really lies.
        fs::path file = fs::weakly_canonical(out.folder / pic->get<std::string>());
        if (!inside(out.folder, file))
            out.warning = "pack.json: the picture '" + pic->get<std::string>() + "' lies outside the pack";
        else if (!fs::is_regular_file(file))
            out.warning = "pack.json: the picture '" + pic->get<std::string>() + "' does not exist";
        else
            out.picture = file;
    }
    return true;
}

std::vector<InstalledPack> installedLocationPacks(const fs::path& folder) {
    std::vector<InstalledPack> packs;
    std::error_code ec;
    // Passing the error code makes a folder that cannot be opened yield an empty list instead of
    // an exception.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        InstalledPack p;
        if (e.is_directory(ec) && readInstalledPack(e.path(), p)) packs.push_back(std::move(p));
    }
    // The directory walk promises no order. Here town ranks 0 and village 11, while names outside
    // the list all rank 12 and are ordered by name.
    std::sort(packs.begin(), packs.end(), [](const InstalledPack& a, const InstalledPack& b) {
        size_t ra = rank(a.name), rb = rank(b.name);
        return ra != rb ? ra < rb : a.name < b.name;
    });
    return packs;
}

} // namespace engine
