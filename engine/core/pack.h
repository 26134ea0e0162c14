#pragma once
// A pack is one game build: project settings, scenes by index (0 is the map),
// templates and asset files, all in one folder:
//
//   town/pack.json         settings and the scene list
//   town/scenes/*.json     scenes
//   town/templates/**.json templates, named by their path without ".json"
//   town/art, sounds, ...  assets, named by their path inside the pack
//
// A pack may build on library packs (content/common holds the characters,
// common props, UI, sounds and shared art of every location): pack.json lists
// them by folder name, they are looked up beside the pack's own folder, and
// their templates and files are named with the library's prefix,
// "@common/characters/cat" or "@common/art/ui/map_button.svg".
//
// The file formats are described in content/README.md.
#include "engine/core/asset.h"
#include "engine/core/content_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// A template: a prototype object tree that scene data and code copy.
class Template {
public:
    Template(std::string name, std::string file, std::unique_ptr<GameObject> root);
    ~Template();
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const GameObject& root() const { return *root_; }
    /// Null while a pack's templates are still being read.
    const GameObject* rootPtr() const { return root_.get(); }
    void setRoot(std::unique_ptr<GameObject> root);

private:
    std::string name_, file_;
    std::unique_ptr<GameObject> root_;
};

struct PackSettings {
    std::string name;
    std::vector<std::string> tags;            ///< "Untagged" first
    std::vector<std::string> drawLayers;      ///< in drawing order, back to front; "Default" first
    std::array<std::string, 32> physicsLayers; ///< names by number; "" for unused numbers
    std::array<uint32_t, 32> layerMatrix{};   ///< bit j of entry i: layers i and j may meet
    uint32_t queryIgnoredLayers = 0;          ///< layers point queries skip
    float fixedStep = 0.02f;
    int maxFixedStepsPerFrame = 5;
    float cameraHalfHeight = 5;
    std::vector<std::string> scenes;          ///< scene files by index
    bool library = false;                     ///< a library pack: templates and files for other packs, no scenes
    std::vector<std::string> libraries;       ///< the library packs this pack builds on, by folder name
};

class Pack {
public:
    /// Loads a pack folder (or the name of a folder under content/) with all
    /// its templates. Returns null when the settings or any template are bad.
    static std::unique_ptr<Pack> load(const std::string& pathOrName, ContentErrors& errors);
    /// A pack from settings alone (tests build scenes in code on it).
    static std::unique_ptr<Pack> fromSettings(PackSettings settings, std::filesystem::path root = {});
    /// Where a pack name resolves: the folder itself, or content/<name> beside the sources.
    static std::filesystem::path resolveFolder(const std::string& pathOrName);
    ~Pack();

    const PackSettings& settings() const { return settings_; }
    const std::filesystem::path& root() const { return root_; }
    int sceneCount() const { return static_cast<int>(settings_.scenes.size()); }

    int drawLayerIndex(std::string_view name) const; ///< -1 when unknown
    int physicsLayerByName(std::string_view name) const; ///< -1 when unknown
    bool hasTag(std::string_view tag) const;
    bool layersMeet(int a, int b) const { return (settings_.layerMatrix[a & 31] >> (b & 31)) & 1u; }

    const Template* findTemplate(std::string_view name) const;
    /// The pack's own templates (not its libraries').
    std::vector<const Template*> templates() const;

    /// "@name/" for a library pack: how other packs name its templates and files. Empty otherwise.
    const std::string& prefix() const { return prefix_; }
    /// A name of this pack's as other packs write it: the prefix put before names of its own.
    std::string qualified(std::string_view name) const;
    /// The library pack a name such as "@common/props/apple" points into, and the rest of the
    /// name inside it; null when the name has no library prefix. `known` tells whether the
    /// prefix names a library this pack uses (a bad prefix is an error, not a local name).
    const Pack* libraryOf(std::string_view name, std::string_view& rest, bool& known) const;
    /// The libraries this pack builds on, in the order pack.json lists them.
    std::vector<const Pack*> libraries() const;
    /// Adds a template built in code (tests).
    const Template* addTemplate(std::string name, std::unique_ptr<GameObject> root);

    /// The absolute path of a file named inside the pack; false (with a reason)
    /// when the name leaves the pack or the file is missing.
    bool resolveAsset(std::string_view relative, std::filesystem::path& out, std::string& error) const;
    /// Loads (once, then shared) an asset of the given kind.
    std::shared_ptr<const void> loadAsset(const AssetKind& kind, std::string_view relative, std::string& error) const;

    /// Builds a scene's objects detached from any game; empty with errors when it is bad.
    std::vector<std::unique_ptr<GameObject>> buildScene(int index, ContentErrors& errors) const;
    /// Builds objects from scene-file text (tests, tools).
    std::vector<std::unique_ptr<GameObject>> buildSceneText(std::string_view text, std::string_view fileName,
                                                            ContentErrors& errors) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    Pack();
    static std::unique_ptr<Pack> loadFolder(const std::filesystem::path& root, ContentErrors& errors,
                                            std::vector<std::filesystem::path>& loading,
                                            const std::string& prefix = "");
    bool loadLibraries(const std::vector<std::string>& names, ContentErrors& errors,
                       std::vector<std::filesystem::path>& loading);
    PackSettings settings_;
    std::filesystem::path root_;
    std::string prefix_;
    std::vector<std::unique_ptr<Pack>> libraries_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
