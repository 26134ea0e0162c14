/*
 * Turns a pack folder into settings, library packs and template prototypes, and builds scenes and
 * loads assets from it on demand. Loading reads pack.json, loads the named libraries by the same
 * route, lays the pack's settings over theirs, checks the two fit, and then parses and builds the
 * templates. Problems collect in a ContentErrors list, and a load that added to it yields null.
 * Names that begin with '@' are routed by libraryOf to the pack that owns them, so each pack
 * caches its own assets. Parsed scenes are shared between packs in the process.
 */
#include "engine/core/pack.h"

#include "engine/core/detail/pack_impl.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>

#ifndef DH_SOURCE_DIR
// Without a build setting the source folder is the working directory, and the second and third
// places resolveFolder tries are then the same folder.
#define DH_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;

namespace engine {

// The root may be null: loadFolder makes every holder empty first and templateRoot fills it
// through setRoot once the prototype is built.
Template::Template(std::string name, std::string file, std::unique_ptr<GameObject> root)
    : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
Template::~Template() = default;
void Template::setRoot(std::unique_ptr<GameObject> root) { root_ = std::move(root); }

// Impl keeps a raw pointer back to its pack, through which templateRoot and templateHolder reach
// the libraries and the template holders.
Pack::Pack() : impl_(std::make_unique<Impl>()) { impl_->pack = this; }
Pack::~Pack() = default;

namespace {

// A scene file parsed once for every run of the process that plays it: the
// home screen keeps a run per location entered, and each run of the same pack
// reads the same scenes. Keyed by the file's real path and checked against its
// text, so a file changed on disk between two runs is parsed anew; held weakly,
// so a document goes with the last run that read it.
struct SharedScene {
    // The hash and the size must both match before a stored document is reused, so two texts with
    // the same hash but different lengths are still told apart.
    size_t textHash = 0;
    size_t textSize = 0;
    detail::Json doc;
};

// Returns the parsed document, or null with the errors added when the text does not parse; a
// failed parse is not stored. The pointer returned aims at the document inside the SharedScene but
// shares ownership of the whole, so the weak entry in the map stays alive for as long as a caller
// keeps the document.
std::shared_ptr<const detail::Json> sharedSceneDoc(const fs::path& full, const std::string& text,
                                                   const std::string& file, ContentErrors& errors) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const SharedScene>> docs;
    std::error_code ec;
    fs::path real = fs::weakly_canonical(full, ec);
    // The real path makes different spellings of one file share an entry. When it cannot be worked
    // out, the path as given serves as the key.
    const std::string key = ec ? full.string() : real.string();
    const size_t hash = std::hash<std::string_view>{}(text);
    // Held through the parse too, so two threads that ask for the same scene parse it once and the
    // second finds the entry.
    std::lock_guard lock(mutex);
    if (auto it = docs.find(key); it != docs.end())
        if (auto hit = it->second.lock(); hit && hit->textHash == hash && hit->textSize == text.size())
            return {hit, &hit->doc};
    // The list may already hold errors from earlier steps, so failure shows as growth, not as a
    // list that isn't empty.
    const size_t before = errors.size();
    auto scene = std::make_shared<SharedScene>();
    scene->doc = detail::parseJson(text, file, errors);
    if (errors.size() > before) return nullptr;
    scene->textHash = hash;
    scene->textSize = text.size();
    // Entries whose document has gone are removed before each insertion, which keeps the map from
    // gathering the key of every scene ever played.
    std::erase_if(docs, [](const auto& entry) { return entry.second.expired(); });
    docs[key] = scene;
    return {scene, &scene->doc};
}

// Binary mode keeps the bytes as they are on disk, line ends included. An empty file gives an
// empty string and true.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Every file the pack reads itself (pack.json, templates, scenes) goes through
// this: only a regular file whose real path lies inside the pack's real folder
// is read. Anything else is named in the error, never opened (a pipe would
// never end) and never quoted (a link could lead to any file on the machine).
bool readPackFile(const fs::path& root, const fs::path& path, std::string& out, std::string& error) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // status follows links and symlink_status does not. A path with nothing at it ends here, while
    // a link that leads nowhere still exists as a link and goes on to the next message.
    if (ec && !fs::exists(fs::symlink_status(path, ec))) {
        // loadFolder compares against this exact text to give a more helpful message for
        // pack.json, so the two must change together.
        error = "cannot read the file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "not a regular file (a folder, a pipe, a device or a link that leads nowhere); not read";
        return false;
    }
    // Both paths are resolved and compared part by part, and the root must be used up for the file
    // to count as inside. With the root /p/house, the file /p/house2/a.json differs at the second
    // part and is refused, which a comparison of plain text prefixes would let through. If the
    // first call fails, real is empty and nothing matches, so the file is refused even though the
    // second call overwrites ec.
    fs::path real = fs::canonical(path, ec);
    fs::path realRoot = fs::canonical(root, ec);
    auto [a, b] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (ec || a != realRoot.end()) {
        error = "leads outside the pack folder; not read";
        return false;
    }
    // Opens the resolved path, the one that was just compared, not the path as given.
    if (!readFile(real, out)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// "Untagged" and "Default" come first in their lists, and readNames relies on those lists having a
// first entry. The matrix starts with all bits set, so every physics layer meets every other until
// a pack says otherwise.
PackSettings defaultSettings() {
    PackSettings s;
    s.name = "untitled";
    s.tags = {"Untagged"};
    s.drawLayers = {"Default"};
    s.physicsLayers[0] = "Default";
    s.layerMatrix.fill(0xffffffffu);
    return s;
}

// Takes 1 to 64 letters, digits, '_' and '-'. With no dots or slashes allowed, a name can't be
// ".." or a longer path, so it names one folder directly beside the pack.
bool isPlainFolderName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// Reads the names of the libraries a pack builds on (before the rest of its settings, which
// start from the libraries' own).
std::vector<std::string> readLibraryNames(const detail::Json& j, ContentErrors& errors) {
    std::vector<std::string> names;
    // A pack.json that isn't an object gives no names and no error here, because readSettings
    // reports it.
    if (!j.is_object() || !j.contains("libraries")) return names;
    const auto& list = j["libraries"];
    if (!list.is_array()) {
        errors.push_back({"pack.json", "", "", "libraries", "expected a list of library folder names, such as [\"common\"]"});
        return names;
    }
    for (auto& n : list) {
        if (!n.is_string() || !isPlainFolderName(n.get<std::string>())) {
            errors.push_back({"pack.json", "", "", "libraries",
                              "every library is the name of a folder beside the pack (letters, digits, '_' and '-'), not " +
                                  n.dump()});
            // A bad entry is reported and passed over, so the rest of the list is still checked
            // and several mistakes show up in one load.
            continue;
        }
        if (std::find(names.begin(), names.end(), n.get<std::string>()) != names.end()) {
            errors.push_back({"pack.json", "", "", "libraries", "'" + n.get<std::string>() + "' is listed twice"});
            continue;
        }
        names.push_back(n.get<std::string>());
    }
    return names;
}

// Reads pack.json into settings, reporting every problem against "pack.json". With
// `inherited`, `s` already holds the libraries' settings: tags and physics layers add to
// them, a list of draw layers replaces theirs (the order is the pack's to give).
void readSettings(const detail::Json& j, PackSettings& s, ContentErrors& errors, bool inherited) {
    // A setting that is absent or wrong leaves what `s` already held, apart from the layer matrix,
    // which is cleared first. Order matters: physics layer names must be in place before the
    // matrix and the ignored layers look them up, and the library flag before the scenes are
    // judged.
    const std::string file = "pack.json";
    auto err = [&](const std::string& field, const std::string& message) {
        errors.push_back({file, "", "", field, message});
    };
    if (!j.is_object()) return err("", "the pack settings must be a JSON object");
    // A key missing from this set is reported as unknown, so a new setting must be added here as
    // well as read below. "libraries" is listed although readLibraryNames handles it.
    static const std::set<std::string> known = {"name", "tags", "drawLayers", "physicsLayers", "layerMatrix",
                                                "queryIgnoredLayers", "fixedStep", "maxFixedStepsPerFrame",
                                                "cameraHalfHeight", "scenes", "library", "libraries",
                                                // read by the home screen (engine/runs/installed_packs.h)
                                                "picture"};
    for (auto& [k, v] : j.items())
        if (!known.count(k)) err(k, "unknown setting");
    if (j.contains("name")) {
        if (j["name"].is_string()) s.name = j["name"].get<std::string>();
        else err("name", "expected a string");
    }
    // Appends the listed names to `into`, which must not be empty. The names already there count
    // as seen, so with {"Untagged", "Lamp"} in place, listing "Untagged" again passes silently
    // because it is the first entry, while "Lamp" is reported as listed twice.
    auto readNames = [&](const char* key, std::vector<std::string>& into) {
        if (!j.contains(key)) return;
        if (!j[key].is_array()) return err(key, "expected a list of names");
        std::set<std::string> seen(into.begin(), into.end());
        for (auto& n : j[key]) {
            if (!n.is_string() || n.get_ref<const std::string&>().empty()) {
                err(key, "every entry must be a non-empty string");
                continue;
            }
            if (!seen.insert(n.get<std::string>()).second) {
                if (n.get<std::string>() != into.front()) err(key, "'" + n.get<std::string>() + "' is listed twice");
                continue;
            }
            into.push_back(n.get<std::string>());
        }
    };
    if (j.contains("library")) {
        if (j["library"].is_boolean()) s.library = j["library"].get<bool>();
        else err("library", "expected true or false");
    }
    readNames("tags", s.tags);
    // The inherited order is thrown away so that the pack's own list decides it. A layer of a
    // library that the new list leaves out is then reported by checkLibraryFits.
    if (inherited && j.contains("drawLayers")) s.drawLayers = {"Default"};
    readNames("drawLayers", s.drawLayers);
    if (j.contains("physicsLayers")) {
        const auto& pl = j["physicsLayers"];
        if (!pl.is_object()) err("physicsLayers", "expected { \"Name\": number }");
        else
            for (auto& [name, num] : pl.items()) {
                if (!num.is_number_integer() || num.get<int>() < 0 || num.get<int>() > 31) {
                    err("physicsLayers", "layer '" + name + "' needs a number from 0 to 31");
                    continue;
                }
                // Replaces the name inherited for that number and leaves the other numbers alone.
                // Taking a number that a library uses under a different name is caught later by
                // checkLibraryFits.
                s.physicsLayers[num.get<int>()] = name;
            }
    }
    // Gives the lowest number that carries the name, or -1. It reads the merged table, so the
    // names of library layers work here too.
    auto layerByName = [&](const std::string& n) -> int {
        for (int i = 0; i < 32; ++i)
            if (s.physicsLayers[i] == n) return i;
        return -1;
    };
    if (j.contains("layerMatrix")) {
        // Only the listed pairs meet; "*" stands for every layer.
        const auto& m = j["layerMatrix"];
        // Once the key is present, the matrix inherited from a library or set by default no longer
        // counts: pairs not listed do not meet.
        s.layerMatrix.fill(0);
        if (!m.is_array()) err("layerMatrix", "expected a list of [layer, layer] pairs that meet");
        else
            for (auto& pair : m) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    err("layerMatrix", "each entry is a pair of layer names, such as [\"LayerDoll\", \"LayerFloor\"]");
                    continue;
                }
                std::string a = pair[0], b = pair[1];
                // Each side becomes a mask of layers. If \"LayerDoll\" is layer 3, it gives 1 << 3
                // = 8, and \"*\" gives all 32 bits. A mask still at 0 means the name was not
                // found.
                uint32_t ma = 0, mb = 0;
                if (a == "*") ma = 0xffffffffu;
                else if (int i = layerByName(a); i >= 0) ma = 1u << i;
                if (b == "*") mb = 0xffffffffu;
                else if (int i = layerByName(b); i >= 0) mb = 1u << i;
                if (!ma || !mb) {
                    err("layerMatrix", "unknown physics layer in [\"" + a + "\", \"" + b + "\"]");
                    continue;
                }
                for (int x = 0; x < 32; ++x)
                    for (int y = 0; y < 32; ++y)
                        if (((ma >> x) & 1) && ((mb >> y) & 1)) {
                            // Set both ways to keep the matrix symmetric. For layer 3 paired with
                            // \"*\", row 3 gets all 32 bits and every other row gets bit 3.
                            s.layerMatrix[x] |= 1u << y;
                            s.layerMatrix[y] |= 1u << x;
                        }
            }
    }
    // Adds bits to those inherited from the libraries, so a pack can ignore more layers but can't
    // take one off the list.
    if (j.contains("queryIgnoredLayers")) {
        if (!j["queryIgnoredLayers"].is_array()) err("queryIgnoredLayers", "expected a list of layer names");
        else
            for (auto& n : j["queryIgnoredLayers"]) {
                int i = n.is_string() ? layerByName(n.get<std::string>()) : -1;
                if (i < 0) err("queryIgnoredLayers", "unknown physics layer " + n.dump());
                else s.queryIgnoredLayers |= 1u << i;
            }
    }
    // Both bounds are allowed values. The check runs on the double before it is narrowed to float,
    // and a refused number leaves the earlier value in place.
    auto readNumber = [&](const char* key, float& into, double lo, double hi) {
        if (!j.contains(key)) return;
        if (!j[key].is_number() || j[key].get<double>() < lo || j[key].get<double>() > hi)
            return err(key, "expected a number from " + detail::Json(lo).dump() + " to " + detail::Json(hi).dump());
        into = j[key].get<float>();
    };
    readNumber("fixedStep", s.fixedStep, 0.001, 1.0);
    readNumber("cameraHalfHeight", s.cameraHalfHeight, 0.1, 1000.0);
    if (j.contains("maxFixedStepsPerFrame")) {
        const auto& v = j["maxFixedStepsPerFrame"];
        if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > 100)
            err("maxFixedStepsPerFrame", "expected a whole number from 1 to 100");
        else s.maxFixedStepsPerFrame = v.get<int>();
    }
    // A library must not list scenes and any other pack must list at least one. The paths are only
    // collected here; loadFolder checks that each leads to a file.
    if (s.library) {
        if (j.contains("scenes")) err("scenes", "a library pack has no scenes of its own; the packs that use it have");
    } else if (!j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty()) {
        err("scenes", "a pack lists at least one scene file (scene 0, the map)");
    } else {
        for (auto& sc : j["scenes"]) {
            if (!sc.is_string()) err("scenes", "every scene is a file path inside the pack");
            else s.scenes.push_back(sc.get<std::string>());
        }
    }
}

