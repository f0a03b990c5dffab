#pragma once
// Texture: pixels in memory (ARGB8888) plus the renderer's copy, made lazily on first draw and re-made
// after the renderer is replaced. A render target texture (a camera's targetTexture) has no pixels in
// memory; cameras draw into it and sprites show it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace tl {

struct DecodedPicture;

class Texture : public Asset {
public:
    ~Texture() override;

    // Takes ownership of the surface (converted to ARGB8888). nullptr when surface is nullptr.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    // PNG, JPEG or SVG bytes (downloads, packages, the assets folder). nullptr with a warning when they
    // do not decode, and with an error line, before any decoding, when they are none of these, larger
    // than PictureSize::kMaxSide on a side, or a cut-off PNG (PictureSize::complete).
    static std::shared_ptr<Texture> FromImageBytes(const void* data, size_t size, std::string name = {});
    static std::shared_ptr<Texture> Solid(int width, int height, Color fill);
    static std::shared_ptr<Texture> RenderTarget(int width, int height);
    // A resource path ("Image/hook/yugou_1"): .png, .svg or .jpg. Shared while anyone holds it. A shipped
    // picture is sized from its header now and decoded when first drawn or read (nullptr, with the
    // errors above, when its header is refused; one that does not decode then draws nothing, with a
    // warning); a package's copy is decoded now, so that one that does not decode gives way to the
    // shipped copy.
    static std::shared_ptr<Texture> Load(std::string_view path);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return target_; }
    // Pixels in memory; nullptr for render targets. After changing them call MarkChanged. A picture
    // loaded from a file reads its pixels when first drawn and lets go of them once the renderer holds
    // its copy; it reads them again when they are asked for here (which keeps them from then on).
    SDL_Surface* surface() const;
    void MarkChanged();
    // A pixel from the top-left (x right, y down, in width() x height()); clear outside the texture or
    // for render targets.
    Color GetPixel(int x, int y) const;
    // Pixels held per pixel of width() and height(): an SVG picture is rasterised no larger than the
    // window shows it (the logical screen's pixel scale, at most 1), so it is below 1 in a small window.
    float rasterScale() const { return rasterScale_; }
    // Whether the pixels are in memory now (surface() brings them back when they are not).
    bool holdsPixels() const { return surface_ != nullptr; }
    // Bilinear filtering (default) or nearest (pixel art, tile grids).
    bool smooth = true;
    // The file a loaded picture came from ("Image/hook/yugou_1.svg"), and whether from the assets
    // folder rather than a package (a package's copy that does not decode leaves the shipped one).
    const std::string& file() const { return file_; }
    bool shipped() const { return shipped_; }

    // ---- renderer side (engine internal)
    // The renderer's texture, created on first use; grey: a cached grey-scale copy.
    SDL_Texture* Native(SDL_Renderer* renderer, uint64_t rendererGeneration, bool grey = false);
    static uint64_t UploadCount();
    // Keeps the picture loaded from `path` alive until ReleaseKept, when one is loaded and not let go
    // (PicturePreload: a picture the next scene shows as well); false when none is.
    static bool KeepLoaded(const std::string& path);
    static void ReleaseKept();
    // The raster scale an SVG picture decoded now gets: the window's pixels per logical pixel, within
    // 0.25 and 1 (a picture is drawn at most at its own size on the 1080-pixel logical screen).
    static float SvgScaleNow();

private:
    static std::shared_ptr<Texture> FromDecoded(const DecodedPicture& picture, std::string name);
    // A picture sized from its header, its pixels not decoded yet; nullptr (logged) when refused.
    static std::shared_ptr<Texture> FromHeader(const void* data, size_t size, std::string name);
    static std::shared_ptr<Texture> Unread(long long width, long long height, bool svg, std::string name);
    void Release();
    // Reads a file picture's pixels again (at the current raster scale); false when it cannot.
    bool Redecode() const;
    mutable SDL_Surface* surface_ = nullptr;
    mutable float rasterScale_ = 1;
    mutable bool pinned_ = false;   // pixels asked for: they stay in memory
    mutable bool decoded_ = false;  // read from its file at least once
    mutable bool failed_ = false;   // the file did not decode: not tried again
    bool svg_ = false;
    std::string file_;
    bool shipped_ = true;
    SDL_Texture* native_[2] = {nullptr, nullptr};
    uint64_t generation_[2] = {0, 0};
    int width_ = 0, height_ = 0;
    bool target_ = false;
    bool changed_[2] = {false, false};
};

}  // namespace tl
