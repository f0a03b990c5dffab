#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/PictureSize.h"

namespace tl {
namespace {
uint64_t gUploads = 0;

// Weak entries, so the cache keeps no picture alive. An expired entry stays until the same path is
// loaded again.
std::unordered_map<std::string, std::weak_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> c;
    return c;
}

// SVG bytes rasterised to `w` x `h` pixels; nullptr when they do not decode.
SDL_Surface* DecodeSvg(const void* data, size_t size, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The sized SVG loader leaves the stream open, unlike IMG_Load_RW with 1 as its second
    // argument, which closes it.
    SDL_RWclose(rw);
    return s;
}

// Returns a new surface the caller must free; src is untouched.
SDL_Surface* GreyCopy(SDL_Surface* src) {
    SDL_Surface* g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g->pixels) + y * g->pitch);
        for (int x = 0; x < g->w; ++x) {
            uint32_t p = row[x];
            uint32_t r = (p >> 16) & 255, gg = (p >> 8) & 255, b = p & 255;
            // The weights add up to 256, so white stays 255; pure red gives 255 * 77 >> 8 = 76.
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
    SDL_Surface* conv = ToArgb8888(s);
    if (!conv) return nullptr;
    auto t = std::make_shared<Texture>();
    t->surface_ = conv;
    t->width_ = conv->w;
    t->height_ = conv->h;
    t->name = std::move(name);
    return t;
}

