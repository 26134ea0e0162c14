/*
 * Records a frame as commands that index two arrays, image quads and single-colour triangle
 * batches, where a batch is a range of one shared vertex array. Every shape is reduced to
 * triangles, so whoever reads the list meets just two kinds of command. A shape call opens or
 * continues a batch, appends its vertices at the end of the array, then recounts the batch; that
 * order must hold for the ranges to stay right.
 */
#include "engine/render/draw_list.h"

#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::rotation(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

// Three segments per four pixels of radius, within limits: radius 40 gives 30, radius 10 is raised
// from 8 to 12, and radius 200 is cut from 150 to 96.
int circleSegments(float radiusPixels) {
    return std::clamp(int(std::ceil(radiusPixels * 0.75f)), 12, 96);
}

// The arrays must be emptied together, since commands index quads and batches, and batches index
// vertices.
void DrawList::clear() {
    commands_.clear();
    quads_.clear();
    batches_.clear();
    vertices_.clear();
}

void DrawList::sprite(const Sprite& sprite, const Affine2& toScreen, Color tint, bool flipX, bool flipY,
                      const Image* image) {
    glm::vec2 size = sprite.size(), pivot = sprite.pivot();
    // Corners relative to the pivot: size 2 by 1 with pivot (0.5, 0.5) gives x from -1 to 1 and y
    // from -0.5 to 0.5. The pivot is thus the origin, which is why multiplying by -1 mirrors about
    // it.
    float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
    glm::vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    TexturedQuad q;
    q.image = image ? image : &sprite.image();
    q.topLeft = toScreen.apply(glm::vec2{x0, y1} * flip);
    q.topRight = toScreen.apply(glm::vec2{x1, y1} * flip);
    q.bottomLeft = toScreen.apply(glm::vec2{x0, y0} * flip);
    q.tint = tint;
    quad(q);
}

void DrawList::quad(const TexturedQuad& q) {
    if (!q.image || q.image->width <= 0 || q.image->height <= 0) return;
    commands_.push_back({Kind::Quad, uint32_t(quads_.size())});
    // Only the image pointer is kept, so the image must outlive the use of this list.
    quads_.push_back(q);
}

void DrawList::beginBatch(Color color) {
    // A quad in between forces a new batch, as joining across it would put later triangles beneath
    // the quad. The newest batch ends where the vertex array ends, so it can simply grow.
    if (!commands_.empty() && commands_.back().kind == Kind::Triangles &&
        batches_[commands_.back().index].color == color)
        return; // same colour straight after: keep filling the open batch
    commands_.push_back({Kind::Triangles, uint32_t(batches_.size())});
    batches_.push_back({uint32_t(vertices_.size()), 0, color});
}

void DrawList::endBatch() {
    TriangleBatch& b = batches_.back();
    b.count = uint32_t(vertices_.size()) - b.first;
}

void DrawList::triangles(std::span<const glm::vec2> vertices, Color color) {
    if (vertices.size() < 3) return;
    beginBatch(color);
    // Leftover vertices that make no whole triangle are dropped: 7 given, 6 stored.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + (vertices.size() / 3) * 3);
    endBatch();
}

void DrawList::fillRect(glm::vec2 min, glm::vec2 max, Color color) {
    glm::vec2 v[6] = {min, {max.x, min.y}, max, min, max, {min.x, max.y}};
    triangles(v, color);
}

void DrawList::pushLine(glm::vec2 from, glm::vec2 to, float thickness) {
    glm::vec2 d = to - from;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A zero-length line has no direction and would divide by zero below.
    if (len <= 0.0f) return;
    // The normal, scaled to half the thickness: (0,0) to (10,0) with thickness 2 gives (0,1), so
    // the band covers y from -1 to 1.
    glm::vec2 n = glm::vec2{-d.y, d.x} * (0.5f * thickness / len);
    glm::vec2 a = from + n, b = to + n, c = to - n, e = from - n;
    vertices_.insert(vertices_.end(), {a, b, c, a, c, e});
}

void DrawList::line(glm::vec2 from, glm::vec2 to, Color color, float thickness) {
    beginBatch(color);
    pushLine(from, to, thickness);
    endBatch();
}

void DrawList::strokeRect(glm::vec2 min, glm::vec2 max, Color color, float thickness) {
    glm::vec2 p[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    strokePolygon(p, color, thickness, true);
}

void DrawList::strokePolygon(std::span<const glm::vec2> points, Color color, float thickness, bool closed) {
    if (points.size() < 2) return;
    beginBatch(color);
    size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) pushLine(points[i], points[i + 1], thickness);
    // With two points the closing edge would only retrace the first one.
    if (closed && n > 2) pushLine(points[n - 1], points[0], thickness);
    endBatch();
}

namespace {

std::vector<glm::vec2> circlePoints(glm::vec2 center, float radius) {
    int n = circleSegments(radius);
    std::vector<glm::vec2> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = 2.0f * std::numbers::pi_v<float> * float(i) / float(n);
        p[size_t(i)] = center + radius * glm::vec2{std::cos(t), std::sin(t)};
    }
    return p;
}

float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

} // namespace

void DrawList::fillCircle(glm::vec2 center, float radius, Color color) {
    // The negated test turns away NaN as well as zero and negative radii.
    if (!(radius > 0.0f)) return;
    fillPolygon(circlePoints(center, radius), color);
}

void DrawList::strokeCircle(glm::vec2 center, float radius, Color color, float thickness) {
    if (!(radius > 0.0f)) return;
    strokePolygon(circlePoints(center, radius), color, thickness, true);
}

void DrawList::fillPolygon(std::span<const glm::vec2> points, Color color) {
    size_t n = points.size();
    if (n < 3) return;
    // Ear clipping on an index ring; O(n^2), which is plenty for overlay shapes.
    float area = 0;
    // Adds up to twice the signed area, of which only the sign is used, to choose the ring's
    // direction.
    for (size_t i = 0; i < n; ++i) area += cross({0, 0}, points[i], points[(i + 1) % n]);
    std::vector<uint32_t> ring(n);
    for (size_t i = 0; i < n; ++i) ring[i] = uint32_t(area >= 0 ? i : n - 1 - i); // make it positive-winding
    beginBatch(color);
    size_t guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            size_t ip = (i + ring.size() - 1) % ring.size(), in = (i + 1) % ring.size();
            glm::vec2 a = points[ring[ip]], b = points[ring[i]], c = points[ring[in]];
            if (cross(a, b, c) <= 0) continue; // reflex or degenerate corner
            bool inside = false;
            for (uint32_t k : ring) {
                if (k == ring[ip] || k == ring[i] || k == ring[in]) continue;
                glm::vec2 p = points[k];
                // Points on the border count as inside, so a vertex that touches the candidate ear
                // blocks it.
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            vertices_.insert(vertices_.end(), {a, b, c});
            // Removing the tip joins its two neighbours and shifts the ring's indices, so the scan
            // starts over. A polygon clipped to the end gives n - 2 triangles, the last one added
            // after the loop.
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // self-intersecting input: draw what was clipped so far
    }
    if (ring.size() == 3) vertices_.insert(vertices_.end(), {points[ring[0]], points[ring[1]], points[ring[2]]});
    endBatch();
}

} // namespace engine

