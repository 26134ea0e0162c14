#pragma once
// The location packs installed with the game, for the home screen: every
// content/<name>/pack.json that is not a library pack (`"library": true`, the
// shared characters, props and art) and not the home screen's own pack.
//
// Each location names its home-screen picture in pack.json ("picture": a
// sprite file inside the pack, its map in small). A pack without one, or whose
// picture is missing or lies outside it, is still listed, with no picture and
// a warning; the home screen then shows its stand-in.
//
// Order: the locations of the game in their fixed order (town, hospital, mall,
// school, tower, airport, farm, island, hotel, halloween, xmas, village), then
// any other pack by name.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct InstalledPack {
    std::string name;                  ///< the folder's name, what `play NAME` takes
    std::filesystem::path folder;
    std::filesystem::path picture;     ///< absolute; empty when the pack has none usable
    std::string warning;               ///< why there is no picture, or ""
};

/// The name of the home screen's pack.
inline constexpr const char* kHomePack = "home";

/// The folder the shipped packs live in (content/ of the source tree, else ./content).
std::filesystem::path contentFolder();

/// The location packs in `folder` (the shipped content folder by default), in home-screen order.
std::vector<InstalledPack> installedLocationPacks(const std::filesystem::path& folder = contentFolder());

/// Reads one pack folder's home-screen entry; false when it is a library pack,
/// the home pack, or no pack at all.
bool readInstalledPack(const std::filesystem::path& packFolder, InstalledPack& out);

} // namespace engine