namespace {
// The picture's size from its header, with an error line when it is none of PNG, JPEG or SVG, too large
// or cut off: such bytes never reach a decoder.
std::optional<PictureSize> CheckedSize(const void* data, size_t size, const std::string& name) {
    auto dims = PictureSize::Read(data, size);
    if (!dims) {
        LogError("picture is not PNG, JPEG or SVG: " + name);
        return std::nullopt;
    }
    if (dims->TooLarge()) {
        LogError("picture is too large: " + name + " is " + std::to_string(dims->width) + "x" +
                 std::to_string(dims->height) + " (at most " + std::to_string(PictureSize::kMaxSide) +
                 " on a side)");
        return std::nullopt;
    }
    if (!dims->complete) {
        LogError("picture is cut off: " + name);
        return std::nullopt;
    }
    return dims;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromImageBytes(const void* data, size_t size, std::string name) {
    if (!CheckedSize(data, size, name)) return nullptr;
    DecodedPicture d = DecodePicture(data, size, SvgScaleNow());
    if (!d.surface) {
        LogWarning("picture does not decode: " + name + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromDecoded(d, std::move(name));
}

std::shared_ptr<Texture> Texture::FromHeader(const void* data, size_t size, std::string name) {
    auto dims = CheckedSize(data, size, name);
    if (!dims || dims->width <= 0 || dims->height <= 0) {
        if (dims) LogWarning("picture does not decode: " + name + " (it has no size)");
        return nullptr;
    }
    return Unread(dims->width, dims->height, IsSvgText(data, size), std::move(name));
}

std::shared_ptr<Texture> Texture::Unread(long long width, long long height, bool svg, std::string name) {
    auto t = std::make_shared<Texture>();
    t->width_ = int(width);
    t->height_ = int(height);
    t->svg_ = svg;
    if (svg) {
        // As DecodePicture will rasterise it at the current scale.
        float scale = SvgScaleNow();
        if (scale < 1) t->rasterScale_ = float(std::max(1, int(std::ceil(width * scale)))) / float(width);
    }
    t->name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::FromDecoded(const DecodedPicture& d, std::string name) {
    int held = d.surface->w;
    auto t = FromSurface(d.surface, std::move(name));
    if (!t) return nullptr;
    t->svg_ = d.svg;
    if (d.svg && d.width > 0 && d.height > 0 && held != d.width) {
        // Sized as it would be at full size, so sprite rectangles and borders keep their numbers.
        t->width_ = int(d.width);
        t->height_ = int(d.height);
        t->rasterScale_ = float(held) / float(d.width);
    }
    return t;
}

bool Texture::Redecode() const {
    if (path.empty() || failed_) return false;
    float scale = svg_ ? SvgScaleNow() : 1.f;
    // Decoded ahead on a worker (the start-up's pictures, at their first draw).
    DecodedPicture ahead = PicturePreload::Take(path, scale);
    SDL_Surface* s = nullptr;
    if (ahead.surface && ahead.file == file_ && ahead.shipped == shipped_ &&
        (!svg_ || ahead.width == width_)) {
        s = ahead.surface;
    } else {
        if (ahead.surface) SDL_FreeSurface(ahead.surface);
        // The same copy as the first time: the shipped one stays when a package's did not decode.
        auto bytes = file_.empty() ? std::nullopt : AssetStore::ReadName(file_, shipped_);
        if (!bytes) {
            failed_ = true;
            LogWarning("picture cannot be read again: " + path);
            return false;
        }
        if (svg_) {
            s = DecodeSvg(bytes->data(), bytes->size(), std::max(1, int(std::ceil(width_ * scale))),
                          std::max(1, int(std::ceil(height_ * scale))));
        } else {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            s = rw ? IMG_Load_RW(rw, 1) : nullptr;
        }
        s = ToArgb8888(s);
    }
    if (!s) {
        // Said once: a picture that does not decode is not tried again at every draw.
        failed_ = true;
        LogWarning("picture does not decode" + std::string(decoded_ ? " again: " : ": ") + path + " (" +
                   IMG_GetError() + ")");
        return false;
    }
    decoded_ = true;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    rasterScale_ = float(s->w) / float(std::max(1, width_));
    return true;
}

SDL_Surface* Texture::surface() const {
    if (!surface_ && !target_) Redecode();
    pinned_ = true;
    return surface_;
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
    std::shared_ptr<Texture> t;
    // A shipped picture is decoded when it is first drawn (or its pixels are asked for): many a loaded
    // picture waits for a panel or a scene the player may never open. One the start-up reads ahead is
    // sized by the header it read; its decoded pixels wait for that first draw.
    auto ahead = PicturePreload::Claim(key);
    if (ahead && ahead->shipped) {
        t = Unread(ahead->width, ahead->height, ahead->svg, key);
        t->file_ = ahead->file;
    } else {
        AssetStore::LoadResolved(
            path, {".png", ".svg", ".jpg"},
            [&](const std::string& file, const std::string& bytes, bool shipped, std::string*) {
                if (shipped) {
                    t = FromHeader(bytes.data(), bytes.size(), key);
                } else {
                    // A package's copy is decoded now, so one that does not decode gives way to the
                    // shipped copy here, before anything is sized by it.
                    DecodedPicture d = PicturePreload::Take(key, SvgScaleNow());
                    if (d.surface && d.file == file) {
                        t = FromDecoded(d, key);
                    } else {
                        if (d.surface) SDL_FreeSurface(d.surface);
                        t = FromImageBytes(bytes.data(), bytes.size(), key);
                    }
                }
                if (!t) return false;
                t->file_ = file;
                t->shipped_ = shipped;
                return true;
            });
    }
    if (!t) return nullptr;
    t->path = key;
    Cache()[key] = t;
    return t;
}

// Marks the plain and the grey copy, since both come from the same pixels.
void Texture::MarkChanged() { changed_[0] = changed_[1] = true; }

Color Texture::GetPixel(int x, int y) const {
    if (target_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // This pins the pixels in memory, as any call of surface() does.
    SDL_Surface* s = surface();
    if (!s) return Color::Clear();
    if (s->w != width_ || s->h != height_) {
        // Maps logical to held pixels: with 100 held for a width of 200, x 199 becomes 99. The min
        // guards the edge against rounding.
        x = std::min(s->w - 1, int(x * rasterScale_));
        y = std::min(s->h - 1, int(y * float(s->h) / float(height_)));
    }
    uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    return {((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f, (p >> 24) / 255.f};
}

SDL_Texture* Texture::Native(SDL_Renderer* r, uint64_t gen, bool grey) {
    int i = grey && !target_ ? 1 : 0;
    // A picture shown larger than it was rasterised for (the window grew) is rasterised again.
    if (svg_ && !pinned_ && SvgScaleNow() > rasterScale_ * 1.2f && Redecode()) MarkChanged();
    if (native_[i] && generation_[i] == gen && !changed_[i]) return native_[i];
    if (native_[i] && generation_[i] == gen) DrawList::Single().Retire(native_[i]);
    native_[i] = nullptr;
    changed_[i] = false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth ? "1" : "0");
    if (target_) {
        native_[i] =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    } else {
        if (!surface_ && !Redecode()) return nullptr;
        SDL_Surface* src = i == 1 ? GreyCopy(surface_) : surface_;
        native_[i] = SDL_CreateTextureFromSurface(r, src);
        if (native_[i]) DrawList::Single().NoteTexture(native_[i], src);
        if (src != surface_) SDL_FreeSurface(src);
        // The renderer has its copy: a picture that can be read again from its file lets go of its own.
        if (native_[i] && !pinned_ && !path.empty()) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    if (!native_[i]) return nullptr;
    SDL_SetTextureBlendMode(native_[i], SDL_BLENDMODE_BLEND);
    if (target_) DrawList::Single().NoteTexture(native_[i]);
    generation_[i] = gen;
    ++gUploads;
    return native_[i];
}

uint64_t Texture::UploadCount() { return gUploads; }

namespace {
// Never destroyed: a picture still kept at exit must not outlive the renderer's tables it retires into.
std::vector<std::shared_ptr<Texture>>& Kept() {
    static auto* k = new std::vector<std::shared_ptr<Texture>>;
    return *k;
}
}  // namespace

bool Texture::KeepLoaded(const std::string& path) {
    auto it = Cache().find(path);
    if (it == Cache().end()) return false;
    auto t = it->second.lock();
    if (!t || !t->alive()) return false;
    Kept().push_back(std::move(t));
    return true;
}

void Texture::ReleaseKept() { Kept().clear(); }

float Texture::SvgScaleNow() { return std::clamp(Graphics::pixelScale(), 0.25f, 1.f); }

}  // namespace tl
