/*
 * Loads pictures with the pivot and scale their folder's sprites.json gives them, and rasterises
 * vector images on demand. loadSprite reads the image first, then asks spriteMetaFor, which parses
 * the folder's metadata through readFolder and readEntry, caches it, and lays the file's own entry
 * over the folder default. Bad metadata becomes messages beside usable values, while a failed
 * image leaves the result without a sprite. One mutex guards the shared metadata cache, and each
 * Sprite guards its raster list with its own.
 */
#include "engine/render/sprite.h"

#include "engine/core/json_keys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Override {
    std::optional<glm::vec2> pivot;
    std::optional<float> pixelsPerUnit;
    std::vector<std::string> errors;
};

struct FolderMeta {
    SpriteMeta defaults;
    std::vector<std::string> errors; // about the file as a whole or its "default"
    std::map<std::string, Override> files;
};

// Reads one entry's keys; a bad value is reported and left unset so the default applies.
Override readEntry(const json& entry, const std::string& where) {
    Override o;
    if (!entry.is_object()) {
        o.errors.push_back(where + ": expected an object");
        return o;
    }
    for (auto& [key, value] : entry.items()) {
        if (key == "pivot") {
            if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
                glm::vec2 p{value[0].get<float>(), value[1].get<float>()};
                if (std::isfinite(p.x) && std::isfinite(p.y))
                    o.pivot = p;
                else
                    o.errors.push_back(where + ".pivot: not a finite number pair");
            } else {
                o.errors.push_back(where + ".pivot: expected [x, y]");
            }
        } else if (key == "pixelsPerUnit") {
            // Tested after conversion to float, because 1e-50 is above 0 in the file but becomes 0
            // here, and the Sprite constructor divides by it.
            if (value.is_number() && value.get<float>() > 0.0f && std::isfinite(value.get<float>()))
                o.pixelsPerUnit = value.get<float>();
            else
                o.errors.push_back(where + ".pixelsPerUnit: expected a number above 0");
        } else {
            o.errors.push_back(where + ": unknown key '" + key + "'");
        }
    }
    return o;
}

FolderMeta readFolder(const fs::path& folder) {
    FolderMeta meta;
    fs::path file = folder / "sprites.json";
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and is
    // reported below instead of passing for a folder without metadata.
    if (!fs::exists(fs::symlink_status(file, ec))) return meta;
    const std::string name = file.string();
    // Only a regular file that really lies in the folder is read: a link that
    // leads elsewhere is not, nor a pipe that would never end.
    if (!fs::is_regular_file(file, ec) || fs::canonical(file, ec).parent_path() != fs::canonical(folder, ec)) {
        meta.errors.push_back(name + ": not a regular file inside its folder; not read, using default pivot and "
                                     "pixelsPerUnit");
        return meta;
    }
    std::ifstream in(file);
    std::vector<std::string> duplicates;
    json doc = json::parse(in, duplicateKeyWatcher<json>(duplicates), /*allow_exceptions=*/false,
                           /*ignore_comments=*/true);
    if (doc.is_discarded() || !doc.is_object()) {
        meta.errors.push_back(name + ": not a JSON object; using default pivot and pixelsPerUnit");
        return meta;
    }
    for (const std::string& key : duplicates)
        meta.errors.push_back(name + ": the key '" + key + "' is written twice in one object");
    if (auto d = doc.find("default"); d != doc.end()) {
        Override o = readEntry(*d, name + " \"default\"");
        if (o.pivot) meta.defaults.pivot = *o.pivot;
        if (o.pixelsPerUnit) meta.defaults.pixelsPerUnit = *o.pixelsPerUnit;
        meta.errors.insert(meta.errors.end(), o.errors.begin(), o.errors.end());
    }
    // Errors of a file's entry stay in its Override and surface when that file is asked for, while
    // those in meta.errors go out with every file of the folder.
    for (auto& [key, value] : doc.items())
        if (key != "default") meta.files[key] = readEntry(value, name + " \"" + key + "\"");
    return meta;
}

struct MetaCache {
    std::mutex mutex;
    std::map<std::string, FolderMeta> folders;
};