// The settings a pack starts from: its first library's, with what the others add.
PackSettings inheritedSettings(const std::vector<const Pack*>& libraries) {
    // The first library supplies everything, including its step, camera and matrix values. The
    // others add only tags, draw layers and names for physics layers that are still free. The
    // first one passes through the loop as well, where it adds nothing new.
    PackSettings s = defaultSettings();
    if (libraries.empty()) return s;
    s = libraries.front()->settings();
    // These three describe the library itself. Left in place, they would make the pack a library
    // too or give it scenes that aren't its own.
    s.library = false;
    s.libraries.clear();
    s.scenes.clear();
    for (const Pack* lib : libraries) {
        for (auto& t : lib->settings().tags)
            if (std::find(s.tags.begin(), s.tags.end(), t) == s.tags.end()) s.tags.push_back(t);
        for (auto& d : lib->settings().drawLayers)
            if (std::find(s.drawLayers.begin(), s.drawLayers.end(), d) == s.drawLayers.end()) s.drawLayers.push_back(d);
        // The earlier library wins a number. If two libraries name layer 5 differently, the first
        // name stays and checkLibraryFits reports the second library.
        for (int i = 0; i < 32; ++i)
            if (s.physicsLayers[i].empty()) s.physicsLayers[i] = lib->settings().physicsLayers[i];
    }
    return s;
}

