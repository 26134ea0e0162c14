#pragma once
// What to draw in one frame, in order, back to front; backends only read it.
//
// Everything here is in screen pixels with the origin at the top-left corner and y going
// down, as images are stored. World drawing reaches it through a world-to-screen Affine2
// (see View in view.h). There is no clipping beyond the screen's own edges.
#include "engine/render/affine.h"
#include "engine/core/types.h"
#include "engine/render/image.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Sprite;

/// An image mapped onto a parallelogram: where the image's top-left, top-right and
/// bottom-left corners land on screen (the fourth follows), multiplied by `tint`.
struct TexturedQuad {
    const Image* image = nullptr;
    glm::vec2 topLeft, topRight, bottomLeft;
    Color tint;
};

/// Solid triangles of one colour: `count` vertices (a multiple of 3) from `first`.
struct TriangleBatch {
    uint32_t first = 0;
    uint32_t count = 0;
    Color color;
};

/// The frame's drawing commands in submission order.
class DrawList {
public:
    enum class Kind : uint8_t { Quad, Triangles };
    struct Command {
        Kind kind;
        uint32_t index; // into quads() or batches()
    };

    void clear();
    bool empty() const { return commands_.empty(); }

    /// A sprite placed by `toScreen`, which maps the sprite's local space (world units, origin
    /// at the pivot, y up) to the screen. Flips mirror about the pivot. `image` is the raster
    /// to sample (e.g. sprite.imageFor(density)); null means the sprite's own image.
    void sprite(const Sprite& sprite, const Affine2& toScreen, Color tint = Color{}, bool flipX = false,
                bool flipY = false, const Image* image = nullptr);
    /// A raw image quad (UI images, tests).
    void quad(const TexturedQuad& quad);

    void fillRect(glm::vec2 min, glm::vec2 max, Color color);
    void strokeRect(glm::vec2 min, glm::vec2 max, Color color, float thickness = 1.0f);
    void fillCircle(glm::vec2 center, float radius, Color color);
    void strokeCircle(glm::vec2 center, float radius, Color color, float thickness = 1.0f);
    void line(glm::vec2 from, glm::vec2 to, Color color, float thickness = 1.0f);
    /// Any simple polygon, convex or not (ear clipping); fewer than 3 points draws nothing.
    void fillPolygon(std::span<const glm::vec2> points, Color color);
    void strokePolygon(std::span<const glm::vec2> points, Color color, float thickness = 1.0f,
                       bool closed = true);
    /// Raw triangles, three vertices each.
    void triangles(std::span<const glm::vec2> vertices, Color color);

    std::span<const Command> commands() const { return commands_; }
    std::span<const TexturedQuad> quads() const { return quads_; }
    std::span<const TriangleBatch> batches() const { return batches_; }
    std::span<const glm::vec2> vertices() const { return vertices_; }

private:
    void beginBatch(Color color);
    void endBatch();
    void pushLine(glm::vec2 from, glm::vec2 to, float thickness);

    std::vector<Command> commands_;
    std::vector<TexturedQuad> quads_;
    std::vector<TriangleBatch> batches_;
    std::vector<glm::vec2> vertices_;
};

/// Segments to use for a circle of `radiusPixels` so it looks round without waste.
int circleSegments(float radiusPixels);

} // namespace engine