MetaCache& metaCache() {
    static MetaCache c;
    return c;
}

} // namespace

SpriteMetaLoad spriteMetaFor(const std::string& imagePath) {
    fs::path p(imagePath);
    std::string folder = p.parent_path().lexically_normal().string();
    MetaCache& c = metaCache();
    std::lock_guard lock(c.mutex);
    auto it = c.folders.find(folder);
    // A folder without sprites.json is cached too, so one added later goes unseen until
    // clearSpriteMetaCache. Reading under the lock keeps two threads from parsing the same folder
    // twice.
    if (it == c.folders.end()) it = c.folders.emplace(folder, readFolder(p.parent_path())).first;
    const FolderMeta& fm = it->second;

    SpriteMetaLoad result;
    result.meta = fm.defaults;
    result.errors = fm.errors;
    if (auto f = fm.files.find(p.filename().string()); f != fm.files.end()) {
        if (f->second.pivot) result.meta.pivot = *f->second.pivot;
        if (f->second.pixelsPerUnit) result.meta.pixelsPerUnit = *f->second.pixelsPerUnit;
        result.errors.insert(result.errors.end(), f->second.errors.begin(), f->second.errors.end());
    }
    return result;
}

void clearSpriteMetaCache() {
    MetaCache& c = metaCache();
    std::lock_guard lock(c.mutex);
    c.folders.clear();
}

// The image must not be null. A 200 by 100 image at 50 pixels per unit gets a size of 4 by 2.
// path_ is declared before vector_, so it already holds the moved string when isVectorImage reads
// it.
Sprite::Sprite(std::string path, std::shared_ptr<const Image> image, SpriteMeta meta)
    : path_(std::move(path)), image_(std::move(image)), meta_(meta), vector_(isVectorImage(path_)) {
    size_ = glm::vec2(float(image_->width), float(image_->height)) / meta_.pixelsPerUnit;
}

const Image& Sprite::imageFor(float screenPixelsPerUnit) const {
    if (!vector_ || !(screenPixelsPerUnit > 0.0f) || !std::isfinite(screenPixelsPerUnit)) return *image_;
    // Rounded up to 2^(k/4) so the raster is never coarser than the screen asks for.
    float wanted = screenPixelsPerUnit / meta_.pixelsPerUnit;
    // With 150 screen pixels and pixelsPerUnit 100, wanted is 1.5; its log2 times 4 is about 2.34,
    // which rounds up to 3 and gives 2^(3/4), about 1.68. The 1e-3 keeps a value that lands a hair
    // past a step from jumping to the next.
    float scale = std::exp2(std::ceil(std::log2(wanted) * 4.0f - 1e-3f) / 4.0f);
    // Keep rasters to a sane size whatever the camera says.
    float longest = float(std::max(image_->width, image_->height));
    // A longest side of 1024 caps the scale at 4. Past 65536 the cap would drop below 1/16, and
    // std::clamp needs its upper bound no lower than its lower one, hence the outer max.
    scale = std::clamp(scale, 1.0f / 16.0f, std::max(1.0f / 16.0f, std::min(8.0f, 4096.0f / longest)));
    if (scale == 1.0f) return *image_;
    std::lock_guard lock(mutex_);
    for (const auto& [made, raster] : rasters_)
        if (made == scale) return *raster;
    ImageLoad load = loadImage(path_, scale);
    // A failed load stores the own image under this scale, so it is not retried on every draw.
    // Growing the vector moves the shared pointers, not the images, so references returned earlier
    // stay valid.
    rasters_.emplace_back(scale, load.image ? load.image : image_);
    return *rasters_.back().second;
}

SpriteLoad loadSprite(const std::string& path) {
    SpriteLoad result;
    ImageLoad image = loadImage(path);
    if (!image.image) {
        result.error = image.error;
        return result;
    }
    SpriteMetaLoad meta = spriteMetaFor(path);
    result.warnings = std::move(meta.errors);
    result.sprite = std::make_shared<Sprite>(path, image.image, meta.meta);
    return result;
}

} // namespace engine
