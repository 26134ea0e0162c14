#pragma once
// A CPU rasteriser into an RGBA framebuffer: headless runs, screenshots and tests.
#include "engine/render/backend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How image texels are read when a sprite is not drawn at 1:1.
enum class Sampling { Nearest, Bilinear };

/// Draws into memory. Blending is source-over with the image's alpha (the same as the window
/// backend's blend mode), pixel centres are sampled, triangles follow the top-left fill rule.
class SoftwareBackend final : public DrawBackend {
public:
    SoftwareBackend(int width, int height, Sampling sampling = Sampling::Bilinear);
    ~SoftwareBackend() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void draw(const DrawList& list, Color background) override;
    void resize(int width, int height);
    void setSampling(Sampling s) { sampling_ = s; }

    /// The last frame as a straight-alpha image.
    Image snapshot() const;
    /// Writes the last frame as PNG; empty string on success, else the error.
    std::string savePng(const std::string& path) const;

private:
    struct Texture; // premultiplied copy of an Image with a clear one-texel border
    const Texture& texture(const Image& image);
    void drawQuad(const TexturedQuad& q);
    void drawTriangles(const glm::vec2* v, uint32_t count, Color color);

    int width_, height_;
    Sampling sampling_;
    std::vector<uint32_t> pixels_; // premultiplied RGBA, bytes R,G,B,A
    std::unordered_map<uint64_t, std::unique_ptr<Texture>> textures_;
    uint64_t frame_ = 0;
};

} // namespace engine
