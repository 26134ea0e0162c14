#pragma once
// Sprites: an image plus where its pivot is and how many of its pixels make one world unit.
//
// Metadata lives in a `sprites.json` beside the art files of a folder:
//
//   { "default":      { "pivot": [0.5, 0.5], "pixelsPerUnit": 100 },
//     "cat_head.svg": { "pivot": [0.5, 0.1] } }
//
// The pivot is a fraction of the image, origin at the bottom-left corner. An entry names a
// file of that folder and overrides only the keys it gives; files absent from it, and keys an
// entry leaves out, take the folder's "default", and without a "default" the pivot is the
// centre and pixelsPerUnit is 100 (SVGs are authored at 100 px per world unit). A folder with
// no sprites.json uses those built-in values for every file.
#include "engine/render/image.h"

#include <glm/vec2.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Pivot and scale of one sprite file, as read from its folder's sprites.json.
struct SpriteMeta {
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

/// Result of reading metadata: the values to use, plus one message per bad entry (the file
/// and key named); bad values fall back to the default so the sprite still shows.
struct SpriteMetaLoad {
    SpriteMeta meta;
    std::vector<std::string> errors;
};

/// Metadata for an art file, from the sprites.json in the file's folder (read once and cached).
SpriteMetaLoad spriteMetaFor(const std::string& imagePath);

/// Forgets cached sprites.json contents (for tools and tests that rewrite them).
void clearSpriteMetaCache();

/// A picture ready to place in the world.
class Sprite {
public:
    Sprite(std::string path, std::shared_ptr<const Image> image, SpriteMeta meta);

    const std::string& path() const { return path_; }
    glm::vec2 pivot() const { return meta_.pivot; }
    float pixelsPerUnit() const { return meta_.pixelsPerUnit; }
    /// Size in world units: the file's own pixel size over pixelsPerUnit.
    glm::vec2 size() const { return size_; }
    /// The image at the file's own size.
    const Image& image() const { return *image_; }
    bool isVector() const { return vector_; }

    /// The image to draw when one world unit covers `screenPixelsPerUnit` screen pixels. An SVG
    /// is rasterised at that density (rounded up to a quarter octave, so a few sizes are made,
    /// not one per frame); a PNG is its own image. Falls back to the own image on failure.
    const Image& imageFor(float screenPixelsPerUnit) const;

private:
    std::string path_;
    std::shared_ptr<const Image> image_;
    SpriteMeta meta_;
    glm::vec2 size_;
    bool vector_;
    mutable std::mutex mutex_;
    /// Every raster made for this sprite, by scale: a draw list keeps plain
    /// pointers to them until the frame is drawn, and the camera comes back to
    /// the sizes it has been at. Freed with the sprite (its pack's run).
    mutable std::vector<std::pair<float, std::shared_ptr<const Image>>> rasters_;
};

/// Result of loading a sprite: the sprite, or null and the reason. `warnings` name bad
/// sprites.json entries that fell back to defaults.
struct SpriteLoad {
    std::shared_ptr<const Sprite> sprite;
    std::string error;
    std::vector<std::string> warnings;
};

/// Loads a PNG or SVG file with the metadata of its folder.
SpriteLoad loadSprite(const std::string& path);

} // namespace engine