// A library's templates name its tags, draw layers and physics layers: the pack that uses it
// must have every one of them, the physics layers under the same numbers.
void checkLibraryFits(const PackSettings& s, const Pack& lib, ContentErrors& errors) {
    // Runs after the pack's own settings are read, since these may have replaced draw layers or
    // physics layer names that came from the library.
    auto err = [&](const std::string& field, const std::string& message) {
        errors.push_back({"pack.json", "", "", field, message});
    };
    // Strips the '@' and the '/' from the prefix: \"@common/\" has 8 characters, so 6 are taken
    // from position 1, giving \"common\". This needs a pack loaded with a prefix, as loadLibraries
    // does.
    const std::string from = " that the library '" + lib.prefix().substr(1, lib.prefix().size() - 2) + "' uses";
    for (auto& t : lib.settings().tags)
        if (std::find(s.tags.begin(), s.tags.end(), t) == s.tags.end()) err("tags", "lacks the tag '" + t + "'" + from);
    for (auto& d : lib.settings().drawLayers)
        if (std::find(s.drawLayers.begin(), s.drawLayers.end(), d) == s.drawLayers.end())
            err("drawLayers", "lacks the draw layer '" + d + "'" + from);
    for (int i = 0; i < 32; ++i) {
        const std::string& want = lib.settings().physicsLayers[i];
        if (!want.empty() && s.physicsLayers[i] != want)
            err("physicsLayers", "layer " + std::to_string(i) + " must be '" + want + "'" + from +
                                     (s.physicsLayers[i].empty() ? "" : ", not '" + s.physicsLayers[i] + "'"));
    }
}

} // namespace

