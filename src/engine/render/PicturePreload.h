#pragma once
// PicturePreload: pictures decoded on worker threads before they are first asked for, so that a wait
// the player sits through anyway (the start-up's table frames) pays for the decoding. A loaded picture
// takes its pixels decoded here at its first draw instead of decoding them itself, and the renderer's
// copy is made then, on the main thread. Every call is for the main thread.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace tl {

// A picture decoded from its bytes: ARGB8888 pixels (SVG rasterised at a scale) and the size it has at
// full scale.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    bool svg = false;
    long long width = 0, height = 0;
    // Where the bytes came from (AssetStore's resolved name, and whether the game shipped it), when
    // PicturePreload read them.
    std::string file;
    bool shipped = true;
};

// The surface in ARGB8888 (taking ownership; nullptr when it cannot be converted). The decoders' RGBA is
// converted in place.
SDL_Surface* ToArgb8888(SDL_Surface* surface);

// Whether picture bytes are SVG (text naming its root element near the start).
bool IsSvgText(const void* data, size_t size);

// Decodes picture bytes as Texture does (no logging, no renderer: safe on any thread). Nothing when the
// bytes are not a picture Texture would accept or do not decode.
DecodedPicture DecodePicture(const void* data, size_t size, float svgScale);

class PicturePreload {
public:
    // Later: decoded after every picture queued Soon (pictures of panels not open yet, say).
    enum Priority { Soon, Later };
    // Reads the pictures' bytes now and decodes them on worker threads, SVGs at the raster scale Texture
    // would use now, in the order given. Paths already queued or naming no picture are skipped; a picture
    // loaded now is kept loaded until Drop (the scene leaving it may be gone before the next shows it).
    static void Start(const std::vector<std::string>& paths, Priority priority = Soon);
    // The decoded picture of `path` (the caller owns the surface), waiting while a worker decodes it and
    // decoding it here when none has begun; nothing when it was not queued or was decoded at another
    // scale (then the caller decodes it itself).
    static DecodedPicture Take(const std::string& path, float svgScale);
    // What Start read of a queued picture: where its bytes came from and its size by its header.
    struct Header {
        std::string file;
        bool shipped = true;
        bool svg = false;
        long long width = 0, height = 0;
    };
    // A loaded picture that will take its decoded pixels at its first draw (DropUnclaimed keeps them):
    // what Start read of it, so that loading it need not read it again; nothing when it is not queued.
    static std::optional<Header> Claim(const std::string& path);
    // Frees what nobody took and lets the workers go (they finish the picture in hand first); lets go of
    // the loaded pictures Start kept instead of decoding them again.
    static void Drop();
    // Frees the pictures no loaded picture claimed (the rest wait for their first draw, or for Drop);
    // the workers go on with the claimed ones still queued.
    static void DropUnclaimed();
    // Pictures queued and not taken.
    static size_t waiting();
};

}  // namespace tl
