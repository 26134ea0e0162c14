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
/// Big frames are split into bands of rows drawn on worker threads; every pixel still sees
/// the commands in list order, so the picture does not depend on the thread count.
class SoftwareBackend final : public DrawBackend {
public:
    /// `threads` 0 picks one per core (at most 16); 1 draws on the calling thread only.
    SoftwareBackend(int width, int height, Sampling sampling = Sampling::Bilinear, int threads = 0);
    ~SoftwareBackend() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void draw(const DrawList& list, Color background) override;
    void resize(int width, int height);
    void setSampling(Sampling s) { sampling_ = s; }
    /// Whether spans go through the AVX2 kernels, where the CPU has them (the default). Off
    /// draws with the portable loops every machine has; both give the same bytes.
    void setWideKernels(bool on);
    bool wideKernels() const { return wideKernels_; }

    /// The last frame as a straight-alpha image.
    Image snapshot() const;
    /// Writes the last frame as PNG; empty string on success, else the error.
    std::string savePng(const std::string& path) const;

private:
    struct Texture; // premultiplied copy of an Image with a clear one-texel border
    struct Workers;
    const Texture& texture(const Image& image);
    /// `skipVertices` leading vertices of the first command are left out (a backdrop drawn as the clear).
    void drawBand(const DrawList& list, int rowBegin, int rowEnd, uint32_t skipVertices);
    void drawQuad(const TexturedQuad& q, const Texture& tex, int rowBegin, int rowEnd);
    /// Asks the cache for the frame pixels under `q` (its bounding box, at most a cache's worth).
    void prefetchFrame(const TexturedQuad& q, int rowBegin, int rowEnd) const;
    void drawTriangles(const glm::vec2* v, uint32_t count, Color color, int rowBegin, int rowEnd);

    int width_, height_;
    Sampling sampling_;
    std::vector<uint32_t> pixels_; // premultiplied RGBA, bytes R,G,B,A
    std::unordered_map<uint64_t, std::unique_ptr<Texture>> textures_;
    std::vector<const Texture*> quadTextures_; // per quad of the list being drawn
    int threads_ = 1;
    std::unique_ptr<Workers> workers_; // made on the first frame big enough to share out
    uint64_t frame_ = 0;
    bool wideKernels_ = false;
};

} // namespace engine