// Takes the first place that has a pack.json: the path itself, the content folder of the source
// tree, then the content folder of the working directory. When none has one, the argument comes
// back unchanged, and loadFolder names it in the error.
fs::path Pack::resolveFolder(const std::string& pathOrName) {
    fs::path p(pathOrName);
    if (fs::exists(p / "pack.json")) return p;
    fs::path inContent = fs::path(DH_SOURCE_DIR) / "content" / pathOrName;
    if (fs::exists(inContent / "pack.json")) return inContent;
    fs::path local = fs::path("content") / pathOrName;
    if (fs::exists(local / "pack.json")) return local;
    return p;
}

// Makes a pack from settings in hand, without reading pack.json or a template. The values are laid
// over the defaults, so \"Untagged\" and \"Default\" stay first, and they are taken without the
// range checks that readSettings makes. Templates can be put in afterwards with addTemplate.
std::unique_ptr<Pack> Pack::fromSettings(PackSettings settings, fs::path root) {
    std::unique_ptr<Pack> pack(new Pack());
    PackSettings s = defaultSettings();
    if (!settings.name.empty()) s.name = settings.name;
    for (auto& t : settings.tags)
        if (!pack->hasTag(t) && t != "Untagged") s.tags.push_back(t);
    for (auto& d : settings.drawLayers)
        if (d != "Default") s.drawLayers.push_back(d);
    for (int i = 0; i < 32; ++i)
        if (!settings.physicsLayers[i].empty()) s.physicsLayers[i] = settings.physicsLayers[i];
    // A matrix of zeros counts as not given, so the default in which all layers meet stays.
    bool anyMatrix = false;
    for (auto m : settings.layerMatrix) anyMatrix |= m != 0;
    if (anyMatrix) s.layerMatrix = settings.layerMatrix;
    s.queryIgnoredLayers = settings.queryIgnoredLayers;
    s.fixedStep = settings.fixedStep;
    s.maxFixedStepsPerFrame = settings.maxFixedStepsPerFrame;
    s.cameraHalfHeight = settings.cameraHalfHeight;
    s.scenes = settings.scenes;
    s.library = settings.library;
    pack->settings_ = std::move(s);
    pack->root_ = std::move(root);
    return pack;
}

