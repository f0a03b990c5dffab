#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureSize.h"

namespace tl {
namespace {
uint64_t gUploads = 0;

std::unordered_map<std::string, std::weak_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> c;
    return c;
}

SDL_Surface* GreyCopy(SDL_Surface* src) {
    SDL_Surface* g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g->pixels) + y * g->pitch);
        for (int x = 0; x < g->w; ++x) {
            uint32_t p = row[x];
            uint32_t r = (p >> 16) & 255, gg = (p >> 8) & 255, b = p & 255;
            uint32_t l = (r * 77 + gg * 150 + b * 29) >> 8;  // Rec. 601 luma
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(g);
    return g;
}
}  // namespace

Texture::~Texture() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::Release() {
    for (int i = 0; i < 2; ++i) {
        // Textures of an earlier renderer went with it. The draw list keeps a current one until what it
        // recorded with it has been drawn.
        if (native_[i] && generation_[i] == Graphics::generation()) DrawList::Single().Retire(native_[i]);
        native_[i] = nullptr;
    }
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* s, std::string name) {
    if (!s) return nullptr;
    SDL_Surface* conv = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (conv != s) SDL_FreeSurface(s);
    if (!conv) return nullptr;
    auto t = std::make_shared<Texture>();
    t->surface_ = conv;
    t->width_ = conv->w;
    t->height_ = conv->h;
    t->name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::FromImageBytes(const void* data, size_t size, std::string name) {
    auto dims = PictureSize::Read(data, size);
    if (!dims) {
        LogError("picture is not PNG, JPEG or SVG: " + name);
        return nullptr;
    }
    if (dims->TooLarge()) {
        LogError("picture is too large: " + name + " is " + std::to_string(dims->width) + "x" +
                 std::to_string(dims->height) + " (at most " + std::to_string(PictureSize::kMaxSide) +
                 " on a side)");
        return nullptr;
    }
    if (!dims->complete) {
        LogError("picture is cut off: " + name);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        LogWarning("picture does not decode: " + name + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromSurface(s, std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(int w, int h, Color fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, fill.R8(), fill.G8(), fill.B8(), fill.A8()));
    return FromSurface(s, "solid");
}

std::shared_ptr<Texture> Texture::RenderTarget(int w, int h) {
    auto t = std::make_shared<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->target_ = true;
    t->name = "render target";
    return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    std::string key(path);
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto t = it->second.lock(); t && t->alive()) return t;
    auto bytes = AssetStore::ReadBytes(path, {".png", ".svg", ".jpg"});
    if (!bytes) return nullptr;
    auto t = FromImageBytes(bytes->data(), bytes->size(), key);
    if (!t) return nullptr;
    t->path = key;
    Cache()[key] = t;
    return t;
}

void Texture::MarkChanged() { changed_[0] = changed_[1] = true; }

Color Texture::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                   y * surface_->pitch)[x];
    return {((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f, (p >> 24) / 255.f};
}

SDL_Texture* Texture::Native(SDL_Renderer* r, uint64_t gen, bool grey) {
    int i = grey && !target_ ? 1 : 0;
    if (native_[i] && generation_[i] == gen && !changed_[i]) return native_[i];
    if (native_[i] && generation_[i] == gen) DrawList::Single().Retire(native_[i]);
    native_[i] = nullptr;
    changed_[i] = false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth ? "1" : "0");
    if (target_) {
        native_[i] =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    } else if (surface_) {
        SDL_Surface* src = i == 1 ? GreyCopy(surface_) : surface_;
        native_[i] = SDL_CreateTextureFromSurface(r, src);
        if (src != surface_) SDL_FreeSurface(src);
    }
    if (!native_[i]) return nullptr;
    SDL_SetTextureBlendMode(native_[i], SDL_BLENDMODE_BLEND);
    DrawList::Single().NoteTexture(native_[i]);
    generation_[i] = gen;
    ++gUploads;
    return native_[i];
}

uint64_t Texture::UploadCount() { return gUploads; }

}  // namespace tl
