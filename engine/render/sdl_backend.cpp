/*
 * Draws a draw list through an SDL renderer, turning quads into textured geometry and triangle
 * batches into plain coloured geometry. State owns the renderer and a texture cache keyed by image
 * id. draw advances the frame counter, clears the target, runs the commands in list order, so
 * later ones cover earlier ones, and finally drops textures that have gone unused; present then
 * shows the result.
 */
#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Clamping comes first so that out-of-range colours cannot wrap in the cast; 0.5 gives 127.5,
// which rounds to 128.
uint8_t toByte(float f) { return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

} // namespace

struct SdlBackend::State {
    SDL_Renderer* renderer = nullptr;
    struct Texture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, Texture> textures;
    uint64_t frame = 0;
    std::vector<SDL_Vertex> vertices;

    // Textures go before the renderer, since destroying an SDL renderer also frees the textures
    // made from it.
    ~State() {
        for (auto& [id, t] : textures) SDL_DestroyTexture(t.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // Uploads an image the first time its id is seen; after that the pixels are not read again
    // while the entry lives. A failed upload leaves a null texture in the entry, so the next
    // request tries again.
    SDL_Texture* texture(const Image& image) {
        auto& t = textures[image.id];
        if (!t.texture) {
            // The surface only borrows the image's pixels, and SDL wants a non-const pointer for
            // that. It is freed once the texture has its own copy.
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                                                image.width, image.height, 32, image.width * 4,
                                                                SDL_PIXELFORMAT_RGBA32);
            if (s) {
                t.texture = SDL_CreateTextureFromSurface(renderer, s);
                SDL_FreeSurface(s);
            }
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        t.lastUsed = frame;
        return t.texture;
    }
};

std::unique_ptr<SdlBackend> SdlBackend::create(SDL_Window* window, std::string& error) {
    // Must be set before the renderer exists; it merges consecutive calls into few draws.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // Covers the triangle batches, which have no texture; textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    auto state = std::make_unique<State>();
    state->renderer = r;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(state)));
}

SdlBackend::SdlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because unique_ptr needs the complete State to delete it.
SdlBackend::~SdlBackend() = default;

SDL_Renderer* SdlBackend::renderer() const { return state_->renderer; }

int SdlBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state_->renderer, &w, &h);
    return h;
}

void SdlBackend::draw(const DrawList& list, Color background) {
    State& s = *state_;
    // Counts draw calls, not presents, and moves on before any texture is stamped with it.
    ++s.frame;
    SDL_Color bg = toSdl(background);
    SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(s.renderer);

    auto quads = list.quads();
    auto batches = list.batches();
    auto points = list.vertices();
    static const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    for (const DrawList::Command& c : list.commands()) {
        if (c.kind == DrawList::Kind::Quad) {
            const TexturedQuad& q = quads[c.index];
            SDL_Texture* tex = s.texture(*q.image);
            if (!tex) continue;
            SDL_Color tint = toSdl(q.tint);
            // A quad stores three corners and the fourth completes the parallelogram: (10, 10),
            // (30, 10) and (10, 20) give (30, 20).
            glm::vec2 br = q.topRight + q.bottomLeft - q.topLeft;
            SDL_Vertex v[4] = {{{q.topLeft.x, q.topLeft.y}, tint, {0, 0}},
                               {{q.topRight.x, q.topRight.y}, tint, {1, 0}},
                               {{br.x, br.y}, tint, {1, 1}},
                               {{q.bottomLeft.x, q.bottomLeft.y}, tint, {0, 1}}};
            SDL_RenderGeometry(s.renderer, tex, v, 4, quadIndices, 6);
        } else {
            const TriangleBatch& b = batches[c.index];
            SDL_Color col = toSdl(b.color);
            s.vertices.clear();
            for (uint32_t i = 0; i < b.count; ++i) {
                glm::vec2 p = points[b.first + i];
                s.vertices.push_back({{p.x, p.y}, col, {0, 0}});
            }
            // Without indices, SDL takes every three vertices in turn as one triangle.
            SDL_RenderGeometry(s.renderer, nullptr, s.vertices.data(), int(s.vertices.size()), nullptr, 0);
        }
    }
    std::erase_if(s.textures, [&](auto& kv) {
        // A texture last used in frame 10 survives frame 130 and is dropped at the end of frame
        // 131.
        if (s.frame - kv.second.lastUsed <= 120) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

void SdlBackend::present() { SDL_RenderPresent(state_->renderer); }

Image SdlBackend::readPixels() const {
    Image out(width(), height());
    // The size is checked before reading, so SDL is never given an empty buffer; the pitch is four
    // bytes per pixel with no row padding.
    if (out.width <= 0 || out.height <= 0 ||
        SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0)
        return {};
    return out;
}

} // namespace engine