std::unique_ptr<Pack> Pack::load(const std::string& pathOrName, ContentErrors& errors) {
    // The chain of folders being loaded, from this pack down to the current library, kept to
    // notice libraries that build on each other in a circle.
    std::vector<fs::path> loading;
    return loadFolder(resolveFolder(pathOrName), errors, loading);
}

// Loads each named folder beside this pack and keeps it in libraries_ in the order listed, which
// decides whose settings come first. A failure gives false, but the remaining names are still
// tried so their errors are reported too. The caller must have set root_ and put it in `loading`.
bool Pack::loadLibraries(const std::vector<std::string>& names, ContentErrors& errors,
                         std::vector<fs::path>& loading) {
    bool ok = true;
    for (const std::string& name : names) {
        fs::path folder = root_.parent_path() / name;
        std::error_code ec;
        if (!fs::is_regular_file(folder / "pack.json", ec)) {
            errors.push_back({"pack.json", "", "", "libraries",
                              "no library pack '" + name + "' beside this pack (a folder " + name + "/ with a pack.json)"});
            ok = false;
            continue;
        }
        // If house builds on common and common on house, the chain is {house, common} when house
        // comes up again, and the load stops here instead of recursing forever. The chain holds
        // resolved paths, so the folder is resolved before it is compared.
        if (std::find(loading.begin(), loading.end(), fs::weakly_canonical(folder, ec)) != loading.end()) {
            errors.push_back({"pack.json", "", "", "libraries", "the library '" + name + "' builds on this pack in turn"});
            ok = false;
            continue;
        }
        // Collected apart from the caller's list, because the file names in these errors still
        // need the library's prefix.
        ContentErrors own;
        std::unique_ptr<Pack> lib;
        {
            // The library's own templates are read with its prefix, so that what they name
            // (files, other templates) stays inside the library in every copy.
            std::vector<fs::path> nested = loading;
            // Works on a copy of the chain, so a library that has finished loading is not mistaken
            // for one still in progress. Two libraries may therefore both build on a third, and
            // each loads its own copy of it.
            lib = loadFolder(folder, own, nested, "@" + name + "/");
        }
        for (ContentError& e : own) {
            // The error's \"templates/lamp.json\" becomes \"@common/templates/lamp.json\". Each
            // level adds its own prefix, so an error from a library of a library shows the whole
            // way down. Absolute paths already say where they are.
            if (!e.file.empty() && !fs::path(e.file).is_absolute()) e.file = "@" + name + "/" + e.file;
            errors.push_back(std::move(e));
        }
        if (!lib) {
            ok = false;
            continue;
        }
        // The flag comes from the library's own pack.json, so it can be tested only after the
        // load.
        if (!lib->settings().library) {
            errors.push_back({"pack.json", "", "", "libraries",
                              "'" + name + "' is a pack of its own, not a library (its pack.json has no \"library\": true)"});
            ok = false;
            continue;
        }
        libraries_.push_back(std::move(lib));
    }
    return ok;
}

// Loads one folder as a pack, or as a library when `prefix` is given, and returns null if this
// added any error. Settings are finished before any template is read, and the templates are all
// registered before the first is built. It keeps going through the settings after an error, so
// that one attempt reports as much as it can.
std::unique_ptr<Pack> Pack::loadFolder(const fs::path& folder, ContentErrors& errors, std::vector<fs::path>& loading,
                                       const std::string& prefix) {
    std::string text, why;
    if (!readPackFile(folder, folder / "pack.json", text, why)) {
        errors.push_back({(folder / "pack.json").string(), "", "", "",
                          why == "cannot read the file" ? "cannot read the pack settings (is this a pack folder?)" : why});
        return nullptr;
    }
    size_t before = errors.size();
    std::unique_ptr<Pack> pack(new Pack());
    // The resolved folder is needed by loadLibraries, which looks for libraries in its parent and
    // compares such paths to find circles.
    pack->root_ = fs::weakly_canonical(folder);
    pack->prefix_ = prefix;
    loading.push_back(pack->root_);
    detail::Json j = detail::parseJson(text, "pack.json", errors);
    std::vector<std::string> libraryNames;
    if (!j.is_discarded()) libraryNames = readLibraryNames(j, errors);
    // If a library fails, the settings start from the defaults. The load is lost by then, and the
    // rest runs only to report further problems.
    if (!libraryNames.empty() && pack->loadLibraries(libraryNames, errors, loading)) {
        pack->settings_ = inheritedSettings(pack->libraries());
    } else {
        pack->settings_ = defaultSettings();
    }
    if (!j.is_discarded()) readSettings(j, pack->settings_, errors, !pack->libraries_.empty());
    pack->settings_.libraries = libraryNames;
    for (auto& lib : pack->libraries_) checkLibraryFits(pack->settings_, *lib, errors);
    // Checked at load time, so a scene file that is missing is reported now and not when the
    // player reaches that scene.
    for (size_t i = 0; i < pack->settings_.scenes.size(); ++i) {
        fs::path found;
        std::string why;
        if (!pack->resolveAsset(pack->settings_.scenes[i], found, why))
            errors.push_back({"pack.json", "", "", "scenes", "scene " + std::to_string(i) + ": " + why});
    }
    if (errors.size() > before) return nullptr;

    // Templates: every .json under templates/, named by its path without the extension.
    fs::path tdir = pack->root_ / "templates";
    std::error_code ec;
    // The folder is optional: a pack without one simply has no templates.
    if (fs::is_directory(tdir, ec)) {
        std::vector<fs::path> files;
        // Walked without exceptions: a link loop or an unreadable folder is reported, not thrown.
        fs::recursive_directory_iterator it(tdir, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code statusError;
            bool folder = it->is_directory(statusError);
            // An entry whose status can't be read is kept, so that readPackFile reports it and it
            // doesn't vanish silently.
            if (it->path().extension() == ".json" || (statusError && !folder)) files.push_back(it->path());
        }
        if (ec)
            errors.push_back({tdir.lexically_relative(pack->root_).generic_string(), "", "", "",
                              "cannot list the templates: " + ec.message()});
        // Directory order differs between systems; sorting makes the errors from reading and
        // parsing come out in the same order everywhere.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            // Named by where they are, not by where a link leads.
            std::string rel = f.lexically_relative(pack->root_).generic_string();
            // The file templates/props/lamp.json becomes the template \"props/lamp\".
            std::string name = f.lexically_relative(tdir).replace_extension().generic_string();
            std::string body, why;
            if (!readPackFile(pack->root_, f, body, why)) {
                errors.push_back({rel, "", "", "", why});
                continue;
            }
            Impl::TemplateSource src;
            src.file = rel;
            src.doc = detail::parseJson(body, rel, errors);
            pack->impl_->templateSources[name] = std::move(src);
            // The holder is created empty together with its source, because templateRoot looks it
            // up without checking that it exists.
            pack->templates_[name] = std::make_unique<Template>(pack->qualified(name), rel, nullptr);
        }
        // Building starts only when every source is registered, so a template can use another that
        // sorts after it. One that was already built on behalf of another returns at once.
        for (auto& [name, src] : pack->impl_->templateSources) pack->impl_->templateRoot(name, errors);
    }
    if (errors.size() > before) return nullptr;
    return pack;
}

// Gives the name as the outside sees it: in the library common, \"lamp\" becomes \"@common/lamp\".
// Names in a pack without a prefix, and names that already start with '@', stay as they are.
std::string Pack::qualified(std::string_view name) const {
    if (prefix_.empty() || name.starts_with('@')) return std::string(name);
    return prefix_ + std::string(name);
}

// Finds the pack that owns a name. A plain name gives null with `known` true and leaves `rest`
// untouched, so callers go on with the name itself. This pack's own prefix gives this pack, a
// direct library's gives that library, and any other gives null with `known` false.
const Pack* Pack::libraryOf(std::string_view name, std::string_view& rest, bool& known) const {
    known = true;
    if (!name.starts_with('@')) return nullptr;
    size_t slash = name.find('/');
    // \"@common/art/lamp.svg\" splits into \"@common/\" and \"art/lamp.svg\". Without a slash the
    // head lacks the final '/' that prefixes have, so \"@common\" alone is not known.
    std::string_view head = slash == std::string_view::npos ? name : name.substr(0, slash + 1);
    rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    if (head == prefix_) return this;
    for (auto& lib : libraries_)
        if (head == lib->prefix()) return lib.get();
    known = false;
    return nullptr;
}

std::vector<const Pack*> Pack::libraries() const {
    std::vector<const Pack*> out;
    for (auto& lib : libraries_) out.push_back(lib.get());
    return out;
}

int Pack::drawLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < settings_.drawLayers.size(); ++i)
        if (settings_.drawLayers[i] == name) return static_cast<int>(i);
    return -1;
}

int Pack::physicsLayerByName(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (settings_.physicsLayers[i] == name) return i;
    return -1;
}

bool Pack::hasTag(std::string_view tag) const {
    for (auto& t : settings_.tags)
        if (t == tag) return true;
    return false;
}

// A template whose root has not been built is treated as absent; templateHolder is the lookup that
// returns it anyway.
const Template* Pack::findTemplate(std::string_view name) const {
    std::string_view rest;
    bool known;
    if (const Pack* lib = libraryOf(name, rest, known); lib && lib != this) return lib->findTemplate(rest);
    else if (lib) name = rest;
    else if (!known) return nullptr;
    auto it = templates_.find(name);
    return it == templates_.end() || !it->second->rootPtr() ? nullptr : it->second.get();
}

// Lists this pack's own templates that have a root; those of its libraries are not included.
std::vector<const Template*> Pack::templates() const {
    std::vector<const Template*> out;
    for (auto& [n, t] : templates_)
        if (t->rootPtr()) out.push_back(t.get());
    return out;
}

const Template* Pack::addTemplate(std::string name, std::unique_ptr<GameObject> root) {
    auto t = std::make_unique<Template>(name, "", std::move(root));
    const Template* raw = t.get();
    // A template already stored under this name is destroyed, and pointers to it with it. The new
    // pointer stays good until the name is added again or the pack goes.
    templates_[std::move(name)] = std::move(t);
    return raw;
}

// Turns an asset name into the real path of a regular file inside the pack that owns it. On
// failure `error` says why and `out` is not touched.
bool Pack::resolveAsset(std::string_view name, fs::path& out, std::string& error) const {
    // libraryOf leaves this alone for a plain name, so it must start as the full name.
    std::string_view relative = name;
    bool known;
    if (const Pack* lib = libraryOf(name, relative, known); lib && lib != this) {
        if (!lib->resolveAsset(relative, out, error)) return false;
        return true;
    } else if (!known) {
        error = "'" + std::string(name) + "' names a library this pack does not use (pack.json \"libraries\")";
        return false;
    }
    fs::path rel{std::string(relative)};
    if (relative.empty()) {
        error = "an empty file path";
        return false;
    }
    // has_root_name catches Windows forms such as \"C:art\" that are not absolute. Backslashes are
    // refused on every platform, since some read them as separators and others as part of a name.
    if (rel.is_absolute() || rel.has_root_name() || relative.find('\\') != std::string_view::npos) {
        error = "'" + std::string(relative) + "' must be a path inside the pack, such as \"art/lamp.svg\"";
        return false;
    }
    // Any \"..\" part is refused, even where the path would end up inside again, as in
    // \"art/../art/lamp.svg\".
    for (auto& part : rel)
        if (part == "..") {
            error = "'" + qualified(relative) + "' leaves the pack folder";
            return false;
        }
    fs::path full = root_ / rel;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) {
        error = "no file '" + qualified(relative) + "' in the pack" + (prefix_.empty() ? "" : " '" + prefix_.substr(1, prefix_.size() - 2) + "'");
        return false;
    }
    // A link inside the pack must not lead out of it either.
    fs::path real = fs::canonical(full, ec);
    fs::path realRoot = fs::canonical(root_, ec);
    auto [a, b] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (ec || a != realRoot.end()) {
        error = "'" + qualified(relative) + "' leads outside the pack folder";
        return false;
    }
    out = real;
    return true;
}

// Loads an asset once per pack and kind. The cache belongs to the pack that owns the file, so
// \"@common/lamp.svg\" asked for here and \"lamp.svg\" asked for within that library share one
// copy. Null means failure, with the reason in `error`.
std::shared_ptr<const void> Pack::loadAsset(const AssetKind& kind, std::string_view name,
                                            std::string& error) const {
    std::string_view relative = name;
    bool known;
    if (const Pack* lib = libraryOf(name, relative, known); lib && lib != this) return lib->loadAsset(kind, relative, error);
    else if (!known) {
        error = "'" + std::string(name) + "' names a library this pack does not use (pack.json \"libraries\")";
        return nullptr;
    }
    // The kind is part of the key, so one file loaded as two kinds gives two entries.
    std::string key = kind.name + "|" + std::string(relative);
    if (auto it = impl_->assets.find(key); it != impl_->assets.end()) return it->second;
    if (!kind.load) {
        error = "no loader for this kind of asset";
        return nullptr;
    }
    fs::path full;
    if (!resolveAsset(relative, full, error)) return nullptr;
    std::string why;
    auto data = kind.load(*this, full.string(), why);
    if (!data) {
        error = "cannot load " + kind.name + " '" + qualified(relative) + "': " + why;
        return nullptr;
    }
    // Only a successful load is kept, so a failed one is tried again on the next call. The cache
    // shares ownership, so the data lives at least as long as the pack.
    impl_->assets[key] = data;
    return data;
}

// Builds a new set of objects on each call. The parsed document is kept per index after the first
// call, so later ones do not read the file again. An empty result can mean failure, so callers
// need to look at `errors`.
std::vector<std::unique_ptr<GameObject>> Pack::buildScene(int index, ContentErrors& errors) const {
    if (index < 0 || index >= sceneCount()) {
        errors.push_back({"pack.json", "", "", "scenes", "there is no scene " + std::to_string(index)});
        return {};
    }
    const std::string& file = settings_.scenes[index];
    auto it = impl_->scenes.find(index);
    if (it == impl_->scenes.end()) {
        fs::path full;
        std::string why, text;
        // The file's own folder is passed as the root, because resolveAsset has already checked
        // the path against the pack that owns it. A scene named through a library lies outside
        // root_, which would refuse it.
        if (!resolveAsset(file, full, why) || !readPackFile(full.parent_path(), full, text, why)) {
            errors.push_back({file, "", "", "", why.empty() ? "cannot read the file" : why});
            return {};
        }
        auto doc = sharedSceneDoc(full, text, file, errors);
        if (!doc) return {};
        it = impl_->scenes.emplace(index, std::move(doc)).first;
    }
    return detail::readObjects(*this, *it->second, file, false, errors);
}

// Builds objects from text in hand and keeps nothing between calls. The file name serves for the
// errors and need not exist on disk.
std::vector<std::unique_ptr<GameObject>> Pack::buildSceneText(std::string_view text, std::string_view fileName,
                                                              ContentErrors& errors) const {
    size_t before = errors.size();
    std::string file(fileName);
    detail::Json doc = detail::parseJson(text, file, errors);
    if (errors.size() > before) return {};
    return detail::readObjects(*this, doc, file, false, errors);
}

// Returns a template's prototype, building it on first use, or null if it is unknown or has
// failed. The flags on the source record the outcome: a built one returns the same root again, and
// a failed one returns null without repeating its errors.
const GameObject* Pack::Impl::templateRoot(std::string_view name, ContentErrors& errors) {
    std::string_view rest;
    bool known;
    if (const Pack* lib = pack->libraryOf(name, rest, known); lib && lib != pack) return lib->impl().templateRoot(rest, errors);
    else if (lib) name = rest;
    else if (!known) return nullptr;
    auto it = templateSources.find(name);
    if (it == templateSources.end()) return nullptr;
    TemplateSource& src = it->second;
    Template& holder = *pack->templates_.find(name)->second;
    if (src.built) return holder.rootPtr();
    if (src.failed) return nullptr;
    // Reached when the build below asks for the same template again. The inner call marks it
    // failed and returns null, and the outer call sees the mark after readObjects and gives up as
    // well.
    if (src.building) {
        errors.push_back({src.file, "", "", "template", "template '" + std::string(name) + "' contains itself"});
        src.failed = true;
        return nullptr;
    }
    // The parse error was already reported when loadFolder read the file.
    if (src.doc.is_discarded()) {
        src.failed = true;
        return nullptr;
    }
    src.building = true;
    auto objects = detail::readObjects(*pack, src.doc, src.file, true, errors);
    src.building = false;
    // Built once, so the parsed file is not kept: the run holds the prototype,
    // not the text it came from as well.
    src.doc = detail::Json();
    // A template must come to exactly one top-level object, which becomes the prototype.
    if (objects.size() != 1 || src.failed) {
        src.failed = true;
        return nullptr;
    }
    src.built = true;
    // The holder stays the same object and only receives its root, so pointers obtained earlier
    // from templateHolder now lead to the finished prototype.
    holder.setRoot(std::move(objects.front()));
    return holder.rootPtr();
}

// Unlike findTemplate, this also returns a holder that has no root yet, so a template can be
// referred to before it is built.
const Template* Pack::Impl::templateHolder(std::string_view name) const {
    std::string_view rest;
    bool known;
    if (const Pack* lib = pack->libraryOf(name, rest, known); lib && lib != pack) return lib->impl().templateHolder(rest);
    else if (lib) name = rest;
    else if (!known) return nullptr;
    auto it = pack->templates_.find(name);
    return it == pack->templates_.end() ? nullptr : it->second.get();
}

} // namespace engine
